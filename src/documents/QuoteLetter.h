// The frame every unit line's quotation letter shares: the word processor started with its version check,
// the head with the date and the program version, and the closing with the supplemental items, the notes,
// the price summary, the signature and the important notes.
#pragma once

#include "documents/Letter.h"
#include "program/Program.h"

#include <functional>
#include <optional>
#include <string_view>

namespace tolvern {

class WordSelection;

// Starts a new word processor for a letter of column `slot` and checks its version. Nothing when the version
// is refused: the "Install New Version" message has been shown and the letter ends. Otherwise the letter,
// its new document ready for typing through its selection.
std::optional<Letter> StartQuoteLetter(Program& p, int slot);

// The head: two empty lines, the date line with VersionName at 8 points; the letter goes on at 10 points.
void TypeQuoteLetterHead(const Letter& letter);

// The customer's address block from the Complete Order screen, its city line ended `cityLineEnds` times,
// the subject with the project, the greeting and the opening sentence.
void TypeQuoteLetterAddress(Letter& letter, int cityLineEnds = 4);

// The closing, typed at the insertion point in the font in force: the supplemental items, the notes
// wrapped at 90 characters, the price summary of the letter's column, the thanks and signature, and the
// important notes (when their file cannot be read, the letter is made without them and a message says so).
void WriteQuoteLetterClosing(Letter& letter);

// Types a started letter from the head to the closing, with `body` typing the line's own part between
// them, and then hands the document to the user: also when typing stopped on a failure, which then goes
// on to the user action, so the user sees what was typed and one message with the cause. A box's text
// that held characters no document can hold is typed without them, and once the letter is shown one
// message names each such box with its text.
void TypeQuoteLetter(Letter& letter, const std::function<void(WordSelection&)>& body);

// How a line's letter departs from the common one: the Vesk letter is typed left-aligned in its own font
// from the head on, leaves more lines after the customer's city line, and does not count as a letter made
// for the quotation document of the Complete Order screen.
struct QuoteLetterStyle {
    bool countsAsMade = true;
    int cityLineEnds = 4;
    const char* fontName = nullptr; // with `fontSize` and left alignment, when given
    float fontSize = 0;
};

// A line's whole letter of column `slot`: QuoteLetterMade set first (as the style says), the word processor
// started (the letter ends there when its version is refused), then the head, the customer's address block
// and greeting, `body` typing the line's unit sentence and features for the unit of that column, and the
// closing.
void WriteQuoteLetter(Program& p, int slot, const std::function<void(WordSelection&, const ModelSlot&)>& body,
                      const QuoteLetterStyle& style = {});

// The second line of an indirect-fired unit's sentence: the burner input, with `oil` the oil flow, then
// "and complete with:" and an empty line.
void TypeBurnerInputLine(Program& p, WordSelection& s, bool oil);

// The feature line of the burner type chosen on `eng` ("- On/Off Burner Type").
void TypeBurnerTypeLine(WordSelection& s, const Form& eng);

// Ends the line `count` times: the line, then count - 1 empty ones.
void TypeParagraphs(WordSelection& s, int count);
// One line of a letter's list: a tab, the text, the end of the paragraph.
void TypeListLine(WordSelection& s, std::string_view text);

} // namespace tolvern
