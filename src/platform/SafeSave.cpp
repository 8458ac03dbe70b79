#include "platform/SafeSave.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr std::string_view Suffix = ".saving";

std::string Cause(int error) {
    return std::strerror(error);
}

// An open file descriptor, closed once.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// The name of a temporary file of `target`: ".NAME.PID.COUNT.RANDOM.saving".
std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

// The process that made a temporary file of `target` named `name`, or 0 when the name is not one of ours.
long MakerOf(const fs::path& target, const std::string& name) {
    const std::string prefix = TemporaryPrefix(target);
    if (!name.starts_with(prefix) || !name.ends_with(Suffix)) return 0;
    const std::string_view parts(name.data() + prefix.size(), name.size() - prefix.size() - Suffix.size());
    long pid = 0;
    int numbers = 0;
    for (std::size_t from = 0; from <= parts.size(); ++numbers) {
        const std::size_t dot = std::min(parts.find('.', from), parts.size());
        const std::string_view part = parts.substr(from, dot - from);
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos || part.size() > 10)
            return 0;
        if (numbers == 0) pid = std::stol(std::string(part));
        from = dot + 1;
    }
    return numbers == 3 ? pid : 0;
}

// Removes the temporary files of `target` whose program no longer runs: a save killed midway leaves
// one. A running program's (this one's included) is its save in progress, and anything else is not ours.
void RemoveLeftovers(const fs::path& folder, const fs::path& target) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = MakerOf(target, it->path().filename().string());
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<::pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct ::stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

// A new file beside `target`, made under a name nobody else holds: O_EXCL never opens, and O_NOFOLLOW
// never follows, what another program or a planted link put there. Its name goes into `made`; -1 with
// errno when none can be made.
int MakeTemporary(const fs::path& target, ::mode_t mode, fs::path& made) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0;; ++attempt) {
        std::string name = TemporaryPrefix(target);
        name += std::to_string(::getpid()) + "." + std::to_string(counter++) + "." + std::to_string(random());
        name += Suffix;
        made = target.parent_path() / name;
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
    }
}

// Writes all of `bytes` to `fd`; false with errno when the file takes no more.
bool WriteAll(int fd, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ::ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void WriteInPlace(const fs::path& target, std::string_view bytes) {
    Descriptor out(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (out.fd < 0 || !WriteAll(out.fd, bytes) || ::close(out.release()) != 0) {
        const int error = errno;
        throw SaveFailure("the file could not be written (" + Cause(error) + ").", error);
    }
}

// Puts the folder's list of names on the disk, so a rename in it survives a crash.
int SyncFolder(const fs::path& folder) {
    const Descriptor d(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd < 0 || ::fsync(d.fd) != 0) return errno;
    return 0;
}

// The file a symbolic link leads to, through every link in a chain; the path itself when it is no link.
fs::path Followed(fs::path target) {
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
        const fs::path to = fs::read_symlink(target, ec);
        if (ec) break;
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

} // namespace

void SaveWhole(const fs::path& path, std::string_view bytes) {
    // A file-size limit would end the program in the middle of a write; ignored, the write fails with
    // its cause like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    const fs::path target = Followed(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // The new file takes over the old one's permissions; a file marked read-only is the user's wish that it
    // stay as it is, whoever saves (permissions alone would not stop an administrator).
    struct ::stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && S_ISDIR(old.st_mode)) throw SaveFailure("a folder of that name is there.", EISDIR);
    if (replaces && (old.st_mode & 0222) == 0)
        throw SaveFailure("the file is read-only. Please save under another name.", EACCES);
    const ::mode_t mode = replaces ? old.st_mode & 07777 : 0666;
    // A device or a pipe is no file to replace: what is written goes to it.
    if (replaces && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);
    RemoveLeftovers(folder, target);

    fs::path temporary;
    Descriptor out(MakeTemporary(folder / target.filename(), mode, temporary));
    if (out.fd < 0) {
        const int error = errno;
        throw SaveFailure("a new file cannot be made in the folder \"" + folder.string() + "\" (" + Cause(error) + ").",
                          error);
    }
    auto fail = [&](const std::string& what, int error) {
        ::close(out.release());
        ::unlink(temporary.c_str());
        return SaveFailure(what + " (" + Cause(error) + ").", error);
    };
    if (!WriteAll(out.fd, bytes)) {
        const int error = errno;
        throw fail("the new file could not be written", error);
    }
    if (replaces && ::fchmod(out.fd, mode) != 0) {
        const int error = errno;
        throw fail("the new file cannot take the old one's permissions", error);
    }
    // On the disk before it takes the old file's place: a crash leaves the old file or the new one whole.
    if (::fsync(out.fd) != 0 || ::close(out.release()) != 0) {
        const int error = errno;
        throw fail("the new file could not be written", error);
    }
    if (const int error = SyncFolder(folder); error != 0) throw fail("the folder could not be written", error);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        throw fail("the new file cannot take the place of the old one", error);
    }
    // The new file is in place and whole; a folder that then cannot be put on the disk leaves it there
    // all the same, so the save is not reported as failed.
    SyncFolder(folder);
}

} // namespace tolvern
