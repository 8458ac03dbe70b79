// Opens fuzzed selection files, seeded with one unit line's (FUZZ_UNIT_TYPE), through the selection-file
// dialog, as a user opens a file, and holds that a file opens to the same job whatever was on screen:
// opened on a fresh start and over a hand-written job of any line (FUZZ_GOLDEN_FOLDER), a file the dialog
// accepts saves the same bytes, and saved, opened and saved again, it writes those bytes again; a file it
// refuses leaves the job it was opened over saving what it saved before. The first line is fuzzed too, so
// another line's header meets this line's values.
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
    return t.p().ScreenNo != 0;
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

// What makes the running job the same besides its file: its line and the screen it shows.
std::string Place(Program& p) {
    return p.UnitType + " on " + std::to_string(p.ScreenNo);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    test::TestProgram fresh;
    test::WriteBytes(test::JobsFolder(fresh) / "IN.TLV", bytes);
    const bool accepted = OpenedFromTheMainMenu(fresh, "IN.TLV");
    const std::string first = accepted ? Saved(fresh, "FIRST") : std::string();

    test::TestProgram& running = Running();
    const auto& golden = GoldenJobs()[size % GoldenJobs().size()];
    test::WriteBytes(test::JobsFolder(running) / "GOLDEN.TLV", test::Bytes(golden));
    test::WriteBytes(test::JobsFolder(running) / "IN.TLV", bytes);
    OpenFromTheScreenShown(running, "GOLDEN.TLV");
    const std::string place = Place(running.p());
    const std::string before = Saved(running, "BEFORE");
    OpenFromTheScreenShown(running, "IN.TLV");
    if (!accepted) {
        if (Place(running.p()) != place || Saved(running, "AFTER") != before)
            Fail("A file refused on a fresh start changed the job it was opened over.");
        return 0;
    }
    if (Saved(running, "OVER") != first)
        Fail("An accepted file opened over another job does not save what it saves on a fresh start.");

    if (!OpenedFromTheMainMenu(fresh, "FIRST.TLV")) Fail("A file saved from an accepted file does not open again.");
    if (Saved(fresh, "SECOND") != first)
        Fail("An accepted file saved, opened and saved again does not write the same bytes.");
    return 0;
}
