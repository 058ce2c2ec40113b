#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlan {

/// The fields of one form post to the ranking server, in the order they are written.
using FormFields = std::vector<std::pair<std::string, nlohmann::json>>;

/// The longest name the ranking takes, in bytes.
inline constexpr std::size_t MAX_NAME_BYTES = 15;

/// The first 15 bytes of a name, without the part of a letter that the cut would split.
std::string cutName(std::string_view text);

/// A form's body as the server reads it: each key, "=", the value written as text and encoded, "&". Line feeds
/// become CR LF, every byte but ASCII letters, digits and spaces becomes "%XX", and spaces become "+".
std::string encodeForm(const FormFields& fields);

/// A value of a form as text: whole numbers in plain decimal, texts as they are.
std::string formValue(const nlohmann::json& value);

}  // namespace vorlan
