// What one quotation letter works on: the program it reads, the column it quotes, and the word processor's
// new document with its selection, where the typing goes. The letter action makes it and passes it through
// its calls; only the word processor outlives the letter, kept by the program while the user has it open.
#pragma once

namespace tolvern {

class Program;
class WordDocument;
class WordSelection;

struct Letter {
    Program& p;
    int slot;
    WordDocument& document;
    WordSelection& selection;
};

} // namespace tolvern
