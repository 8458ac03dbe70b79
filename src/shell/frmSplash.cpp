// The start-up window: loads the screens, shows the conditions text, and on acceptance reads the rep
// office of this installation and hands over to the navigator. Without the conditions or a usable rep
// office nothing can be priced, so the program says what is missing and ends; a main-menu button without
// its picture is named, and the program goes on.
#include "shell/frmSplash.h"

#include "platform/Database.h"
#include "platform/PlainFile.h"
#include "platform/Windows1252.h"
#include "program/Program.h"
#include "program/UnitLine.h"
#include "shell/Palette.h"
#include "shell/ShowScreen.h"

#include <cstdint>
#include <sstream>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

const char* const ConditionsFile = "TOLVERN-QN-SPL.TXT";
const char* const EndOfText = "END OF TEXT";
constexpr int ConditionsLines = 100; // nothing past this line is ever read
const char* const StartPicture = "pictures/TolvernStart.png";
// Far beyond any button's picture, short of a stray file.
constexpr std::uintmax_t LargestMenuPicture = std::uintmax_t{64} * 1024 * 1024;

// One message naming what is missing and where, then the end of the program, which failed to start.
[[noreturn]] void Refuse(Program& p, const std::string& problem) {
    p.MsgBox(problem + " The program will now end.");
    p.End(1);
}

// The product database's failure in the words the user can act on.
std::string WhyNotOpened(const DatabaseError& e) {
    switch (e.cause) {
    case DatabaseFailure::Missing:
        return "could not be found";
    case DatabaseFailure::NotADatabase:
        return "is not a database";
    case DatabaseFailure::Locked:
        return "is locked by another program";
    default:
        return "could not be read";
    }
}

// The next line of a text file without its line end; CR LF, a lone LF and a lone CR each end a line.
bool ReadTextLine(std::istream& in, std::string& line) {
    line.clear();
    if (in.peek() == std::char_traits<char>::eof()) return false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') break;
        if (c == '\r') {
            if (in.peek() == '\n') in.get();
            break;
        }
        line += static_cast<char>(c);
    }
    return true;
}

struct RepOffice {
    Variant name, address1, address2, city, state, zipCode, phone, fax, multiplier, canMult;
};

// The first row whose Selected is exactly "Y", in the order the table yields its rows.
bool FindSelectedRep(Recordset& reps, RepOffice& rep) {
    for (; !reps.AtEOF(); reps.MoveNext()) {
        const Variant selected = reps.Field("Selected");
        if (!selected.isText() || selected.toText() != "Y") continue;
        rep = {reps.Field("RepName"),    reps.Field("Address1"), reps.Field("Address2"), reps.Field("City"),
               reps.Field("State"),      reps.Field("ZipCode"),  reps.Field("Phone"),    reps.Field("Fax"),
               reps.Field("Multiplier"), reps.Field("CanMult")};
        return true;
    }
    return false;
}

// The main-menu buttons whose picture cannot be read, each with its file and why, as a document names a
// header picture it is made without; "" when every button has its picture. Such a button shows blank, with
// no word on it to tell the user which line it starts.
std::string MissingMenuPictures(const Program& p) {
    std::string told;
    for (const UnitLine& line : p.lines()) {
        const MenuButton& m = line.menuButton;
        if (m.button.empty()) continue;
        const fs::path picture = p.dataFolder() / m.picture;
        try {
            ReadPlainFile(picture, LargestMenuPicture, "a picture");
        } catch (const FileNotRead& e) {
            if (!told.empty()) told += "\r\n\r\n";
            told += "The main menu was made without the picture of the " + m.series + " button.\r\n\r\nThe picture \"" +
                    picture.string() + "\" could not be read: " + e.what() + ".";
        }
    }
    return told;
}

} // namespace

frmSplash::frmSplash(Program& p) : Form("frmSplash"), p_(p) {
    borderStyle = 1;
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    centred = true;
    move(0, 0, 7290, 5310);

    const Color white = palette::White;
    const Font bold = palette::SansSerif(8.25);

    auto& a = add<PictureBox>("a");
    a.move(0, 0, 7290, 5310);
    a.setBackColor(white);

    auto& picture = add<PictureBox>("Picture2", -1, &a);
    picture.borderStyle = 0;
    picture.move(1230, 180, 7410, 2280);
    picture.setBackColor(white);
    picture.setPicture(StartPicture);

    auto& agreement = add<TextBox>("txtAgreement", -1, &a);
    agreement.multiLine = true;
    agreement.scrollBars = 2;
    agreement.locked = true;
    agreement.setFont(bold);
    agreement.move(240, 2415, 6795, 2190);

    auto& exit = add<CommandButton>("cmdExit", -1, &a);
    exit.setFont(bold);
    exit.move(270, 4755, 3300, 375);
    exit.setCaption("I do not accept these conditions");
    exit.Click += [this] { p_.End(); };

    auto& start = add<CommandButton>("cmdStart", -1, &a);
    start.setFont(bold);
    start.move(3735, 4755, 3300, 375);
    start.setCaption("I accept these conditions");
    start.Click += [this] { cmdStart_Click(); };
}

void frmSplash::Load() {
    p_.form("frmMain").move(720, 720);
    for (const UnitLine& line : p_.lines())
        for (const std::string& name : line.loadedWithSplash)
            if (p_.forms.isRegistered(name)) p_.forms.get(name);

    if (!p_.settings.unread.empty()) p_.MsgBox(p_.settings.unread);
    const fs::path file = p_.dataFolder() / ConditionsFile;
    std::istringstream in;
    try {
        in.str(ReadPlainFile(file, LargestProgramText, "a conditions text"));
    } catch (const FileNotRead& e) {
        Refuse(p_, "The conditions file " + file.string() + " could not be read: " + e.what() + ".");
    }
    std::string text, line;
    for (int n = 1; n <= ConditionsLines; ++n) {
        if (!ReadTextLine(in, line))
            Refuse(p_, "The conditions file " + file.string() + " ends before its line " + EndOfText + ".");
        if (line == EndOfText) break;
        text += line.empty() ? "\r\n\r\n" : line;
    }
    textBox("txtAgreement").setText(TextFileText(text));
    if (const std::string missing = MissingMenuPictures(p_); !missing.empty()) p_.MsgBox(missing);
}

void frmSplash::cmdStart_Click() {
    const std::string file = (p_.dataFolder() / "Tolvern.db").string();
    RepOffice rep;
    {
        Database* db = nullptr;
        try {
            db = &p_.ProductDatabase();
        } catch (const DatabaseError& e) {
            Refuse(p_, "The product database " + file + " " + WhyNotOpened(e) + ".");
        }
        std::unique_ptr<Recordset> reps;
        bool found = false;
        try {
            reps = db->OpenRecordset("tolvernreps");
            found = FindSelectedRep(*reps, rep);
        } catch (const DatabaseError& e) {
            // Only a table that is not there is missing; one that is there but fails says why.
            if (e.cause == DatabaseFailure::NoTable)
                Refuse(p_, "The product database " + file + " has no table tolvernreps.");
            Refuse(p_, "The table tolvernreps of " + file + " could not be read: " + e.what());
        }
        reps->Close();
        if (!found) Refuse(p_, "No rep office in the table tolvernreps of " + file + " is marked \"Y\" as selected.");
    }

    // Every value is checked before any is set, so a refused row leaves nothing half-read.
    const auto multiplier = NumberValue(rep.multiplier);
    const auto canMult = NumberValue(rep.canMult);
    if (rep.name.isNull()) Refuse(p_, "The selected rep office in " + file + " has no RepName.");
    if (!multiplier) Refuse(p_, "The Multiplier of the selected rep office in " + file + " is not a number.");
    if (!canMult || *canMult <= 0)
        Refuse(p_, "The CanMult of the selected rep office in " + file + " is not a number above 0.");

    p_.RepName = rep.name;
    p_.RepAddress1 = rep.address1;
    p_.RepAddress2 = rep.address2;
    p_.RepCity = rep.city;
    p_.RepState = rep.state;
    p_.RepZipCode = rep.zipCode;
    p_.RepPhone = rep.phone;
    p_.RepFax = rep.fax;
    p_.RepMultiplier = rep.multiplier.isNumber() ? ConvertedNumberText(*multiplier) : rep.multiplier.toText();
    // The Complete Order screen comes with the order screens; until they are registered there is no box.
    if (p_.forms.isRegistered("frmShipping")) p_.form("frmShipping").textBox("txtRepName").setText(rep.name.toText());
    p_.form("frmMain").textBox("txtMultiplier").setText(p_.RepMultiplier);
    p_.CanMult = *canMult;

    p_.forms.unload("frmSplash");
    p_.ScreenNo = 0;
    ShowScreen(p_);
}

void StartProgram(Program& p) {
    p.userAction([&p] { p.form("frmSplash").show(); });
}

} // namespace tolvern
