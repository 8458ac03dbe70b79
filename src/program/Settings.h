// Fixed values the original built in, kept in "Tolvern.ini" in the program folder: one "key=value" a line.
// A missing file or key keeps the original's value; so does a file that cannot be read, which is said.
#pragma once

#include <filesystem>
#include <string>

namespace tolvern {

struct Settings {
    std::string databasePassword = "tarnish";
    std::string webAddress = "http://www.tolvern.com";
    // Why the settings file that stands in the folder could not be read, as the start-up tells the user;
    // empty when it was read or is not there.
    std::string unread;

    // Reads the settings file of the folder, keeping the defaults for what it does not set.
    static Settings Read(const std::filesystem::path& programFolder);
    // The connect string the product database is opened with.
    std::string connectString() const { return ";pwd=" + databasePassword; }
};

} // namespace tolvern
