// A whole program over a temporary program folder (a copy of build/bin/data), with scripted message
// boxes and a desktop that only records: each test makes its own, so tests never share state.
//
// Tests write only inside their own temporary folders (TempFolder): no test writes, renames or removes
// anything elsewhere on the machine, its devices and system files least of all. A pipe or a device a test
// needs is made in its folder; a full disk is a file-size limit (FullDisk), in a child process
// (WhatAChildThrows) where the limit must not outlast the step.
#pragma once

#include "platform/Desktop.h"
#include "platform/MessageBoxes.h"
#include "program/Program.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <sys/resource.h>

namespace tolvern::test {

// The build's program folder (TOLVERN_BIN), holding data/.
std::filesystem::path BuiltProgramFolder();

// A file's bytes, as they stand on the disk; and a file written with exactly these bytes.
std::string Bytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
// The names in a folder.
std::set<std::string> NamesIn(const std::filesystem::path& folder);
// A new database file made by SQLite from the SQL text in one transaction, written in place as SQLite
// writes (a making cut short leaves what SQLite had written). Throws std::runtime_error when the SQL fails.
void MakeDatabase(const std::filesystem::path& file, std::string_view sql);

// The user puts `text` into the box: typed key by key, or pasted over all it holds.
void PutIntoBox(Program& p, TextBox& box, const std::string& text, bool paste);
// The user puts `text` at `caret` of what the box holds: pasted, or typed as one key, its first character.
void PutAtCaret(Program& p, TextBox& box, int caret, const std::string& text, bool paste);

// The disk takes no more than 64 bytes of any file this process writes (as a full disk would): a write
// fails with the system's own cause, and SIGXFSZ, which would end the process, is ignored meanwhile.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// What `act` throws when run in a child process of its own, so that the limits, user or signals it sets
// there leave this process as it was: the exception's text, "" when it throws nothing.
std::string WhatAChildThrows(const std::function<void()>& act);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct TestProgram {
    // Copies the built data folder (less any customer database) into a fresh temporary folder; `registerAll` registers
    // every window and unit line, as the executable does.
    explicit TestProgram(bool registerAll = true);
    TempFolder folder;
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    std::unique_ptr<Program> program;
    Program& p() { return *program; }
    // The texts of the message boxes shown so far, and forgets them.
    std::vector<std::string> takeMessages();
    // The product database replaced by a price book of the test's own, made by `sql`; prices undivided.
    void usePriceBook(const char* sql);

    // A user's actions, each one user action: the navigator showing screen n, a click on a window's
    // control, a toolbar button, and an item of the window's menu panel (the panel opened first).
    void show(int screenNo);
    void click(const std::string& window, const std::string& control, int index = -1);
    void press(const std::string& window, int button) { click(window, "cmdM", button); }
    void item(const std::string& window, const std::string& label);
};

} // namespace tolvern::test
