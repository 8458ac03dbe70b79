// A plain reader of the .docx packages the word processor writes, for the tests.
#include "support/WordReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace tolvern::test {

// One entry of a zip file, read with libzip; fails the test when the entry is missing.
std::string Part(const std::filesystem::path& file, const std::string& name) {
    int error = 0;
    // No handle means the file is missing or not a zip archive. ADD_FAILURE marks the test as
    // failed but does not leave the function, so the empty return is needed to keep the null
    // handle from the calls below.
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << file << " is no zip file";
        return {};
    }
    std::string bytes;
    zip_stat_t stat;
    // The entry's uncompressed size sizes the buffer first, so one zip_fread can take the whole
    // part. A short read, or the -1 of a failed one, differs from that size and fails the test.
    if (zip_stat(archive, name.c_str(), 0, &stat) == 0) {
        zip_file_t* entry = zip_fopen(archive, name.c_str(), 0);
        bytes.resize(stat.size);
        EXPECT_EQ(zip_fread(entry, bytes.data(), bytes.size()), static_cast<zip_int64_t>(bytes.size()));
        zip_fclose(entry);
    } else {
        ADD_FAILURE() << file << " has no part " << name;
    }
    zip_close(archive);
    return bytes;
}

std::vector<std::string> PartNames(const std::filesystem::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    std::vector<std::string> names;
    // A file that cannot be opened gives an empty list and no test failure, unlike Part, so a
    // caller sees it only by checking the names.
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
        names.emplace_back(zip_get_name(archive, i, 0));
    if (archive) zip_close(archive);
    return names;
}

namespace {

// A plain reading of WordprocessingML, element by element, for what a word processor would show: each
// paragraph's spacing, alignment and mark font, and its runs with their text, font and size.
struct XmlTag {
    // The name is held without its slash: </w:p> is "w:p" with closing set, <w:br/> is "w:br" with
    // empty set.
    std::string name;
    std::map<std::string, std::string> attributes;
    bool closing = false;
    bool empty = false;
};

// Replaces the five named entities in a single pass, so replaced text is not read again:
// "&amp;lt;" becomes "&lt;", not "<". An ampersand that starts none of them, a numeric reference
// among them, stays as it stands.
std::string Decoded(std::string_view text) {
    static const std::map<std::string, std::string> entities{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text.find(';', i);
        if (text[i] == '&' && end != std::string_view::npos &&
            entities.contains(std::string(text.substr(i + 1, end - i - 1)))) {
            out += entities.at(std::string(text.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Takes what lies between < and >. Attributes must be written name="value", in either kind of
// quote, with no blanks around the equals sign. From w:sz w:val="24" come the name w:sz and the
// attribute w:val = 24.
XmlTag ParseTag(std::string_view inside) {
    XmlTag tag;
    if (inside.starts_with("/")) {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    if (inside.ends_with("/")) {
        tag.empty = true;
        inside.remove_suffix(1);
    }
    std::size_t i = inside.find_first_of(" \t\r\n");
    tag.name = std::string(inside.substr(0, i));
    while (i != std::string_view::npos && i < inside.size()) {
        const std::size_t nameStart = inside.find_first_not_of(" \t\r\n", i);
        if (nameStart == std::string_view::npos) break;
        const std::size_t equals = inside.find('=', nameStart);
        const char quote = inside[equals + 1];
        const std::size_t valueEnd = inside.find(quote, equals + 2);
        tag.attributes[std::string(inside.substr(nameStart, equals - nameStart))] =
            Decoded(inside.substr(equals + 2, valueEnd - equals - 2));
        i = valueEnd + 1;
    }
    return tag;
}

} // namespace

std::vector<WordParagraph> ReadParagraphs(const std::string& xml) {
    std::vector<WordParagraph> paragraphs;
    WordRun* run = nullptr;
    WordCharacterFormat* format = nullptr; // the run's, or the paragraph mark's inside the paragraph's properties
    bool inParagraphProperties = false, inText = false;
    // The loop has no step of its own: each branch moves i past what it read. After the last tag
    // find gives npos, which is past the size and ends the loop.
    for (std::size_t i = 0; i < xml.size();) {
        if (xml[i] != '<') {
            const std::size_t end = xml.find('<', i);
            // Text counts only inside w:t of a run, so line breaks and indents between elements do
            // not get into the letter's text.
            if (inText && run) run->text += Decoded(std::string_view(xml).substr(i, end - i));
            i = end;
            continue;
        }
        const std::size_t end = xml.find('>', i);
        const XmlTag tag = ParseTag(std::string_view(xml).substr(i + 1, end - i - 1));
        i = end + 1;
        const auto attribute = [&](const char* name) {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? std::string() : found->second;
        };
        // With run null outside w:r, a w:tab among the paragraph's tab stops adds no character.
        // w:sz counts half points, so 24 is a 12 point font. w:rFonts and w:sz write through
        // format, so they must follow a w:rPr.
        if (tag.name == "w:p" && !tag.closing)
            paragraphs.emplace_back();
        else if (tag.name == "w:pPr")
            inParagraphProperties = !tag.closing;
        else if (tag.name == "w:r")
            run = tag.closing ? nullptr : &paragraphs.back().runs.emplace_back();
        else if (tag.name == "w:rPr" && !tag.closing)
            format = run ? &run->format : &paragraphs.back().markFormat;
        else if (tag.name == "w:t")
            inText = !tag.closing && !tag.empty;
        else if (tag.name == "w:tab" && run)
            run->text += '\t';
        else if (tag.name == "w:br" && run)
            run->text += '\v';
        else if (tag.name == "w:rFonts")
            format->fontName = attribute("w:ascii");
        else if (tag.name == "w:sz")
            format->fontSize = std::stof(attribute("w:val")) / 2;
        else if (tag.name == "w:jc" && inParagraphProperties) {
            // The place in this list is the alignment number: left 0, center 1, right 2, both 3. A
            // value not listed gives 4, so the order must not change.
            const std::vector<std::string> values{"left", "center", "right", "both"};
            paragraphs.back().alignment =
                static_cast<int>(std::find(values.begin(), values.end(), attribute("w:val")) - values.begin());
        } else if (tag.name == "w:spacing" && inParagraphProperties && !paragraphs.empty()) {
            // Spacing is in twentieths of a point: 240 is 12 points. Both attributes must be
            // there, since std::stof throws on the empty text of an absent one.
            paragraphs.back().spaceBefore = std::stof(attribute("w:before")) / 20;
            paragraphs.back().spaceAfter = std::stof(attribute("w:after")) / 20;
        }
    }
    return paragraphs;
}

// When the document part is missing, Part has already failed the test and returns no text, so the
// list is empty.
std::vector<WordParagraph> ReadDocx(const std::filesystem::path& file) {
    return ReadParagraphs(Part(file, "word/document.xml"));
}

} // namespace tolvern::test
