#include "platform/SafeSave.h"

#include "platform/FileDescriptor.h"
#include "platform/HexText.h"
#include "platform/Windows1252.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr std::string_view Suffix = ".tolvern-saving";

std::string Cause(int error) {
    return std::strerror(error);
}

// The part of a file's name that its temporary file's name begins with: whole characters, at most 32
// bytes, so that the temporary name stays far within what a folder holds however long the file's is.
std::string NameStart(const std::string& name) {
    constexpr std::size_t Longest = 32;
    if (name.size() <= Longest) return name;
    std::size_t end = Longest;
    while (end > 1 && IsContinuationByte(name[end]))
        --end;
    return name.substr(0, end);
}

// The name of a temporary file of `target`: ".NAME.PID.COUNT.RANDOM.tolvern-saving", NAME the start of
// the target's name, RANDOM eight hex digits. A user's own file hardly has that shape, so a leftover is
// known for ours whatever NAME it holds.
std::string TemporaryName(const fs::path& target, unsigned count, unsigned random) {
    std::string name = "." + NameStart(target.filename().string()) + "." + std::to_string(::getpid()) + "." +
                       std::to_string(count) + ".";
    return name + HexText(random, 8) + std::string(Suffix);
}

// Takes the part after the last dot off `rest`; whether it is `from` to `to` characters, all of `allowed`.
bool TakePart(std::string_view& rest, std::string_view allowed, std::size_t from, std::size_t to,
              std::string_view& part) {
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos) return false;
    part = rest.substr(dot + 1);
    rest = rest.substr(0, dot);
    return part.size() >= from && part.size() <= to && part.find_first_not_of(allowed) == std::string_view::npos;
}

// The process that made the temporary file named `name`, or 0 when the name is not one of ours.
long MakerOf(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(Suffix)) return 0;
    name.remove_suffix(Suffix.size());
    std::string_view random, count, pid;
    if (!TakePart(name, HexDigits, 8, 8, random) || !TakePart(name, "0123456789", 1, 10, count) ||
        !TakePart(name, "0123456789", 1, 7, pid) || name.size() < 2)
        return 0;
    return std::stol(std::string(pid));
}

// Removes the temporary files in `folder` whose program no longer runs, whatever file they were saving: a
// save killed midway leaves one. A running program's (this one's included) is its save in progress, and
// anything else is not ours.
void RemoveLeftovers(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = MakerOf(it->path().filename().string());
        if (pid <= 0) continue;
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
        made = target.parent_path() / TemporaryName(target, counter++, random());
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

// Without a reader a pipe would hold the save, and the program, until one came: it is opened without
// waiting, and a pipe nobody reads or that takes no more fails the save with its cause.
void WriteInPlace(const fs::path& target, std::string_view bytes) {
    Descriptor out(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (out.fd < 0 && errno == ENXIO) throw SaveFailure("no program reads from the pipe of that name.", ENXIO);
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

// Whether the file is not to be replaced: nobody may write it, which is the user's wish that it stay as it
// is whoever saves (its permissions alone would not stop an administrator), or the user saving may not.
// Putting a new file in its place needs only the folder's permission, so the file's own is asked here.
bool ReadOnly(const fs::path& file, const struct ::stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

} // namespace

void SaveWhole(const fs::path& path, std::string_view bytes) {
    // A file-size limit would end the program in the middle of a write; ignored, the write fails with
    // its cause like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    const fs::path target = Followed(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // The new file takes over the old one's permissions.
    struct ::stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    // Only where nothing stands may a new file go: a name that cannot be reached (a loop of links) would
    // lose its link to the new file, while opening it says why it cannot.
    if (!replaces && errno != ENOENT) {
        const int error = errno;
        throw SaveFailure("the file of that name cannot be reached (" + Cause(error) + ").", error);
    }
    if (replaces && S_ISDIR(old.st_mode)) throw SaveFailure("a folder of that name is there.", EISDIR);
    if (replaces && ReadOnly(target, old))
        throw SaveFailure("the file is read-only. Please save under another name.", EACCES);
    const ::mode_t mode = replaces ? old.st_mode & 07777 : 0666;
    // A device or a pipe is no file to replace: what is written goes to it.
    if (replaces && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);
    RemoveLeftovers(folder);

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
