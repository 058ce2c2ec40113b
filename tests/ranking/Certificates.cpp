/*
 * Runs the openssl command line to make two self-signed authorities, then a server key with its
 * request, which the first authority signs. Each step reads files that an earlier one wrote, and a
 * command with a non-zero exit throws out of the constructor.
 */
#include "ranking/Certificates.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vorlan::test {
namespace {

void openssl(const std::string& arguments) {
    const std::string command = "openssl " + arguments + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
}

}  // namespace

Certificates::Certificates() {
    const auto in = [this](const char* name) { return (dir_ / name).string(); };
    for (const char* authority : {"ca", "stranger"}) {
        openssl("req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=Vorlan-test-" + std::string(authority) +
                " -keyout " + in(authority) + "-key.pem -out " + in(authority) + ".pem");
    }
    // The temporary stream is closed at the end of this statement, so the signing command finds
    // the whole file.
    std::ofstream(dir_ / "server.ext") << "subjectAltName=IP:127.0.0.1\n";
    openssl("req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout " + key().string() + " -out " + in("server.csr"));
    openssl("x509 -req -days 2 -in " + in("server.csr") + " -CA " + ca().string() + " -CAkey " + in("ca-key.pem") +
            " -CAcreateserial -extfile " + in("server.ext") + " -out " + cert().string());
}

}  // namespace vorlan::test
