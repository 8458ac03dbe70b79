#include "platform/PdfText.h"

#include "platform/Windows1252.h"

#include <cairo-ft.h>
#include <hb-subset.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tolvern::pdftext {

namespace {

bool IsBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// The layouts were made on Helvetica, and Liberation Sans has its widths to a rounding, but for these few
// characters of Windows-1252 (per face: regular, bold, bold italic).
struct HelveticaWidth {
    char32_t c;
    std::array<float, 3> width;
};
constexpr std::array<HelveticaWidth, 6> WidthsUnlikeLiberation = {{{0xAD, {278, 278, 278}},
                                                                   {0xAF, {333, 333, 333}},
                                                                   {0xB1, {584, 584, 584}},
                                                                   {0xB5, {556, 611, 611}},
                                                                   {0xB7, {278, 278, 278}},
                                                                   {0xF7, {584, 584, 584}}}};

// Texts are shaped at 1000 units to the em, so Pango's widths are thousandths of the font size (in its
// 1/1024 steps).
constexpr int ShapingSize = 1000 * PANGO_SCALE;
constexpr float PerUnit = 1.0f / PANGO_SCALE;

struct Face {
    PangoFontDescription* description = nullptr;
    hb_face_t* source = nullptr;        // the font file's face, as Pango shapes with it
    cairo_font_face_t* cairo = nullptr; // the face drawn and embedded
    // By Windows-1252 byte: the glyph (0 for none), Helvetica's width of the character, and what a reader
    // goes on from the glyph by less than the face's own width: the file states widths in whole thousandths
    // of an em, cut down.
    std::array<hb_codepoint_t, 256> glyph{};
    std::array<float, 256> width{};
    std::array<float, 256> cutDown{};
};

// The fonts of this thread's documents, made on first use and kept for the run: Pango's font map and
// context are not shared between threads, and finding the faces is the slow part of a first document.
class Fonts {
public:
    static Fonts& Get() {
        thread_local Fonts fonts;
        if (!fonts.error.empty()) throw PdfError(fonts.error);
        return fonts;
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    PangoContext* context = nullptr;
    std::array<Face, 3> faces;

    // The face a run of shaped glyphs is drawn in, kept alive for the run of the program.
    cairo_font_face_t* Keep(PangoFont* font) {
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        if (!scaled) return nullptr;
        cairo_font_face_t* face = cairo_scaled_font_get_font_face(scaled);
        if (std::find(kept.begin(), kept.end(), face) == kept.end()) kept.push_back(cairo_font_face_reference(face));
        return face;
    }

private:
    Fonts();
    cairo_font_face_t* Unhinted(hb_face_t* source);
    std::string error;
    std::vector<cairo_font_face_t*> kept;
    FT_Library freetype = nullptr;
};

// Liberation Sans without its hinting programs, which a printed page never runs and which are half the bytes
// of its glyphs; the glyph numbers stay, so glyphs shaped in the font file draw from it. None when it cannot
// be made: the file's own face is drawn then.
cairo_font_face_t* Fonts::Unhinted(hb_face_t* source) {
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return nullptr;
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_RETAIN_GIDS |
                                         HB_SUBSET_FLAGS_NOTDEF_OUTLINE | HB_SUBSET_FLAGS_NAME_LEGACY);
    hb_set_add_range(hb_subset_input_glyph_set(input), 0, hb_face_get_glyph_count(source) - 1);
    hb_face_collect_unicodes(source, hb_subset_input_unicode_set(input));
    hb_face_t* subset = hb_subset_or_fail(source, input);
    hb_subset_input_destroy(input);
    if (!subset) return nullptr;
    hb_blob_t* blob = hb_face_reference_blob(subset); // kept, as the FreeType face reads it, for the run
    hb_face_destroy(subset);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    FT_Face face = nullptr;
    if ((!freetype && FT_Init_FreeType(&freetype) != 0) ||
        FT_New_Memory_Face(freetype, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length), 0, &face) !=
            0) {
        hb_blob_destroy(blob);
        return nullptr;
    }
    cairo_font_face_t* unhinted = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    kept.push_back(unhinted);
    return unhinted;
}

Fonts::Fonts() {
    PangoFontMap* map = pango_cairo_font_map_new();
    context = pango_font_map_create_context(map);
    g_object_unref(map);
    // Unhinted widths: a hinted width is rounded to whole pixels of the size shaped at.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);

    constexpr std::array<const char*, 3> names = {"Liberation Sans", "Liberation Sans Bold",
                                                  "Liberation Sans Bold Italic"};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        Face& face = faces[f];
        face.description = pango_font_description_from_string(names[f]);
        pango_font_description_set_absolute_size(face.description, ShapingSize);
        PangoFont* font = pango_font_map_load_font(pango_context_get_font_map(context), context, face.description);
        PangoFontDescription* found = font ? pango_font_describe(font) : nullptr;
        const bool liberation = found && std::strcmp(pango_font_description_get_family(found), "Liberation Sans") == 0;
        if (found) pango_font_description_free(found);
        if (!liberation) {
            if (font) g_object_unref(font);
            error = "The PDF writer could not load the font \"" + std::string(names[f]) +
                    "\": it is not installed (fonts-liberation2).";
            return;
        }
        hb_font_t* hb = pango_font_get_hb_font(font);
        face.source = hb_face_reference(hb_font_get_face(hb)); // compared with the faces Pango shapes in
        face.cairo = Unhinted(face.source);
        if (!face.cairo) face.cairo = Keep(font);
        for (int b = 0x20; b < 0x100; ++b) {
            const std::string text = FromWindows1252(std::string(1, static_cast<char>(b)));
            std::size_t i = 0;
            const char32_t c = NextCharacter(text, i);
            hb_codepoint_t glyph = 0;
            if ((c >= 0x7F && c < 0xA0) || !hb_font_get_nominal_glyph(hb, c, &glyph)) continue;
            face.glyph[b] = glyph;
            const float own = static_cast<float>(hb_font_get_glyph_h_advance(hb, glyph)) * PerUnit;
            face.width[b] = std::round(own);
            face.cutDown[b] = own - std::floor(own);
            for (const auto& unlike : WidthsUnlikeLiberation)
                if (unlike.c == c) face.width[b] = unlike.width[f];
        }
        g_object_unref(font);
    }
}

// The Windows-1252 byte of a character Liberation Sans draws at Helvetica's width; -1 for any other.
int TableByte(const Face& face, char32_t c) {
    const int b = Windows1252Byte(c);
    return b >= 0x20 && face.glyph[static_cast<std::size_t>(b)] != 0 ? b : -1;
}

bool Drawn(PangoGlyph g) {
    return g != PANGO_GLYPH_EMPTY && (g & PANGO_GLYPH_UNKNOWN_FLAG) == 0;
}

// Characters [begin, end) of a text shaped by Pango: its items in logical order, each with its glyphs in
// the order they stand.
class Shaped {
public:
    Shaped(const std::vector<Character>& chars, std::size_t begin, std::size_t end, const Face& face) {
        for (std::size_t k = begin; k < end; ++k) {
            starts.push_back(text.size());
            codes.push_back(chars[k].c);
            AppendUtf8(text, chars[k].c);
        }
        PangoContext* context = Fonts::Get().context;
        pango_context_set_font_description(context, face.description);
        PangoAttrList* attributes = pango_attr_list_new();
        // As Helvetica drew it: no kerning, no ligatures.
        pango_attr_list_insert(attributes, pango_attr_font_features_new("kern 0, liga 0"));
        GList* list = pango_itemize_with_base_dir(context, PANGO_DIRECTION_LTR, text.c_str(), 0,
                                                  static_cast<int>(text.size()), attributes, nullptr);
        pango_attr_list_unref(attributes);
        for (GList* l = list; l; l = l->next) {
            auto* item = static_cast<PangoItem*>(l->data);
            PangoGlyphString* glyphs = pango_glyph_string_new();
            pango_shape_with_flags(text.c_str() + item->offset, item->length, text.c_str(),
                                   static_cast<int>(text.size()), &item->analysis, glyphs, PANGO_SHAPE_NONE);
            PangoGlyphItem shapedItem{};
            shapedItem.item = item;
            shapedItem.glyphs = glyphs;
            items.push_back(shapedItem);
        }
        g_list_free(list);
    }
    ~Shaped() {
        for (auto& i : items) {
            pango_glyph_string_free(i.glyphs);
            pango_item_free(i.item);
        }
    }
    Shaped(const Shaped&) = delete;
    Shaped& operator=(const Shaped&) = delete;

    // The character (counted from `begin`) that starts at a byte of the text.
    std::size_t CharacterAt(int byte) const {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), static_cast<std::size_t>(byte)) -
                                        starts.begin() - 1);
    }

    std::string text;
    std::vector<std::size_t> starts; // the byte each character starts at
    std::vector<char32_t> codes;
    std::vector<PangoGlyphItem> items;
};

// Gives characters [begin, end) the widths of their shaped glyphs: a cluster's width stands on its first
// character, and a cluster of one character Helvetica has takes Helvetica's width.
void TakeShapedWidths(std::vector<Character>& chars, std::size_t begin, std::size_t end, const Face& face) {
    const Shaped shaped(chars, begin, end, face);
    const std::size_t n = end - begin;
    std::vector<float> width(n, 0);
    std::vector<bool> starts(n + 1, false);
    starts[n] = true;
    for (const PangoGlyphItem& shapedItem : shaped.items) {
        const PangoItem* item = shapedItem.item;
        const PangoGlyphString* glyphs = shapedItem.glyphs;
        for (int g = 0; g < glyphs->num_glyphs; ++g) {
            const std::size_t k = shaped.CharacterAt(item->offset + glyphs->log_clusters[g]);
            starts[k] = true;
            if (Drawn(glyphs->glyphs[g].glyph))
                width[k] += static_cast<float>(glyphs->glyphs[g].geometry.width) * PerUnit;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        const int b = TableByte(face, chars[begin + k].c);
        chars[begin + k].width =
            b >= 0 && starts[k] && starts[k + 1] ? face.width[static_cast<std::size_t>(b)] : width[k];
    }
}

// The order items of one line stand in from the left: runs of right-to-left levels reversed, highest first.
std::vector<std::size_t> VisualOrder(const std::vector<PangoGlyphItem>& items) {
    std::vector<std::size_t> order(items.size());
    int highest = 0, lowestOdd = 255;
    for (std::size_t i = 0; i < items.size(); ++i) {
        order[i] = i;
        const int level = items[i].item->analysis.level;
        highest = std::max(highest, level);
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    for (int level = highest; level >= lowestOdd; --level)
        for (std::size_t i = 0; i < order.size();) {
            if (items[order[i]].item->analysis.level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && items[order[j]].item->analysis.level >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    return order;
}

// A glyph of a shaped line as cairo writes it: the face's own width, and the part of the face's glyphs it is
// written among. cairo writes a face's Windows-1252 characters (`part` -1) apart from its other glyphs (-2),
// and a cluster it names by its text on its own (the cluster's first byte); a new string of glyphs begins
// wherever two glyphs written one after the other differ in face or part.
struct Written {
    double width;
    cairo_font_face_t* face;
    int part;
    bool operator==(const Written& w) const { return face == w.face && part == w.part; }
};

// Where cairo and a reader take the glyphs of a line to stand, in thousandths of the font size. cairo places
// a glyph by a move from where it takes the glyph before to end, by the face's own width, the move rounded to
// a whole thousandth and left out under three; it sets the place afresh instead for a glyph raised or lowered
// from the one before, or one that stands more than ten font sizes from where its string would go on. A
// reader goes on by the width the file states, the face's own cut down to a whole thousandth.
class Pen {
public:
    explicit Pen(const cairo_glyph_t& first) : cairo_(first.x), reader_(first.x), string_(first.x), y_(first.y) {}

    // Writes a glyph asked for at `x`, after `before` (none for the first); gives back where a reader finds it.
    double Write(double x, double y, const Written& glyph, const Written* before) {
        Begin(glyph, before);
        return Place(x, y, glyph);
    }
    // Writes a glyph a reader is to find at `at`; gives back where it is asked for: after a move, with what a
    // reader has lost.
    double Ask(double at, double y, const Written& glyph, const Written* before) {
        Begin(glyph, before);
        const double x = Afresh(at + cairo_ - reader_, y) ? at : at + cairo_ - reader_;
        Place(x, y, glyph);
        return x;
    }

private:
    void Begin(const Written& glyph, const Written* before) {
        if (!before || *before != glyph) string_ = cairo_;
    }
    bool Afresh(double x, double y) const { return std::abs(y - y_) > 1 || std::abs(x - string_) > 10000; }
    double Place(double x, double y, const Written& glyph) {
        if (Afresh(x, y)) {
            cairo_ = reader_ = string_ = x;
            y_ = y;
        } else {
            double move = std::round(cairo_ - x);
            if (std::abs(move) < 3) move = 0;
            cairo_ -= move;
            reader_ -= move;
        }
        const double at = reader_;
        cairo_ += glyph.width;
        reader_ += std::floor(glyph.width);
        string_ += glyph.width;
        return at;
    }

    double cairo_, reader_, string_, y_;
};

// A shaped item as cairo writes it: its glyphs in the order they are written, backward when it runs right to
// left.
struct ShapedRun {
    GlyphRun run;
    std::vector<Written> written;
    bool backward;
};

// Asks for the glyphs of a line whose right-to-left runs are written backward, from their right ends, where a
// reader finds them when every run is written from the left. So the page does not change with the order, and
// each two letters meet as they do from the left: a reader that sees a hair's gap between each two letters of
// a line takes every gap for a word break.
void PlaceInReadingOrder(std::vector<ShapedRun>& runs) {
    struct At {
        cairo_glyph_t* glyph;
        const Written* written;
        double reader = 0;
    };
    std::vector<At> read;
    std::vector<std::size_t> standing; // the glyphs read, in the order they stand
    for (ShapedRun& r : runs) {
        const std::size_t first = read.size();
        for (std::size_t k = 0; k < r.run.glyphs.size(); ++k) {
            read.push_back({&r.run.glyphs[k], &r.written[k]});
            standing.push_back(r.backward ? first + r.run.glyphs.size() - 1 - k : first + k);
        }
    }
    Pen fromTheLeft(*read[standing.front()].glyph);
    for (std::size_t k = 0; k < standing.size(); ++k) {
        At& at = read[standing[k]];
        at.reader =
            fromTheLeft.Write(at.glyph->x, at.glyph->y, *at.written, k > 0 ? read[standing[k - 1]].written : nullptr);
    }
    Pen inReadingOrder(*read[standing.front()].glyph);
    for (std::size_t k = 0; k < read.size(); ++k)
        read[k].glyph->x = inReadingOrder.Ask(read[k].reader, read[k].glyph->y, *read[k].written,
                                              k > 0 ? read[k - 1].written : nullptr);
}

// A shaped run as runs of one face each, split where a cluster is written in another face than the one before.
void AddWritten(const ShapedRun& r, std::vector<GlyphRun>& runs) {
    std::size_t glyph = 0, byte = 0;
    cairo_font_face_t* face = nullptr;
    for (const cairo_text_cluster_t& c : r.run.clusters) {
        if (glyph == 0 || r.written[glyph].face != face) {
            face = r.written[glyph].face;
            runs.push_back({face, {}, {}, {}});
        }
        GlyphRun& out = runs.back();
        const auto from = r.run.glyphs.begin() + static_cast<std::ptrdiff_t>(glyph);
        out.glyphs.insert(out.glyphs.end(), from, from + c.num_glyphs);
        out.text.append(r.run.text, byte, static_cast<std::size_t>(c.num_bytes));
        out.clusters.push_back(c);
        glyph += static_cast<std::size_t>(c.num_glyphs);
        byte += static_cast<std::size_t>(c.num_bytes);
    }
}

// One shaped item as a run of the glyphs that draw something, from `x` on; moves `x` past it.
void AddRun(const Shaped& shaped, PangoGlyphItem glyphItem, const Face& face, float& x, bool& leftOut,
            std::vector<ShapedRun>& runs) {
    PangoGlyphString* glyphs = glyphItem.glyphs;
    const auto count = static_cast<std::size_t>(glyphs->num_glyphs);
    std::vector<float> advance(count);
    for (std::size_t g = 0; g < count; ++g)
        advance[g] =
            Drawn(glyphs->glyphs[g].glyph) ? static_cast<float>(glyphs->glyphs[g].geometry.width) * PerUnit : 0;
    const bool backward = glyphItem.item->analysis.level % 2 == 1;
    struct Cluster {
        int startIndex, endIndex;
        std::size_t firstGlyph, endGlyph;
    };
    std::vector<Cluster> clusters;
    PangoGlyphItemIter it;
    for (bool more = pango_glyph_item_iter_init_start(&it, &glyphItem, shaped.text.c_str()); more;
         more = pango_glyph_item_iter_next_cluster(&it)) {
        const auto first = static_cast<std::size_t>(backward ? it.end_glyph + 1 : it.start_glyph);
        const auto last = static_cast<std::size_t>(backward ? it.start_glyph + 1 : it.end_glyph);
        clusters.push_back({it.start_index, it.end_index, first, last});
        if (it.end_char - it.start_char == 1 && last - first == 1 && Drawn(glyphs->glyphs[first].glyph)) {
            const int b = TableByte(face, shaped.codes[shaped.CharacterAt(it.start_index)]);
            if (b >= 0) advance[first] = face.width[static_cast<std::size_t>(b)];
        }
    }
    GlyphRun run;
    PangoFont* font = glyphItem.item->analysis.font;
    if (font && hb_font_get_face(pango_font_get_hb_font(font)) == face.source)
        run.face = face.cairo;
    else
        run.face = font ? Fonts::Get().Keep(font) : nullptr;
    std::vector<int> kept(count, -1);
    for (std::size_t g = 0; g < count; ++g) {
        const PangoGlyphInfo& info = glyphs->glyphs[g];
        if (run.face && Drawn(info.glyph)) {
            kept[g] = static_cast<int>(run.glyphs.size());
            run.glyphs.push_back({info.glyph, x + static_cast<float>(info.geometry.x_offset) * PerUnit,
                                  static_cast<float>(info.geometry.y_offset) * PerUnit});
        } else if (info.glyph != PANGO_GLYPH_EMPTY) {
            leftOut = true;
        }
        x += advance[g];
    }
    if (run.glyphs.empty()) return;
    std::vector<Written> written(run.glyphs.size());
    hb_font_t* shapedIn = pango_font_get_hb_font(font);
    // A bracket in right-to-left text draws as its mirror image, the other bracket's glyph. A reader takes a
    // glyph of a face for one character, the first it was written for, so the mirrored glyphs go in a face of
    // their own, the font file's face with the same glyphs: so a Latin bracket on the page does not turn
    // them into the other bracket.
    cairo_font_face_t* mirrors = run.face;
    if (cairo_font_face_t* fileFace = run.face == face.cairo ? Fonts::Get().Keep(font) : nullptr) mirrors = fileFace;
    for (const Cluster& c : clusters) {
        int n = 0;
        for (std::size_t g = c.firstGlyph; g < c.endGlyph; ++g)
            n += kept[g] >= 0 ? 1 : 0;
        if (n == 0) continue; // draws nothing: neither is its text in the document
        run.text.append(shaped.text, static_cast<std::size_t>(c.startIndex),
                        static_cast<std::size_t>(c.endIndex - c.startIndex));
        run.clusters.push_back({c.endIndex - c.startIndex, n});
        // One glyph for one character is written among its face's glyphs; cairo names any other cluster by its text.
        const std::size_t k = shaped.CharacterAt(c.startIndex);
        const bool single = n == 1 && shaped.CharacterAt(c.endIndex - 1) == k;
        const int part = !single ? c.startIndex : Windows1252Byte(shaped.codes[k]) >= 0x20 ? -1 : -2;
        hb_codepoint_t own = 0;
        const bool mirrored = backward && single && hb_font_get_nominal_glyph(shapedIn, shaped.codes[k], &own) &&
                              own != glyphs->glyphs[c.firstGlyph].glyph;
        for (std::size_t g = c.firstGlyph; g < c.endGlyph; ++g)
            if (kept[g] >= 0)
                written[static_cast<std::size_t>(kept[g])] = {
                    static_cast<double>(hb_font_get_glyph_h_advance(shapedIn, glyphs->glyphs[g].glyph)) * PerUnit,
                    mirrored ? mirrors : run.face, part};
    }
    if (backward) {
        std::reverse(run.glyphs.begin(), run.glyphs.end());
        std::reverse(written.begin(), written.end());
    }
    runs.push_back({std::move(run), std::move(written), backward});
}

} // namespace

std::vector<Character> Characters(std::string_view text, PdfFont font) {
    const Face& face = Fonts::Get().faces[static_cast<std::size_t>(font)];
    std::vector<Character> chars;
    chars.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t offset = i;
        char32_t c = NextCharacter(text, i);
        bool drawn = true;
        if (c == BrokenCharacter) {
            c = 0xFFFD;
        } else if (IsControlCharacter(c) && !IsBreak(c)) {
            drawn = c == U'\t';
            c = U' ';
        }
        const int b = TableByte(face, c);
        chars.push_back({c, offset, b >= 0 ? face.width[static_cast<std::size_t>(b)] : 0, drawn});
    }
    // A line with a character Helvetica lacks is shaped whole: its neighbours decide how it joins.
    for (std::size_t i = 0; i < chars.size();) {
        std::size_t e = i;
        bool plain = true;
        for (; e < chars.size() && !IsBreak(chars[e].c); ++e)
            plain = plain && TableByte(face, chars[e].c) >= 0;
        if (!plain) TakeShapedWidths(chars, i, e, face);
        i = e + 1;
    }
    return chars;
}

float Width(const std::vector<Character>& chars, Line line, float size) {
    float sum = 0;
    for (std::size_t i = line.begin; i < line.end; ++i)
        sum += chars[i].width;
    return sum * size / 1000;
}

std::vector<Line> Lines(const std::vector<Character>& g, float size, float maxWidth) {
    std::vector<Line> lines;
    const std::size_t n = g.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t e = i;
        while (e < n && !IsBreak(g[e].c))
            ++e;
        if (i == e) lines.push_back({i, i});
        for (std::size_t start = i; start < e;) {
            std::size_t firstInk = start;
            while (firstInk < e && g[firstInk].c == U' ')
                ++firstInk;
            std::size_t k = start, lastBlank = 0;
            float w = 0;
            for (; k < e; ++k) {
                const float cw = g[k].width * size / 1000;
                if (k > start && w + cw > maxWidth + Tolerance) break;
                if (g[k].c == U' ' && k > firstInk) lastBlank = k;
                w += cw;
            }
            if (k == e) {
                lines.push_back({start, e});
                break;
            }
            std::size_t end = k;
            if (!(g[k].c == U' ' && k > firstInk) && lastBlank > 0) end = lastBlank;
            std::size_t next = end;
            while (end > firstInk && g[end - 1].c == U' ')
                --end;
            while (next < e && g[next].c == U' ')
                ++next;
            lines.push_back({start, end});
            start = next;
        }
        i = e;
        if (i < n) i += g[i].c == U'\r' && i + 1 < n && g[i + 1].c == U'\n' ? 2 : 1;
    }
    return lines;
}

std::vector<GlyphRun> Glyphs(const std::vector<Character>& chars, Line line, PdfFont font, bool& leftOut) {
    const Face& face = Fonts::Get().faces[static_cast<std::size_t>(font)];
    const bool plain = std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                   chars.begin() + static_cast<std::ptrdiff_t>(line.end),
                                   [&](const Character& ch) { return TableByte(face, ch.c) >= 0; });
    std::vector<GlyphRun> runs;
    if (line.begin == line.end) return runs;
    float x = 0;
    if (plain) {
        // cairo places each glyph from the one before by the face's own width and moves it only by three
        // thousandths or more, while a reader goes on by the width the file states: each glyph is asked for
        // where it stands plus what a reader has lost before it, so that the reader finds it in its place.
        float lost = 0;
        GlyphRun run{face.cairo, {}, {}, {}};
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const auto b = static_cast<std::size_t>(TableByte(face, chars[k].c));
            run.glyphs.push_back({face.glyph[b], x + lost, 0});
            const std::size_t before = run.text.size();
            AppendUtf8(run.text, chars[k].c);
            run.clusters.push_back({static_cast<int>(run.text.size() - before), 1});
            x += chars[k].width;
            lost += face.cutDown[b];
        }
        runs.push_back(std::move(run));
        return runs;
    }
    const Shaped shaped(chars, line.begin, line.end, face);
    std::vector<ShapedRun> shapedRuns;
    for (std::size_t i : VisualOrder(shaped.items))
        AddRun(shaped, shaped.items[i], face, x, leftOut, shapedRuns);
    if (std::any_of(shapedRuns.begin(), shapedRuns.end(), [](const ShapedRun& r) { return r.backward; }))
        PlaceInReadingOrder(shapedRuns);
    for (const ShapedRun& r : shapedRuns)
        AddWritten(r, runs);
    return runs;
}

} // namespace tolvern::pdftext
