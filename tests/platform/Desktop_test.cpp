#include "platform/Desktop.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace tolvern {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-open first on PATH for the test's length: it writes the arguments it received.
class FakeOpener {
public:
    FakeOpener() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const fs::path script = folder.path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n";
        fs::permissions(script, fs::perms::owner_all);
        setenv("PATH", (folder.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
    // What the opener wrote, once it has run.
    std::string received() const {
        const fs::path args = folder.path() / "xdg-open.args";
        for (int i = 0; i < 500 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ostringstream text;
        text << std::ifstream(args).rdbuf();
        return text.str();
    }
    test::TempFolder folder;

private:
    std::string oldPath_;
};

TEST(SystemDesktop, HandsThePathOverAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    const std::string path = opener.folder.path().string() + "/Job 7; touch pwned $(touch pwned2) 'q'.pdf";
    SystemDesktop().open(path);
    EXPECT_EQ(opener.received(), "1\n" + path + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned2"));
}

TEST(SystemDesktop, ADesktopWithoutAnOpenerOpensNothing) {
    test::TempFolder empty;
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", empty.path().c_str(), 1);
    EXPECT_NO_THROW(SystemDesktop().open("/tmp/nothing.pdf"));
    setenv("PATH", oldPath.c_str(), 1);
}

} // namespace
} // namespace tolvern
