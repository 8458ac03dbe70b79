// Fuzzes the text files of the program folder that an office may edit by hand (FUZZ_FILE names which):
// the conditions text, the important notes, Tolvern.ini and Tolvern.txt. Each is read as the program reads
// it; whatever the file holds, the program goes on or ends with its own message, and what it shows is text.
#include "app/Tolvern.h"
#include "documents/ImportantNotes.h"
#include "platform/Windows1252.h"
#include "program/Program.h"
#include "program/Settings.h"
#include "shell/frmSplash.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

using namespace tolvern;
namespace fs = std::filesystem;

namespace {

test::TestProgram& Shared() {
    static test::TestProgram* t = new test::TestProgram;
    return *t;
}

// Well-formed UTF-8: what every window and document of the program can show.
bool ShowableText(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80                ? 1
                                   : c >= 0xC2 && c < 0xE0 ? 2
                                   : c >= 0xE0 && c < 0xF0 ? 3
                                   : c >= 0xF0 && c < 0xF5 ? 4
                                                           : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

void Conditions(test::TestProgram& t, const std::string& bytes) {
    test::WriteBytes(t.p().dataFolder() / "TOLVERN-QN-SPL.TXT", bytes);
    Program p(t.folder.path(), t.messages, t.desktop);
    RegisterTolvern(p);
    p.userAction([&] { StartProgram(p); });
    t.takeMessages();
    if (!p.ended() && !ShowableText(p.form("frmSplash").text("txtAgreement")))
        Fail("The conditions window shows what is not text");
}

void Notes(test::TestProgram& t, const std::string& bytes) {
    test::WriteBytes(ImportantNotesText(t.p()), bytes);
    const ImportantNotes notes = ReadImportantNotes(t.p());
    if (!notes.unread.empty() || !ShowableText(AppendImportantNotesText("", notes.lines)))
        Fail("The important notes read as what is not text");
}

void Ini(test::TestProgram& t, const std::string& bytes) {
    test::WriteBytes(t.folder.path() / "Tolvern.ini", bytes);
    const Settings s = Settings::Read(t.folder.path());
    if (s.databasePassword.empty() || s.webAddress.empty()) Fail("A setting was read as nothing");
}

void StartFolder(test::TestProgram& t, const std::string& bytes) {
    Program& p = t.p();
    test::WriteBytes(t.folder.path() / "Tolvern.txt", bytes);
    p.UnitType = "DF";
    t.show(6);
    t.item("frmSpecials", "lblMenuOpen");
    t.takeMessages();
    if (!p.forms.isLoaded("DialogSave")) Fail("The selection-file dialog did not open");
    std::error_code error;
    if (!fs::is_directory(p.form("DialogSave").dirList("Dir1").path(), error))
        Fail("The selection-file dialog starts in a folder that is not there");
    p.forms.unload("DialogSave");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view file = FUZZ_FILE;
    test::TestProgram& t = Shared();
    if (file == "conditions") Conditions(t, bytes);
    if (file == "notes") Notes(t, bytes);
    if (file == "ini") Ini(t, bytes);
    if (file == "startfolder") StartFolder(t, bytes);
    return 0;
}
