// tolvern-drive started over a program folder that is not there names it and ends, playing nothing.
#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern::test {
namespace {

TEST(DriveFolder, AFolderThatIsNotThereIsNamedAndTheRunEnds) {
    TempFolder folder;
    const std::filesystem::path missing = folder.path() / "no such run";
    const std::string drive = Quoted(BuiltProgramFolder() / "tolvern-drive");
    // A plain file where the folder should be is no folder either.
    WriteBytes(folder.path() / "a file", "");
    for (const std::filesystem::path& given : {missing, folder.path() / "a file"}) {
        const std::string out = Output("printf 'start\\nshow ScreenNo\\n' | " + drive + " --folder " + Quoted(given) +
                                       " 2>&1; echo exit $?");
        EXPECT_EQ(out, "tolvern-drive: there is no program folder " + given.string() + "\nexit 2\n");
    }
}

// A start that ends on its message (no data/, so no conditions file) ends the run with exit code 1, as the
// program does; the user's own End is a plain end.
TEST(DriveFolder, AStartThatCannotGoOnEndsWithExitCode1) {
    TempFolder folder;
    const std::string drive = Quoted(BuiltProgramFolder() / "tolvern-drive");
    const std::string out = Output("printf 'start\nshow ScreenNo\n' | " + drive + " --folder " + Quoted(folder.path()) +
                                   " 2>&1; echo exit $?");
    EXPECT_NE(out.find("The program will now end."), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("END\nexit 1\n")) << out;
    const std::string ended = Output("printf 'start\nclick frmSplash.cmdExit\n' | " + drive + " 2>&1; echo exit $?");
    EXPECT_TRUE(ended.ends_with("END\nexit 0\n")) << ended;
}

// A letter in a program folder where temp/ cannot be made names the folder and the cause of its making, not
// the write that would follow into no folder; a link of that name to a folder that is not there is named as
// such, with where it leads (a relative link from the program folder), not as the "File exists" the system
// answers.
TEST(DriveFolder, ALetterWhoseFolderCannotBeMadeSaysWhy) {
    namespace fs = std::filesystem;
    struct Taken {
        void (*make)(const fs::path& folder);
        std::string (*cause)(const fs::path& folder);
    };
    const Taken takings[] = {
        {[](const fs::path& f) { fs::create_symlink(f / "gone" / "temp", f / "temp"); },
         [](const fs::path& f) {
             return "it is a link to " + (f / "gone" / "temp").string() + ", a folder that is not there";
         }},
        {[](const fs::path& f) { fs::create_symlink("gone/temp", f / "temp"); },
         [](const fs::path& f) {
             return "it is a link to " + (f / "gone" / "temp").string() + ", a folder that is not there";
         }},
        {[](const fs::path& f) { WriteBytes(f / "temp", "x"); },
         [](const fs::path&) { return std::string("Not a directory"); }},
    };
    // The direct-fired job of the worksheet script, its letter asked for.
    std::string lines = Bytes("e2e/df-worksheet.drive");
    lines = lines.substr(0, lines.find("click frmMain.cmdM(0)")) +
            "click frmMain.optSelect(2)\nclick frmMain.cmdM(0)\n" + "click frmMain.lblMenuQuote\n";
    for (const Taken& taken : takings) {
        TempFolder folder;
        fs::copy(BuiltProgramFolder() / "data", folder.path() / "data", fs::copy_options::recursive);
        taken.make(folder.path());
        const fs::path script = folder.path() / "letter.drive";
        WriteBytes(script, lines);
        const std::string out = Output(Quoted(BuiltProgramFolder() / "tolvern-drive") + " --folder " +
                                       Quoted(folder.path()) + " " + Quoted(script) + " 2>&1");
        const std::string said =
            "The letter cannot be written to " + (folder.path() / "temp").string() + ": " + taken.cause(folder.path());
        EXPECT_NE(out.find(said), std::string::npos) << said << " in " << out;
        EXPECT_EQ(out.find("OPEN"), std::string::npos) << out;
    }
}

} // namespace
} // namespace tolvern::test
