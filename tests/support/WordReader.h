// Reading a written letter back as a word processor would show it: the parts of its .docx package, and the
// paragraphs of its document with their runs, fonts, sizes and spacing.
#pragma once

#include "platform/WordApplication.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tolvern::test {

// One part of a zip package; fails the test when the file or the part is missing.
std::string Part(const std::filesystem::path& file, const std::string& name);
// The names of a zip package's parts.
std::vector<std::string> PartNames(const std::filesystem::path& file);
// The paragraphs of a WordprocessingML document part, element by element.
std::vector<WordParagraph> ReadParagraphs(const std::string& xml);
// The paragraphs of the document of a written .docx.
std::vector<WordParagraph> ReadDocx(const std::filesystem::path& file);

} // namespace tolvern::test
