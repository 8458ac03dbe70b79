// The quotation-letter frame: the word processor started and checked, the head, and the closing that every
// unit line's letter ends with.
#include "documents/QuoteLetter.h"

#include "documents/DocumentText.h"
#include "documents/ImportantNotes.h"
#include "jobfile/SelectionRows.h"
#include "order/SupplementalItems.h"
#include "platform/Variant.h"
#include "platform/Windows1252.h"
#include "platform/WordApplication.h"
#include "program/Program.h"
#include "shell/frmMain.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvern {

namespace {

// The Word versions the letters were written for, by the form of Documents.Add each takes.
constexpr std::string_view TypedAddVersions[] = {"9.0", "10.0", "11.0", "12.0", "14.0", "15.0"};
constexpr std::string_view PlainAddVersions[] = {"8.0", "8.0b"};
constexpr short NewDocumentType = 1;

constexpr int NotesWrapColumn = 90;
constexpr int DateLineBlanks = 90;

// A box's text as the letter types it. Typing leaves out the characters no document can hold: a text
// holding one is noted, named as `box` says (naming a box reads its screen), for the message after the letter
// is shown. Bytes that are no character at all are typed as the replacement character, not left out.
std::string NotedText(Letter& letter, const std::string& text, const std::function<std::string()>& box) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        // Line ends end the paragraph as they are typed; they are no characters left out.
        if (c != BrokenCharacter && c != '\r' && c != '\n' && !WordDocumentHolds(c)) {
            std::vector<std::string>& noted = letter.textsLeftOut;
            // A text the letter types twice (the contact's name) is named once.
            if (std::string named = BoxAndText(box(), text); std::ranges::find(noted, named) == noted.end())
                noted.push_back(std::move(named));
            break;
        }
    }
    return text;
}

// A text of a box of `f`, noted as NotedText notes it.
std::string BoxText(Letter& letter, const Form& f, const char* box) {
    return NotedText(letter, f.text(box), [&] { return BoxName(f, box); });
}

bool OneOf(std::string_view version, const auto& versions) {
    return std::find(std::begin(versions), std::end(versions), version) != std::end(versions);
}

// The characters of a text, each as its UTF-8 bytes: the notes wrap counts characters, not bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        NextCharacter(text, i);
        characters.push_back(text.substr(start, i - start));
    }
    return characters;
}

// The notes, a paragraph for each of their lines, a long line broken at a blank: at the 90th character of
// each line and every 90th after a break, the words finished so far end the line and the word in progress
// goes on to the next one.
void TypeWrappedNotes(WordSelection& s, std::string_view notes) {
    const std::vector<std::string_view> n = Characters(notes);
    std::string line, word;
    int count = 1;
    for (std::size_t j = 0; j < n.size();) {
        const std::string_view ch = n[j];
        if (ch == "\r") {
            s.TypeText(line + word);
            s.TypeParagraph();
            ++j; // the line feed after it
            count = 0;
            line.clear();
            word.clear();
        } else {
            word += ch;
        }
        if (count == NotesWrapColumn) {
            s.TypeText(line);
            s.TypeParagraph();
            line.clear();
            count = 0;
        }
        if (ch == " ") {
            line += word;
            word.clear();
        }
        ++j;
        ++count;
        if (j >= n.size() && !(line.empty() && word.empty())) {
            s.TypeText(line + word);
            s.TypeParagraph();
        }
    }
}

// The price summary of the letter's column: the net price of one unit with the gross commission, the quantity,
// freight, start-up and the total quotation. A column the factory must price shows "C/F" for its amounts.
void TypePriceSummary(Program& p, WordSelection& s, int slot) {
    const Form& main = p.form("frmMain");
    const UnitLine* line = p.line(p.UnitType);
    const bool shortForm = line && line->shortLetterPriceSummary;
    const double grossComm = PriceFieldAmount(main, "txtGrossComm");
    const std::optional<RepPrices> prices = ColumnRepPrices(p, main, slot);
    const struct {
        const char* label;
        int blanks, shortBlanks;
        std::string value;
    } rows[] = {
        {"Total Net Price FOB Factory", 5, 5, prices ? Format(grossComm + prices->repPrice, "$###,###,###") : "C/F"},
        {"Quantity of Units", 27, 16, main.textBox("txtQty").text()},
        {"Freight Allowance", 25, 16, Format(PriceFieldAmount(main, "txtFreight"), "$###,###")},
        {"Factory Authorized Start-up", 12, 6, Format(PriceFieldAmount(main, "txtStartup"), "$###,###")},
        {"Total Quotation", 26, 19, prices ? Format(prices->finalRepPrice, "$###,###,###") : "C/F"},
    };
    s.TypeParagraph();
    for (const auto& row : rows) {
        const bool first = &row == &rows[0], last = &row == &std::end(rows)[-1];
        // In the short form the net price follows its label's blanks directly; every other value stands
        // after a tab.
        const char* separator = shortForm && first ? "" : "\t";
        s.TypeText(row.label + std::string(shortForm ? row.shortBlanks : row.blanks, ' ') + separator + row.value);
        if (!last) s.TypeParagraph(); // the thanks end the last row
    }
}

} // namespace

void TypeQuoteLetterAddress(Letter& letter, int cityLineEnds) {
    const Form& shipping = letter.p.form("frmShipping");
    WordSelection& s = letter.selection;
    const auto text = [&](const char* box) { return BoxText(letter, shipping, box); };
    s.TypeText("To: ");
    TypeListLine(s, text("txtCustContact"));
    TypeListLine(s, text("cboCustName"));
    TypeListLine(s, text("txtCustAddress1"));
    if (!text("txtCustAddress2").empty()) TypeListLine(s, text("txtCustAddress2"));
    s.TypeText("\t" + CityLine(text("txtCustCity"), text("txtCustState"), text("txtCustZip")));
    TypeParagraphs(s, cityLineEnds);
    s.TypeText("Re:  Quotation for Project " + text("txtProject"));
    TypeParagraphs(s, 2);
    s.TypeText("Dear " + text("txtCustContact") + ",");
    TypeParagraphs(s, 2);
    s.TypeText("We are pleased to offer the following quotation on the project as requested:");
    TypeParagraphs(s, 2);
}

std::optional<Letter> StartQuoteLetter(Program& p, int slot) {
    p.WordApps.push_back(p.NewWordApplication());
    WordApplication& word = *p.WordApps.back();
    word.Options().setOvertype(false);
    word.setVisible(true);
    word.Activate();
    const std::string version = word.Version();
    WordDocument* document = nullptr;
    if (OneOf(version, TypedAddVersions)) {
        document = &word.Documents().Add(NewDocumentType, true);
    } else if (OneOf(version, PlainAddVersions)) {
        document = &word.Documents().Add();
    } else {
        p.MsgBox("Unsupported Version of Word. Version is: " + word.Version(), MsgIcon::Exclamation, MsgButtons::OK,
                 "Install New Version");
        return std::nullopt;
    }
    const Letter letter{p, slot, *document, word.Selection(), {}};
    letter.document.Activate();
    letter.selection.ParagraphFormat().setSpaceBefore(0);
    letter.selection.ParagraphFormat().setSpaceAfter(0);
    return letter;
}

void TypeQuoteLetterHead(const Letter& letter) {
    const Program& p = letter.p;
    WordSelection& s = letter.selection;
    TypeParagraphs(s, 2);
    // No size is set before the date: it has the document's own.
    s.TypeText(Today() + std::string(DateLineBlanks, ' '));
    s.Font().setSize(8);
    s.TypeText(p.VersionName);
    s.Font().setSize(10);
    TypeParagraphs(s, 2);
}

void WriteQuoteLetterClosing(Letter& letter) {
    Program& p = letter.p;
    WordSelection& s = letter.selection;
    // Only the descriptions: their prices are part of the unit's list price.
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (item.described())
            TypeListLine(s, NotedText(letter, item.description,
                                      [n] { return "the description of supplemental item " + std::to_string(n); }));
    }

    const Form& shipping = p.form("frmShipping");
    const std::string notes = BoxText(letter, shipping, "txtNotes");
    if (!notes.empty()) {
        s.TypeParagraph();
        s.TypeText("Notes:");
        s.TypeParagraph();
        TypeWrappedNotes(s, notes);
    }
    TypePriceSummary(p, s, letter.slot);

    TypeParagraphs(s, 2);
    s.TypeText("Thank you for this opportunity to be of service. If you have any questions please do not hesitate "
               "to contact me.");
    TypeParagraphs(s, 2);
    s.TypeText("Sincerely, ");
    TypeParagraphs(s, 4);
    s.TypeText(BoxText(letter, shipping, "txtRepContact"));
    s.TypeParagraph();
    s.TypeText(BoxText(letter, shipping, "txtRepName"));
    TypeParagraphs(s, 3);

    s.TypeText("Important Notes:");
    TypeParagraphs(s, 2);
    s.TypeText(CurrencySentence(p));
    TypeParagraphs(s, 2);
    const ImportantNotes important = ReadImportantNotes(p);
    if (!important.unread.empty()) {
        p.MsgBox(important.unread + " The letter was made without the important notes.");
        return;
    }
    // Lines run together in one paragraph; an empty line ends it and leaves an empty line after it.
    for (const std::string& line : important.lines) {
        if (line.empty())
            TypeParagraphs(s, 2);
        else
            s.TypeText(line);
    }
}

void TypeQuoteLetter(Letter& letter, const std::function<void(WordSelection&)>& body) {
    WordApplication& word = *letter.p.WordApps.back();
    try {
        TypeQuoteLetterHead(letter);
        body(letter.selection);
        WriteQuoteLetterClosing(letter);
    } catch (...) {
        try {
            word.ShowDocuments();
        } catch (const std::exception&) {
            // The failure that stopped the typing is the one the user is told of.
        }
        throw;
    }
    word.ShowDocuments();
    if (!letter.textsLeftOut.empty())
        letter.p.MsgBox("The letter was made without " + CharactersNotHeld(letter.textsLeftOut, "a letter") +
                        ".\r\n\r\nThey are left out of the letter.");
}

void WriteQuoteLetter(Program& p, int slot, const std::function<void(WordSelection&, const ModelSlot&)>& body,
                      const QuoteLetterStyle& style) {
    if (style.countsAsMade) p.QuoteLetterMade = true;
    std::optional<Letter> letter = StartQuoteLetter(p, slot);
    if (!letter) return;
    if (style.fontName) {
        letter->selection.ParagraphFormat().setAlignment(0);
        letter->selection.Font().setName(style.fontName);
        letter->selection.Font().setSize(style.fontSize);
    }
    TypeQuoteLetter(*letter, [&](WordSelection& s) {
        TypeQuoteLetterAddress(*letter, style.cityLineEnds);
        body(s, p.ModelData.at(slot));
    });
}

void TypeBurnerInputLine(Program& p, WordSelection& s, bool oil) {
    const std::string gph = oil ? Trim(SignedNumberText(p.heating().OilGPH)) + " GPH, " : std::string();
    s.TypeText("\t" + Format(p.heating().InputBTUH, "##,###,###") + " BTUH Input, " + gph + "and complete with:");
    TypeParagraphs(s, 2);
}

void TypeBurnerTypeLine(WordSelection& s, const Form& eng) {
    TypeListLine(s, "- " +
                        eng.firstSetText({{"optBurnOnOff", "On/Off"},
                                          {"optBurnHighLow", "High/Low/Off"},
                                          {"optBurnFullMod", "Full Modulating"},
                                          {"optBurnFull31", "Full Modulating 3:1 Turndown"},
                                          {"optBurnFull81", "Full Modulating 8:1 Turndown"},
                                          {"optBurnFull101", "Full Modulating 10:1 Turndown"}}) +
                        " Burner Type");
}

void TypeParagraphs(WordSelection& s, int count) {
    for (int i = 0; i < count; ++i)
        s.TypeParagraph();
}

void TypeListLine(WordSelection& s, std::string_view text) {
    s.TypeText("\t");
    s.TypeText(text);
    s.TypeParagraph();
}

} // namespace tolvern
