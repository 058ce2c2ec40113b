/*
 * Looks a path up in an ordered list of folders, where an earlier folder hides the same file in a
 * later one, and reads the file found as raw bytes.
 */
#include "engine/devices/Resources.h"

#include <fstream>
#include <sstream>

namespace vorlan {

std::optional<std::filesystem::path> Resources::find(std::string_view path) const {
    for (const auto& folder : folders_) {
        // The overload with an error code does not throw, so a folder that cannot be examined
        // counts as not having the file.
        std::error_code ignored;
        if (auto file = folder / path; std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view path) const {
    const auto file = find(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    // An empty file gives an empty string, not nothing: the stream inserts no characters, but its
    // buffer is still valid.
    return std::move(content).str();
}

}  // namespace vorlan
