// Hands a file or a web address to the desktop's own handler, as the original's shell "open" did, and
// says afterwards what the handler could not open.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvern {

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void open(const std::string& pathOrAddress) = 0;
    // A message for each file or address handed over earlier that the desktop has since given up on, once
    // each; never waits for an opener still at work. A desktop that knows no failure gives none.
    virtual std::vector<std::string> unopened() { return {}; }
};

// Starts the desktop's opener (xdg-open) with the path as its argument: never through a shell. An opener
// that cannot be started (none installed) throws, naming the path; one that ends with an exit code other
// than 0 (3 where no program on the desktop takes the file) is named by `unopened` once it has ended.
class SystemDesktop : public Desktop {
public:
    void open(const std::string& pathOrAddress) override;
    std::vector<std::string> unopened() override;

private:
    std::vector<std::pair<int, std::string>> running_; // each opener's process and what it opens
};

// The message for a file or address the desktop's opener ended on with `exitCode`.
std::string UnopenedMessage(const std::string& pathOrAddress, int exitCode);

// Keeps what it was asked to open, and opens nothing: for tests and the driver.
class RecordingDesktop : public Desktop {
public:
    void open(const std::string& pathOrAddress) override { opened.push_back(pathOrAddress); }
    std::vector<std::string> opened;
};

} // namespace tolvern
