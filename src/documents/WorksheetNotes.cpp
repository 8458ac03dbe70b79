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
    // Laid out once, however many pages it takes: a pasted note may be a megabyte long.
    PdfTextFlow notes("Notes: " + d.p.form("frmShipping").textBox("txtNotes").text() + more, 484);
    d.page->AddTextFlow(notes, 15, 550, 120);
    while (!notes.Drawn()) {
        NewDocumentPage(d);
        d.page->AddRectangle(0, FollowingTop, 504, PageBottom - FollowingTop, 1);
        d.page->AddTextFlow(notes, 15, FollowingTop + 10, PageBottom - FollowingTop - 10);
    }
}

void PrintImportantNotesPage(Document& d) {
    const Program& p = d.p;
    const std::string start = "Important Notes:\r\n\r\n" + CurrencySentence(p) + "\r\n\r\n";
    const ImportantNotes notes = ReadImportantNotes(p);
    if (!notes.unread.empty()) NoteMissingPart(d, "the important notes", notes.unread);
    // Laid out once, as the notes box is: the notes file may hold a megabyte on its lines.
    PdfTextFlow text(AppendImportantNotesText(start, notes.lines), 475);
    do {
        NewDocumentPage(d);
        d.page->AddTextFlow(text, 0, 80, PageBottom - 80);
    } while (!text.Drawn());
}

} // namespace tolvern
