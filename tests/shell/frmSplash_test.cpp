// The start-up window: its layout, the conditions text as the file gives it, the rep office the accept
// reads, and the end of the program when either is missing.
#include "shell/frmSplash.h"

#include "platform/Database.h"
#include "platform/PlainFile.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// Puts a program on its own folder, spoils or rewrites the conditions text, a menu picture or the
// product database there, and checks how the start-up window and its two buttons respond. Start
// holds one such program with the helpers that change its files and read its state. Files a start
// should see must be changed before StartProgram runs; the database matters only at the accept, so
// some tests remove or lock it after the start. Table tests build a fresh program for each case,
// so that the damage of one case cannot reach the next.
const std::string RepsTable = "DROP TABLE IF EXISTS tolvernreps;"
                              "CREATE TABLE tolvernreps (Selected TEXT, RepName TEXT, Address1 TEXT, Address2 TEXT,"
                              " City TEXT, State TEXT, ZipCode TEXT, Phone TEXT, Fax TEXT, Multiplier NUMERIC,"
                              " CanMult NUMERIC);";

// A program over its own folder, with the files and the database of that folder at hand.
struct Start {
    // Must stay declared before p: members are initialised in the order of their declaration, and
    // p is bound to the program inside t.
    test::TestProgram t;
    Program& p = t.p();

    fs::path data() const { return t.folder.path() / "data"; }
    fs::path conditions() const { return data() / "TOLVERN-QN-SPL.TXT"; }
    fs::path database() const { return data() / "Tolvern.db"; }

    // Binary mode keeps the bytes as given, so a test can tell CR, LF and CRLF apart. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // program starts.
    void writeConditions(const std::string& text) const { std::ofstream(conditions(), std::ios::binary) << text; }
    // Runs SQL on the program folder's copy of the product database.
    void changeDatabase(const std::string& sql) const {
        // sqlite3_open creates a file that does not exist, so a test can remove the shipped
        // database and build a new one through this same helper.
        sqlite3* db = nullptr;
        // A failed ASSERT returns only from this helper. The test that called it goes on, with the
        // failure recorded.
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // The error pointer stays null on success, and a std::string must not be built from null.
        // The text is copied here because the next call frees it.
        const std::string why = error ? error : "";
        sqlite3_free(error);
        // Closed before the result is checked, since a failed ASSERT returns at once and would
        // leave the connection open on the file.
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << why;
    }
    // Replaces the reps table by these rows ("('Y', 'Name', ...)", the eleven columns in order).
    void setReps(const std::string& rows) const {
        // RepsTable drops and creates the table first, so no shipped row is left to be selected.
        // The insert names no columns, so each row needs all eleven values.
        changeDatabase(RepsTable + "INSERT INTO tolvernreps VALUES " + rows);
    }

    std::string agreement() { return p.form("frmSplash").textBox("txtAgreement").text(); }
    void accept() {
        p.userAction([&] { p.form("frmSplash").button("cmdStart").userClick(); });
    }
    // One critical "Tolvern Message" with this text, and the program has ended.
    void expectTheEnd(std::string text, const fs::path& file) const {
        // Only the first FILE in capitals is replaced: in "The conditions file FILE could not be
        // read" the search passes over the small "file". A text without FILE makes replace throw,
        // because find then gives npos.
        text.replace(text.find("FILE"), 4, file.string());
        // An ASSERT, because the lines below index the first message. A second message fails the
        // test as well as none.
        ASSERT_EQ(t.messages.shown.size(), 1u);
        EXPECT_EQ(t.messages.shown[0].message.text, text);
        EXPECT_EQ(t.messages.shown[0].message.title, "Tolvern Message");
        EXPECT_EQ(t.messages.shown[0].message.icon, MsgIcon::Critical);
        EXPECT_TRUE(p.ended());
    }
    // Names the loaded windows that are visible, in the order the program lists them. A window
    // that is loaded but hidden, as frmMain is behind the start-up window, is left out.
    std::vector<std::string> visibleWindows() const {
        std::vector<std::string> names;
        for (Form* f : p.forms.loaded())
            if (f->visible()) names.push_back(f->name());
        return names;
    }
};

// Deriving from Start puts t, p and the helpers in the scope of each test body. Google Test builds
// a new fixture for each test, so each begins with an unspoilt folder.
struct Splash : Start, ::testing::Test {};

// A way to spoil the program folder, and the message it must give (FILE stands for the file it names).
struct Case {
    const char* name;
    // Runs before StartProgram. A const Start is enough, since the damage is done to files on the
    // disk and not to the members.
    std::function<void(const Start&)> damage;
    std::string message;
};

TEST_F(Splash, IsTheOnlyWindowShownAtStart) {
    StartProgram(p);
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"frmSplash"});

    Form& splash = p.form("frmSplash");
    EXPECT_EQ(splash.caption(), "");
    EXPECT_EQ(splash.borderStyle, 1);
    EXPECT_FALSE(splash.controlBox);
    EXPECT_FALSE(splash.minButton);
    EXPECT_FALSE(splash.maxButton);
    EXPECT_FALSE(splash.showInTaskbar);
    EXPECT_TRUE(splash.centred);
    EXPECT_EQ(splash.width(), 7290);
    EXPECT_EQ(splash.height(), 5310);

    // The main window is loaded, not shown, and waits at 720, 720 for the navigator to place it.
    ASSERT_TRUE(p.forms.isLoaded("frmMain"));
    EXPECT_EQ(p.form("frmMain").left(), 720);
    EXPECT_EQ(p.form("frmMain").top(), 720);
    EXPECT_EQ(p.VersionName, "Version 14A");
    // These screens belong to a unit line that need not be registered. The check asks that each is
    // loaded exactly when it is registered, so it holds with the line and without it.
    for (const char* name : {"frmAirflow", "frmControls", "frmHousing"})
        EXPECT_EQ(p.forms.isLoaded(name), p.forms.isRegistered(name)) << name;
}

TEST_F(Splash, HasTheControlsOfTheStartUpWindow) {
    StartProgram(p);
    Form& f = p.form("frmSplash");
    struct Row {
        const char* name;
        ControlKind kind;
        // Null for a control that lies directly on the window, as only "a" does here. The others
        // must name "a" as their container.
        const char* container;
        // Positions count from the container. The two buttons leave a gap of 165 between them: the
        // left one ends at 270 + 3300 = 3570 and the right one begins at 3735.
        int left, top, width, height;
        const char* caption;
    };
    const Row rows[] = {
        {"a", ControlKind::PictureBox, nullptr, 0, 0, 7290, 5310, ""},
        {"Picture2", ControlKind::PictureBox, "a", 1230, 180, 7410, 2280, ""},
        {"txtAgreement", ControlKind::TextBox, "a", 240, 2415, 6795, 2190, ""},
        {"cmdExit", ControlKind::CommandButton, "a", 270, 4755, 3300, 375, "I do not accept these conditions"},
        {"cmdStart", ControlKind::CommandButton, "a", 3735, 4755, 3300, 375, "I accept these conditions"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Control& c = f.control(r.name);
        EXPECT_EQ(c.kind(), r.kind);
        // Both sides turn a missing container into an empty name, so neither a null control nor a
        // null string is read.
        EXPECT_EQ(c.container() ? c.container()->name() : std::string(), r.container ? r.container : "");
        EXPECT_EQ(c.left(), r.left);
        EXPECT_EQ(c.top(), r.top);
        EXPECT_EQ(c.width(), r.width);
        EXPECT_EQ(c.height(), r.height);
        EXPECT_EQ(c.caption(), r.caption);
    }
    EXPECT_EQ(f.control("a").backColor(), RGB(255, 255, 255));
    // A cast to a reference throws std::bad_cast when the control is of another class, which fails
    // the test here instead of going on with a null pointer.
    const auto& picture = dynamic_cast<const PictureBox&>(f.control("Picture2"));
    EXPECT_EQ(picture.borderStyle, 0);
    EXPECT_EQ(picture.backColor(), RGB(255, 255, 255));
    // The control's picture name is joined to the data folder, so this also proves that the
    // picture is delivered with the program's data.
    EXPECT_TRUE(fs::exists(data() / picture.picture()));

    TextBox& text = f.textBox("txtAgreement");
    EXPECT_TRUE(text.multiLine);
    EXPECT_TRUE(text.locked);
    EXPECT_EQ(text.scrollBars, 2);
    const Font bold{"MS Sans Serif", 8.25, true};
    for (const char* name : {"txtAgreement", "cmdExit", "cmdStart"})
        EXPECT_EQ(f.control(name).font(), bold) << name;
}

TEST_F(Splash, ShowsTheShippedConditions) {
    StartProgram(p);
    const std::string text = agreement();
    // rfind with position 0 looks at the start of the text only, so a result of 0 means "begins
    // with".
    EXPECT_EQ(text.rfind("TOLVERN ENGINEERING LLC", 0), 0u);
    EXPECT_NE(text.find("\r\n\r\nThis selection program"), std::string::npos);
    // The shown text ends with the last sentence: neither the line END OF TEXT nor a line break
    // may follow it.
    EXPECT_TRUE(text.ends_with("the program will end.")) << text;
}

TEST_F(Splash, ShowsTheConditionsTextByItsRules) {
    // Builds 150 lines with the end line as number 120, and expects the first hundred joined,
    // "L1.L2." up to "L100.". So reading stops after 100 lines, and an end line further down is
    // not reported as missing.
    std::string lines150;
    std::string first100;
    for (int i = 1; i <= 150; ++i) {
        const std::string line = i == 120 ? "END OF TEXT" : "L" + std::to_string(i) + ".";
        lines150 += line + "\r\n";
        if (i <= 100) first100 += line;
    }
    // Lines are joined with nothing between them, and each empty line becomes two CRLF pairs: one
    // empty line between "One." and "Two." gives "\r\n\r\n", two give four pairs. CRLF, LF and a
    // lone CR each end a line, even mixed in one file. Only a line that is exactly END OF TEXT
    // ends the text; with a blank before or after it, or in small letters, it is shown like any
    // other line.
    const std::pair<std::string, std::string> cases[] = {
        {"END OF TEXT\nnever shown\n", ""},
        {"First half, \nsecond half.\nEND OF TEXT\n", "First half, second half."},
        {"One.\n\nTwo.\nEND OF TEXT\n", "One.\r\n\r\nTwo."},
        {"One.\n\n\nTwo.\nEND OF TEXT", "One.\r\n\r\n\r\n\r\nTwo."},
        {"One.\r\n\r\nTwo.\r\nEND OF TEXT\r\n", "One.\r\n\r\nTwo."},
        // Line ends of an older Macintosh editor: a lone CR.
        {"One.\r\rTwo, \rthree.\rEND OF TEXT\r", "One.\r\n\r\nTwo, three."},
        {"One.\r\n\rTwo.\nEND OF TEXT", "One.\r\n\r\nTwo."},
        {" END OF TEXT\nend of text\nEND OF TEXT \nEND OF TEXT\n", " END OF TEXTend of textEND OF TEXT "},
        {lines150, first100},
        // The older program's files are Windows-1252; a file in UTF-8 is kept as it is.
        {"Caf\xE9 \x99\nEND OF TEXT\n", "Caf\u00E9 \u2122"},
        {"Caf\u00E9 \u2122\nEND OF TEXT\n", "Caf\u00E9 \u2122"},
    };
    for (const auto& [file, shown] : cases) {
        // The label is cut to 40 characters, because the case of 150 lines would otherwise fill
        // the failure report.
        SCOPED_TRACE(file.substr(0, 40));
        // The fixture's own program stays unused in this test. Each text needs a program that has
        // not started yet, since the file is read during the start.
        test::TestProgram fresh;
        std::ofstream(fresh.folder.path() / "data" / "TOLVERN-QN-SPL.TXT", std::ios::binary) << file;
        StartProgram(fresh.p());
        EXPECT_TRUE(fresh.messages.shown.empty());
        // A failed ASSERT in a test body leaves the whole test, so the remaining texts are not
        // tried. The EXPECT checks let the loop go on.
        ASSERT_TRUE(fresh.p().forms.isLoaded("frmSplash"));
        EXPECT_EQ(fresh.p().form("frmSplash").textBox("txtAgreement").text(), shown);
    }
}

TEST_F(Splash, EndsWithoutItsConditions) {
    // The cause of a missing file is taken from strerror, so the expected message follows the
    // wording of the platform. The large file is one byte over LargestProgramText, the smallest
    // size that must be refused. In "no end" the last line is in small letters and so does not
    // count as the end.
    const Case cases[] = {
        {"missing", [](const Start& s) { fs::remove(s.conditions()); },
         "The conditions file FILE could not be read: " + std::string(std::strerror(ENOENT)) +
             ". The program will now end."},
        {"a folder",
         [](const Start& s) {
             fs::remove(s.conditions());
             fs::create_directory(s.conditions());
         },
         "The conditions file FILE could not be read: it is a folder. The program will now end."},
        {"far too large", [](const Start& s) { fs::resize_file(s.conditions(), LargestProgramText + 1); },
         "The conditions file FILE could not be read: it is far too large to be a conditions text. The program "
         "will now end."},
        {"empty", [](const Start& s) { s.writeConditions(""); },
         "The conditions file FILE ends before its line END OF TEXT. The program will now end."},
        {"no end", [](const Start& s) { s.writeConditions("One.\n\nTwo.\nend of text\n"); },
         "The conditions file FILE ends before its line END OF TEXT. The program will now end."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start s;
        c.damage(s);
        StartProgram(s.p);
        s.expectTheEnd(c.message, s.conditions());
        // The end comes before the start-up window is shown, so there is nothing the user could
        // still accept.
        EXPECT_TRUE(s.visibleWindows().empty());
    }
}

// A unit line's menu picture that cannot be read leaves its button blank, without a word: the start names the
// picture and why in one message, and goes on to the main menu, where the button still starts its line.
TEST_F(Splash, NamesAMenuPictureItCannotReadAndGoesOn) {
    const auto picture = [](const Start& s, const char* line) {
        return s.data() / "pictures" / ("UnitLine" + std::string(line) + ".png");
    };
    // Builds the message up to its cause, and the caller adds the cause. The button's name comes
    // from the registered line itself, so this must be called with a Start whose program has that
    // line.
    const auto without = [&](const Start& s, const char* line) {
        return "The main menu was made without the picture of the " + s.p.line(line)->menuButton.series +
               " button.\r\n\r\nThe picture \"" + picture(s, line).string() + "\" could not be read: ";
    };
    const std::string missing = std::string(std::strerror(ENOENT)) + ".";
    // The shared Case does not fit here: it replaces one FILE, while "two missing" names two
    // paths. The message is a function, because the paths depend on the folder of the Start made
    // in the loop.
    const struct {
        const char* name;
        std::function<void(const Start&)> damage;
        std::function<std::string(const Start&)> message;
    } cases[] = {
        {"missing", [&](const Start& s) { fs::remove(picture(s, "DF")); },
         [&](const Start& s) { return without(s, "DF") + missing; }},
        {"a folder",
         [&](const Start& s) {
             fs::remove(picture(s, "DF"));
             fs::create_directory(picture(s, "DF"));
         },
         [&](const Start& s) { return without(s, "DF") + "it is a folder."; }},
        {"two missing",
         [&](const Start& s) {
             // Both pictures are removed in one case to show that the causes are gathered in a
             // single message, DF before Vesk, with an empty line between them.
             fs::remove(picture(s, "DF"));
             fs::remove(picture(s, "Vesk"));
         },
         [&](const Start& s) { return without(s, "DF") + missing + "\r\n\r\n" + without(s, "Vesk") + missing; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start s;
        c.damage(s);
        StartProgram(s.p);
        ASSERT_EQ(s.t.messages.shown.size(), 1u);
        EXPECT_EQ(s.t.messages.shown[0].message.text, c.message(s));
        EXPECT_EQ(s.t.messages.shown[0].message.title, "Tolvern Message");
        EXPECT_FALSE(s.p.ended());
        EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"frmSplash"});
        EXPECT_NE(s.agreement(), "");

        // The count of messages stays at 1 from here on: neither the accept nor the click on the
        // blank button may repeat the complaint.
        s.accept();
        EXPECT_EQ(s.t.messages.shown.size(), 1u);
        EXPECT_EQ(s.visibleWindows(), std::vector<std::string>{"frmMain"});
        s.t.click("frmMain", "cmdDF");
        EXPECT_EQ(s.p.UnitType, "DF");
        EXPECT_EQ(s.p.ScreenNo, s.p.line("DF")->firstScreen);
        EXPECT_EQ(s.t.messages.shown.size(), 1u);
    }
}

TEST_F(Splash, RefusingEndsAtOnceWithoutReadingTheDatabase) {
    StartProgram(p);
    // Removed after the start and before the click. An accept would now end with the message that
    // the database could not be found, so an empty message list shows that refusing did not look
    // for it.
    fs::remove(database());
    p.userAction([&] { p.form("frmSplash").button("cmdExit").userClick(); });
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST_F(Splash, AcceptingReadsTheFirstRowMarkedYAndShowsTheMainMenu) {
    // Rows 1, 2 and 4 must be passed over, because the mark has to be a capital Y. Rows 3 and 5
    // both qualify, and the values of row 3 are expected, so the first match wins.
    setReps("('y', 'Lower Case', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.6, 1),"
            "(NULL, 'No Mark', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.6, 1),"
            "('Y', 'Third Row', '1 Main St', NULL, 'Millbrook', 'OH', '43001', '555-0100', NULL, 0.5, 1.25),"
            "('N', 'Not Selected', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.6, 1),"
            "('Y', 'Fifth Row', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.7, 1)");
    StartProgram(p);
    accept();

    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_FALSE(p.ended());
    EXPECT_EQ(p.RepName, Variant("Third Row"));
    EXPECT_EQ(p.RepAddress1, Variant("1 Main St"));
    // A Null column is kept as Null and not turned into an empty text, unlike a missing RepName,
    // which ends the program.
    EXPECT_TRUE(p.RepAddress2.isNull());
    EXPECT_EQ(p.RepCity, Variant("Millbrook"));
    EXPECT_EQ(p.RepState, Variant("OH"));
    EXPECT_EQ(p.RepZipCode, Variant("43001"));
    EXPECT_EQ(p.RepPhone, Variant("555-0100"));
    EXPECT_TRUE(p.RepFax.isNull());
    // The multiplier is kept as text, while CanMult is kept as a number.
    EXPECT_EQ(p.RepMultiplier, "0.5");
    EXPECT_EQ(p.CanMult, 1.25);
    EXPECT_EQ(p.form("frmMain").textBox("txtMultiplier").text(), "0.5");
    if (p.forms.isRegistered("frmShipping")) {
        EXPECT_EQ(p.form("frmShipping").textBox("txtRepName").text(), "Third Row");
    }

    // The start-up window is unloaded by the accept, not just hidden.
    EXPECT_FALSE(p.forms.isLoaded("frmSplash"));
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_EQ(visibleWindows(), std::vector<std::string>{"frmMain"});
    // Twice the 720 at which the window waited during the start: it has now been placed as a shown
    // screen.
    EXPECT_EQ(p.form("frmMain").left(), 1440);
    EXPECT_EQ(p.form("frmMain").top(), 1440);
}

TEST_F(Splash, KeepsAMultiplierStoredAsTextAsItIs) {
    // The columns are TEXT here, because the NUMERIC columns of RepsTable would turn '.55' into
    // the number 0.55 and lose the spelling under test. CanMult, by contrast, becomes a number,
    // with the blanks around ' 1.3 ' ignored.
    changeDatabase(
        "DROP TABLE tolvernreps; CREATE TABLE tolvernreps (Selected TEXT, RepName TEXT, Address1 TEXT,"
        " Address2 TEXT, City TEXT, State TEXT, ZipCode TEXT, Phone TEXT, Fax TEXT, Multiplier TEXT,"
        " CanMult TEXT);"
        "INSERT INTO tolvernreps VALUES ('Y', 'Rep', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '.55', ' 1.3 ')");
    StartProgram(p);
    accept();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(p.RepMultiplier, ".55");
    EXPECT_EQ(p.form("frmMain").textBox("txtMultiplier").text(), ".55");
    EXPECT_EQ(p.CanMult, 1.3);
}

// The desktop's locale, which the Qt view takes on, may write numbers with a decimal comma; the multiplier
// box must still read the rep office's multiplier.
TEST_F(Splash, WritesTheMultiplierWithAPointWhateverTheLocale) {
    // With a null name, setlocale only reports the current locale. The result is copied, since a
    // later call may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool commaLocale = false;
    // The call in the condition also sets the locale, so the first installed name stays in force
    // for the start and the accept. A name that is not installed gives null and changes nothing.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            commaLocale = true;
            break;
        }
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma is installed";
    setReps("('Y', 'Rep', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.55, 1)");
    StartProgram(p);
    accept();
    // The locale belongs to the whole process. It is put back before the checks, so that neither
    // they nor later tests run with a decimal comma.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(p.RepMultiplier, "0.55");
    EXPECT_EQ(p.form("frmMain").textBox("txtMultiplier").text(), "0.55");
}

TEST_F(Splash, EndsWithoutAUsableRepOffice) {
    // The arguments are pieces of SQL and not plain values: "'half'" with its inner quotes gives a
    // text, "NULL" gives Null and "0.5" a number.
    auto row = [](const std::string& name, const std::string& multiplier, const std::string& canMult) {
        return "('Y', " + name + ", NULL, NULL, NULL, NULL, NULL, NULL, NULL, " + multiplier + ", " + canMult + ")";
    };
    // The cases go from the file through the table and the row to the single values. '1.0x',
    // 'half' and '- 0.5' stay texts even in a NUMERIC column, because they are not well-formed
    // numbers. 'nan' is tried because C number parsing accepts that word, yet it is not above 0.
    const Case cases[] = {
        {"no database", [](const Start& s) { fs::remove(s.database()); },
         "The product database FILE could not be found. The program will now end."},
        {"not a database",
         [](const Start& s) {
             std::ofstream(s.database(), std::ios::binary) << std::string(4096, 'x') << "not a database";
         },
         "The product database FILE is not a database. The program will now end."},
        {"a folder",
         [](const Start& s) {
             fs::remove(s.database());
             fs::create_directory(s.database());
         },
         "The product database FILE could not be read. The program will now end."},
        {"no reps table", [](const Start& s) { s.changeDatabase("DROP TABLE tolvernreps"); },
         "The product database FILE has no table tolvernreps. The program will now end."},
        {"no row marked Y",
         [](const Start& s) {
             // The third row differs from a match only by the blank after its Y, so the mark is
             // compared without trimming.
             s.setReps("('y', 'A', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),"
                       "(NULL, 'B', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1),"
                       "('Y ', 'C', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 1)");
         },
         "No rep office in the table tolvernreps of FILE is marked \"Y\" as selected. The program will now end."},
        {"empty table", [](const Start& s) { s.changeDatabase(RepsTable); },
         "No rep office in the table tolvernreps of FILE is marked \"Y\" as selected. The program will now end."},
        {"RepName Null", [&](const Start& s) { s.setReps(row("NULL", "0.5", "1")); },
         "The selected rep office in FILE has no RepName. The program will now end."},
        {"Multiplier Null", [&](const Start& s) { s.setReps(row("'R'", "NULL", "1")); },
         "The Multiplier of the selected rep office in FILE is not a number. The program will now end."},
        {"Multiplier text", [&](const Start& s) { s.setReps(row("'R'", "'half'", "1")); },
         "The Multiplier of the selected rep office in FILE is not a number. The program will now end."},
        {"Multiplier empty", [&](const Start& s) { s.setReps(row("'R'", "''", "1")); },
         "The Multiplier of the selected rep office in FILE is not a number. The program will now end."},
        {"CanMult Null", [&](const Start& s) { s.setReps(row("'R'", "0.5", "NULL")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
        {"CanMult text", [&](const Start& s) { s.setReps(row("'R'", "0.5", "'1.0x'")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
        {"CanMult nan", [&](const Start& s) { s.setReps(row("'R'", "0.5", "'nan'")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
        // 9e999 is stored as an infinite number, not as a text.
        {"CanMult infinite", [&](const Start& s) { s.setReps(row("'R'", "0.5", "9e999")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
        {"Multiplier infinite", [&](const Start& s) { s.setReps(row("'R'", "-9e999", "1")); },
         "The Multiplier of the selected rep office in FILE is not a number. The program will now end."},
        {"Multiplier with a blank after its sign", [&](const Start& s) { s.setReps(row("'R'", "'- 0.5'", "1")); },
         "The Multiplier of the selected rep office in FILE is not a number. The program will now end."},
        {"CanMult 0", [&](const Start& s) { s.setReps(row("'R'", "0.5", "0")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
        {"CanMult negative", [&](const Start& s) { s.setReps(row("'R'", "0.5", "-1.25")); },
         "The CanMult of the selected rep office in FILE is not a number above 0. The program will now end."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start s;
        c.damage(s);
        StartProgram(s.p);
        // The database is read by this click, so each of these programs must first get as far as
        // its start-up window.
        s.accept();
        s.expectTheEnd(c.message, s.database());
        // Nothing of a refused row is kept.
        EXPECT_TRUE(s.p.RepName.isEmpty());
        // The row is checked as a whole before any of it is stored: with a bad CanMult, the valid
        // name and multiplier read beside it must not remain either.
        EXPECT_EQ(s.p.RepMultiplier, "");
        EXPECT_EQ(s.p.CanMult, 0);
        EXPECT_EQ(s.p.form("frmMain").textBox("txtMultiplier").text(), "");
        EXPECT_FALSE(s.p.form("frmMain").visible());
    }
}

TEST_F(Splash, ATableWithoutItsColumnsIsNamedWithTheCause) {
    // The table has a selected-looking row but no Selected column, so the query itself fails. This
    // must not be reported as a missing table or as no row marked Y.
    changeDatabase("DROP TABLE tolvernreps; CREATE TABLE tolvernreps (RepName TEXT); INSERT INTO tolvernreps "
                   "VALUES ('R')");
    StartProgram(p);
    accept();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const std::string& text = t.messages.shown[0].message.text;
    // The beginning and the end of the message are checked apart, since the cause between them
    // comes from SQLite. expectTheEnd would need the full text.
    EXPECT_EQ(text.rfind("The table tolvernreps of " + database().string() + " could not be read: ", 0), 0u) << text;
    EXPECT_NE(text.find("Selected"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\"Selected\". The program will now end.")) << text;
    EXPECT_TRUE(p.ended());
}

// A reps table whose rows are damaged on the disk is there: the message says it could not be read.
TEST_F(Splash, ATableThatCannotBeReadIsNotCalledMissing) {
    fs::remove(database());
    changeDatabase("PRAGMA page_size = 4096; " + RepsTable +
                   "INSERT INTO tolvernreps VALUES ('Y', 'Rep', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, 1)");
    // Page 1 holds the catalogue, page 2 the table's rows.
    std::string bytes = test::Bytes(database());
    // Two pages of 4096 bytes are the least the file must have. Without the second page, the
    // replacement below would not hit the table's rows.
    ASSERT_GE(bytes.size(), 8192u);
    // Bytes 4096 to 8191 are overwritten with as many others, so the file keeps its length. Page 1
    // is untouched: the file still counts as a database and its catalogue still lists the table.
    bytes.replace(4096, 4096, std::string(4096, '\xFF'));
    test::WriteBytes(database(), bytes);
    StartProgram(p);
    accept();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const std::string& text = t.messages.shown[0].message.text;
    EXPECT_EQ(text.rfind("The table tolvernreps of " + database().string() + " could not be read: ", 0), 0u) << text;
    EXPECT_TRUE(p.ended());
}

// Another program writing the product database holds it locked; the start-up waits for it a while.
struct Lock {
    // BEGIN EXCLUSIVE takes the lock at once, where a plain BEGIN would wait until the first
    // statement needs it.
    explicit Lock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    // Lets go of the lock at the end of a test that never called release, so the file is free when
    // the folder is cleared.
    ~Lock() { release(); }
    void release() {
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Cleared because the destructor calls release again after an early release. The
        // connection must not be closed twice, and closing null does nothing.
        db = nullptr;
    }
    sqlite3* db = nullptr;
};

TEST_F(Splash, WaitsForADatabaseLockedForAMoment) {
    // The program starts before the lock is taken, so only the accept meets it.
    StartProgram(p);
    Lock lock(database());
    // The lock is given back from a second thread, because the accept blocks this one while it
    // waits. The 300 milliseconds have to stay below the time the program is willing to wait.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        lock.release();
    });
    accept();
    // Joined before the checks: destroying a thread that is still joinable ends the process, and
    // the lock must outlive the thread that uses it.
    writer.join();
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_FALSE(p.ended());
    // No reps were set in this test, so this is the office marked in the shipped database. It
    // shows that the read succeeded once the lock was gone.
    EXPECT_EQ(p.RepName, Variant("Northwind Mechanical Sales"));
}

TEST_F(Splash, SaysADatabaseThatStaysLockedIsLocked) {
    StartProgram(p);
    Lock lock(database());
    // Returns only after the program has given up waiting. The lock is held until the end of the
    // test, so no retry can succeed.
    accept();
    expectTheEnd("The product database FILE is locked by another program. The program will now end.", database());
}

} // namespace
} // namespace tolvern
