// The Qt side of tolvern-shots: the application on Qt's platform and the command line as Qt reads it, and the
// view whose windows it writes as pictures, so that the tool's main (tools/) makes no Qt call.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

class QApplication;

namespace tolvern {

class Program;
class View;

// Qt's application on the offscreen platform, unless QT_QPA_PLATFORM names another, in the Fusion style and
// with numbers read and written with a point. `argc` outlives it.
class ShotsApplication {
public:
    ShotsApplication(int& argc, char** argv);
    ~ShotsApplication();
    ShotsApplication(const ShotsApplication&) = delete;
    ShotsApplication& operator=(const ShotsApplication&) = delete;

    // The arguments after the program's name, but Qt's own.
    std::vector<std::filesystem::path> arguments() const;
    // The folder of the executable.
    std::filesystem::path folder() const;

private:
    std::unique_ptr<QApplication> app_;
};

// The Qt view over a program; it must go before the program does.
class ShotsView {
public:
    explicit ShotsView(Program& program);
    ~ShotsView();
    ShotsView(const ShotsView&) = delete;
    ShotsView& operator=(const ShotsView&) = delete;

    // Brings the windows up to date and writes each one shown to `out`/<form name>.png, naming on standard
    // error each it cannot write.
    void write(const std::filesystem::path& out) const;

private:
    std::unique_ptr<View> view_;
};

} // namespace tolvern
