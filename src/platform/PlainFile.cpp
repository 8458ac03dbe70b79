#include "platform/PlainFile.h"

#include "platform/FileDescriptor.h"

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

std::optional<std::string> KindOf(::mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no file this program knows";
}

[[noreturn]] void Fail(int error) {
    throw FileNotRead(std::strerror(error), error);
}

} // namespace

std::optional<std::size_t> NameLengthLimit(const fs::path& folder) {
    const long most = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (most <= 0) return std::nullopt;
    return static_cast<std::size_t>(most);
}

std::optional<std::string> NoFileKind(const fs::path& path) {
    struct ::stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return KindOf(st.st_mode);
}

std::string ReadPlainFile(const fs::path& file, std::uintmax_t largest, std::string_view what) {
    // What is no file is refused before it is opened: opening a device may already set it going.
    if (const std::optional<std::string> kind = NoFileKind(file)) throw FileNotRead("it is " + *kind, 0);
    // Without O_NONBLOCK a pipe that took the name since would hold the open, and the program, until a
    // program wrote into it.
    const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.fd < 0) Fail(errno);
    struct ::stat st {};
    if (::fstat(in.fd, &st) != 0) Fail(errno);
    if (const std::optional<std::string> kind = KindOf(st.st_mode)) throw FileNotRead("it is " + *kind, 0);
    const std::string tooLarge = "it is far too large to be " + std::string(what);
    if (static_cast<std::uintmax_t>(st.st_size) > largest) throw FileNotRead(tooLarge, 0);
    // A file that grows while it is read is still read no further than the limit.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ::ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno);
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > largest) throw FileNotRead(tooLarge, 0);
    }
}

} // namespace tolvern
