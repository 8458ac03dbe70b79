// Selection files on the disk: Windows-1252 text with CR LF line ends, so the files of the older program
// open here and ours open there; written through a temporary file so a failed save destroys nothing.
#include "order/SelectionFile.h"

#include "platform/Windows1252.h"
#include "program/Program.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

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

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

std::string Cause(int error) {
    return std::strerror(error);
}

} // namespace

// ---- writing ----

SelectionFileWriter::SelectionFileWriter(fs::path target) : target_(std::move(target)) {}

void SelectionFileWriter::line(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        const int b = c == BrokenCharacter ? -1 : Windows1252Byte(c);
        if (b < 0)
            throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": the text \"" +
                                     std::string(text) + "\" holds the character \"" +
                                     std::string(text.substr(start, i - start)) +
                                     "\", which a selection file cannot hold. Please change that text.");
        bytes += static_cast<char>(b);
    }
    bytes_ += bytes;
    bytes_ += CrLf;
}

void SelectionFileWriter::WriteText(std::string_view text) {
    line("\"" + std::string(text) + "\"");
}

void SelectionFileWriter::WriteNumber(long long n) {
    line(std::to_string(n));
}

void SelectionFileWriter::WriteValue(const Variant& v) {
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
        WriteText(v.toText());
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
    line(written);
}

void SelectionFileWriter::Close() {
    const fs::path folder = target_.parent_path();
    const fs::path temporary = folder / ("." + target_.filename().string() + ".saving");
    const std::string failed = "The selection could not be saved as " + Quoted(target_) + ": ";
    std::error_code ec;
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw SelectionFileError(failed + "a new file cannot be made in the folder " + Quoted(folder) + " (" +
                                     Cause(errno) + ").");
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        out.close();
        if (!out) {
            const std::string why = Cause(errno);
            fs::remove(temporary, ec);
            throw SelectionFileError(failed + "the new file could not be written (" + why + ").");
        }
    }
    fs::rename(temporary, target_, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw SelectionFileError(failed + "the new file cannot take the place of the old one (" + ec.message() + ").");
    }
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
    w.WriteText(p.UnitType);
    w.WriteText(layoutTag);
    w.WriteValue(chosenModel);
    w.WriteText(p.form("frmMain").textBox("txtQty").text());
}

std::string ReadHeader(SelectionFileReader& r, Program& p) {
    r.ReadLine();
    std::string tag = r.ReadValue();
    r.ReadLine();
    p.form("frmMain").textBox("txtQty").setText(r.ReadValue());
    return tag;
}

} // namespace tolvern
