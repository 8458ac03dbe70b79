// The reading of a file that must be a plain file: what stands at the name decides, and nothing that is no
// file (a pipe without a writer, a device that never ends) is waited on or read.
#include "platform/PlainFile.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

constexpr std::uintmax_t Limit = 1000;

void BindSocket(const fs::path& path) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(s);
}

// What stands at the name, and what reading it gives: the refusal's text, and "(missing)" after it where
// nothing stands; the bytes where the file is read.
struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string read;
};

const Case Cases[] = {
    {"a plain file", [](const fs::path& p) { test::WriteBytes(p, "Tolvern\r\n"); }, "Tolvern\r\n"},
    {"a file of the largest size", [](const fs::path& p) { test::WriteBytes(p, std::string(Limit, 'x')); },
     std::string(Limit, 'x')},
    {"nothing", [](const fs::path&) {}, std::string(std::strerror(ENOENT)) + " (missing)"},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"},
    {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "it is a pipe"},
    {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "it is a device"},
    {"a socket", BindSocket, "it is a socket"},
    {"a loop of links",
     [](const fs::path& p) {
         fs::create_symlink("round", p);
         fs::create_symlink(p.filename(), p.parent_path() / "round");
     },
     std::strerror(ELOOP)},
    {"a file past the largest size", [](const fs::path& p) { test::WriteBytes(p, std::string(Limit + 1, 'x')); },
     "it is far too large to be a test text"},
};

// Each read runs in a child process that an alarm would end, were it to wait on the name.
TEST(PlainFile, WhatStandsAtTheNameDecidesWhetherItIsRead) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const fs::path file = folder.path() / "file";
        c.make(file);
        const std::string read = test::WhatAChildThrows([&] {
            ::alarm(60);
            try {
                throw std::runtime_error(ReadPlainFile(file, Limit, "a test text"));
            } catch (const FileNotRead& e) {
                throw std::runtime_error(std::string(e.what()) + (e.missing() ? " (missing)" : ""));
            }
        });
        EXPECT_EQ(read, c.read);
    }
}

} // namespace
} // namespace tolvern
