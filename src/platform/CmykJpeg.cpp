/*
 * Turns a four-ink JPEG with an Adobe marker, whose samples are stored inverted, into a plain CMYK
 * JPEG with the inks the right way round. One pass decodes a row, inverts it and encodes it again,
 * with both libjpeg states held in one Work object. A libjpeg fault at any step jumps back to the
 * start of the function and gives no result. A picture that is not of this kind gives no result
 * either, so the caller cannot tell the two cases apart.
 */
#include "platform/CmykJpeg.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tolvern {

namespace {

constexpr int Quality = 95;
constexpr int Inks = 4;

// One decoding and encoding: libjpeg reports a fault by a jump back to where the work started, so what
// the work holds is freed here, whichever way it ends.
struct Work {
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    jpeg_decompress_struct in{};
    jpeg_compress_struct out{};
    // Each flag is set only after its create call has returned, so the destructor destroys only
    // what was created. A picture that needs no conversion returns with writing still false.
    bool reading = false, writing = false;
    unsigned char* encoded = nullptr;
    unsigned long encodedSize = 0;
    // Held here and not as a local of the decoding loop, because a longjmp runs no destructors for
    // the objects it leaves behind.
    std::vector<JSAMPLE> row;

    Work() = default;
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
    ~Work() {
        if (reading) jpeg_destroy_decompress(&in);
        if (writing) jpeg_destroy_compress(&out);
        std::free(encoded);
    }
};

// libjpeg requires that error_exit does not return, and its standard one ends the process. The
// client_data pointer is the only way from here to the jump buffer.
[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Work*>(info->client_data)->failed, 1);
}

// The standard output_message writes to stderr. Warnings do not stop the work, so a picture
// libjpeg merely warns about is still converted.
void Quiet(j_common_ptr /*info*/) {}

} // namespace

std::optional<std::string> UninvertedCmykJpeg(const std::string& jpeg) {
    Work work;
    Work* const w = &work;
    w->in.err = jpeg_std_error(&w->errors);
    w->out.err = &w->errors;
    w->errors.error_exit = Fail;
    w->errors.output_message = Quiet;
    // Zero on the direct call and 1 after Fail. It has to follow the error hooks and come before
    // the first libjpeg call that can fail.
    if (setjmp(w->failed) != 0) return std::nullopt;

    // Set before the create call, which keeps err and client_data while it clears the rest, so a
    // fault inside the creation already finds Work.
    w->in.client_data = w;
    jpeg_create_decompress(&w->in);
    w->reading = true;
    // The source reads straight from the caller's string without a copy. An empty string is a
    // fault to libjpeg and ends in no result.
    jpeg_mem_src(&w->in, reinterpret_cast<const unsigned char*>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&w->in, TRUE);
    const bool inverted = w->in.saw_Adobe_marker != 0 && w->in.num_components == Inks &&
                          (w->in.jpeg_color_space == JCS_CMYK || w->in.jpeg_color_space == JCS_YCCK);
    if (!inverted) return std::nullopt;
    // The header call sets a default here, so the choice comes after it and before decompression
    // starts. YCCK is converted to CMYK by libjpeg, still inverted.
    w->in.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&w->in);

    w->out.client_data = w;
    jpeg_create_compress(&w->out);
    w->writing = true;
    jpeg_mem_dest(&w->out, &w->encoded, &w->encodedSize);
    // The output size is known only once decompression has started.
    w->out.image_width = w->in.output_width;
    w->out.image_height = w->in.output_height;
    w->out.input_components = Inks;
    w->out.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&w->out);
    // This call also switches the Adobe marker on, so the line that switches it off has to stay
    // below it.
    jpeg_set_colorspace(&w->out, JCS_CMYK);
    w->out.write_Adobe_marker = FALSE; // a marker would tell a reader of the picture alone to invert it again
    jpeg_set_quality(&w->out, Quality, TRUE);
    jpeg_start_compress(&w->out, TRUE);

    // One row holds four samples a pixel, so a picture 100 pixels wide needs 400.
    w->row.resize(static_cast<std::size_t>(w->in.output_width) * Inks);
    while (w->in.output_scanline < w->in.output_height) {
        JSAMPROW rows[] = {w->row.data()};
        jpeg_read_scanlines(&w->in, rows, 1);
        // Inverts in place, as the same buffer goes to the encoder: with 8-bit samples 0 becomes
        // 255 and 55 becomes 200.
        for (JSAMPLE& ink : w->row)
            ink = static_cast<JSAMPLE>(MAXJSAMPLE - ink);
        jpeg_write_scanlines(&w->out, rows, 1);
    }
    // Finishing flushes the last data and sets encoded and encodedSize to their final values, so
    // the result can be read only after this.
    jpeg_finish_compress(&w->out);
    jpeg_finish_decompress(&w->in);
    // The string copies the bytes before Work's destructor frees the buffer.
    return std::string(reinterpret_cast<const char*>(w->encoded), w->encodedSize);
}

} // namespace tolvern
