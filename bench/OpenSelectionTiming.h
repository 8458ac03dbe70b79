// The timed part of the selection-file opening benchmarks: from OK in the Open Selection dialog to the line's
// Choice of Units screen of the opened job, each iteration after NEW SELECTION.
#pragma once

#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/NewSelection.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace tolvern {

// NEW SELECTION, then the Open Selection dialog over `folder` with `file` in its name box.
inline void ReadyToOpen(Program& p, const std::filesystem::path& folder, const std::string& file) {
    p.userAction([&] {
        NewSelection(p);
        Form& dialog = p.form("DialogSave");
        dialog.dirList("Dir1").setPath(folder.string());
        dialog.button("OKButton").setCaption("Open");
        dialog.textBox("txtFileName").setText(file);
    });
}

// OK in the dialog ReadyToOpen readied.
inline void ClickOpen(Program& p) {
    p.userAction([&] { p.form("DialogSave").button("OKButton").userClick(); });
}

// Opens `file` of `folder` through the dialog each iteration; stops with an error when the job does not
// reach the screen `choiceOfUnits` with its first column a candidate, or when a message is shown.
template <class Messages>
void TimeOpeningToChoiceOfUnits(benchmark::State& state, Program& p, const Messages& messages,
                                const std::filesystem::path& folder, const std::string& file, int choiceOfUnits) {
    for (auto _ : state) {
        state.PauseTiming();
        ReadyToOpen(p, folder, file);
        state.ResumeTiming();
        ClickOpen(p);
        if (p.ScreenNo != choiceOfUnits || !messages.shown.empty() || p.ModelData[1][2] != Variant("GOOD")) {
            state.SkipWithError("the opened job did not reach its Choice of Units screen");
            break;
        }
    }
}

} // namespace tolvern
