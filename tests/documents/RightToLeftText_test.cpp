// Hebrew and Arabic typed into a job, as its worksheet and its submittal print them, read back with the two
// common readers: MuPDF copies each text as it was typed, poppler each word whole with its letters in order;
// MuPDF copies brackets in Hebrew, and Arabic with its vowel marks, as typed too.
#include "DocumentTest.h"
#include "selection/SupplementalItemReaders.h"

#include <glib.h>

#include <memory>
#include <sstream>

namespace tolvern {
namespace {

using test::Output;

// A text in Unicode's composed form: MuPDF copies a letter drawn as one glyph with its point (shin with its
// dot) as the one character of that glyph, which is the same text.
std::string Composed(const std::string& text) {
    const std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(text.c_str(), static_cast<gssize>(text.size()), G_NORMALIZE_NFC), g_free);
    return composed ? composed.get() : text;
}

// A text without the points of Hebrew: poppler copies them out before the letters they sit on, from Pango's
// own documents as from these.
std::string Letters(const std::string& text) {
    std::string letters;
    for (const char* c = text.c_str(); *c;) {
        const char* next = g_utf8_next_char(c);
        if (g_unichar_type(g_utf8_get_char(c)) != G_UNICODE_NON_SPACING_MARK)
            letters.append(c, static_cast<std::size_t>(next - c));
        c = next;
    }
    return letters;
}

bool RightToLeft(const std::string& line) {
    for (const char* c = line.c_str(); *c; c = g_utf8_next_char(c)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(c));
        if (script == G_UNICODE_SCRIPT_HEBREW || script == G_UNICODE_SCRIPT_ARABIC) return true;
    }
    return false;
}

// The lines of a reader's text that hold Hebrew or Arabic, each as `form` writes it.
std::vector<std::string> RightToLeftLines(const std::string& text, std::string (*form)(const std::string&)) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (RightToLeft(line)) lines.push_back(form(line));
    return lines;
}

class RightToLeftDocuments : public test::DocumentTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A direct-fired job with `text` for its job title and its first supplemental item, as the user types
    // them, taken to Choice of Units and its first column chosen.
    void job(const std::string& text) {
        act([&] { p.form("frmSplash").button("cmdStart").userClick(); });
        act([&] { p.form("frmMain").button("cmdDF").userClick(); });
        for (const auto& [box, value] :
             {std::pair{"txtCFM", "9000"}, {"txtTempRise", "50"}, {"txtESP", ".5"}, {"txtInletDFGas", "7"}})
            test::PutIntoBox(p, form("frmDFEngineering").textBox(box), value, false);
        test::PutIntoBox(p, form("frmShipping").textBox("txtProject"), text, false);
        test::PutIntoBox(p, form("frmSpecials").textBox(DescriptionBox(1)), text, false);
        t.show(2);
        t.press("frmDFEngineering", 9);
        ASSERT_EQ(p.ScreenNo, 7) << ::testing::PrintToString(t.takeMessages());
        act([&] { form("frmMain").option("optSelect", 1).setValue(true); });
    }
    void act(const std::function<void()>& action) { p.userAction(action); }
    // The job title and the supplemental item, each on a line of its own or after its label, as MuPDF copies
    // them from the document: as typed.
    static void ExpectMuPdfCopiesAsTyped(const std::filesystem::path& pdf, const std::string& typed) {
        const std::string file = pdf.filename().string();
        const auto mupdf = RightToLeftLines(test::MuPdfText(pdf), Composed);
        EXPECT_GE(mupdf.size(), 2u) << file;
        for (const std::string& line : mupdf)
            EXPECT_NE(line.find(Composed(typed)), std::string::npos) << file << ": " << line;
    }
    // The job's worksheet and submittal, each printed from the menu panel without a message.
    std::vector<std::filesystem::path> printed() {
        std::vector<std::filesystem::path> files;
        for (const auto& [item, file] :
             {std::pair{"lblMenuPrwksht", WorksheetPdf}, {"lblMenuPrwkshtnoprice", SubmittalPdf}}) {
            t.item("frmMain", item);
            EXPECT_TRUE(t.takeMessages().empty()) << file;
            files.push_back(t.program->folder() / file);
        }
        return files;
    }
};

TEST_P(RightToLeftDocuments, CopyOutAsTyped) {
    const std::string typed = GetParam();
    ASSERT_NO_FATAL_FAILURE(job(typed));
    for (const std::filesystem::path& pdf : printed()) {
        const std::string file = pdf.filename().string();
        ExpectMuPdfCopiesAsTyped(pdf, typed);
        for (bool layout : {false, true}) {
            const auto poppler = RightToLeftLines(test::PopplerText(pdf, layout), Letters);
            EXPECT_GE(poppler.size(), 2u) << file;
            for (const std::string& line : poppler)
                EXPECT_NE(line.find(Letters(typed)), std::string::npos)
                    << file << (layout ? " -layout: " : ": ") << line;
        }
    }
}

// A bracket in Hebrew draws as its mirror image, the other bracket's glyph; MuPDF still copies it as typed
// from a worksheet, whose rep's phone puts a Latin bracket on the page first. (poppler moves the closing
// bracket to the front of the text.)
class RightToLeftBrackets : public RightToLeftDocuments {};

TEST_P(RightToLeftBrackets, MuPdfCopiesThemAsTyped) {
    const std::string typed = GetParam();
    ASSERT_NO_FATAL_FAILURE(job(typed));
    for (const std::filesystem::path& pdf : printed()) {
        const std::string file = pdf.filename().string();
        const std::string text = test::MuPdfText(pdf);
        if (file == WorksheetPdf) {
            EXPECT_NE(text.find("Phone: ("), std::string::npos) << "a Latin bracket stands first";
        }
        const auto lines = RightToLeftLines(text, Composed);
        EXPECT_GE(lines.size(), 2u) << file;
        for (const std::string& line : lines)
            EXPECT_NE(line.find(typed), std::string::npos) << file << ": " << line;
    }
}

// Arabic with its vowel marks: MuPDF copies it as typed, though poppler breaks its words, putting some marks
// on lines of their own.
class ArabicVowelMarks : public RightToLeftDocuments {};

TEST_P(ArabicVowelMarks, MuPdfCopiesThemAsTyped) {
    ASSERT_NO_FATAL_FAILURE(job(GetParam()));
    for (const std::filesystem::path& pdf : printed())
        ExpectMuPdfCopiesAsTyped(pdf, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Arabic, ArabicVowelMarks, ::testing::Values("مَرْحَبًا بِالْعَالَمِ", "شُكْرًا"));

INSTANTIATE_TEST_SUITE_P(Hebrew, RightToLeftBrackets, ::testing::Values("שלום (עולם)", "(שלום) עולם [א]"));

INSTANTIATE_TEST_SUITE_P(HebrewAndArabic, RightToLeftDocuments,
                         ::testing::Values("שלום עולם", "שָׁלוֹם עוֹלָם", "مرحبا بالعالم"));

} // namespace
} // namespace tolvern
