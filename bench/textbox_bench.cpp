// Long texts in a text box, model side: a key typed at the end of a note of N bytes, and a paste of N
// bytes into an empty note. Target: the key costs the same whatever N; the paste grows with N only.
#include "platform/Form.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tolvern {
namespace {

void KeyAtTheEndOfALongNote(benchmark::State& state) {
    Form form("frmNotes");
    TextBox& notes = form.add<TextBox>("txtNotes");
    notes.multiLine = true;
    notes.setText(std::string(static_cast<std::size_t>(state.range(0)), 'n'));
    notes.setSelStart(static_cast<int>(notes.text().size()));
    for (auto _ : state) {
        notes.userKey('x');
        notes.userKey(KeyBackspace);
    }
}
BENCHMARK(KeyAtTheEndOfALongNote)->Arg(1 << 10)->Arg(1 << 20);

void PasteIntoANote(benchmark::State& state) {
    std::string pasted;
    while (pasted.size() < static_cast<std::size_t>(state.range(0)))
        pasted += "Crane on site at 7:00, call the foreman first.\n";
    for (auto _ : state) {
        Form form("frmNotes");
        TextBox& notes = form.add<TextBox>("txtNotes");
        notes.multiLine = true;
        notes.userPaste(pasted);
        benchmark::DoNotOptimize(notes.text().data());
    }
}
BENCHMARK(PasteIntoANote)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tolvern
