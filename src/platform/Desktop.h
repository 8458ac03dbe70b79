// Hands a file or a web address to the desktop's own handler, as the original's shell "open" did.
#pragma once

#include <string>
#include <vector>

namespace tolvern {

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void open(const std::string& pathOrAddress) = 0;
};

// Starts the desktop's opener (xdg-open) with the path as its argument: never through a shell. An opener
// that cannot be started (none installed) throws, naming the path.
class SystemDesktop : public Desktop {
public:
    void open(const std::string& pathOrAddress) override;
};

// Keeps what it was asked to open, and opens nothing: for tests and the driver.
class RecordingDesktop : public Desktop {
public:
    void open(const std::string& pathOrAddress) override { opened.push_back(pathOrAddress); }
    std::vector<std::string> opened;
};

} // namespace tolvern
