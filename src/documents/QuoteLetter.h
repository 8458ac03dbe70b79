// The frame every unit line's quotation letter shares: the word processor started with its version check,
// the head with the date and the program version, and the closing with the supplemental items, the notes,
// the price summary, the signature and the important notes.
#pragma once

#include "program/Program.h"

#include <functional>
#include <string_view>

namespace tolvern {

class WordSelection;

// Takes the checked column into QuoteSlot (kept when none is checked), starts a new word processor and
// checks its version. False when the version is refused: the "Install New Version" message has been shown
// and the letter ends. True when a new document is ready for typing through WordSel.
bool StartQuoteLetter(Program& p);

// The head: two empty lines, the date line with VersionName at 8 points; the letter goes on at 10 points.
void TypeQuoteLetterHead(Program& p);

// The customer's address block from the Complete Order screen, its city line ended `cityLineEnds` times,
// the subject with the project, the greeting and the opening sentence.
void TypeQuoteLetterAddress(Program& p, WordSelection& s, int cityLineEnds = 4);

// The closing, typed at the insertion point in the font in force: the supplemental items, the notes
// wrapped at 90 characters, the price summary of QuoteSlot, the thanks and signature, and the important
// notes (when their file cannot be read, the letter is made without them and a message says so).
void WriteQuoteLetterClosing(Program& p);

// Types a started letter from the head to the closing, with `body` typing the line's own part between
// them, and then hands the document to the user: also when typing stopped on a failure, which then goes
// on to the user action, so the user sees what was typed and one message with the cause.
void TypeQuoteLetter(Program& p, const std::function<void(WordSelection&)>& body);

// A line's whole letter: QuoteLetterMade set first, the word processor started (the letter ends there when
// its version is refused), then the head, the customer's address block and greeting, `body` typing the
// line's unit sentence and features for the unit of QuoteSlot, and the closing.
void WriteQuoteLetter(Program& p, const std::function<void(WordSelection&, const ModelSlot&)>& body);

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
