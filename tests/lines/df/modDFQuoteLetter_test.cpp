/*
 * Prints the direct-fired quotation letter through the program's own menu items and reads back
 * what was written. The fixture puts one unit into candidate slot 1 and its airflow on the
 * Engineering screen; a test then changes screens or the slot, prints, and compares paragraphs,
 * messages or the files the desktop was asked to open. No pricing runs in between, so the letter
 * shows what was planted. The first tests cover the text, the address block and the number
 * patterns, the middle ones refusals, file names and the order screen, and the table at the end
 * runs one letter per set of screen choices.
 */
#include "lines/df/modDFQuoteLetter.h"

#include "documents/QuoteLetterFixture.h"
#include "lines/df/DFItems.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tolvern::test {
namespace {

namespace fs = std::filesystem;

// Serves twice: as a line of the expected letter and as the place where features() begins to read.
// It has to match the typed paragraph to the letter, tab included; if the wording changes, the
// option tests lose their starting point as well.
const std::string Features = "\t- Burner/blower section with DWDI-FC centrifugal blower wheels";

// State shared by the letter tests: a direct-fired job with a Lumo-20 of 1.25 TSP and 7.5 hp at
// 15000 CFM. A test that needs another unit overwrites slot 1 before it prints.
struct DFQuoteLetterTest : QuoteLetterFixture {
    DFQuoteLetterTest() {
        p.UnitType = "DF";
        unit("Lumo-20", 1.25, 7.5);
        setText("frmDFEngineering", "txtCFM", "15000");
    }
    // Writes the slot directly instead of letting the program choose candidates. The two values
    // are Variants so that a test can give a number (7.5) or a text (" 1.5 ") and see both printed
    // alike. Other items of the slot keep what they had.
    void unit(const std::string& model, const Variant& tsp, const Variant& motorHP) {
        ModelSlot& slot = p.ModelData[1];
        slot[ModelItem] = model;
        slot[TSPItem] = tsp;
        slot[MotorHPItem] = motorHP;
    }
    // Fills the customer with characters that a document's XML must escape (&, < and >) and with
    // accented letters, so a letter that loses or doubles an escape no longer matches. The second
    // address line and the city are left to the test because they decide which lines the address
    // block has.
    void customer(const std::string& address2, const std::string& city) {
        setText("frmShipping", "txtCustContact", "Pat Quill");
        p.form("frmShipping").combo("cboCustName").setText("R&D <Ltd> & Söhne");
        setText("frmShipping", "txtCustAddress1", "12 Rue de l'Église");
        setText("frmShipping", "txtCustAddress2", address2);
        setText("frmShipping", "txtCustCity", city);
        setText("frmShipping", "txtCustState", "QC");
        setText("frmShipping", "txtCustZip", "H2X 1Y4");
        setText("frmShipping", "txtProject", "Plant <2> & café");
    }
    // Goes through the menu item and not through the letter's function, so the messages and the
    // QuoteLetterMade flag come from the same path a user takes.
    void printQuote() { t.item("frmMain", "lblMenuQuote"); }
    // The feature and option lines, without their tabs.
    std::vector<std::string> features() { return listFrom(Features); }
};

// Compares the whole run of lines from the addressee to the total, so a line too many, missing or
// out of place fails even where no other test names it.
TEST_F(DFQuoteLetterTest, TheLetterOfAUnitWithEveryScreenAtItsDefaults) {
    // No second address line and blanks around the city: the expected block has no empty line
    // between street and city, and the city stands trimmed before its comma.
    customer("", " Montréal ");
    // The capacity is planted as the label's caption; the letter is expected to repeat it with its
    // commas as it stands.
    p.form("frmDFEngineering").label("lblBTUH").setCaption("1,134,000");
    printQuote();
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(p.QuoteLetterMade);

    // Boxes left empty still leave their surroundings: without a gas pressure the line reads "-
    // W.C." with two blanks, and without a price the total ends at the dollar sign.
    const std::vector<std::string> expected{
        "To: \tPat Quill",
        "\tR&D <Ltd> & Söhne",
        "\t12 Rue de l'Église",
        "\tMontréal, QC  H2X 1Y4",
        "",
        "",
        "",
        "Re:  Quotation for Project Plant <2> & café",
        "",
        "Dear Pat Quill,",
        "",
        "We are pleased to offer the following quotation on the project as requested:",
        "",
        "(1) Tolvern Engineering LLC model Lumo-20 direct-fired make-up air unit capable of ",
        "     15,000 CFM at 1.25 TSP with a capacity of 1,134,000 BTUH complete with:",
        "",
        Features,
        "\t- 7.5 hp blower motor",
        "\t- 100% Outside Air (MUA)",
        "\t- 460/3 Volt",
        "\t- Indoor Installation - ANSI Compliant Gas Train",
        "\t-  W.C. Gas Pressure - Natural Gas",
        "\t- Single Speed - ODP - Premium Efficiency",
        "\t- Horizontal Discharge on Horizontal Configuration",
        "\t- Cabinet Finish: Unpainted Galvanized",
        "\t- Basic Remote",
        "",
        "Total Net Price FOB Factory     \t$",
    };
    // Takes as many paragraphs as are expected, beginning at the addressee, so what the letter
    // types before and after this stretch is not compared here.
    EXPECT_EQ(From(texts(), "To: \tPat Quill", expected.size()), expected);

    // The body goes on at the 10 points the head left, in the document's own face, without spacing.
    const std::vector<WordParagraph> read = letter();
    // Without this the loop below would check nothing in a letter of four paragraphs or fewer, and
    // the test would pass.
    ASSERT_GT(read.size(), 4u);
    // Paragraphs 0 to 3 belong to the head, which has its own formatting; the body begins at index
    // 4.
    for (std::size_t i = 4; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        // A paragraph may be split into several runs, each with its own format, so one run left in
        // another face or size is enough to fail.
        for (const WordRun& run : read[i].runs)
            EXPECT_EQ(run.format, (WordCharacterFormat{"Times New Roman", 10}));
        EXPECT_EQ(read[i].spaceBefore, 0);
        EXPECT_EQ(read[i].spaceAfter, 0);
    }
}

// Prints two letters in one test; the second case holds only if texts() gives the letter printed
// last, since the first one still has the "Suite 4" line.
TEST_F(DFQuoteLetterTest, TheAddressBlockKeepsItsLinesAsTheCustomerHasThem) {
    // The empty string at the end of each block belongs to the check: it shows that the address
    // stops there. An empty second address takes no line at all, while a blank city leaves its
    // line standing with the comma first.
    const struct {
        std::string address2, city;
        std::vector<std::string> block;
    } cases[] = {
        {"Suite 4", "Laval", {"\t12 Rue de l'Église", "\tSuite 4", "\tLaval, QC  H2X 1Y4", ""}},
        // The customer look-up fills an empty city with a blank.
        {"", " ", {"\t12 Rue de l'Église", "\t, QC  H2X 1Y4", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address2 + "|" + c.city);
        customer(c.address2, c.city);
        printQuote();
        EXPECT_EQ(From(texts(), "\t12 Rue de l'Église", c.block.size()), c.block);
    }
}

// The pressure keeps its decimal point and drops a leading zero: 1 prints as "1." and 0.75 as
// ".75". The airflow gets its comma whether typed with one or not, 8000 giving "8,000", and an
// empty one leaves six blanks before CFM, five of indent and one that separates. The motor prints
// without a bare point, 10 as "10".
TEST_F(DFQuoteLetterTest, TheUnitSentenceShowsItsNumbersByTheirPatterns) {
    const struct {
        std::string cfm;
        Variant tsp, motorHP;
        std::string qty, second, motorLine;
    } cases[] = {
        {"15,000", 1, 10, "2", "     15,000 CFM at 1. TSP", "- 10 hp blower motor"},
        {"8000", 0.75, 7.5, "1", "     8,000 CFM at .75 TSP", "- 7.5 hp blower motor"},
        {"", " 1.5 ", "5", "1", "      CFM at 1.5 TSP", "- 5 hp blower motor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cfm);
        unit("Lumo-20", c.tsp, c.motorHP);
        setText("frmDFEngineering", "txtCFM", c.cfm);
        setText("frmMain", "txtQty", c.qty);
        printQuote();
        // Found by its full first line, which carries the quantity, so a wrong quantity shows as a
        // sentence that is not found.
        const std::vector<std::string> sentence =
            From(texts(),
                 "(" + c.qty + ") Tolvern Engineering LLC model Lumo-20 direct-fired make-up air unit capable of ", 2);
        // Stops here when the sentence was not found, because the next check reads its second
        // line.
        ASSERT_EQ(sentence.size(), 2u);
        // Compares the start alone, since the capacity that follows is not set by this test.
        EXPECT_TRUE(sentence[1].starts_with(c.second + " with a capacity of ")) << sentence[1];
        // Index 0 is the burner and blower line, so the motor stands at 1; at() throws if the list
        // is shorter, where an index would read past its end.
        EXPECT_EQ(features().at(1), c.motorLine);
    }
}

// A Word the letters do not know: only its message, nothing typed or opened, and the letter counts as made.
TEST_F(DFQuoteLetterTest, AnUnknownWordVersionIsRefusedWithItsMessageOnly) {
    // Has to be set before the print, which is when the version is looked at.
    wordVersion = "16.0";
    printQuote();
    // The messages are read where they are kept and not through takeMessages(), which gives texts
    // without title or icon.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const Message& m = t.messages.shown[0].message;
    EXPECT_EQ(m.text, "Unsupported Version of Word. Version is: 16.0");
    EXPECT_EQ(m.title, "Install New Version");
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_TRUE(p.QuoteLetterMade);
    EXPECT_TRUE(t.desktop.opened.empty());
    // The word processor is started and shown before its version is judged, so a refusal leaves
    // one visible application without a document.
    ASSERT_EQ(p.WordApps.size(), 1u);
    EXPECT_TRUE(p.WordApps[0]->Visible());
    EXPECT_EQ(p.WordApps[0]->Documents().Count(), 0);
}

// The letters folder is replaced by a plain file of the same name, which makes the write fail on
// the path itself and needs no change of permissions.
TEST_F(DFQuoteLetterTest, ALetterThatCannotBeWrittenGivesOneMessageWithItsCause) {
    // The folder must go first: a file cannot be written under the name of an existing folder.
    fs::remove(letters);
    WriteBytes(letters, "not a folder");
    printQuote();
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The action could not be completed: The letter cannot be "
                                       "written to " +
                                       (letters / "Tolvern Quote 0001.docx").string() + ": Not a directory"});
    EXPECT_TRUE(t.desktop.opened.empty());
    // The flag records that the letter was asked for, not that a file exists: it is set here
    // although nothing was opened.
    EXPECT_TRUE(p.QuoteLetterMade);
}

// Each letter is a new document, and the earlier ones stay with the word processor that has them open.
TEST_F(DFQuoteLetterTest, EveryLetterIsANewDocumentAndTheEarlierOnesStay) {
    printQuote();
    unit("Lumo-40", 1.5, 10);
    printQuote();
    // Checked as an assertion because the lines below index both entries.
    ASSERT_EQ(t.desktop.opened.size(), 2u);
    EXPECT_EQ(fs::path(t.desktop.opened[0]).filename(), "Tolvern Quote 0001.docx");
    EXPECT_EQ(fs::path(t.desktop.opened[1]).filename(), "Tolvern Quote 0002.docx");
    ASSERT_EQ(p.WordApps.size(), 2u);
    // Looks for the model in any paragraph, so the check does not depend on where in the letter
    // the sentence stands.
    const auto quoted = [](const std::vector<WordParagraph>& paragraphs, const std::string& model) {
        return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const WordParagraph& q) {
            return q.text().find("model " + model) != std::string::npos;
        });
    };
    // Both files are read from disk after the second print, which shows that the second letter
    // left the first one's content alone.
    EXPECT_TRUE(quoted(ReadDocx(t.desktop.opened[0]), "Lumo-20"));
    EXPECT_TRUE(quoted(ReadDocx(t.desktop.opened[1]), "Lumo-40"));
}

// Complete Order's PRINT QUOTE types the letter of the line, then goes on to the quotation document.
TEST_F(DFQuoteLetterTest, CompleteOrderOpensTheLetterThenTheQuotationDocument) {
    // Planted in the program's own folder under the name PRINT QUOTE looks for; its content is not
    // read here, only the opening of its path.
    const fs::path document = p.folder() / "rtfTemp.doc";
    WriteBytes(document, "{\\rtf1 quotation}");
    t.show(8);
    t.item("frmShipping", "lblMenuQuote");
    EXPECT_TRUE(t.takeMessages().empty());
    // The order of the two entries is the order of opening: the letter first, then the document.
    ASSERT_EQ(t.desktop.opened.size(), 2u);
    EXPECT_EQ(fs::path(t.desktop.opened[0]).parent_path(), letters);
    EXPECT_EQ(t.desktop.opened[1], document.string());
}

// Where the office placed no quotation document, PRINT QUOTE opens the letter and ends there, without a word.
TEST_F(DFQuoteLetterTest, CompleteOrderWithoutTheQuotationDocumentOpensTheLetterOnly) {
    t.show(8);
    t.item("frmShipping", "lblMenuQuote");
    EXPECT_TRUE(t.takeMessages().empty());
    ASSERT_EQ(t.desktop.opened.size(), 1u);
    EXPECT_EQ(fs::path(t.desktop.opened[0]).parent_path(), letters);
}

// The written letter opens in a real word processor, which lays it out as text on a page.
TEST_F(DFQuoteLetterTest, LibreOfficeConvertsTheLetter) {
    // A machine without LibreOffice skips the test and does not fail it.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    customer("Suite 4", "Montréal");
    printQuote();
    ASSERT_EQ(t.desktop.opened.size(), 1u);
    const fs::path out = t.folder.path() / "pdf";
    // Gives the converter a home and a profile inside the test's folder, so it neither changes the
    // user's settings nor hands the work to an office already running.
    const std::string home = (t.folder.path() / "office").string();
    const std::string command = "HOME='" + home + "' soffice -env:UserInstallation=file://" + home +
                                " --headless --convert-to pdf --outdir '" + out.string() + "' '" + t.desktop.opened[0] +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path pdf = out / "Tolvern Quote 0001.pdf";
    // The converter can end with exit code 0 and still have written nothing, so the file itself is
    // looked for.
    ASSERT_TRUE(fs::exists(pdf));
    // The layout option keeps the words of a printed line together, which lets the phrases below
    // be found as plain substrings.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + (out / "text").string() + "'").c_str()), 0);
    const std::string text = Bytes(out / "text");
    for (const char* shown : {"Version 14A", "R&D <Ltd> & Söhne", "Montréal, QC", "Lumo-20", "15,000 CFM at 1.25 TSP",
                              "- 100% Outside Air (MUA)", "Total Quotation", "Sincerely,", "Important Notes:"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
}

// A user's choice on a screen: an option set, a box checked, or a text typed into a box or combo.
struct Step {
    const char* form;
    const char* control;
    // Needed for text boxes and combos, which are given this pointer as their text; options and
    // check boxes leave it null and do not read it.
    const char* text = nullptr;
};

struct OptionCase {
    const char* name;
    std::string model;
    std::vector<Step> steps;
    // The present lines must be found in the order given, other lines being allowed between them;
    // the absent ones must be nowhere in the list. Both are whole lines without their tab.
    std::vector<std::string> present, absent = {};
    // Goes into the slot's Canadian item. With 350 the destination line is expected, with 0 it is
    // not, even though Canada is chosen on the screen.
    Variant canadaPrice = {};
};

// Has to stay in the namespace of OptionCase, where GoogleTest finds it by the argument's type;
// without it a failing case is printed as raw bytes.
void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.name;
}

// Several cases differ by model alone, because the text follows the model: permanent filters are
// 2" on the Lumo-05 and 1" on the Lumo-20. The absent lines name the wrong texts a slip would
// give, such as "(Qty )" for an empty relay box.
const OptionCase OptionCases[] = {
    {"PermanentFiltersLumo05",
     "Lumo-05",
     {{"frmAirflow", "optFiltPerm"}},
     {"- Filter Section with 2\" Permanent Filters"}},
    {"PermanentFiltersLumo20",
     "Lumo-20",
     {{"frmAirflow", "optFiltPerm"}},
     {"- Filter Section with 1\" Permanent Filters"}},
    {"WashableHoodLumo40", "Lumo-40", {{"frmAirflow", "optHoodWashable"}}, {"- Inlet Hood with 2\" Permanent Filters"}},
    {"WashableHoodLumo50", "Lumo-50", {{"frmAirflow", "optHoodWashable"}}, {"- Inlet Hood with 2\" Permanent Filters"}},
    {"WashableHoodLumo20", "Lumo-20", {{"frmAirflow", "optHoodWashable"}}, {"- Inlet Hood with 1\" Permanent Filters"}},
    {"MountingStandLumo05", "Lumo-05", {{"frmHousing", "optVertMountingStand"}}, {"- 30\" Mounting Stand"}},
    {"MountingStandLumo20", "Lumo-20", {{"frmHousing", "optVertMountingStand"}}, {"- 72\" Mounting Stand"}},
    {"ExhaustDrivePoweredByTheUnit",
     "Lumo-20",
     {{"frmAirflow", "chkVFDExUnit"}, {"frmAirflow", "cboVFDExHP", "5"}},
     {"- VFD for Exhaust/Powered by Unit (5 HP)", "- VFD Kit for Exhaust Control"}},
    {"TwoAuxiliaryRelays", "Lumo-20", {{"frmControls", "txtAuxiliaryRelay", "2"}}, {"- Auxiliary Relay (Qty 2)"}},
    {"NoAuxiliaryRelay", "Lumo-20", {{"frmControls", "txtAuxiliaryRelay", "0"}}, {}, {"- Auxiliary Relay (Qty 0)"}},
    {"NoAuxiliaryRelayEmpty", "Lumo-20", {{"frmControls", "txtAuxiliaryRelay", ""}}, {}, {"- Auxiliary Relay (Qty )"}},
    {"NoAuxiliaryRelayOfAnOlderFile",
     "Lumo-20",
     {{"frmControls", "txtAuxiliaryRelay", "00"}},
     {},
     {"- Auxiliary Relay (Qty 0)", "- Auxiliary Relay (Qty 00)"}},
    // An older file's count with a leading zero prints as the count.
    {"OlderFilesRelayCount",
     "Lumo-20",
     {{"frmControls", "txtAuxiliaryRelay", "03"}},
     {"- Auxiliary Relay (Qty 3)"},
     {"- Auxiliary Relay (Qty 03)"}},
    {"CanadaWithItsPrice",
     "Lumo-20",
     {{"frmDFEngineering", "optFR"}, {"frmDFEngineering", "optCanada"}},
     {"- Fixed 80%/20% Recirculation (FR)", "- Unit Destination: Canada"},
     {},
     350},
    // The make-up air configuration does not price the destination: no line.
    {"CanadaWithoutAPrice", "Lumo-20", {{"frmDFEngineering", "optCanada"}}, {}, {"- Unit Destination: Canada"}, 0},
    {"ControlsInTheirOrder",
     "Lumo-20",
     {{"frmControls", "chkSmokeDet"}, {"frmControls", "chkPotentJB"}, {"frmControls", "chkFreezestat"}},
     {"- Low-Limit Stat (Freezestat) with Bypass Timer",
      "- Manual Potientiometer (Mounted in 4x4 Junction Box, Not Wired)", "- Smoke Detector"}},
    {"EngineeringChoices",
     "Lumo-20",
     {{"frmDFEngineering", "optVol2083"},
      {"frmDFEngineering", "optLocateOut"},
      {"frmDFEngineering", "optInletPSI"},
      {"frmDFEngineering", "txtInletDFGas", "2"},
      {"frmDFEngineering", "optFuelPropane"},
      {"frmDFEngineering", "optMtrTEFCStd"},
      {"frmDFEngineering", "optGasTrainFM"}},
     {"- 208/3 Volt", "- Outdoor Installation - FM Compliant Gas Train", "- 2 PSI Gas Pressure - Propane",
      "- Single Speed - TEFC - Std Efficiency"}},
};

// The fixture is already a test class, so the parameter comes in through the interface;
// TestWithParam would bring in a second test base.
struct DFQuoteLetterOptions : DFQuoteLetterTest, ::testing::WithParamInterface<OptionCase> {};

TEST_P(DFQuoteLetterOptions, TypeTheirLinesInTheirPlaces) {
    const OptionCase& c = GetParam();
    unit(c.model, 1.25, 7.5);
    p.ModelData[1][df::CanadianItem] = c.canadaPrice;
    for (const Step& step : c.steps) {
        Form& f = p.form(step.form);
        // The control's prefix picks the way it is set. Whatever is not txt, cbo or chk is taken
        // for an option button, so a new kind of control needs its own branch before the last one.
        const std::string_view control = step.control;
        if (control.starts_with("txt"))
            f.textBox(control).setText(step.text);
        else if (control.starts_with("cbo"))
            f.combo(control).setText(step.text);
        else if (control.starts_with("chk"))
            f.check(control).setValue(1);
        else
            f.option(control).setValue(true);
    }
    // Drops what the choices themselves made the program say, so the check after the print sees
    // the print's messages alone.
    t.takeMessages();
    printQuote();
    EXPECT_TRUE(t.takeMessages().empty());

    // The lines are there, in the order given, and the others are not.
    const std::vector<std::string> lines = features();
    // Each search starts behind the line found before, which is what tests the order: the controls
    // case checks the smoke detector first, yet its line is expected last. When a line is missing
    // the start stays where it was, so the remaining lines are still judged.
    auto from = lines.begin();
    for (const std::string& line : c.present) {
        const auto at = std::find(from, lines.end(), line);
        EXPECT_NE(at, lines.end()) << "no line " << line << " after the one before";
        if (at != lines.end()) from = at + 1;
    }

    for (const std::string& line : c.absent)
        EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, DFQuoteLetterOptions, ::testing::ValuesIn(OptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern::test
