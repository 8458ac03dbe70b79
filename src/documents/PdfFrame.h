// The frame of every worksheet and submittal: a new document, the page band at the top of every page with
// its real page number, and the saving and opening of the finished file.
#pragma once

#include "documents/Document.h"
#include "platform/PdfDocument.h"
#include "platform/Variant.h"
#include "program/Program.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

inline constexpr const char* WorksheetPdf = "TolvernOutput.pdf";
inline constexpr const char* SubmittalPdf = "TolvernSubmittal.pdf";

// One text area on the current page, left-aligned in Helvetica at the default size unless told; gives back what did
// not fit (empty when all of it did).
std::string DrawText(Document& d, std::string_view text, float x, float y, float width, float height,
                     PdfFont font = PdfFont::Helvetica, float size = -1, PdfAlign align = PdfAlign::Left);

// One line of text in its area: a text wider than the area prints in a smaller size, so it stays whole; a line
// break it holds prints as a blank, so it never prints over the line below.
void DrawTextLine(Document& d, std::string_view text, float x, float y, float width, float height,
                  PdfFont font = PdfFont::Helvetica, float size = -1);

// Lines one under the other, spaced as one text area spaces them, each kept whole on its own line.
void DrawTextLines(Document& d, const std::vector<std::string>& lines, float x, float y, float width,
                   PdfFont font = PdfFont::Helvetica, float size = -1);

// The top of every page band: the header picture, fitted into its band, the rule under it and the version
// name. A picture that cannot be read is left out and noted for the message after saving.
void DrawBandTop(Document& d);

// The band at the top of the page: header picture, rule, version, the maker's line and, when given, the page
// title. A picture that cannot be read is left out and noted for the message after saving.
void DrawPageBand(Document& d, const std::string& pageTitle = "");

// Adds a page, makes it the current page and draws its band titled "Page " and its number in the document;
// the notes page number becomes the number of the page after it.
void NewDocumentPage(Document& d);

// Notes a part the document is made without; the message after saving names each part once.
void NoteMissingPart(Document& d, const std::string& part, const std::string& why);

// Writes the document as `fileName` into the program folder, or where that folder cannot take a file, into
// the user's documents folder under "Tolvern"; then says what the document was made without, if anything,
// and opens it. A failure to write is one message naming the path and the cause, and nothing is opened.
void SaveAndOpenPdf(Document& d, const std::string& fileName);

} // namespace tolvern
