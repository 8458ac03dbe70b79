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

// A letter in a program folder where temp/ cannot be made (the name taken by a link to nothing) names the
// folder and the cause of its making, not the write that would follow into no folder.
TEST(DriveFolder, ALetterWhoseFolderCannotBeMadeSaysWhy) {
    TempFolder folder;
    std::filesystem::copy(BuiltProgramFolder() / "data", folder.path() / "data",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_symlink(folder.path() / "gone" / "temp", folder.path() / "temp");
    const std::filesystem::path script = folder.path() / "letter.drive";
    // The direct-fired job of the worksheet script, its letter asked for.
    std::string lines = Bytes("e2e/df-worksheet.drive");
    lines = lines.substr(0, lines.find("click frmMain.cmdM(0)")) +
            "click frmMain.optSelect(2)\nclick frmMain.cmdM(0)\n" + "click frmMain.lblMenuQuote\n";
    WriteBytes(script, lines);
    const std::string out = Output(Quoted(BuiltProgramFolder() / "tolvern-drive") + " --folder " +
                                   Quoted(folder.path()) + " " + Quoted(script) + " 2>&1");
    EXPECT_NE(out.find("The letter cannot be written to " + (folder.path() / "temp").string() + ": File exists"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("OPEN"), std::string::npos) << out;
}

} // namespace
} // namespace tolvern::test
