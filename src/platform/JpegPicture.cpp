#include "platform/JpegPicture.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

namespace {

constexpr int Quality = 95;
constexpr int Inks = 4;
// The most one axis's stated density may exceed the other's: ten times, far beyond the pixels of any
// scanner, camera or screen.
constexpr int MostAspect = 10;

// One decoding, and for inverted inks one encoding: libjpeg reports a fault by a jump back to where the work
// started, so what the work holds is freed here, whichever way it ends.
struct Work {
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    char fault[JMSG_LENGTH_MAX] = {};
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    bool reading = false, writing = false;
    unsigned char* encoded = nullptr;
    unsigned long encodedSize = 0;
    std::vector<JSAMPLE> row;
    JpegPicture picture;

    Work() = default;
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
    ~Work() {
        if (reading) jpeg_destroy_decompress(&in);
        if (writing) jpeg_destroy_compress(&out);
        std::free(encoded);
    }
};

[[noreturn]] void Fail(j_common_ptr info) {
    auto* w = static_cast<Work*>(info->client_data);
    info->err->format_message(info, w->fault);
    std::longjmp(w->failed, 1);
}

// A warning (level -1) says the data is damaged; the higher levels only trace the decoding.
void Warned(j_common_ptr info, int level) {
    if (level < 0) Fail(info);
}

// The inverted inks decoded and encoded anew as they stand.
void Uninvert(Work* w) {
    w->in.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&w->in);

    w->out.client_data = w;
    jpeg_create_compress(&w->out);
    w->writing = true;
    jpeg_mem_dest(&w->out, &w->encoded, &w->encodedSize);
    w->out.image_width = w->in.output_width;
    w->out.image_height = w->in.output_height;
    w->out.input_components = Inks;
    w->out.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&w->out);
    jpeg_set_colorspace(&w->out, JCS_CMYK);
    w->out.write_Adobe_marker = FALSE; // a marker would tell a reader of the picture alone to invert it again
    jpeg_set_quality(&w->out, Quality, TRUE);
    jpeg_start_compress(&w->out, TRUE);

    w->row.resize(static_cast<std::size_t>(w->in.output_width) * Inks);
    while (w->in.output_scanline < w->in.output_height) {
        JSAMPROW rows[] = {w->row.data()};
        jpeg_read_scanlines(&w->in, rows, 1);
        for (JSAMPLE& ink : w->row)
            ink = static_cast<JSAMPLE>(MAXJSAMPLE - ink);
        jpeg_write_scanlines(&w->out, rows, 1);
    }
    jpeg_finish_compress(&w->out);
    jpeg_finish_decompress(&w->in);
    w->picture.bytes.assign(reinterpret_cast<const char*>(w->encoded), w->encodedSize);
}

} // namespace

JpegPicture DecodedJpeg(std::string file, std::int64_t mostPixels) {
    const auto* b = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 3 || b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) throw JpegFault("it is not a JPEG picture");
    Work work;
    Work* const w = &work;
    w->in.err = jpeg_std_error(&w->errors);
    w->out.err = &w->errors;
    w->errors.error_exit = Fail;
    w->errors.emit_message = Warned;
    if (setjmp(w->failed) != 0) throw JpegFault(std::string("it is damaged (") + w->fault + ")");

    w->in.client_data = w;
    jpeg_create_decompress(&w->in);
    w->reading = true;
    jpeg_mem_src(&w->in, b, static_cast<unsigned long>(file.size()));
    jpeg_read_header(&w->in, TRUE);
    JpegPicture& picture = w->picture;
    picture.width = static_cast<int>(w->in.image_width);
    picture.height = static_cast<int>(w->in.image_height);
    if (std::int64_t{picture.width} * picture.height > mostPixels)
        throw JpegTooLarge("it has " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                           " pixels");
    const float perUnit = w->in.density_unit == 1 ? 1.0f : w->in.density_unit == 2 ? 2.54f : 0.0f;
    // Densities further apart than any pixel's shape (65535 dots per inch across, 1 down) are a fault of
    // the file, which would put the picture a hair wide or off the page: it takes a point a pixel.
    const int across = w->in.X_density, down = w->in.Y_density;
    const bool shaped = across <= MostAspect * down && down <= MostAspect * across;
    if (w->in.saw_JFIF_marker && perUnit > 0 && across > 0 && down > 0 && shaped) {
        picture.dotsPerInchX = static_cast<float>(w->in.X_density) * perUnit;
        picture.dotsPerInchY = static_cast<float>(w->in.Y_density) * perUnit;
    }
    const bool inverted = w->in.saw_Adobe_marker != 0 && w->in.num_components == Inks &&
                          (w->in.jpeg_color_space == JCS_CMYK || w->in.jpeg_color_space == JCS_YCCK);
    if (inverted) {
        Uninvert(w);
    } else {
        // The coefficients alone: every byte of the picture's data is read, and nothing is drawn.
        jpeg_read_coefficients(&w->in);
        jpeg_finish_decompress(&w->in);
        picture.bytes = std::move(file);
    }
    return std::move(picture);
}

} // namespace tolvern
