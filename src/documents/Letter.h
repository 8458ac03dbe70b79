// What one quotation letter works on: the program it reads, the column it quotes, the word processor's new
// document with its selection, where the typing goes, and the texts it typed without what no document can
// hold. The letter action makes it and passes it through its calls; only the word processor outlives the
// letter, kept by the program while the user has it open.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

class Program;
class WordDocument;
class WordSelection;

struct Letter {
    Program& p;
    int slot;
    WordDocument& document;
    WordSelection& selection;
    std::vector<std::string> textsLeftOut; // each box with its text, as the message after the letter names them
};

} // namespace tolvern
