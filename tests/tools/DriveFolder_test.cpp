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

} // namespace
} // namespace tolvern::test
