#pragma once

#include "support/Folders.h"

#include <filesystem>

namespace vorlan::test {

/// A certificate authority of the test's own and a server certificate for 127.0.0.1 signed by it, made with the
/// `openssl` command in a folder that goes with this.
class Certificates {
public:
    Certificates();

    std::filesystem::path ca() const { return dir_ / "ca.pem"; }
    std::filesystem::path cert() const { return dir_ / "server.pem"; }
    std::filesystem::path key() const { return dir_ / "server-key.pem"; }
    /// Another authority, which signed nothing this server shows.
    std::filesystem::path strangerCa() const { return dir_ / "stranger.pem"; }

private:
    TempDir dir_;
};

}  // namespace vorlan::test
