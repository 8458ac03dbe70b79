// The JPEG pictures the documents place, each decoded whole before it is used, so that a damaged file is
// refused rather than printed broken. A CMYK (or YCCK) file with Adobe's marker, as image editors write it,
// keeps its inks inverted (0 is full ink), while a PDF reader takes a picture's inks as they stand.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tolvern {

// A file that is no JPEG, or whose picture does not decode whole: the text says which ("it is not a JPEG
// picture", "it is damaged (Premature end of JPEG file)").
struct JpegFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture of more pixels than its user can show: refused before its data is decoded, since holding it
// would cost memory in proportion to its pixels. The text gives its size ("it has 20000 x 20000 pixels").
struct JpegTooLarge : JpegFault {
    using JpegFault::JpegFault;
};

// A JPEG picture as a PDF takes it.
struct JpegPicture {
    // The file as it is; for inverted inks, the picture encoded anew with its inks as they stand, as a CMYK
    // JPEG at quality 95 without the marker.
    std::string bytes;
    int width = 0, height = 0; // in pixels
    // The resolution the file states for its pixels; 72 (a pixel a point) when it states none, or densities
    // more than ten times apart.
    float dotsPerInchX = 72, dotsPerInchY = 72;
};

// The file's picture, decoded whole once. A warning of damaged data (the file cut short, a marker amid the
// picture's data) counts as a fault, since a reader would show the picture broken. Throws JpegFault, and
// JpegTooLarge for a picture of more than `mostPixels` pixels.
JpegPicture DecodedJpeg(std::string file, std::int64_t mostPixels);

} // namespace tolvern
