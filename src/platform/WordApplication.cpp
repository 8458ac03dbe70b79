// Typing into a document as Word types at its insertion point, and handing the document to the user.
#include "platform/WordApplication.h"

#include "platform/Windows1252.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tolvern {

namespace fs = std::filesystem;

std::string WordParagraph::text() const {
    std::string all;
    for (const WordRun& run : runs)
        all += run.text;
    return all;
}

// --- the application and its collections -------------------------------------------------------------

WordApplication::WordApplication(Desktop& desktop, fs::path folder) : desktop_(desktop), folder_(std::move(folder)) {}

WordDocument& WordApplication::active() {
    if (!active_) throw WordError("This command is not available because no document is open.");
    return *active_;
}

WordSelection& WordApplication::Selection() {
    active();
    return selection_;
}

WordDocument& WordDocuments::Add() {
    auto& all = application_.all_;
    all.push_back(std::make_unique<WordDocument>(application_));
    application_.active_ = all.back().get();
    return *all.back();
}

WordDocument& WordDocuments::Add(short /*documentType*/, bool /*visible*/) {
    return Add();
}

int WordDocuments::Count() const {
    return static_cast<int>(application_.all_.size());
}

void WordDocument::Activate() {
    application_.active_ = this;
}

void WordDocument::setFormat(const WordCharacterFormat& format) {
    format_ = format;
    // The open paragraph's mark has the font in force until the paragraph ends.
    paragraphs_.back().markFormat = format;
}

// --- formatting ---------------------------------------------------------------------------------------

void WordFont::setName(const std::string& name) {
    if (name.empty()) throw WordError("Font name cannot be empty.");
    WordDocument& document = application_.active();
    document.setFormat({name, document.format_.fontSize});
}

void WordFont::setSize(float points) {
    if (!(points >= 1 && points <= 1638)) throw WordError("The font size is out of range.");
    WordDocument& document = application_.active();
    document.setFormat({document.format_.fontName, std::round(points * 2) / 2});
}

WordParagraph& WordParagraphFormat::paragraph() const {
    return application_.active().paragraphs_.back();
}

namespace {

float Spacing(float points) {
    if (!(points >= 0 && points <= 1584)) throw WordError("The paragraph spacing is out of range.");
    return points;
}

} // namespace

void WordParagraphFormat::setSpaceBefore(float points) {
    paragraph().spaceBefore = Spacing(points);
}
void WordParagraphFormat::setSpaceAfter(float points) {
    paragraph().spaceAfter = Spacing(points);
}
void WordParagraphFormat::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 3) throw WordError("The paragraph alignment is out of range.");
    paragraph().alignment = alignment;
}

// --- typing -------------------------------------------------------------------------------------------

bool WordDocumentHolds(char32_t c) {
    if (IsControlCharacter(c)) return c == '\t' || c == '\v';
    return c < 0xD800 || (c > 0xDFFF && c < 0xFFFE) || (c >= 0x10000 && c <= 0x10FFFF);
}

void WordSelection::TypeText(std::string_view text) {
    WordDocument& document = application_.active();
    std::string pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        auto& runs = document.paragraphs_.back().runs;
        if (runs.empty() || runs.back().format != document.format_) runs.push_back({"", document.format_});
        runs.back().text += pending;
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A carriage return and the line feed after it are one paragraph mark, as Word takes them.
            const bool pair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            i += pair ? 2 : 1;
            flush();
            TypeParagraph();
            continue;
        }
        const char32_t c = NextCharacter(text, i);
        if (c == BrokenCharacter)
            AppendUtf8(pending, 0xFFFD);
        else if (WordDocumentHolds(c))
            AppendUtf8(pending, c);
    }
    flush();
}

void WordSelection::TypeParagraph() {
    WordDocument& document = application_.active();
    const WordParagraph& ended = document.paragraphs_.back();
    WordParagraph next{{}, ended.spaceBefore, ended.spaceAfter, ended.alignment, document.format_};
    document.paragraphs_.push_back(std::move(next));
}

// --- showing the documents ----------------------------------------------------------------------------

void WordApplication::ShowDocuments() {
    if (!visible_) return;
    for (auto& document : all_) {
        if (!document->path_.empty()) continue;
        write(*document);
        desktop_.open(document->path_.string());
    }
}

WordError CannotWriteLetter(const fs::path& path, const std::string& cause) {
    return WordError("The letter cannot be written to " + path.string() + ": " + cause);
}

namespace {

// The user's temporary folder, looked for where the system looks (the first of TMPDIR, TMP, TEMP and TEMPDIR
// that is set, else /tmp); one that is no folder is named with where it came from.
fs::path TemporaryFolder() {
    std::string from = "no TMPDIR is set";
    fs::path folder = "/tmp";
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* named = std::getenv(variable); named != nullptr && *named != '\0') {
            folder = named;
            from = "named by " + std::string(variable);
            break;
        }
    // A folder that is not there is the system's error; one that is there but no folder is none.
    std::error_code error;
    if (fs::is_directory(fs::status(folder, error))) return folder;
    const std::string cause = error ? error.message() : std::strerror(ENOTDIR);
    throw WordError("The temporary folder " + folder.string() + " (" + from + ") cannot be found: " + cause);
}

} // namespace

void WordApplication::write(WordDocument& document) {
    const std::string bytes = document.PackageBytes();
    const fs::path folder = folder_.empty() ? TemporaryFolder() : folder_;
    std::error_code error;
    // The lowest free number: the file is created only when no file has that name, so nothing is overwritten.
    for (int n = 1; n <= 9999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Tolvern Quote %04d.docx", n);
        const fs::path file = folder / name;
        std::FILE* out = std::fopen(file.c_str(), "wbx");
        if (!out && errno == EEXIST) continue;
        if (!out) throw CannotWriteLetter(file, std::strerror(errno));
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        const int cause = errno;
        if (std::fclose(out) != 0 || !written) {
            const int reported = written ? errno : cause;
            fs::remove(file, error);
            throw CannotWriteLetter(file, std::strerror(reported));
        }
        document.path_ = file;
        return;
    }
    throw CannotWriteLetter(folder,
                            "every name from \"Tolvern Quote 0001.docx\" to \"Tolvern Quote 9999.docx\" is taken");
}

} // namespace tolvern
