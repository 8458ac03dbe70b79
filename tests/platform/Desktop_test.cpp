#include "platform/Desktop.h"

#include "platform/MessageBoxes.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Where the opener is not installed, or cannot be started, the user's action ends in a message naming
// the file that was to open.
TEST(SystemDesktop, AnOpenerThatCannotBeStartedIsAMessageNamingTheFile) {
    struct Case {
        const char* opener; // what PATH holds as xdg-open: nothing, or a file that may not run
        const char* said;
    };
    for (const Case& c : {Case{nullptr, "(the desktop's opener xdg-open is not installed)"},
                          Case{"#!/bin/sh\n", "(xdg-open: Permission denied)"}}) {
        test::TempFolder bin;
        if (c.opener != nullptr) std::ofstream(bin.path() / "xdg-open") << c.opener;
        const std::string oldPath = std::getenv("PATH");
        setenv("PATH", bin.path().c_str(), 1);
        test::TempFolder folder;
        ScriptedMessageBoxes messages;
        SystemDesktop desktop;
        Program p(folder.path(), messages, desktop);
        const std::string letter = (folder.path() / "temp" / "Quote 1.docx").string();
        p.userAction([&] { p.desktop.open(letter); });
        setenv("PATH", oldPath.c_str(), 1);
        ASSERT_EQ(messages.shown.size(), 1U) << c.said;
        EXPECT_EQ(messages.shown[0].message.text,
                  "The action could not be completed: no program could be started to open " + letter + " " + c.said);
    }
}

// What the desktop gave up on, asked until `expected` messages have come or `tries` asks have gone by.
std::vector<std::string> UnopenedOnceEnded(SystemDesktop& desktop, std::size_t expected, int tries = 500) {
    std::vector<std::string> said;
    for (int i = 0; i < tries && said.size() < expected; ++i) {
        for (std::string& m : desktop.unopened())
            said.push_back(std::move(m));
        if (said.size() < expected) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return said;
}

// An opener that ends without opening the file (xdg-open's 3: no program on the desktop takes it) is
// named once it has ended, never waited for: while it runs the screens go on and nothing is said.
TEST(SystemDesktop, AnOpenerThatEndsWithoutOpeningIsNamedOnceItHasEnded) {
    test::TempFolder bin;
    const fs::path gate = bin.path() / "go";
    std::ofstream(bin.path() / "xdg-open") << "#!/bin/sh\nwhile [ ! -e '" << gate.string()
                                           << "' ]; do sleep 0.01; done\ncase \"$1\" in *.pdf) exit 3;; *.docx) exit "
                                              "4;; esac\nexit 0\n";
    fs::permissions(bin.path() / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);
    SystemDesktop desktop;
    const std::string worksheet = "/jobs/Tolvern Output.pdf", letter = "/tmp/Quote 1.docx", shown = "/jobs/Sub.pdf.txt";
    for (const std::string& file : {worksheet, shown, letter})
        desktop.open(file);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(desktop.unopened().empty()) << "the openers are still at work";
    std::ofstream{gate};
    std::vector<std::string> said = UnopenedOnceEnded(desktop, 2);
    std::sort(said.begin(), said.end()); // the openers end in any order
    EXPECT_EQ(said, (std::vector<std::string>{"The file " + worksheet +
                                                  " was written, but nothing on this desktop opens it (the desktop's "
                                                  "opener xdg-open ended with exit code 3).",
                                              "The file " + letter +
                                                  " was written, but nothing on this desktop opens it (the desktop's "
                                                  "opener xdg-open ended with exit code 4)."}));
    EXPECT_TRUE(UnopenedOnceEnded(desktop, 1, 50).empty()) << "each is named once; the one that opened, never";
}

TEST(SystemDesktop, AnAddressNothingOpensIsNamedAsAnAddress) {
    EXPECT_EQ(UnopenedMessage("https://tolvern.example", 3),
              "Nothing on this desktop opens https://tolvern.example (the desktop's opener xdg-open ended with exit "
              "code 3).");
}

} // namespace
} // namespace tolvern
