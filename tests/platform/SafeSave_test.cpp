// The safe save where its file is no plain file of the user's: a pipe, a file the user saving may not
// write, and the temporary files that saves killed midway leave in a folder.
#include "platform/SafeSave.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Bytes;
using test::NamesIn;
using test::WriteBytes;

// The temporary file a save of `name` into `folder` leaves when its program is killed midway: a child
// process saves a large file and is killed as soon as a new file shows in the folder. Empty when every try
// finished its save first.
fs::path LeftByAKilledSave(const fs::path& folder, const std::string& name) {
    const std::string bytes(16 << 20, 'x');
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::set<std::string> before = NamesIn(folder);
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(watch, folder.c_str(), IN_CREATE);
        const ::pid_t child = ::fork();
        if (child == 0) {
            SaveWhole(folder / name, bytes);
            ::_exit(0);
        }
        pollfd created{watch, POLLIN, 0};
        ::poll(&created, 1, 10000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(watch);
        for (const std::string& left : NamesIn(folder))
            if (!before.contains(left) && left != name) return folder / left;
        fs::remove(folder / name);
    }
    return {};
}

struct SafeSaveTest : ::testing::Test {
    test::TempFolder folder;
};

// A process that has ended, for the name of a temporary file its save left behind.
::pid_t EndedProcess() {
    const ::pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A pipe is no file to replace: what is saved goes into it for its reader, and it stays a pipe.
TEST_F(SafeSaveTest, APipeTakesTheBytesAndStaysAPipe) {
    const fs::path pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    SaveWhole(pipe, "through the pipe");
    std::string read;
    char buffer[64];
    for (::ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
        read.append(buffer, static_cast<std::size_t>(n));
    ::close(reader);
    EXPECT_EQ(read, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"pipe"});
}

// A pipe nobody reads, or whose reader takes nothing while the bytes pass what it holds, fails the save
// with its cause: the save never waits (run in a child process that an alarm would end, were it to wait).
TEST_F(SafeSaveTest, APipeNobodyReadsFailsTheSaveWithoutWaiting) {
    struct Case {
        const char* name;
        bool reader;
        std::size_t bytes;
        const char* cause;
    };
    for (const Case& c : {Case{"NoReader", false, 16, "no program reads from the pipe of that name."},
                          Case{"AReaderThatTakesNothing", true, 1 << 22, "could not be written"}}) {
        const fs::path pipe = folder.path() / c.name;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
        const int reader = c.reader ? ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        const std::string thrown = test::WhatAChildThrows([&] {
            ::alarm(20);
            SaveWhole(pipe, std::string(c.bytes, 'x'));
        });
        if (reader >= 0) ::close(reader);
        EXPECT_NE(thrown.find(c.cause), std::string::npos) << c.name << ": " << thrown;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe))) << c.name;
    }
}

// A save killed midway leaves its temporary file; the next save into that folder removes it, whatever file
// either of them saves, a file whose name is as long as the folder holds included.
TEST_F(SafeSaveTest, TheNextSaveIntoTheFolderRemovesWhatAKilledSaveLeft) {
    for (const std::string& killed :
         {std::string("plant.TLV"), std::string("job.TLV"), std::string(251, 'k') + ".TLV"}) {
        SCOPED_TRACE(killed);
        const fs::path jobs = folder.path() / killed.substr(0, killed.find('.'));
        fs::create_directory(jobs);
        const fs::path left = LeftByAKilledSave(jobs, killed);
        ASSERT_FALSE(left.empty()) << "no save was killed midway";
        ASSERT_TRUE(fs::is_regular_file(left));
        SaveWhole(jobs / "job.TLV", "job");
        EXPECT_EQ(NamesIn(jobs), std::set<std::string>{"job.TLV"});
        EXPECT_EQ(Bytes(jobs / "job.TLV"), "job");
    }
}

// What a save removes is a temporary file of a save no longer running, made by the user saving: a name
// that only looks like one, a running save's file, a folder, a link or another user's file stays.
TEST_F(SafeSaveTest, ASaveRemovesOnlyTheTemporaryFilesOfKilledSaves) {
    const std::string ended = std::to_string(EndedProcess()), running = std::to_string(::getpid());
    // A name of the shape a save killed midway leaves for the file `name`.
    auto stale = [&](const std::string& name) { return "." + name + "." + ended + ".1.0badf00d.tolvern-saving"; };
    const std::string plant = stale("plant.TLV");
    const std::vector<std::string> kept = {".plant.TLV." + running + ".1.0badf00d.tolvern-saving",
                                           plant.substr(1),
                                           plant + ".bak",
                                           ".plant.TLV." + ended + ".1.0badf00.tolvern-saving",
                                           ".plant.TLV." + ended + ".1.0BADF00D.tolvern-saving",
                                           ".plant.TLV.mine.1.0badf00d.tolvern-saving",
                                           "." + ended + ".1.0badf00d.tolvern-saving",
                                           ".plant.TLV." + ended + ".1.5.saving",
                                           ".notes.2024.12.18.saving"};
    for (const std::string& name : kept)
        WriteBytes(folder.path() / name, "keep");
    fs::create_directory(folder.path() / stale("a folder"));
    fs::create_symlink("job.TLV", folder.path() / stale("a link"));
    std::set<std::string> left(kept.begin(), kept.end());
    left.insert({stale("a folder"), stale("a link"), "job.TLV"});
    // Another user's, where the tests may hand a file to another user.
    const fs::path others = folder.path() / stale("another user's");
    WriteBytes(others, "keep");
    if (::chown(others.c_str(), 65534, 65534) == 0)
        left.insert(others.filename().string());
    else
        fs::remove(others);
    WriteBytes(folder.path() / plant, "half a plant");
    WriteBytes(folder.path() / stale("job.TLV"), "half a job");

    SaveWhole(folder.path() / "job.TLV", "job");
    EXPECT_EQ(NamesIn(folder.path()), left);
    for (const std::string& name : kept)
        EXPECT_EQ(Bytes(folder.path() / name), "keep") << name;
}

// An administrator may write any file; one that nobody may write is still read-only to their saves, as the
// user marked it, and one that some user may write is not.
TEST_F(SafeSaveTest, ForAnAdministratorAFileIsReadOnlyWhenNobodyMayWriteIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "the tests do not run as an administrator";
    const fs::path file = folder.path() / "job.TLV";
    struct Case {
        ::mode_t mode;
        bool readOnly;
    };
    for (const Case& c : {Case{0464, false}, Case{0446, false}, Case{0244, false}, Case{0444, true}, Case{0, true}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << c.mode);
        fs::remove(file);
        WriteBytes(file, "previous");
        ::chmod(file.c_str(), c.mode);
        try {
            SaveWhole(file, "new");
            EXPECT_FALSE(c.readOnly) << "replaced";
        } catch (const SaveFailure& e) {
            EXPECT_TRUE(c.readOnly) << e.what();
        }
        EXPECT_EQ(Bytes(file), c.readOnly ? "previous" : "new");
        EXPECT_EQ(NamesIn(folder.path()).size(), 1u);
    }
}

// A save by a user who may not write the file leaves it as it was and says it is read-only, though the
// folder would let a new file take its place.
TEST_F(SafeSaveTest, AFileTheUserSavingMayNotWriteIsReadOnly) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator's tests can save as another user";
    constexpr ::uid_t User = 65534;
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    struct Case {
        ::uid_t owner;
        ::mode_t mode;
        bool mayWrite;
    };
    for (const Case& c : {Case{0, 0644, false}, Case{User, 0464, false}, Case{0, 0666, true}, Case{0, 0466, true},
                          Case{User, 0644, true}}) {
        SCOPED_TRACE(::testing::Message() << "owner " << c.owner << ", mode " << std::oct << c.mode);
        const fs::path file = shared / "job.TLV";
        fs::remove(file);
        WriteBytes(file, "previous");
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
        ::chmod(file.c_str(), c.mode);
        const std::string why = test::WhatAChildThrows([&] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(User) != 0 || ::setuid(User) != 0)
                throw std::runtime_error("the save cannot run as another user");
            SaveWhole(file, "new");
        });
        EXPECT_EQ(why, c.mayWrite ? "" : "the file is read-only. Please save under another name.");
        EXPECT_EQ(Bytes(file), c.mayWrite ? "new" : "previous");
        EXPECT_EQ(NamesIn(shared).size(), 1u);
    }
}

} // namespace
} // namespace tolvern
