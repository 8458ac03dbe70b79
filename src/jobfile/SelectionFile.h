// The framing of every selection file (".TLV"): one value per line, CR LF line ends, Windows-1252 text,
// the four header lines, how a reader takes a line back and how a text of several lines is rebuilt; and the
// save and open of a line's file, whose values after the header its table of rows orders and means.
#pragma once

#include "platform/MessageQuoting.h" // how the refusals quote a value
#include "platform/Variant.h"
#include "program/Program.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

struct SelectionRow;
// A line's file as its table of rows, each row one value (jobfile/SelectionRows.h).
using SelectionRows = std::span<const SelectionRow>;

// A selection file that cannot be written or read: the text is a whole sentence for the user, naming the
// file (and, when reading, the line).
struct SelectionFileError : std::runtime_error {
    explicit SelectionFileError(const std::string& text) : std::runtime_error(text), text_(text) {}
    // The whole message: what() ends at a NUL that a quoted value may hold.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The terminator written after a text of several lines: the line ";;;" between double quotes.
inline constexpr std::string_view TextTerminator = ";;;";

// What one box can hold, counted as the reader counts a value (its line's bytes with the quotes, or the
// rebuilt text of several lines): the writer refuses more, so every file it writes opens again.
inline constexpr std::size_t LongestValue = 65535;

// The largest file that is read as a selection: far beyond any selection, short of a stray file.
inline constexpr std::uintmax_t LargestSelectionFile = std::uintmax_t{16} * 1024 * 1024;

// The layout tags of line 2: "NEW" from the direct-fired and Vesk writers, "V2.0" from the indirect-fired
// and air-turnover writers.
inline constexpr std::string_view LayoutNew = "NEW";
inline constexpr std::string_view LayoutV2 = "V2.0";

// Why a text cannot be written, said once the box it stands in is named: the refusal begins with the box's
// name, or `unnamed` for a text of no box named.
struct TextRefusal {
    const char* unnamed;
    std::string rest; // what follows the name
    std::string named(std::string_view field) const;
};

// Collects the values of a file and writes them in one go: Close writes a new file of its own beside the
// target, puts it on the disk and renames it over the target, so a failed save, a crash or a second save
// at the same time leaves one whole file. A writer dropped without Close changes nothing on the disk.
class SelectionFileWriter {
public:
    explicit SelectionFileWriter(std::filesystem::path target);

    // A text between double quotes, unchanged (a quote inside is not doubled). `field` names the box to
    // the user when the text holds a character the file cannot.
    void WriteText(std::string_view text, std::string_view field = {});
    // The same, the refusal coming back instead, with nothing written: a caller names the box only where its
    // text cannot be written.
    [[nodiscard]] std::optional<TextRefusal> TryWriteText(std::string_view text);
    // As WriteText, the box named by `field()` only where the text cannot be written: naming a box of the
    // screens reads the whole screen.
    template <class Field> void WriteNamedText(std::string_view text, Field field) {
        if (const std::optional<TextRefusal> refused = TryWriteText(text)) Refuse(refused->named(field()));
    }
    // A whole number, bare (a check box's value, a column number).
    void WriteNumber(long long n);
    // An untyped cell by what it holds: a text quoted, a number bare, Empty an empty line.
    void WriteValue(const Variant& v, std::string_view field = {});
    // A text that may hold line breaks, then the terminator line. `field` is the box's name as the user
    // knows it: a text whose lines would not read back as typed is refused, naming the field and the line.
    void WriteTextBlock(std::string_view text, std::string_view field);
    // As WriteTextBlock without the terminator line, for a text that the next value ends: `terminators`
    // are the values of the lines that may follow it.
    void WriteMultiLineText(std::string_view text, std::string_view field,
                            std::initializer_list<std::string_view> terminators);

    // Writes the file through the safe save (the old one's permissions kept, a link's target replaced);
    // throws SelectionFileError saying why when it cannot (a read-only file is not replaced), and the
    // target stays as it was.
    void Close();

    // The lines written so far, as a reader of the file gives them back.
    std::vector<std::string> Lines() const;
    int lineCount() const { return lineCount_; }
    // Stops the save: a SelectionFileError naming the file and `why`, and nothing is written.
    [[noreturn]] void Refuse(std::string_view why) const;

private:
    // `severalLines`: a text of several lines, which keeps a tab and its line breaks (CR LF).
    void line(std::string_view text, std::string_view field = {}, bool severalLines = false);
    // As line, the refusal coming back instead, with nothing written.
    std::optional<TextRefusal> TryLine(std::string_view text, bool severalLines);
    std::filesystem::path target_;
    std::string bytes_; // Windows-1252, CR LF
    int lineCount_ = 0;
};

// Reads a file line by line; the line last read is FileLine. Every failure is a SelectionFileError naming
// the file and the line.
class SelectionFileReader {
public:
    // Reads the whole file; throws when it is missing or cannot be read.
    explicit SelectionFileReader(std::filesystem::path file);

    // The next physical line (without its CR LF) into FileLine; past the last line throws.
    const std::string& ReadLine();
    // The next line's value: the text between the double quotes that begin and end the line. A line
    // without them holds no value, and a value holding a lone CR or LF fits no box of one line: both throw.
    std::string ReadValue();
    // The value of `line`, a line of this file, as ReadValue takes it.
    std::string Value(const std::string& line) const;
    // Rebuilds a text of several lines from its opening double quote to its closing one; the next line's
    // value must be one of `terminators`: that line is not part of the text and stays FileLine for the
    // caller. The text comes back as it was written; a text not framed so throws, naming the line.
    std::string ReadMultiLineValue(std::initializer_list<std::string_view> terminators = {TextTerminator});

    // Refuses the first line of the file that holds a character no box takes: a control character (below
    // U+0020, DEL), but for a tab on a line ReadMultiLineValue read into a text of several lines. The bytes
    // Windows-1252 leaves free read as control characters of the second set, and stand as written. Called once
    // the rows have read the file, so a line the rows refuse is named by its own refusal.
    void HoldCharacters() const;

    const std::string& FileLine() const { return fileLine_; }
    int lineNumber() const { return next_; } // 1-based number of FileLine, 0 before the first read
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The file's line `number` (from 1) as it stands.
    const std::string& Line(int number) const { return lines_.at(static_cast<std::size_t>(number - 1)); }
    const std::filesystem::path& file() const { return file_; }
    // Stops the reading: a SelectionFileError naming the file, the current line (or `line`) and `why`.
    [[noreturn]] void Fail(std::string_view why, int line = 0) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_; // UTF-8
    // The numbers of the lines that hold a control character, in order; and those of them read into a text of
    // several lines. Most files have none: HoldCharacters then looks at nothing.
    std::vector<int> controlLines_, textLines_;
    int next_ = 0;
    std::string fileLine_;
};

// A line's file: the rows written to `path` through a temporary file, in the current layout; and `path` read
// whole before the screens change (a line left over after the last row is refused), then set on the screens
// NEW SELECTION leaves and held to what the writer of the file's own layout writes for the job it opened to
// (but for the lines renewed on purpose), then the line `unitType` selecting afresh (a fresh list of
// eliminations), the compaction, the prices and the totals, through the procedures the line registered.
void SaveSelection(Program& p, const std::filesystem::path& path, SelectionRows rows);
void OpenSelection(Program& p, const std::filesystem::path& path, SelectionRows rows, std::string_view unitType);
// The save and open entries of the line `unitType` whose file `rows` make: what the dialog hands a file to.
// Rows that do not begin with the unit type are refused (std::invalid_argument) as the line registers, named
// by the place of the call, as a refused registration is.
void SetSelectionFileEntries(Program& p, UnitLineEntries& e, SelectionRows rows, const std::string& unitType,
                             SourcePlace where = {__builtin_FILE(), __builtin_LINE()});

// A whole line of a file as a message shows it: a line between double quotes as its value, said to be between
// them, and one with a double quote at one end alone as it stands, the quote it lacks named (the quotes a
// message puts around a value are then never taken for the line's); any other line as a value.
std::string LineShown(std::string_view line);

} // namespace tolvern
