#include "platform/JpegPicture.h"
#include "platform/PdfDocument.h"

#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using namespace test;

fs::path HeaderPicture() {
    return BuiltProgramFolder() / "data" / "Tolvern page header.jpg";
}
// The header picture's 1512 x 168 pixels: a decoding limited to them takes it.
constexpr std::int64_t HeaderPixels = 1512 * 168;

// How a copy stores its inks: as CMYK or as YCCK (the colour inks turned into luminance and chroma, black
// as it stands), baseline or progressive.
struct Stored {
    const char* name;
    J_COLOR_SPACE space;
    bool progressive;
};
constexpr Stored StoredInks[] = {{"cmyk", JCS_CMYK, false}, {"progressive", JCS_CMYK, true}, {"ycck", JCS_YCCK, false}};

// A decoder that has read the header of the JPEG file `bytes`.
struct HeaderRead {
    jpeg_decompress_struct in{};
    jpeg_error_mgr errors{};
    explicit HeaderRead(const std::string& bytes) {
        in.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&in);
        jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&in, TRUE);
    }
    HeaderRead(const HeaderRead&) = delete;
    HeaderRead& operator=(const HeaderRead&) = delete;
    ~HeaderRead() { jpeg_destroy_decompress(&in); }
};

// A copy of an RGB JPEG file encoded anew with libjpeg, as `inks` samples a pixel in `space`: `setUp` makes
// the encoder's choices after its defaults, `convert` turns each RGB row of `width` pixels into a row of the copy.
std::string EncodedCopy(const fs::path& rgb, int inks, J_COLOR_SPACE space,
                        const std::function<void(jpeg_compress_struct&, const jpeg_decompress_struct&)>& setUp,
                        const std::function<void(const JSAMPLE*, JSAMPLE*, std::size_t width)>& convert) {
    const std::string original = Bytes(rgb);
    HeaderRead header(original);
    jpeg_decompress_struct& in = header.in;
    in.out_color_space = JCS_RGB;
    jpeg_start_decompress(&in);

    jpeg_compress_struct out{};
    jpeg_error_mgr outErrors{};
    out.err = jpeg_std_error(&outErrors);
    jpeg_create_compress(&out);
    unsigned char* encoded = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &encoded, &size);
    out.image_width = in.output_width;
    out.image_height = in.output_height;
    out.input_components = inks;
    out.in_color_space = space;
    jpeg_set_defaults(&out);
    setUp(out, in);
    jpeg_start_compress(&out, TRUE);
    const std::size_t width = in.output_width;
    std::vector<JSAMPLE> rgbRow(width * 3), row(width * static_cast<std::size_t>(inks));
    while (in.output_scanline < in.output_height) {
        JSAMPROW rgbRows[] = {rgbRow.data()};
        jpeg_read_scanlines(&in, rgbRows, 1);
        convert(rgbRow.data(), row.data(), width);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&out, rows, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&out);
    std::string copy(reinterpret_cast<const char*>(encoded), size);
    std::free(encoded);
    return copy;
}

// A CMYK copy of an RGB JPEG file as an image editor writes it: with Adobe's marker and its inks inverted
// (in the simplest conversion: the black ink takes what the three colour inks share).
std::string InvertedCmykCopy(const fs::path& rgb, const Stored& stored = StoredInks[0]) {
    const auto setUp = [&](jpeg_compress_struct& out, const jpeg_decompress_struct& in) {
        jpeg_set_colorspace(&out, stored.space);
        jpeg_set_quality(&out, 90, TRUE);
        if (stored.progressive) jpeg_simple_progression(&out);
        // With the original's resolution, so that it takes the same room on the page.
        out.write_JFIF_header = TRUE;
        out.density_unit = in.density_unit;
        out.X_density = in.X_density;
        out.Y_density = in.Y_density;
        EXPECT_TRUE(out.write_Adobe_marker);
    };
    const auto inverted = [](const JSAMPLE* rgbRow, JSAMPLE* cmykRow, std::size_t width) {
        for (std::size_t x = 0; x < width; ++x) {
            const JSAMPLE* p = &rgbRow[3 * x];
            const int most = std::max({p[0], p[1], p[2]});
            const int k = 255 - most;
            for (int c = 0; c < 3; ++c) // ink c = (most - channel) / most, in 0..255; stored inverted
                cmykRow[4 * x + c] = static_cast<JSAMPLE>(255 - (most == 0 ? 0 : (most - p[c]) * 255 / most));
            cmykRow[4 * x + 3] = static_cast<JSAMPLE>(255 - k);
        }
    };
    return EncodedCopy(rgb, 4, JCS_CMYK, setUp, inverted);
}

// An RGB copy of a JPEG file that states its resolution in `unit` (0 none, only the ratio of its axes; 1 dots
// per inch; 2 dots per centimetre) as `density` across and `densityDown` down (by default the same).
std::string CopyWithDensity(const fs::path& rgb, UINT8 unit, UINT16 density, UINT16 densityDown = 0) {
    const auto setUp = [&](jpeg_compress_struct& out, const jpeg_decompress_struct&) {
        out.density_unit = unit;
        out.X_density = density;
        out.Y_density = densityDown > 0 ? densityDown : density;
    };
    const auto same = [](const JSAMPLE* in, JSAMPLE* out, std::size_t width) { std::copy(in, in + 3 * width, out); };
    return EncodedCopy(rgb, 3, JCS_RGB, setUp, same);
}

// The colour space a JPEG file says its picture is stored in.
J_COLOR_SPACE StoredSpace(const std::string& jpeg) {
    return HeaderRead(jpeg).in.jpeg_color_space;
}

// The mean grey level of the page band's picture, rendered at a pixel a point.
double BandBrightness(const Rendered& r) {
    double sum = 0;
    int n = 0;
    for (int y = 34; y < 88; ++y)
        for (int x = 54; x < 558; ++x, ++n)
            sum += static_cast<unsigned char>(r.pixels[static_cast<std::size_t>(y * r.width + x)]);
    return sum / n;
}

// A CMYK header as image editors write it, its inks stored as CMYK or as YCCK, prints in its colours, not
// as a negative, as the RGB one does.
TEST(JpegPictureTest, ACmykHeaderPrintsWithTheBrightnessOfTheRgbOne) {
    TempFolder folder;
    const auto band = [&](const fs::path& picture, const std::string& stem) {
        PdfDocument doc;
        doc.AddPage().AddImage(picture, 0, -20);
        const fs::path pdf = folder.path() / (stem + ".pdf");
        doc.DrawToFile(pdf);
        return Render(pdf, folder.path() / stem);
    };
    const Rendered rgb = band(HeaderPicture(), "rgb");
    const double rgbBrightness = BandBrightness(rgb);
    ASSERT_GT(rgbBrightness, 200) << "a light band with dark lettering";
    for (const Stored& stored : StoredInks) {
        const fs::path cmyk = folder.path() / (std::string(stored.name) + ".jpg");
        const std::string copy = InvertedCmykCopy(HeaderPicture(), stored);
        ASSERT_EQ(StoredSpace(copy), stored.space) << stored.name;
        WriteBytes(cmyk, copy);
        const Rendered printed = band(cmyk, stored.name);
        EXPECT_NEAR(BandBrightness(printed), rgbBrightness, 8) << stored.name;
        // The logo's dark square and the white beside the lettering, where the RGB band has them.
        for (const auto& [x, y] : {std::pair{70, 60}, std::pair{530, 40}})
            EXPECT_EQ(printed.dark(x, y), rgb.dark(x, y)) << stored.name << " at " << x << ", " << y;
        // It stays a CMYK picture for the printer.
        const std::string list =
            Output("pdfimages -list " + Quoted(folder.path() / (std::string(stored.name) + ".pdf")));
        EXPECT_NE(list.find(" cmyk "), std::string::npos) << list;
    }
}

// Only inverted CMYK pictures are encoded anew: any other goes into the document as it is, with the size
// and resolution its file states.
TEST(JpegPictureTest, OtherPicturesAreLeftAsTheyAre) {
    const std::string rgb = Bytes(HeaderPicture());
    const JpegPicture header = DecodedJpeg(rgb, HeaderPixels);
    EXPECT_EQ(header.bytes, rgb);
    EXPECT_EQ(header.width, 1512);
    EXPECT_EQ(header.height, 168);
    EXPECT_EQ(header.dotsPerInchX, 216);
    EXPECT_EQ(header.dotsPerInchY, 216);
    const std::string cmyk = InvertedCmykCopy(HeaderPicture());
    const JpegPicture plain = DecodedJpeg(cmyk, HeaderPixels);
    EXPECT_NE(plain.bytes, cmyk);
    EXPECT_EQ(plain.width, 1512);
    EXPECT_EQ(DecodedJpeg(plain.bytes, HeaderPixels).bytes, plain.bytes) << "once is enough";
}

// A picture takes its own size on the page at the resolution its file states, in dots per inch or per
// centimetre, across and down, up to ten times finer one way than the other; one that states only the ratio
// of its axes takes a point a pixel, and so does one whose densities lie so far apart (more than ten times)
// that no picture's pixels are of that shape.
TEST(JpegPictureTest, APicturePrintsAtTheSizeItsResolutionGives) {
    TempFolder folder;
    struct Case {
        const char* name;
        UINT8 unit;
        UINT16 density, densityDown;
        double pointsWide, pointsHigh; // the header picture's 1512 x 168 pixels
    };
    const double perCentimetre = 72 / 85.0 / 2.54;
    for (const Case& c :
         {Case{"per inch", 1, 216, 216, 504, 56},
          Case{"per centimetre", 2, 85, 85, 1512 * perCentimetre, 168 * perCentimetre},
          Case{"a ratio", 0, 1, 1, 1512, 168}, Case{"finer across", 1, 432, 216, 252, 56},
          Case{"ten times finer down", 1, 72, 720, 1512, 16.8}, Case{"65535 across, 1 down", 1, 65535, 1, 1512, 168},
          Case{"1 across, 65535 down", 1, 1, 65535, 1512, 168}, Case{"eleven times finer down", 1, 72, 792, 1512, 168},
          Case{"ten times finer across", 1, 720, 72, 151.2, 168},
          Case{"eleven times finer across", 1, 792, 72, 1512, 168}}) {
        const fs::path picture = folder.path() / "picture.jpg", pdf = folder.path() / "picture.pdf";
        WriteBytes(picture, CopyWithDensity(HeaderPicture(), c.unit, c.density, c.densityDown));
        PdfDocument doc;
        doc.AddPage().AddImage(picture, 0, 0);
        doc.DrawToFile(pdf);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        std::istringstream list(Output("pdfimages -list " + Quoted(pdf)));
        std::string line;
        for (int heading = 0; heading < 3; ++heading)
            std::getline(list, line);
        std::istringstream fields(line);
        const std::vector<std::string> row{std::istream_iterator<std::string>(fields),
                                           std::istream_iterator<std::string>()};
        ASSERT_GE(row.size(), 14u) << c.name;
        EXPECT_EQ(row[3], "1512") << c.name;
        EXPECT_NEAR(1512 * 72 / std::stod(row[12]), c.pointsWide, 1) << c.name;
        EXPECT_NEAR(168 * 72 / std::stod(row[13]), c.pointsHigh, 0.5) << c.name;
    }
}

// A picture file replaced under the same name is judged anew by the next document: a damaged one put where a
// sound one stood is named, and the sound one put back prints again.
TEST(JpegPictureTest, APictureReplacedUnderItsNameIsJudgedAnew) {
    TempFolder folder;
    const fs::path picture = folder.path() / "header.jpg";
    const std::string sound = Bytes(HeaderPicture());
    const auto placed = [&] {
        PdfDocument doc;
        try {
            doc.AddPage().AddImage(picture, 0, 0);
            return std::string("placed");
        } catch (const PdfError& e) {
            return std::string(e.what());
        }
    };
    const std::string damaged =
        "The picture \"" + picture.string() + "\" could not be read: it is damaged (Premature end of JPEG file).";
    for (const auto& [bytes, verdict] : {std::pair{sound, std::string("placed")},
                                         {sound.substr(0, 3000), damaged},
                                         {sound.substr(0, 3000), damaged},
                                         {sound, std::string("placed")}}) {
        WriteBytes(picture, bytes);
        EXPECT_EQ(placed(), verdict) << bytes.size() << " bytes";
    }
}

// A file that is no JPEG, or one whose picture does not decode whole, is refused with the reason: a reader
// would print a strip of it and warn of corrupt data. A picture of more pixels than the decoding takes is
// refused with its size before its data is read, damaged or not.
TEST(JpegPictureTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
    const std::string rgb = Bytes(HeaderPicture());
    const std::string cmyk = InvertedCmykCopy(HeaderPicture());
    ASSERT_GT(rgb.size(), 3000u);
    struct Case {
        const char* name;
        std::string bytes, fault;
        std::int64_t mostPixels = HeaderPixels;
    };
    // The frame header stating another size: its pixels counted in 32 bits would run over (65,500 on both
    // sides is the most the decoder takes; 65,535, the most the header holds, it refuses itself).
    const auto stating = [&rgb](const char* size) {
        std::string copy = rgb;
        const std::size_t frame = copy.find("\xFF\xC0");
        if (frame == std::string::npos) throw std::runtime_error("no frame header");
        return copy.replace(frame + 5, 4, size, 4);
    };
    const std::vector<Case> cases = {
        {"a pixel too many", rgb, "it has 1512 x 168 pixels", HeaderPixels - 1},
        {"65,500 x 65,500", stating("\xFF\xDC\xFF\xDC"), "it has 65500 x 65500 pixels", 8'400'000},
        {"65,535 x 65,535", stating("\xFF\xFF\xFF\xFF"),
         "it is damaged (Maximum supported image dimension is 65500 pixels)", 8'400'000},
        {"too many and cut short", rgb.substr(0, 3000), "it has 1512 x 168 pixels", HeaderPixels - 1},
        {"a GIF picture", "GIF89a", "it is not a JPEG picture"},
        {"an empty file", "", "it is not a JPEG picture"},
        {"cut short", rgb.substr(0, 3000), "it is damaged (Premature end of JPEG file)"},
        {"cut in its header", rgb.substr(0, 40), "it is damaged (Premature end of JPEG file)"},
        {"cut and closed", rgb.substr(0, 3000) + "\xFF\xD9",
         "it is damaged (Corrupt JPEG data: premature end of data segment)"},
        {"CMYK cut short", cmyk.substr(0, 3000), "it is damaged (Premature end of JPEG file)"},
    };
    for (const Case& c : cases) {
        try {
            DecodedJpeg(c.bytes, c.mostPixels);
            ADD_FAILURE() << c.name << " was taken";
        } catch (const JpegFault& e) {
            EXPECT_EQ(std::string(e.what()), c.fault) << c.name;
        }
    }
}

} // namespace
} // namespace tolvern
