#pragma once

#include <filesystem>
#include <string_view>

namespace vorlan::test {

std::filesystem::path sourceDir();
/// The built resources: share/vorlan.
std::filesystem::path shareDir();
/// A built program, such as "vorlan-drive".
std::filesystem::path program(std::string_view name);

/// An empty folder that is removed, with all that is in it, when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace vorlan::test
