#include "documents/WorksheetNotes.h"

#include "documents/ImportantNotes.h"
#include "documents/PdfFrame.h"
#include "program/Program.h"

#include <string>

namespace tolvern {

namespace {

// Where a text that did not fit goes on: a page of its own below the band, as deep as the content area.
constexpr float FollowingTop = 70;
constexpr float PageBottom = PdfPage::ContentHeight;

} // namespace

void DrawNotesBox(Document& d, const std::string& more) {
    d.page->AddRectangle(0, 540, 504, 130, 1);
    std::string rest =
        DrawText(d, "Notes: " + d.p.form("frmShipping").textBox("txtNotes").text() + more, 15, 550, 484, 120);
    while (!rest.empty()) {
        NewDocumentPage(d);
        d.page->AddRectangle(0, FollowingTop, 504, PageBottom - FollowingTop, 1);
        rest = DrawText(d, rest, 15, FollowingTop + 10, 484, PageBottom - FollowingTop - 10);
    }
}

void PrintImportantNotesPage(Document& d) {
    const Program& p = d.p;
    const std::string start = "Important Notes:\r\n\r\n" + CurrencySentence(p) + "\r\n\r\n";
    const ImportantNotes notes = ReadImportantNotes(p);
    if (!notes.unread.empty()) NoteMissingPart(d, "the important notes", notes.unread);
    std::string text = AppendImportantNotesText(start, notes.lines);
    do {
        NewDocumentPage(d);
        text = DrawText(d, text, 0, 80, 475, PageBottom - 80);
    } while (!text.empty());
}

} // namespace tolvern
