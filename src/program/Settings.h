// Fixed values the original built in, kept in "Tolvern.ini" in the program folder: one "key=value" a line.
// A missing file or key keeps the original's value.
#pragma once

#include <filesystem>
#include <string>

namespace tolvern {

struct Settings {
    std::string databasePassword = "tarnish";
    std::string webAddress = "http://www.tolvern.com";

    // Reads the settings file of the folder, keeping the defaults for what it does not set.
    static Settings Read(const std::filesystem::path& programFolder);
    // The connect string the product database is opened with.
    std::string connectString() const { return ";pwd=" + databasePassword; }
};

} // namespace tolvern
