#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace vorlan::test {

/// Spoils a text as damaged storage, a bad edit or a hostile peer would: bytes flipped, cut off, cut out or
/// doubled, numbers made huge, negative or fractional, values swapped for ones of another type, brackets nested
/// deep. The same seed spoils the same text the same way. Each call makes one to four changes.
std::string mutate(std::string text, std::mt19937& random);

}  // namespace vorlan::test
