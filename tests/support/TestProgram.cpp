/*
 * Runs a Program for a test in a temporary folder holding a copy of the built data, and acts on it
 * as a user would. The constructor copies the data first, then makes the Program over the folder,
 * messages and desktop, and registers the unit lines if asked. Input goes through userAction, and
 * what the program says gathers in messages until takeMessages empties it. Helpers beside it read
 * and write files, build databases, limit file sizes and run an action in a child process.
 */
#include "support/TestProgram.h"

#include "app/Tolvern.h"
#include "platform/Database.h"
#include "platform/Windows1252.h"
#include "shell/ShowScreen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tolvern::test {

fs::path BuiltProgramFolder() {
    const char* bin = std::getenv("TOLVERN_BIN");
    if (!bin) throw std::runtime_error("TOLVERN_BIN is not set: run the tests through ctest");
    return bin;
}

// Binary mode keeps CR LF as it is. A file that cannot be opened reads as empty, just like an
// empty one.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes can be read back on return.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void MakeDatabase(const fs::path& file, std::string_view sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // One transaction holds the whole script, so a failing statement leaves none of it committed.
    // The line break and semicolon before COMMIT close a script that ends in a "--" comment or
    // lacks its last semicolon.
    const std::string script = "BEGIN;\n" + std::string(sql) + "\n;COMMIT;";
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
    // The error text belongs to the connection, so it is copied before the close. SQLite normally
    // hands out a connection even when opening fails, and that one needs closing too.
    const std::string why = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("The database " + file.string() + " cannot be made: " + why);
}

// Subfolders are listed by name but not entered. The set makes the result independent of directory
// order.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void PutIntoBox(Program& p, TextBox& box, const std::string& text, bool paste) {
    p.userAction([&] {
        box.setFocus();
        if (!paste) return box.userType(text);
        // The whole text is selected first, so the paste replaces it.
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
        box.userPaste(text);
    });
}

// A paste puts in the whole text, but typing sends a single key: the first character of `text`,
// with the rest left unused.
void PutAtCaret(Program& p, TextBox& box, int caret, const std::string& text, bool paste) {
    p.userAction([&] {
        box.setFocus();
        box.setSelStart(caret);
        if (paste) return box.userPaste(text);
        std::size_t first = 0;
        box.userKey(static_cast<int>(NextCharacter(text, first)));
    });
}

// The limit holds for every file this process writes. SIGXFSZ is ignored before the limit drops,
// because its default action would end the process; a write past the limit then fails with an
// error instead.
FullDisk::FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    // Only the soft limit changes, so the destructor may raise it again without privileges.
    // Writing 100 bytes to a new file gets 64 in, and the next write fails.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
}

// The limit goes back before the signal handling, so no write meets the small limit with the old
// signal action.
FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
}

// Changes `act` makes in memory stay in the child; changes to files remain. An empty result means
// that nothing derived from std::exception with a text was thrown.
std::string WhatAChildThrows(const std::function<void()>& act) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe for a child process");
    const ::pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no child process");
    // The child leaves through _exit, so the callers' destructors and exit handlers do not run a
    // second time in it.
    if (child == 0) {
        ::close(channel[0]);
        std::string what;
        try {
            act();
        } catch (const std::exception& e) {
            what = e.what();
        }
        // A write to a pipe may take only part of the text, so the rest is sent in further rounds.
        for (std::size_t done = 0; done < what.size();) {
            const ::ssize_t n = ::write(channel[1], what.data() + done, what.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string what;
    char buffer[4096];
    // End of file comes only once every write end is closed, the parent's own included. Reading
    // comes before waitpid, since a child with more text than the pipe holds would otherwise block
    // forever.
    for (::ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            what.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "(the child process was ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return what;
}

TempFolder::TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tolvern-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(path_);
}

// A failed removal goes into ec and is dropped, so it does not throw out of a destructor.
TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {

// A fuzzer's timer signal can cut a copy short (EINTR): the copy is then made again over what it left.
void CopyFolder(const fs::path& from, const fs::path& to) {
    for (;;) {
        std::error_code ec;
        // Without overwrite_existing, a second round would stop at the files the first had already
        // copied.
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (!ec) return;
        if (ec != std::errc::interrupted) throw fs::filesystem_error("cannot copy", from, to, ec);
    }
}

} // namespace

TestProgram::TestProgram(bool registerAll) {
    CopyFolder(BuiltProgramFolder() / "data", folder.path() / "data");
    // The office's customers, if someone ran the program from the build, are not part of a fresh install.
    fs::remove(folder.path() / "data" / "TolvernCustomers.db");
    program = std::make_unique<Program>(folder.path(), messages, desktop);
    // Letters go into the test's folder, not the machine's temporary folder.
    program->NewWordApplication = [this] { return std::make_unique<WordApplication>(desktop, folder.path()); };
    if (registerAll) RegisterTolvern(*program);
}

// ShowScreen is given only the program, so the number travels in ScreenNo and must be set first.
void TestProgram::show(int screenNo) {
    program->userAction([&] {
        program->ScreenNo = screenNo;
        ShowScreen(*program);
    });
}

void TestProgram::click(const std::string& window, const std::string& control, int index) {
    program->userAction([&] { program->form(window).control(control, index).userClick(); });
}

void TestProgram::item(const std::string& window, const std::string& label) {
    press(window, 0);
    click(window, label);
}

// The old book is removed because MakeDatabase opens an existing file and would run the script on
// top of its tables.
void TestProgram::usePriceBook(const char* sql) {
    const auto book = p().dataFolder() / "Tolvern.db";
    std::filesystem::remove(book);
    MakeDatabase(book, sql);
    p().CanMult = 1;
}

// Taking also empties: a second call straight after returns nothing.
std::vector<std::string> TestProgram::takeMessages() {
    std::vector<std::string> texts;
    for (const auto& s : messages.shown)
        texts.push_back(s.message.text);
    messages.shown.clear();
    return texts;
}

} // namespace tolvern::test
