// Opens fuzzed selection files of one unit line (FUZZ_UNIT_TYPE) through the selection-file dialog, as a
// user opens a file, and holds that a file the dialog accepts saves, opens again and saves again byte for
// byte. The first line is always the line's own, so every input reaches that line's reader.
#include "program/Program.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tolvern;

namespace {

test::TestProgram& Shared() {
    static test::TestProgram* t = [] {
        auto* made = new test::TestProgram;
        test::JobsFolder(*made);
        return made;
    }();
    return *t;
}

// The window of the screen the program shows: the menu panel of that window saves and opens.
std::string ShownWindow(Program& p) {
    for (const LineScreen& s : p.line(FUZZ_UNIT_TYPE)->screens)
        if (s.number == p.ScreenNo) return s.window;
    return {};
}

// The line's Supplemental Items screen: an open that is refused leaves the program there.
int SupplementalItemsScreen(Program& p) {
    for (const LineScreen& s : p.line(FUZZ_UNIT_TYPE)->screens)
        if (s.window == "frmSpecials") return s.number;
    std::abort();
}

// Opens `name` from the Supplemental Items screen; true when the dialog took the file.
bool Opened(test::TestProgram& t, const std::string& name) {
    Program& p = t.p();
    p.UnitType = FUZZ_UNIT_TYPE;
    const int start = SupplementalItemsScreen(p);
    t.show(start);
    test::OpenJob(t, "frmSpecials", name);
    t.takeMessages();
    // Whatever the open did, the dialog is put away as the user would.
    if (p.forms.isLoaded("DialogSave")) p.forms.unload("DialogSave");
    return p.ScreenNo != start && p.UnitType == FUZZ_UNIT_TYPE;
}

// Saves the job shown as `name`: a job the program opened must save again.
std::string Saved(test::TestProgram& t, const std::string& name) {
    const auto file = test::JobsFolder(t) / (name + ".TLV");
    std::filesystem::remove(file);
    test::SaveJob(t, ShownWindow(t.p()), name);
    const auto messages = t.takeMessages();
    if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "A job the program opened does not save: %s\n",
                     messages.empty() ? "" : messages.front().c_str());
        std::abort();
    }
    return test::Bytes(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::TestProgram& t = Shared();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find("\r\n");
    bytes = "\"" FUZZ_UNIT_TYPE "\"\r\n" + (end == std::string::npos ? std::string() : bytes.substr(end + 2));
    const auto jobs = test::JobsFolder(t);
    test::WriteBytes(jobs / "IN.TLV", bytes);
    if (!Opened(t, "IN.TLV")) return 0;

    const std::string first = Saved(t, "FIRST");
    if (!Opened(t, "FIRST.TLV")) {
        std::fprintf(stderr, "A file the program saved from an accepted file does not open again.\n");
        std::abort();
    }
    if (Saved(t, "SECOND") != first) {
        std::fprintf(stderr, "An accepted file saved, opened and saved again does not write the same bytes.\n");
        std::abort();
    }
    return 0;
}
