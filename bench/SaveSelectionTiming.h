// The timed part of the selection-file save benchmarks: the line's file of the job on the screens written
// whole, its boxes held to their lengths, and put on the disk over the file the last iteration wrote.
#pragma once

#include "jobfile/SelectionFile.h"
#include "program/Program.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace tolvern {

// Saves the job as `file` through the line's `rows` each iteration; stops with an error when a message is
// shown (a refused save shows one) or the file is not there.
template <class Messages>
void TimeSaving(benchmark::State& state, Program& p, const Messages& messages, const std::filesystem::path& file,
                SelectionRows rows) {
    for (auto _ : state) {
        p.userAction([&] { SaveSelection(p, file, rows); });
        if (!messages.shown.empty() || !std::filesystem::is_regular_file(file)) {
            state.SkipWithError("the job was not saved");
            break;
        }
    }
}

} // namespace tolvern
