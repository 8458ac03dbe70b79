// Selection files on the disk: Windows-1252 text with CR LF line ends, so the files of the older program
// open here and ours open there; written through a temporary file so a failed save destroys nothing.
#include "jobfile/SelectionFile.h"

#include "platform/PlainFile.h"
#include "platform/SafeSave.h"
#include "platform/Windows1252.h"
#include "program/Program.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr std::string_view CrLf = "\r\n";

} // namespace

std::string LineShown(std::string_view line) {
    const bool opening = line.starts_with('"'), closing = line.size() >= 2 && line.ends_with('"');
    if (opening != closing)
        return QuotedValue(line) + (opening ? " (with no closing double quote)" : " (with no opening double quote)");
    if (opening)
        return line.size() == 2 ? "an empty quoted text"
                                : "\"" + QuotedValue(line.substr(1, line.size() - 2)) + "\" between double quotes";
    return "\"" + QuotedValue(line) + "\"";
}

namespace {

// The line without its first and last character, whatever they are, as the older program took a line: an
// end line is known by it among the lines of a text, so that a text ends where that program ends it too.
std::optional<std::string_view> BetweenEnds(std::string_view line) {
    if (line.empty()) return std::nullopt;
    std::size_t first = 1;
    while (first < line.size() && IsContinuationByte(line[first]))
        ++first;
    std::size_t last = line.size() - 1;
    while (last > first && IsContinuationByte(line[last]))
        --last;
    if (last < first) return std::nullopt;
    return line.substr(first, last - first);
}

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
    const std::optional<std::string_view> inner = BetweenEnds(line);
    return inner && std::find(terminators.begin(), terminators.end(), *inner) != terminators.end();
}

// What one physical line of a text of several lines adds to the rebuilt text: the line without the quote
// that opens or closes the text, then a line break.
std::string LineAdds(std::string_view line) {
    if (line == "\"") return std::string(CrLf);
    if (!line.empty() && line.back() == '"') line.remove_suffix(1);
    if (!line.empty() && line.front() == '"') line.remove_prefix(1);
    return std::string(line) + std::string(CrLf);
}

// A line of a text of several lines that would not come back as typed: it would end the text, or lose a
// double quote at its start or end. `index` counts the text's lines from 0.
struct LostLine {
    std::size_t index;
    std::string_view typed;
    bool endsText;
};

// The first line of `text` that a reader of the file would not give back as it stands.
std::optional<LostLine> FirstLostLine(std::string_view text, std::initializer_list<std::string_view> terminators) {
    const std::string written = "\"" + std::string(text) + "\"";
    const auto lines = SplitCrLf(written);
    const auto typed = SplitCrLf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsTerminator(lines[i], terminators)) return LostLine{i, typed[i], true};
        if (LineAdds(lines[i]) != std::string(typed[i]) + std::string(CrLf)) return LostLine{i, typed[i], false};
    }
    return std::nullopt;
}

constexpr const char* CannotKeep =
    "a line of a text of several lines that begins or ends with a double quote this program cannot keep.";

// A line that lacks the double quotes around a value, as it stands and with the quotes it lacks named: a
// bare value is shown bare, since its quotes are what is wrong.
std::string WithoutQuotes(const std::string& l) {
    const bool opening = !l.empty() && l.front() == '"';
    const bool closing = l.size() >= 2 && l.back() == '"';
    if (l.empty()) return "a bare empty line";
    if (opening && !closing) return QuotedValue(l) + ", with no closing double quote,";
    if (closing) return QuotedValue(l) + ", with no opening double quote,";
    return QuotedValue(l) + ", with no double quotes,";
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A control character no box takes, whose byte is the same in Windows-1252 and in UTF-8.
constexpr bool IsControlByte(char b) {
    return static_cast<unsigned char>(b) < 0x20 || b == 0x7F;
}

// Whether a line holds a control character: every line is looked at once as it is read, in one pass that
// does not stop at each byte to ask.
bool HoldsControlByte(std::string_view line) {
    bool found = false;
    for (const char b : line)
        found |= IsControlByte(b);
    return found;
}

// A byte of printable ASCII: the same character in UTF-8 and in Windows-1252, and no control character.
constexpr bool IsPrintableAscii(char b) {
    return b >= 0x20 && b < 0x7F;
}

// A line break of a text of several lines: CR before LF, or LF after CR.
bool InLineBreak(std::string_view text, std::size_t at) {
    return text[at] == '\r' ? at + 1 < text.size() && text[at + 1] == '\n' : at > 0 && text[at - 1] == '\r';
}

// A control character, and why no box takes it, as a refusal names it.
std::string ControlCharacterSaid(char c) {
    switch (c) {
    case '\t':
        return "a tab, which only a box of several lines takes";
    case '\r':
        return "a carriage return alone, which no box of this program takes";
    case '\n':
        return "a line feed alone, which no box of this program takes";
    default:
        return "the control character " + QuotedInFull(std::string(1, c)) + ", which no box of this program takes";
    }
}

} // namespace

// ---- writing ----

SelectionFileWriter::SelectionFileWriter(fs::path target) : target_(std::move(target)) {}

std::string TextRefusal::named(std::string_view field) const {
    return (field.empty() ? std::string(unnamed) : std::string(field)) + rest;
}

void SelectionFileWriter::line(std::string_view text, std::string_view field, bool severalLines) {
    if (const std::optional<TextRefusal> refused = TryLine(text, severalLines)) Refuse(refused->named(field));
}

std::optional<TextRefusal> SelectionFileWriter::TryLine(std::string_view text, bool severalLines) {
    // Most lines are printable ASCII throughout, the same bytes in Windows-1252: they go in as they stand.
    if (std::ranges::all_of(text, IsPrintableAscii)) {
        bytes_ += text;
        bytes_ += CrLf;
        ++lineCount_;
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        const int b = c == BrokenCharacter ? -1 : Windows1252Byte(c);
        // The field, not the text: a note of many pages would make a message nobody can read. Bytes that
        // are no character are never written as another one: the text would open changed.
        if (b < 0)
            return TextRefusal{"a text",
                               " holds " +
                                   (c == BrokenCharacter
                                        ? std::string("bytes that are no character")
                                        : "the character " + CharacterShown(c, text.substr(start, i - start))) +
                                   ", which a selection file cannot hold. Please change that text."};
        // A control character no box takes would make a file that opening refuses.
        if (IsControlByte(static_cast<char>(b)) && !(severalLines && (b == '\t' || InLineBreak(text, start))))
            return TextRefusal{"a text",
                               " holds " + ControlCharacterSaid(static_cast<char>(b)) + ". Please change that text."};
        bytes += static_cast<char>(b);
    }
    bytes_ += bytes;
    bytes_ += CrLf;
    lineCount_ += 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    return std::nullopt;
}

void SelectionFileWriter::WriteText(std::string_view text, std::string_view field) {
    if (const std::optional<TextRefusal> refused = TryWriteText(text)) Refuse(refused->named(field));
}

std::optional<TextRefusal> SelectionFileWriter::TryWriteText(std::string_view text) {
    // A value of one line that went on over a second would move every later value one line down: the
    // file would open to the wrong boxes, or the older program would end the value at a lone CR.
    if (const auto end = text.find_first_of("\r\n"); end != std::string_view::npos)
        return TextRefusal{"the text", " \"" + QuotedInFull(text.substr(0, end)) +
                                           "\" goes on over a second line, which a box of one line cannot keep in a "
                                           "selection file. Please remove the line break."};
    // A text of no more bytes than a box gets back holds no more characters either.
    if (text.size() + 2 > LongestValue && CharacterCount(text) + 2 > LongestValue)
        return TextRefusal{"the text",
                           " \"" + QuotedValue(text) +
                               "\" is longer than a selection file gives back to a box. Please shorten it."};
    return TryLine("\"" + std::string(text) + "\"", false);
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
    if (CharacterCount(text) > LongestValue)
        Refuse(std::string(field) + " holds more text than a selection file gives back to it. Please shorten it.");
    if (const std::optional<LostLine> lost = FirstLostLine(text, terminators))
        Refuse("the line \"" + QuotedInFull(lost->typed) + "\" of " + std::string(field) +
               (lost->endsText ? " would end that text early when the file is opened. Please change that line."
                               : " would lose a double quote at its start or end when the file is opened. Please "
                                 "change that line."));
    line("\"" + std::string(text) + "\"", field, true);
}

void SelectionFileWriter::Close() {
    // A selection is kept in a file of its own: anything else of the name (a pipe would wait for a reader)
    // is left as it is.
    if (const std::optional<std::string> kind = NoFileKind(target_)) Refuse(*kind + " of that name is there.");
    try {
        SaveWhole(target_, bytes_);
    } catch (const SaveFailure& e) {
        Refuse(e.what());
    }
}

void SelectionFileWriter::Refuse(std::string_view why) const {
    throw SelectionFileError("The selection could not be saved as " + Quoted(target_) + ": " + std::string(why));
}

std::vector<std::string> SelectionFileWriter::Lines() const {
    std::vector<std::string> lines;
    std::string_view text(bytes_);
    if (text.ends_with(CrLf)) text.remove_suffix(CrLf.size());
    if (!bytes_.empty())
        for (std::string_view l : SplitCrLf(text))
            lines.push_back(FromWindows1252(l));
    return lines;
}

// ---- reading ----

SelectionFileReader::SelectionFileReader(fs::path file) : file_(std::move(file)) {
    std::string bytes;
    // Only a file is read: a pipe would wait for a writer, and the program with it.
    try {
        bytes = ReadPlainFile(file_, LargestSelectionFile, "a selection file");
    } catch (const FileNotRead& e) {
        throw SelectionFileError("The selection file " + Quoted(file_) + " cannot be opened: " + e.what() + ".");
    }
    if (bytes.empty()) return;
    // A file ends with the line end of its last value; what follows it is no further line.
    std::string_view text(bytes);
    if (text.ends_with(CrLf)) text.remove_suffix(CrLf.size());
    for (std::string_view l : SplitCrLf(text)) {
        lines_.push_back(FromWindows1252(l));
        if (HoldsControlByte(l)) controlLines_.push_back(lineCount());
    }
}

void SelectionFileReader::HoldCharacters() const {
    for (const int number : controlLines_) {
        const std::string& l = Line(number);
        const bool inText = std::ranges::binary_search(textLines_, number);
        const auto c = std::ranges::find_if(l, [inText](char b) { return IsControlByte(b) && !(inText && b == '\t'); });
        if (c == l.end()) continue;
        // The value without the quotes that open or close it, as the refusals of a value show it.
        std::string_view value = l;
        if (value.starts_with('"')) value.remove_prefix(1);
        if (value.ends_with('"')) value.remove_suffix(1);
        Fail("holds \"" + QuotedValue(value) + "\", with " + ControlCharacterSaid(*c) + ".", number);
    }
}

void SelectionFileReader::Fail(std::string_view why, int line) const {
    throw SelectionFileError("The selection file " + Quoted(file_) + " cannot be read: line " +
                             std::to_string(line != 0 ? line : next_) + " " + std::string(why));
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
    return Value(ReadLine());
}

std::string SelectionFileReader::Value(const std::string& l) const {
    // The writer puts every value of one line between double quotes: a line without them is no such value
    // (a number, or the first or last line of a text of several lines), and taking it would move every
    // later value one box off.
    if (l.size() < 2 || l.front() != '"' || l.back() != '"')
        Fail("holds " + WithoutQuotes(l) + " where a text between double quotes belongs.");
    const std::string_view inner = std::string_view(l).substr(1, l.size() - 2);
    // The writer ends a value at the line's end: a line break inside it would shift every later value.
    if (inner.find_first_of("\r\n") != std::string_view::npos)
        Fail("holds a line break inside a value of one line, which no box of this program keeps.");
    return std::string(inner);
}

std::string SelectionFileReader::ReadMultiLineValue(std::initializer_list<std::string_view> terminators) {
    const int first = next_ + 1;
    const std::string from = " the text that begins at line " + std::to_string(first);
    auto next = [&]() -> const std::string& {
        if (next_ >= lineCount()) {
            ++next_;
            Fail("is missing:" + from + " has no end.");
        }
        return ReadLine();
    };
    // The writer puts a text between double quotes and its end line right after: the opening quote, the
    // closing one and the end line frame it, so a line lost or doubled before or after the text is never
    // taken into it, nor a line of it into the value before or after.
    // A line of the text may hold a tab, as its box keeps one.
    const auto inText = [this] {
        if (!controlLines_.empty() && std::ranges::binary_search(controlLines_, next_)) textLines_.push_back(next_);
    };
    const std::string& opening = next();
    if (opening.empty() || opening.front() != '"' || IsTerminator(opening, terminators))
        Fail("holds " + LineShown(opening) + " where a text between double quotes begins.");
    inText();
    std::string text = LineAdds(opening);
    for (bool closed = opening.size() >= 2 && opening.back() == '"'; !closed;) {
        const std::string& l = next();
        if (IsTerminator(l, terminators))
            Fail("holds " + LineShown(l) + ", which ends" + from + " before its closing double quote.");
        inText();
        // Only the opening line begins with a quote, but for the closing quote alone of a text whose last
        // line is empty: the writer refuses a typed line that does.
        if (l.starts_with('"') && l != "\"") Fail("holds " + LineShown(l) + ", " + CannotKeep);
        closed = !l.empty() && l.back() == '"';
        text += LineAdds(l);
    }
    const std::string& end = next();
    if (!IsTerminator(end, terminators)) Fail("holds " + LineShown(end) + " where the end of" + from + " belongs.");
    // Every line added a line break, the last one too; that one is the writer's, not the text's, so a
    // text does not grow a line each time it is saved and opened again.
    if (text.ends_with(CrLf)) text.resize(text.size() - CrLf.size());
    // A text that could not be saved as it reads (a line that another program wrote with doubled quotes
    // at its ends) is refused here, where the file and its line can be named.
    if (const std::optional<LostLine> lost = FirstLostLine(text, terminators))
        Fail(lost->endsText ? "holds \"" + QuotedValue(lost->typed) +
                                  "\" inside a text of several lines, where a saved file would end that text."
                            : "holds \"" + QuotedValue(lost->typed) + "\", " + CannotKeep,
             first + static_cast<int>(lost->index));
    return text;
}

} // namespace tolvern
