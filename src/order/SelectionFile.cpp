// Selection files on the disk: Windows-1252 text with CR LF line ends, so the files of the older program
// open here and ours open there; written through a temporary file so a failed save destroys nothing.
#include "order/SelectionFile.h"

#include "platform/Windows1252.h"
#include "program/Program.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::uintmax_t LargestFile =
    std::uintmax_t{16} * 1024 * 1024; // far beyond any selection, short of a stray file

std::vector<std::string_view> SplitCrLf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        const auto at = text.find(CrLf, from);
        lines.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return lines;
        from = at + CrLf.size();
    }
}

bool IsTerminator(std::string_view line, std::initializer_list<std::string_view> terminators) {
    if (line.size() < 2) return false;
    const std::string_view inner = line.substr(1, line.size() - 2);
    return std::find(terminators.begin(), terminators.end(), inner) != terminators.end();
}

// What one physical line of a text of several lines adds to the rebuilt text: the line without the quote
// that opens or closes the text, then a line break.
std::string LineAdds(std::string_view line) {
    if (line == "\"") return std::string(CrLf);
    if (!line.empty() && line.back() == '"') line.remove_suffix(1);
    if (!line.empty() && line.front() == '"') line.remove_prefix(1);
    return std::string(line) + std::string(CrLf);
}

// The start of a long text, for a message.
std::string Beginning(std::string_view text) {
    constexpr std::size_t Shown = 60;
    return text.size() <= Shown ? std::string(text) : std::string(text.substr(0, Shown)) + "...";
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

std::string Cause(int error) {
    return std::strerror(error);
}

} // namespace

// ---- writing ----

SelectionFileWriter::SelectionFileWriter(fs::path target) : target_(std::move(target)) {}

void SelectionFileWriter::line(std::string_view text, std::string_view field) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        const int b = c == BrokenCharacter ? -1 : Windows1252Byte(c);
        // The field, not the text: a note of many pages would make a message nobody can read.
        if (b < 0)
            throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": " +
                                     (field.empty() ? std::string("a text") : std::string(field)) +
                                     " holds the character \"" + std::string(text.substr(start, i - start)) +
                                     "\", which a selection file cannot hold. Please change that text.");
        bytes += static_cast<char>(b);
    }
    bytes_ += bytes;
    bytes_ += CrLf;
}

void SelectionFileWriter::WriteText(std::string_view text, std::string_view field) {
    // A value of one line that went on over a second would move every later value one line down: the
    // file would open to the wrong boxes, or the older program would end the value at a lone CR.
    if (const auto end = text.find_first_of("\r\n"); end != std::string_view::npos)
        throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": " +
                                 (field.empty() ? std::string("the text") : std::string(field)) + " \"" +
                                 std::string(text.substr(0, end)) +
                                 "\" goes on over a second line, which a box of one line cannot keep in a "
                                 "selection file. Please remove the line break.");
    if (text.size() + 2 > LongestValue)
        throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": " +
                                 (field.empty() ? std::string("the text") : std::string(field)) + " \"" +
                                 Beginning(text) +
                                 "\" is longer than a selection file gives back to a box. Please "
                                 "shorten it.");
    line("\"" + std::string(text) + "\"", field);
}

void SelectionFileWriter::WriteNumber(long long n) {
    line(std::to_string(n));
}

void SelectionFileWriter::WriteValue(const Variant& v, std::string_view field) {
    switch (v.kind()) {
    case Variant::Kind::Empty:
        line("");
        return;
    case Variant::Kind::Null:
        line("#NULL#");
        return;
    case Variant::Kind::Boolean:
        line(v.toBool() ? "#TRUE#" : "#FALSE#");
        return;
    case Variant::Kind::Number:
        line(NumberText(v.toDouble()));
        return;
    case Variant::Kind::Text:
        WriteText(v.toText(), field);
        return;
    }
}

void SelectionFileWriter::WriteTextBlock(std::string_view text, std::string_view field) {
    WriteMultiLineText(text, field, {TextTerminator});
    WriteText(TextTerminator);
}

void SelectionFileWriter::WriteMultiLineText(std::string_view text, std::string_view field,
                                             std::initializer_list<std::string_view> terminators) {
    // The reader cannot tell a typed line from a terminator, nor a typed quote at a line's end from the
    // quotes around the text: such a text is refused here rather than written to open wrong.
    if (text.size() > LongestValue)
        throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": " + std::string(field) +
                                 " holds more text than a selection file gives back to it. Please shorten it.");
    const std::string written = "\"" + std::string(text) + "\"";
    const auto lines = SplitCrLf(written);
    const auto typed = SplitCrLf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsTerminator(lines[i], terminators))
            throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": the line \"" +
                                     std::string(typed[i]) + "\" of " + std::string(field) +
                                     " would end that text early when the file is opened. Please change that line.");
        if (LineAdds(lines[i]) != std::string(typed[i]) + std::string(CrLf))
            throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": the line \"" +
                                     std::string(typed[i]) + "\" of " + std::string(field) +
                                     " would lose a double quote at its start or end when the file is opened. "
                                     "Please change that line.");
    }
    line(written, field);
}

namespace {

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

// A new file beside `target`, made under a name nobody else holds: O_EXCL never opens, and O_NOFOLLOW
// never follows, what another program or a planted link put there. Its name goes into `made`; -1 with
// errno when none can be made.
int MakeTemporary(const fs::path& target, ::mode_t mode, fs::path& made) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0;; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        for (const unsigned part : {static_cast<unsigned>(::getpid()), counter++, random()}) {
            name += '.';
            name += std::to_string(part);
        }
        name += ".saving";
        made = target.parent_path() / name;
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
    }
}

// Puts the folder's list of names on the disk, so a rename in it survives a crash.
int SyncFolder(const fs::path& folder) {
    const Descriptor d(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd < 0 || ::fsync(d.fd) != 0) return errno;
    return 0;
}

} // namespace

void SelectionFileWriter::Close() {
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    const std::string failed = "The selection could not be saved as " + Quoted(target_) + ": ";
    // The new file takes over the old one's permissions; a file marked read-only is the user's wish that it
    // stay as it is, whoever saves (permissions alone would not stop an administrator).
    struct ::stat old {};
    const bool replaces = ::stat(target_.c_str(), &old) == 0;
    if (replaces && S_ISDIR(old.st_mode)) throw SelectionFileError(failed + "a folder of that name is there.");
    if (replaces && (old.st_mode & 0222) == 0)
        throw SelectionFileError(failed + "the file is read-only. Please save under another name.");
    const ::mode_t mode = replaces ? old.st_mode & 07777 : 0666;

    fs::path temporary;
    Descriptor out(MakeTemporary(folder / target_.filename(), mode, temporary));
    if (out.fd < 0) {
        const int error = errno;
        throw SelectionFileError(failed + "a new file cannot be made in the folder " + Quoted(folder) + " (" +
                                 Cause(error) + ").");
    }
    auto fail = [&](const std::string& what, int error) {
        ::close(out.release());
        ::unlink(temporary.c_str());
        return SelectionFileError(failed + what + " (" + Cause(error) + ").");
    };
    for (std::size_t done = 0; done < bytes_.size();) {
        const ::ssize_t n = ::write(out.fd, bytes_.data() + done, bytes_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (const int error = errno; n < 0) throw fail("the new file could not be written", error);
        done += static_cast<std::size_t>(n);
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
    if (::rename(temporary.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        throw fail("the new file cannot take the place of the old one", error);
    }
    // The new file is in place and whole; a folder that then cannot be put on the disk leaves it there
    // all the same, so the save is not reported as failed.
    SyncFolder(folder);
}

// ---- reading ----

SelectionFileReader::SelectionFileReader(fs::path file) : file_(std::move(file)) {
    const std::string failed = "The selection file " + Quoted(file_) + " cannot be opened: ";
    std::error_code ec;
    if (fs::is_directory(file_, ec)) throw SelectionFileError(failed + "it is a folder.");
    const auto size = fs::file_size(file_, ec);
    if (ec) throw SelectionFileError(failed + ec.message() + ".");
    if (size > LargestFile) throw SelectionFileError(failed + "it is far too large to be a selection file.");
    errno = 0;
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw SelectionFileError(failed + Cause(errno) + ".");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SelectionFileError(failed + Cause(errno) + ".");
    if (bytes.empty()) return;
    // A file ends with the line end of its last value; what follows it is no further line.
    std::string_view text(bytes);
    if (text.ends_with(CrLf)) text.remove_suffix(CrLf.size());
    for (std::string_view l : SplitCrLf(text))
        lines_.push_back(FromWindows1252(l));
}

void SelectionFileReader::Fail(std::string_view why) const {
    throw SelectionFileError("The selection file " + Quoted(file_) + " cannot be read: line " + std::to_string(next_) +
                             " " + std::string(why));
}

const std::string& SelectionFileReader::ReadLine() {
    if (next_ >= lineCount()) {
        ++next_;
        Fail("is missing: the file ends before all of its values.");
    }
    fileLine_ = lines_[static_cast<std::size_t>(next_++)];
    return fileLine_;
}

std::string SelectionFileReader::ReadValue() {
    const std::string& l = ReadLine();
    if (l.size() < 2) Fail("holds \"" + l + "\" where a text between double quotes belongs.");
    return l.substr(1, l.size() - 2);
}

double SelectionFileReader::ReadNumber() {
    const std::string& l = ReadLine();
    const auto first = l.find_first_not_of(' ');
    const auto last = l.find_last_not_of(' ');
    double value = 0;
    if (first != std::string::npos) {
        const char* begin = l.data() + first;
        const char* end = l.data() + last + 1;
        if (*begin == '+') ++begin;
        auto [stop, error] = std::from_chars(begin, end, value);
        if (error == std::errc() && stop == end) return value;
    }
    Fail("holds \"" + l + "\" where a number belongs.");
}

bool SelectionFileReader::ReadCheck() {
    return ReadLine() != "0";
}

std::string SelectionFileReader::ReadMultiLineValue(std::initializer_list<std::string_view> terminators) {
    const int first = next_ + 1;
    std::string text;
    for (;;) {
        if (next_ >= lineCount()) {
            ++next_;
            Fail("is missing: the text that begins at line " + std::to_string(first) + " has no end.");
        }
        const std::string& l = ReadLine();
        if (IsTerminator(l, terminators)) break;
        text += LineAdds(l);
    }
    // Every line added a line break, the last one too; that one is the writer's, not the text's, so a
    // text does not grow a line each time it is saved and opened again.
    if (text.ends_with(CrLf)) text.resize(text.size() - CrLf.size());
    return text;
}

// ---- header ----

void WriteHeader(SelectionFileWriter& w, Program& p, std::string_view layoutTag, const Variant& chosenModel) {
    w.WriteText(p.UnitType, "the unit type");
    w.WriteText(layoutTag);
    w.WriteValue(chosenModel, "the chosen model");
    w.WriteText(p.form("frmMain").textBox("txtQty").text(), "Qty");
}

std::string ReadHeader(SelectionFileReader& r, Program& p) {
    r.ReadLine();
    std::string tag = r.ReadValue();
    r.ReadLine();
    p.form("frmMain").textBox("txtQty").setText(r.ReadValue());
    return tag;
}

} // namespace tolvern
