// The files the program reads from its own folder (the settings, the start folder, the conditions, the
// important notes and the main menu's pictures) where something that is no plain file stands in a file's
// place: each is answered at once, with a message naming it, as the start-up, OPEN, SAVE and PRINT QUOTE
// take it.
#include "app/Tolvern.h"
#include "jobfile/DialogSave.h"
#include "order/CustomerDatabase.h"
#include "program/ModelItems.h"
#include "shell/frmSplash.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// What the user does that reads the file; what else it shows comes back as text.
using Action = std::function<std::string(test::TestProgram&)>;

// The program made again over its folder, as the next start of the executable makes it.
void StartAgain(test::TestProgram& t) {
    t.program = std::make_unique<Program>(t.folder.path(), t.messages, t.desktop);
    RegisterTolvern(t.p());
    StartProgram(t.p());
}

// The start, and whether the program ended there.
std::string Started(test::TestProgram& t) {
    StartProgram(t.p());
    return t.p().ended() ? "the end" : "no end";
}

std::string DialogFolder(test::TestProgram& t, const char* item) {
    t.show(0);
    t.item("frmMain", item);
    Form& dialog = t.p().form("DialogSave");
    return std::string(dialog.visible() ? "the dialog in " : "no dialog, ") + dialog.dirList("Dir1").path();
}

// One file of the program folder, what the user does that reads it, and what the user then sees: the
// message (FILE stands for the file, KIND for what stands there) and what the action shows.
struct Reading {
    const char* name;
    const char* file;
    Action act;
    std::string message;
    std::string shows;
};

const Reading Readings[] = {
    {"Settings", "Tolvern.ini",
     [](test::TestProgram& t) {
         StartAgain(t);
         return std::string(t.p().forms.isLoaded("frmSplash") ? "the conditions" : "no conditions") + ", " +
                t.p().settings.webAddress;
     },
     "The settings file FILE could not be read: it is KIND. The program goes on with its built-in settings.",
     "the conditions, http://www.tolvern.com"},
    {"Conditions", "data/TOLVERN-QN-SPL.TXT", Started,
     "The conditions file FILE could not be read: it is KIND. The program will now end.", "the end"},
    {"MenuPicture", "data/pictures/UnitLineAT.png", Started,
     "The main menu was made without the picture of the Tarvo-Series button.\r\n\r\nThe picture \"FILE\" could not "
     "be read: it is KIND.",
     "no end"},
    {"StartFolderOnOpen", "Tolvern.txt", [](test::TestProgram& t) { return DialogFolder(t, "lblMenuOpen"); },
     "The start-folder file FILE could not be read: it is KIND.", "the dialog in DOCUMENTS"},
    {"StartFolderOnSave", "Tolvern.txt", [](test::TestProgram& t) { return DialogFolder(t, "lblMenuSave"); },
     "The start-folder file FILE could not be read: it is KIND.", "the dialog in DOCUMENTS"},
    {"ImportantNotes", "data/TOLVERN-QN-OP.TXT",
     [](test::TestProgram& t) {
         Program& p = t.p();
         t.show(0);
         p.UnitType = "DF";
         p.CanMult = 1;
         p.ModelData[1][ListPriceItem] = 10000.0;
         p.form("frmMain").option("optSelect", 1).setValue(true);
         t.item("frmMain", "lblMenuQuote");
         return std::to_string(t.desktop.opened.size()) + " letter";
     },
     "The important notes file FILE could not be read: it is KIND. The letter was made without the important notes.",
     "1 letter"},
};

void PrintTo(const Reading& r, std::ostream* os) {
    *os << r.file;
}

// What stands in the file's place.
struct NoFile {
    const char* kind;
    void (*make)(const fs::path&);
};

const NoFile NoFiles[] = {
    {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// What the user saw, from a child process that an alarm ends were it to wait on a pipe, and that may take
// no more than a gigabyte were it to read a device without end: the messages, one a line, then what the
// action showed.
std::string Seen(const Reading& r, const NoFile& n) {
    return test::WhatAChildThrows([&] {
        ::alarm(60);
        const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
        ::setrlimit(RLIMIT_DATA, &memory);
        test::TestProgram t;
        const fs::path file = t.folder.path() / r.file;
        fs::remove(file);
        n.make(file);
        const std::string shows = r.act(t);
        std::string seen;
        for (const std::string& m : t.takeMessages())
            seen += m + "\n";
        throw std::runtime_error(Replaced(seen, t.folder.path().string(), "FOLDER") + shows);
    });
}

class ProgramFolderFile : public ::testing::TestWithParam<Reading> {};

TEST_P(ProgramFolderFile, ThatIsNoFileIsNamedAtOnce) {
    const Reading& r = GetParam();
    for (const NoFile& n : NoFiles) {
        SCOPED_TRACE(n.kind);
        const std::string message =
            Replaced(Replaced(r.message, "FILE", "FOLDER/" + std::string(r.file)), "KIND", n.kind);
        EXPECT_EQ(Seen(r, n), message + "\n" + Replaced(r.shows, "DOCUMENTS", DocumentsFolder().string()));
    }
}

// A program folder whose faults last (a customer database that cannot be made from its empty schema, a
// start-folder file that is a pipe): the start and every OPEN after it read them, and each is told once.
TEST(ProgramFolderFaults, AreEachToldOnceInTheRun) {
    const std::string seen = test::WhatAChildThrows([] {
        ::alarm(60);
        test::TestProgram t;
        Program& p = t.p();
        test::WriteBytes(p.dataFolder() / CustomerSchemaFile, "");
        ASSERT_EQ(::mkfifo((t.folder.path() / "Tolvern.txt").c_str(), 0644), 0);
        const fs::path jobs = t.folder.path() / "jobs";
        fs::create_directory(jobs);
        fs::copy_file("lines/df/data/HARBOR.TLV", jobs / "HARBOR.TLV");
        StartProgram(p);
        t.click("frmSplash", "cmdStart");
        for (int open = 0; open < 2; ++open) {
            t.item(open == 0 ? "frmMain" : "frmDFEngineering", "lblMenuOpen");
            p.userAction([&] {
                Form& dialog = p.form("DialogSave");
                dialog.dirList("Dir1").setPath(jobs.string());
                dialog.textBox("txtFileName").userType("HARBOR.TLV");
            });
            t.click("DialogSave", "OKButton");
        }
        std::string told = std::to_string(p.ScreenNo) + "\n";
        for (const std::string& m : t.takeMessages())
            told += m.substr(0, m.find(':')) + "\n";
        throw std::runtime_error(Replaced(told, t.folder.path().string(), "FOLDER"));
    });
    EXPECT_EQ(seen, "2\nThe customer lists are empty\nThe start-folder file FOLDER/Tolvern.txt could not be read\n");
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramFolderFile, ::testing::ValuesIn(Readings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
