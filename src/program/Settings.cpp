// Reads "Tolvern.ini": one "key=value" a line, blanks around key and value ignored, letter case of the
// key ignored; lines without "=", unknown keys and empty values leave the built-in values.
#include "program/Settings.h"

#include "platform/NoCase.h"

#include <fstream>
#include <string_view>

namespace tolvern {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

Settings Settings::Read(const std::filesystem::path& programFolder) {
    Settings settings;
    std::ifstream file(programFolder / "Tolvern.ini");
    const struct {
        std::string_view key;
        std::string Settings::*value;
    } keys[] = {
        {"DatabasePassword", &Settings::databasePassword},
        {"WebAddress", &Settings::webAddress},
    };
    std::string line;
    for (bool first = true; std::getline(file, line); first = false) {
        // A file saved by an editor that marks UTF-8 with a byte-order mark keeps its first setting.
        if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string_view key = Trimmed(std::string_view(line).substr(0, equals));
        const std::string_view value = Trimmed(std::string_view(line).substr(equals + 1));
        for (const auto& entry : keys)
            if (EqualsNoCase(key, entry.key) && !value.empty()) settings.*entry.value = std::string(value);
    }
    return settings;
}

} // namespace tolvern
