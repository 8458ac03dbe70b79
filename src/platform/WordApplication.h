// The word processor the quotation letters type into: an application, its documents and the selection,
// with the operations the letters use. A document holds paragraphs of formatted runs and reaches the user
// as a new .docx in the temporary folder, opened with the desktop's handler, new and unsaved as Word left it.
#pragma once

#include "platform/Desktop.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

// A call the word processor refuses (a value out of range, no document open), or a document that cannot be
// written; the text names the cause, and the file for a write.
struct WordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The error of a letter that cannot be written into `path` (its file, or the folder it goes in) for `cause`.
WordError CannotWriteLetter(const std::filesystem::path& path, const std::string& cause);

// The character formatting of a run, and of a paragraph mark: font name and size in points.
struct WordCharacterFormat {
    std::string fontName;
    float fontSize = 0;
    bool operator==(const WordCharacterFormat&) const = default;
};

// Text typed in one character format. Tabs stay in the text as '\t', manual line breaks as '\v'.
struct WordRun {
    std::string text;
    WordCharacterFormat format;
};

// A paragraph with the paragraph format it had when it was ended (the last one: as it stands), and the
// character format of its mark, which gives an empty paragraph its height.
struct WordParagraph {
    std::vector<WordRun> runs;
    float spaceBefore = 0; // points
    float spaceAfter = 0;  // points
    int alignment = 0;     // 0 left, 1 centred, 2 right, 3 justified
    WordCharacterFormat markFormat;
    std::string text() const; // the runs' texts joined
};

// Whether a document can hold the character: the control characters (DEL and U+0080 to U+009F among them) but
// the tab and the manual line break, and the code points that are no characters of a document's text (U+FFFE, U+FFFF),
// have no place in it. Typing leaves them out.
bool WordDocumentHolds(char32_t c);

// A new document has the Normal style of the Word versions the letters were written for.
inline const WordCharacterFormat WordDefaultFormat{"Times New Roman", 12};

class WordApplication;

class WordDocument {
public:
    explicit WordDocument(WordApplication& application) : application_(application) {}
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    // Makes this the application's active document, the one the selection types into.
    void Activate();

    // What has been typed: at least one paragraph, the last one still open.
    const std::vector<WordParagraph>& paragraphs() const { return paragraphs_; }
    // The file the document was written to when it was shown to the user; empty until then.
    const std::filesystem::path& path() const { return path_; }
    // The document as a WordprocessingML package (.docx), byte for byte.
    std::string PackageBytes() const;

private:
    friend class WordSelection;
    friend class WordFont;
    friend class WordParagraphFormat;
    friend class WordApplication;
    void setFormat(const WordCharacterFormat& format);
    WordApplication& application_;
    std::vector<WordParagraph> paragraphs_{WordParagraph{{}, 0, 0, 0, WordDefaultFormat}};
    WordCharacterFormat format_ = WordDefaultFormat; // what the next typed text gets
    std::filesystem::path path_;
};

// The selection's font: sets the format of the text typed from here on.
class WordFont {
public:
    explicit WordFont(WordApplication& application) : application_(application) {}
    void setName(const std::string& name);
    void setSize(float points); // 1 to 1638 points, kept to the half point as Word keeps it

private:
    WordApplication& application_;
};

// The selection's paragraph format: applies to the paragraph at the insertion point and to the paragraphs
// typed after it.
class WordParagraphFormat {
public:
    explicit WordParagraphFormat(WordApplication& application) : application_(application) {}
    void setSpaceBefore(float points); // 0 to 1584 points
    void setSpaceAfter(float points);
    void setAlignment(int alignment); // 0 to 3

private:
    WordParagraph& paragraph() const;
    WordApplication& application_;
};

// The insertion point of the active document, always at its end: every text goes behind what was typed.
class WordSelection {
public:
    explicit WordSelection(WordApplication& application)
        : font_(application), paragraphFormat_(application), application_(application) {}
    // Inserts the text in the font in force. A carriage return, a line feed, or the two together, ends the
    // paragraph as Word takes them; a tab stays a tab; a vertical tab is a manual line break.
    void TypeText(std::string_view text);
    // Ends the paragraph; the new one keeps the paragraph format and font in force.
    void TypeParagraph();
    WordFont& Font() { return font_; }
    WordParagraphFormat& ParagraphFormat() { return paragraphFormat_; }

private:
    WordFont font_;
    WordParagraphFormat paragraphFormat_;
    WordApplication& application_;
};

class WordOptions {
public:
    // Typing always goes behind the last text, so typing over never has anything to replace: the
    // setting is taken and changes nothing.
    void setOvertype(bool) {}
};

class WordDocuments {
public:
    explicit WordDocuments(WordApplication& application) : application_(application) {}
    // A new empty document, made the active one. The second form is the one later Word versions take
    // (document type and visibility); the stand-in makes both alike.
    WordDocument& Add();
    WordDocument& Add(short documentType, bool visible);
    int Count() const;

private:
    WordApplication& application_;
};

// One word-processor instance; each letter starts its own. Documents stay with it until it is destroyed.
class WordApplication {
public:
    // `folder` receives the documents shown to the user; empty: the user's temporary folder.
    explicit WordApplication(Desktop& desktop, std::filesystem::path folder = {});
    WordApplication(const WordApplication&) = delete;
    WordApplication& operator=(const WordApplication&) = delete;
    virtual ~WordApplication() = default;

    // The newest version the letters accept: its documents are .docx files, as these are. Virtual so that
    // a test can stand in for a Word the letters refuse.
    virtual std::string Version() const { return "15.0"; }
    bool Visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Brings the application to the front: the desktop's handler does that when a document is shown.
    void Activate() {}
    WordOptions& Options() { return options_; }
    WordDocuments& Documents() { return documents_; }
    // The insertion point of the active document; throws WordError when no document is open.
    WordSelection& Selection();

    // Hands the user what a visible Word shows: each document not shown yet is written to a new file
    // "Tolvern Quote NNNN.docx" (created, never overwritten) and opened with the desktop's handler. A letter
    // calls it when its typing has ended, also when it ended early, so the user gets what was typed. An
    // application that is not visible shows nothing. Throws WordError naming the file and the cause.
    void ShowDocuments();

private:
    friend class WordDocuments;
    friend class WordDocument;
    friend class WordFont;
    friend class WordParagraphFormat;
    friend class WordSelection;
    WordDocument& active();
    void write(WordDocument& document);

    Desktop& desktop_;
    std::filesystem::path folder_;
    bool visible_ = false;
    WordOptions options_;
    WordDocuments documents_{*this};
    WordSelection selection_{*this};
    std::vector<std::unique_ptr<WordDocument>> all_;
    WordDocument* active_ = nullptr;
};

} // namespace tolvern
