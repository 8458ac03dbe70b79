// CMYK JPEG pictures as image editors write them: with Adobe's marker, their inks are kept inverted (0 is
// full ink), while a PDF reader takes a picture's inks as they stand.
#pragma once

#include <optional>
#include <string>

namespace tolvern {

// The picture of a CMYK (or YCCK) JPEG file with an Adobe marker, encoded anew with its inks as they stand,
// as a CMYK JPEG at quality 95 without the marker; none for any other file, and for one that cannot be decoded.
std::optional<std::string> UninvertedCmykJpeg(const std::string& jpeg);

} // namespace tolvern
