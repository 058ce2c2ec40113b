#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan {

/// The files that ship with the game, by their path from the resource folder. Lives as long as the program.
class Resources {
public:
    /// A file is taken from the first of `folders` that has it.
    explicit Resources(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

    std::optional<std::filesystem::path> find(std::string_view path) const;
    /// The whole file, or nothing when it is missing or cannot be read.
    std::optional<std::string> read(std::string_view path) const;

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace vorlan
