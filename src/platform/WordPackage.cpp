// A document as a WordprocessingML package: the parts a word processor needs to open it, zipped with libzip.
#include "platform/WordApplication.h"

#include <zip.h>

#include <cmath>
#include <memory>
#include <utility>

namespace tolvern {

namespace {

constexpr const char* XmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* MainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Used in two ways: whole, as the `r` prefix's namespace in the document part, and as the stem of
// a relationship's type, to which `RelationshipsXml` adds "/styles" and the like.
constexpr const char* RelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Text made fit for XML content and for a double-quoted attribute, which is why the quote is
// replaced too: "R&D" becomes "R&amp;D". Going byte by byte is sound for UTF-8, since no byte of a
// multi-byte character equals one of these four ASCII signs.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The schema wants whole numbers here, so callers scale to the target unit first: 10.5 points
// times 2 gives "21".
std::string Number(float value) {
    return std::to_string(std::lround(value));
}

// Font and size: rFonts before sz before szCs, as the schema orders them; sizes in half points.
std::string RunProperties(const WordCharacterFormat& format) {
    const std::string name = Escaped(format.fontName);
    const std::string size = Number(format.fontSize * 2);
    return "<w:rPr><w:rFonts w:ascii=\"" + name + "\" w:hAnsi=\"" + name + "\" w:eastAsia=\"" + name + "\" w:cs=\"" +
           name + "\"/><w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr>";
}

// A run's text: tabs and line breaks are elements of their own between the text pieces.
std::string RunContent(std::string_view text) {
    // "a\tb" gives a text piece, a tab element and a text piece. Two separators in a row, or one
    // at either end, leave no empty piece between them, and an empty text gives nothing.
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no separator left the search returns `npos`, and the minimum turns that into the
        // text's end, which also ends the loop.
        const std::size_t end = std::min(text.find_first_of("\t\v", start), text.size());
        // Without `xml:space` a reader may drop blanks at the ends of a piece, such as the one
        // before a tab.
        if (end > start) out += "<w:t xml:space=\"preserve\">" + Escaped(text.substr(start, end - start)) + "</w:t>";
        if (end == text.size()) break;
        out += text[end] == '\t' ? "<w:tab/>" : "<w:br/>";
        start = end + 1;
    }
    return out;
}

// Spacing in twentieths of a point, then the alignment, then the mark's font, in the schema's order.
std::string ParagraphXml(const WordParagraph& paragraph) {
    // Indexed by the paragraph's alignment, which `setAlignment` holds to 0 to 3; the format's
    // word for justified is "both".
    static constexpr const char* Justification[] = {"left", "center", "right", "both"};
    std::string out = "<w:p><w:pPr><w:spacing w:before=\"" + Number(paragraph.spaceBefore * 20) + "\" w:after=\"" +
                      Number(paragraph.spaceAfter * 20) + "\"/>";
    if (paragraph.alignment != 0) out += std::string("<w:jc w:val=\"") + Justification[paragraph.alignment] + "\"/>";
    out += RunProperties(paragraph.markFormat) + "</w:pPr>";
    for (const WordRun& run : paragraph.runs)
        out += "<w:r>" + RunProperties(run.format) + RunContent(run.text) + "</w:r>";
    return out + "</w:p>";
}

// The section properties must be the last element in the body, after every paragraph. Their
// measures are twentieths of a point, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches.
std::string DocumentXml(const std::vector<WordParagraph>& paragraphs) {
    std::string out = std::string(XmlHead) + "<w:document xmlns:w=\"" + MainNamespace + "\" xmlns:r=\"" +
                      RelationshipTypes + "\"><w:body>";
    for (const WordParagraph& paragraph : paragraphs)
        out += ParagraphXml(paragraph);
    // A letter-size page with inch margins, as a new document of the letters' Word versions had.
    return out + "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
                 "w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>"
                 "</w:body></w:document>";
}

// Paragraphs write their own space before and after but no line spacing, so that comes from these
// defaults: with the "auto" rule, 240 means single spacing.
std::string StylesXml() {
    return std::string(XmlHead) + "<w:styles xmlns:w=\"" + MainNamespace + "\"><w:docDefaults><w:rPrDefault>" +
           RunProperties(WordDefaultFormat) +
           "</w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
           "</w:pPr></w:pPrDefault></w:docDefaults><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style></w:styles>";
}

// Paragraphs set no tab stops of their own, so typed tabs go to these default ones, every 720
// twentieths of a point, half an inch.
std::string SettingsXml() {
    return std::string(XmlHead) + "<w:settings xmlns:w=\"" + MainNamespace +
           "\"><w:defaultTabStop w:val=\"720\"/></w:settings>";
}

// The overrides name parts by absolute path and must match the names in `PackageBytes`; the
// relationship parts are covered by their extension.
std::string ContentTypesXml() {
    const std::string wordprocessing = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    return std::string(XmlHead) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/word/document.xml\" ContentType=\"" +
           wordprocessing + "document.main+xml\"/><Override PartName=\"/word/styles.xml\" ContentType=\"" +
           wordprocessing + "styles+xml\"/><Override PartName=\"/word/settings.xml\" ContentType=\"" + wordprocessing +
           "settings+xml\"/></Types>";
}

// Ids count up from rId1 in list order. A target is relative to the folder of the part that owns
// the relationships, so "styles.xml" listed for word/document.xml means word/styles.xml.
std::string RelationshipsXml(std::initializer_list<std::pair<const char*, const char*>> typeAndTarget) {
    std::string out =
        std::string(XmlHead) + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    int id = 1;
    for (const auto& [type, target] : typeAndTarget)
        out += "<Relationship Id=\"rId" + std::to_string(id++) + "\" Type=\"" + RelationshipTypes + "/" + type +
               "\" Target=\"" + target + "\"/>";
    return out + "</Relationships>";
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

[[noreturn]] void Fail(const std::string& cause) {
    throw WordError("The letter cannot be packed: " + cause);
}

// The message belongs to the error, so it is copied before the error is released.
[[noreturn]] void Fail(zip_error_t* error) {
    const std::string cause = zip_error_strerror(error);
    zip_error_fini(error);
    Fail(cause);
}

// Discarding drops the archive unwritten and frees its message with it, hence the copy first.
[[noreturn]] void Fail(zip_t* archive) {
    const std::string cause = zip_strerror(archive);
    zip_discard(archive);
    Fail(cause);
}

// The parts zipped into a buffer in memory, read back as bytes.
std::string Zipped(const std::vector<std::pair<const char*, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer that grows as the archive is written into it.
    std::unique_ptr<zip_source_t, ZipSourceFree> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) Fail(&error);
    zip_source_keep(buffer.get()); // the archive's close must leave the buffer to be read
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        // Gives back the extra reference taken above, which no archive took over; `buffer`
        // releases its own when `Fail` throws.
        zip_source_free(buffer.get());
        Fail(&error);
    }
    zip_error_fini(&error);
    for (const auto& [name, content] : parts) {
        // The 0 tells libzip not to take over the bytes, and it reads them only at `zip_close`, so
        // `parts` must stay unchanged until then.
        zip_source_t* part = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!part) Fail(archive);
        if (zip_file_add(archive, name, part, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the part only once it has been added; until then it is freed here.
            zip_source_free(part);
            Fail(archive);
        }
    }
    // The packing happens here. A failed close leaves the archive open, so it still has to be
    // discarded.
    if (zip_close(archive) < 0) Fail(archive);
    zip_stat_t stat;
    // The size is known only after the close, and the source must be opened before it can be read.
    if (zip_source_stat(buffer.get(), &stat) < 0 || zip_source_open(buffer.get()) < 0)
        Fail(zip_error_strerror(zip_source_error(buffer.get())));
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(bytes.size())) Fail(zip_error_strerror(zip_source_error(buffer.get())));
    return bytes;
}

} // namespace

// The list of parts is a temporary that lives until `Zipped` returns, as its unowned buffers need.
std::string WordDocument::PackageBytes() const {
    return Zipped({
        {"[Content_Types].xml", ContentTypesXml()},
        {"_rels/.rels", RelationshipsXml({{"officeDocument", "word/document.xml"}})},
        {"word/_rels/document.xml.rels", RelationshipsXml({{"styles", "styles.xml"}, {"settings", "settings.xml"}})},
        {"word/document.xml", DocumentXml(paragraphs_)},
        {"word/styles.xml", StylesXml()},
        {"word/settings.xml", SettingsXml()},
    });
}

} // namespace tolvern
