// How the PDF writer turns a text into lines and glyphs: Liberation Sans with Helvetica's widths, faces
// fontconfig finds for the characters it lacks, shaping and right-to-left order by Pango.
#pragma once

#include "platform/PdfDocument.h"

#include <cairo.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern::pdftext {

// One character of a text as it is laid out, where it starts in the UTF-8 text, and the width it takes in
// thousandths of the font size. Line breaks stay CR and LF; other control characters are blanks, and but for a
// tab, which a blank stands for, no face draws them; a broken UTF-8 sequence is the replacement character.
struct Character {
    char32_t c;
    std::size_t offset;
    float width = 0;
    bool drawn = true; // false: a control character laid out as a blank, which the text is printed without
};

// One line of a laid-out text: characters [begin, end).
struct Line {
    std::size_t begin, end;
};

// Glyphs of one face in the order they are written, which is the order a reader copies them in: from the
// left, and a right-to-left run from its right end. Each is asked for where cairo is to write it for a reader
// to find it in its place, from the line's left end on its baseline, in thousandths of the font size; with
// the text they show (clusters as cairo takes them).
struct GlyphRun {
    cairo_font_face_t* face; // lives as long as the program
    std::vector<cairo_glyph_t> glyphs;
    std::string text;
    std::vector<cairo_text_cluster_t> clusters;
};

// The characters of a text with their widths. Throws PdfError when Liberation Sans is not installed.
std::vector<Character> Characters(std::string_view text, PdfFont font);
// The width of characters [line.begin, line.end) at a font size, in points.
float Width(const std::vector<Character>& chars, Line line, float size);
// The text's lines at a font size: broken at every CR LF, LF or CR (a break at the very end opens no line),
// then wrapped to `maxWidth` points at the last blank that fits; a word wider than the area is broken where
// it reaches the edge. Leading blanks stay; the blanks where a line wraps are dropped.
std::vector<Line> Lines(const std::vector<Character>& chars, float size, float maxWidth);
// The glyphs of one line. `leftOut` is set when a character of it has no glyph in any installed face.
std::vector<GlyphRun> Glyphs(const std::vector<Character>& chars, Line line, PdfFont font, bool& leftOut);
// Rounding of the sums of glyph widths must not push a line that fits out of its area (points).
inline constexpr float Tolerance = 0.01f;
// Helvetica's height above and below the baseline, in thousandths of the font size (the descent negative).
inline constexpr float Ascent = 718, Descent = -207;

} // namespace tolvern::pdftext
