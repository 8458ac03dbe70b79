#include "platform/JpegPicture.h"
#include "platform/PdfDocument.h"

#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using namespace test;

fs::path HeaderPicture() {
    return BuiltProgramFolder() / "data" / "Tolvern page header.jpg";
}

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

// A CMYK copy of an RGB JPEG file as an image editor writes it: with Adobe's marker and its inks inverted
// (in the simplest conversion: the black ink takes what the three colour inks share).
std::string InvertedCmykCopy(const fs::path& rgb, const Stored& stored = StoredInks[0]) {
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
    out.input_components = 4;
    out.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&out);
    jpeg_set_colorspace(&out, stored.space);
    jpeg_set_quality(&out, 90, TRUE);
    if (stored.progressive) jpeg_simple_progression(&out);
    // With the original's resolution, so that it takes the same room on the page.
    out.write_JFIF_header = TRUE;
    out.density_unit = in.density_unit;
    out.X_density = in.X_density;
    out.Y_density = in.Y_density;
    EXPECT_TRUE(out.write_Adobe_marker);
    jpeg_start_compress(&out, TRUE);
    std::vector<JSAMPLE> rgbRow(in.output_width * 3), cmykRow(in.output_width * 4);
    while (in.output_scanline < in.output_height) {
        JSAMPROW rgbRows[] = {rgbRow.data()};
        jpeg_read_scanlines(&in, rgbRows, 1);
        for (std::size_t x = 0; x < in.output_width; ++x) {
            const JSAMPLE* p = &rgbRow[3 * x];
            const int most = std::max({p[0], p[1], p[2]});
            const int k = 255 - most;
            for (int c = 0; c < 3; ++c) // ink c = (most - channel) / most, in 0..255; stored inverted
                cmykRow[4 * x + c] = static_cast<JSAMPLE>(255 - (most == 0 ? 0 : (most - p[c]) * 255 / most));
            cmykRow[4 * x + 3] = static_cast<JSAMPLE>(255 - k);
        }
        JSAMPROW cmykRows[] = {cmykRow.data()};
        jpeg_write_scanlines(&out, cmykRows, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&out);
    std::string copy(reinterpret_cast<const char*>(encoded), size);
    std::free(encoded);
    return copy;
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
    const JpegPicture header = DecodedJpeg(rgb);
    EXPECT_EQ(header.bytes, rgb);
    EXPECT_EQ(header.width, 1512);
    EXPECT_EQ(header.height, 168);
    EXPECT_EQ(header.dotsPerInchX, 216);
    EXPECT_EQ(header.dotsPerInchY, 216);
    const std::string cmyk = InvertedCmykCopy(HeaderPicture());
    const JpegPicture plain = DecodedJpeg(cmyk);
    EXPECT_NE(plain.bytes, cmyk);
    EXPECT_EQ(plain.width, 1512);
    EXPECT_EQ(DecodedJpeg(plain.bytes).bytes, plain.bytes) << "once is enough";
}

// A file that is no JPEG, or one whose picture does not decode whole, is refused with the reason: a reader
// would print a strip of it and warn of corrupt data.
TEST(JpegPictureTest, ADamagedOrForeignFileIsRefusedWithItsReason) {
    const std::string rgb = Bytes(HeaderPicture());
    const std::string cmyk = InvertedCmykCopy(HeaderPicture());
    ASSERT_GT(rgb.size(), 3000u);
    struct Case {
        const char* name;
        std::string bytes, fault;
    };
    const std::vector<Case> cases = {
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
            DecodedJpeg(c.bytes);
            ADD_FAILURE() << c.name << " was taken";
        } catch (const JpegFault& e) {
            EXPECT_EQ(std::string(e.what()), c.fault) << c.name;
        }
    }
}

} // namespace
} // namespace tolvern
