// Reads "Tolvern.ini": one "key=value" a line, blanks around key and value ignored, letter case of the
// key ignored; lines without "=", unknown keys and empty values leave the built-in values.
#include "program/Settings.h"

#include "platform/NoCase.h"
#include "platform/PlainFile.h"
#include "platform/Variant.h"

#include <sstream>
#include <string_view>

namespace tolvern {

Settings Settings::Read(const std::filesystem::path& programFolder) {
    Settings settings;
    const std::filesystem::path path = programFolder / "Tolvern.ini";
    std::istringstream file;
    try {
        file.str(ReadPlainFile(path, LargestProgramText, "a settings file"));
    } catch (const FileNotRead& e) {
        if (!e.missing())
            settings.unread = "The settings file " + path.string() + " could not be read: " + e.what() +
                              ". The program goes on with its built-in settings.";
    }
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
        const std::string key = Trim(std::string_view(line).substr(0, equals), " \t\r");
        const std::string value = Trim(std::string_view(line).substr(equals + 1), " \t\r");
        for (const auto& entry : keys)
            if (EqualsNoCase(key, entry.key) && !value.empty()) settings.*entry.value = value;
    }
    return settings;
}

} // namespace tolvern
