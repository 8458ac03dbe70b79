// Opens fuzzed selection files of one unit line (FUZZ_UNIT_TYPE) through the selection-file dialog, as a
// user opens a file, and holds that a file the dialog accepts opens to the same job whatever was on screen:
// opened on a fresh start and over a hand-written job of any line (FUZZ_GOLDEN_FOLDER), it saves the same
// bytes; and saved, opened and saved again, it writes those bytes again. The first line is always the
// line's own, so every input reaches that line's reader.
#include "program/Program.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace tolvern;
namespace fs = std::filesystem;

namespace {

// The hand-written files of every line, in a fixed order.
const std::vector<fs::path>& GoldenJobs() {
    static const std::vector<fs::path> jobs = [] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(FUZZ_GOLDEN_FOLDER))
            if (entry.path().extension() == ".TLV") found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        if (found.empty()) std::abort();
        return found;
    }();
    return jobs;
}

// The program that keeps running from input to input, each opened over a hand-written job.
test::TestProgram& Running() {
    static test::TestProgram* t = [] {
        auto* made = new test::TestProgram;
        test::JobsFolder(*made);
        return made;
    }();
    return *t;
}

// The window of the screen the program shows, of whichever line: the menu panel of that window saves and
// opens.
std::string ShownWindow(Program& p) {
    const LineScreen* s = FindScreen(p, p.ScreenNo);
    return s != nullptr ? s->window : "frmMain";
}

// Opens `name` from the screen shown, whatever the dialog then does.
void OpenFromTheScreenShown(test::TestProgram& t, const std::string& name) {
    test::OpenJob(t, ShownWindow(t.p()), name);
    t.takeMessages();
    // A refused open leaves the dialog up: it is put away as the user would.
    if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
}

// Opens `name` from the main menu; true when the dialog took the file (a refused one leaves the menu).
bool OpenedFromTheMainMenu(test::TestProgram& t, const std::string& name) {
    t.show(0);
    OpenFromTheScreenShown(t, name);
    return t.p().ScreenNo != 0 && t.p().UnitType == FUZZ_UNIT_TYPE;
}

// Saves the job shown as `name`: a job the program opened must save again.
std::string Saved(test::TestProgram& t, const std::string& name) {
    const auto file = test::JobsFolder(t) / (name + ".TLV");
    fs::remove(file);
    test::SaveJob(t, ShownWindow(t.p()), name);
    const auto messages = t.takeMessages();
    if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
    if (!fs::exists(file)) {
        std::fprintf(stderr, "A job the program opened does not save: %s\n",
                     messages.empty() ? "" : messages.front().c_str());
        std::abort();
    }
    return test::Bytes(file);
}

void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find("\r\n");
    bytes = "\"" FUZZ_UNIT_TYPE "\"\r\n" + (end == std::string::npos ? std::string() : bytes.substr(end + 2));

    test::TestProgram fresh;
    test::WriteBytes(test::JobsFolder(fresh) / "IN.TLV", bytes);
    if (!OpenedFromTheMainMenu(fresh, "IN.TLV")) return 0;
    const std::string first = Saved(fresh, "FIRST");

    test::TestProgram& running = Running();
    const auto& golden = GoldenJobs()[size % GoldenJobs().size()];
    test::WriteBytes(test::JobsFolder(running) / "GOLDEN.TLV", test::Bytes(golden));
    test::WriteBytes(test::JobsFolder(running) / "IN.TLV", bytes);
    OpenFromTheScreenShown(running, "GOLDEN.TLV");
    OpenFromTheScreenShown(running, "IN.TLV");
    if (Saved(running, "OVER") != first)
        Fail("An accepted file opened over another job does not save what it saves on a fresh start.");

    if (!OpenedFromTheMainMenu(fresh, "FIRST.TLV")) Fail("A file saved from an accepted file does not open again.");
    if (Saved(fresh, "SECOND") != first)
        Fail("An accepted file saved, opened and saved again does not write the same bytes.");
    return 0;
}
