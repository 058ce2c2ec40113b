/*
 * Builds paths from SOURCE_DIR and BUILD_DIR, and gives a test a folder that lives as long as its
 * TempDir.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vorlan::test {

namespace fs = std::filesystem;

fs::path sourceDir() {
    return SOURCE_DIR;
}

fs::path shareDir() {
    return fs::path(BUILD_DIR) / "share" / "vorlan";
}

fs::path program(std::string_view name) {
    return fs::path(BUILD_DIR) / "bin" / name;
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "vorlan-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace vorlan::test
