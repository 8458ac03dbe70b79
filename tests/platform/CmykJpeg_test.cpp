#include "platform/CmykJpeg.h"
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

// A CMYK copy of an RGB JPEG file as an image editor writes it: with Adobe's marker and its inks inverted
// (in the simplest conversion: the black ink takes what the three colour inks share).
std::string InvertedCmykCopy(const fs::path& rgb, const Stored& stored = StoredInks[0]) {
    const std::string original = Bytes(rgb);
    jpeg_decompress_struct in{};
    jpeg_error_mgr inErrors{};
    in.err = jpeg_std_error(&inErrors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(original.data()), original.size());
    jpeg_read_header(&in, TRUE);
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
    jpeg_destroy_decompress(&in);
    std::string copy(reinterpret_cast<const char*>(encoded), size);
    std::free(encoded);
    return copy;
}

// The colour space a JPEG file says its picture is stored in.
J_COLOR_SPACE StoredSpace(const std::string& jpeg) {
    jpeg_decompress_struct in{};
    jpeg_error_mgr errors{};
    in.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&in);
    jpeg_mem_src(&in, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&in, TRUE);
    const J_COLOR_SPACE space = in.jpeg_color_space;
    jpeg_destroy_decompress(&in);
    return space;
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
TEST(CmykJpegTest, ACmykHeaderPrintsWithTheBrightnessOfTheRgbOne) {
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

// Only inverted CMYK pictures are encoded anew: any other goes into the document as it is.
TEST(CmykJpegTest, OtherPicturesAreLeftAsTheyAre) {
    EXPECT_FALSE(UninvertedCmykJpeg(Bytes(HeaderPicture())));
    EXPECT_FALSE(UninvertedCmykJpeg("GIF89a"));
    const std::string cmyk = InvertedCmykCopy(HeaderPicture());
    EXPECT_FALSE(UninvertedCmykJpeg(cmyk.substr(0, 40))) << "a cut file";
    const auto plain = UninvertedCmykJpeg(cmyk);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(UninvertedCmykJpeg(*plain)) << "once is enough";
}

} // namespace
} // namespace tolvern
