// The direct-fired submittal as a user makes it: the job set up on the screens, Forward to Choice of
// Units, a column chosen, PRINT SUBMITTAL; the written PDF read back page by page.
#include "lines/df/modDFSubmittal.h"

#include "documents/PdfFrame.h"
#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using test::Word;

class DFSubmittal : public ::testing::Test {
protected:
    DFSubmittal() {
        act([&] { p.form("frmSplash").button("cmdStart").userClick(); });
        act([&] { p.form("frmMain").button("cmdDF").userClick(); });
        engineering("9000", "50", ".5");
        type("frmDFEngineering", "txtInletDFGas", "7");
    }

    test::TestProgram t;
    Program& p = t.p();

    void act(const std::function<void()>& action) { p.userAction(action); }
    void click(const char* form, const char* control) { t.click(form, control); }
    void type(const char* form, const char* box, const std::string& text) {
        act([&] { p.form(form).textBox(box).userType(text); });
    }
    void choose(const char* form, const char* list, const std::string& text) {
        act([&] { p.form(form).combo(list).userChoose(text); });
    }
    void engineering(const std::string& cfm, const std::string& tempRise, const std::string& esp) {
        type("frmDFEngineering", "txtCFM", cfm);
        type("frmDFEngineering", "txtTempRise", tempRise);
        type("frmDFEngineering", "txtESP", esp);
    }

    // Forward to Choice of Units from the Engineering screen, the column of `model` chosen (the first
    // column when no model is named), then PRINT SUBMITTAL. Gives the words of the written file.
    std::vector<Word> print(const std::string& model = "") {
        t.show(2);
        t.click("frmDFEngineering", "cmdM", 9);
        EXPECT_EQ(p.ScreenNo, 7) << testing::PrintToString(t.takeMessages());
        int column = 1;
        for (int k = 1; k <= 10 && !model.empty(); ++k)
            if (p.ModelData[static_cast<std::size_t>(k)][1].toText() == model) column = k;
        // The grid shows the column buttons; the user's click sets one.
        act([&] { p.form("frmMain").option("optSelect", column).setValue(true); });
        t.item("frmMain", "lblMenuPrwkshtnoprice");
        return test::Words(pdf());
    }
    fs::path pdf() const { return t.program->folder() / SubmittalPdf; }

    // The words of one page as rows top to bottom, each row's words left to right.
    static Strings Page(const std::vector<Word>& words, int page) {
        std::vector<Word> on;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on), [&](const Word& w) { return w.page == page; });
        std::stable_sort(on.begin(), on.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
        for (auto row = on.begin(); row != on.end();) {
            auto next = std::find_if(row, on.end(), [&](const Word& w) { return w.yMin - row->yMin > 1; });
            std::stable_sort(row, next, [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            row = next;
        }
        return test::TextLines(on);
    }
};

TEST_F(DFSubmittal, Draft) {
    const auto words = print("Lumo-10");
    for (int i = 1; i <= 3; ++i)
        for (const auto& l : Page(words, i))
            std::printf("%d| %s\n", i, l.c_str());
    std::printf("%s\n", pdf().c_str());
    fs::copy_file(pdf(), "/tmp/x/sub.pdf", fs::copy_options::overwrite_existing);
}

} // namespace
} // namespace tolvern
