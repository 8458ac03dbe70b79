// The program's shared state: the globals the procedures share, ModelData, the forms, the unit lines
// registered for the navigator, and the services (message boxes, desktop, settings, folders).
#pragma once

#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/MessageBoxes.h"
#include "platform/Variant.h"
#include "platform/WordApplication.h"
#include "program/Settings.h"
#include "program/UnitLine.h"

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tolvern {

class Database;

// The heating values of the job on screen, worked out from its own line's screens (by the line's check and
// selection, or from the file it was opened from) and read by its selection, pricing and documents. A unit
// without a burner has none (all 0).
struct JobHeating {
    double InputBTUH = 0, OutputBTUH = 0, GasCFH = 0, OilGPH = 0, InletGasWC = 0;
};

constexpr int ModelSlots = 21;  // slots 0 to 20
constexpr int ModelItems = 426; // items 0 to 425
using ModelSlot = std::array<Variant, ModelItems>;

// Where a call stands in the source, as the compiler gives it to a default argument (std::source_location
// is not to be had from the Clang the fuzz targets and the checks build with, beside this standard library).
struct SourcePlace {
    const char* file;
    unsigned line;
};
// Where a line registers, from the top of the source tree ("src/lines/xy/RegisterXY.cpp:102"): a copied
// line keeps its original's names until they are changed, so its unit type alone may not tell which it is.
std::string RegisteredAt(const SourcePlace& where);

class Program {
public:
    // `folder` is the program folder (it holds data/); the services outlive the program.
    Program(std::filesystem::path folder, MessageBoxes& messages, Desktop& desktop);
    ~Program();

    // --- globals ---
    std::string UnitType;
    int ScreenNo = 0;
    std::vector<ModelSlot> ModelData = std::vector<ModelSlot>(ModelSlots);
    int GoodModelCount = 0;
    int SelectedSlot = 0;
    int SavedModelSlot = 0;
    std::string SavedLargerHP;
    // The model SavedLargerHP was chosen for on leaving for Complete Order: the motor goes back only to that
    // model, not to another the column holds once the options changed. Empty for a file's column, whose
    // reader selects the file's own models again.
    std::string SavedLargerHPModel;
    // Whether the saved column has taken its larger motor back since its Choice of Units screen was last shown.
    bool SavedLargerHPApplied = false;
    Variant RepName, RepAddress1, RepAddress2, RepCity, RepState, RepZipCode, RepPhone, RepFax;
    std::string RepMultiplier;
    double CanMult = 0;
    std::string VersionName;
    bool ClearingForms = false;
    const JobHeating& heating() const { return heating_; }
    // The values are set all at once, so none that an earlier job or another line worked out survives.
    void setHeating(const JobHeating& values) { heating_ = values; }
    double SupplementalSP = 0, AltitudeFactor = 0;
    // Whether a quotation letter was made in this run.
    bool QuoteLetterMade = false;
    // Each letter starts a word processor of its own; every one is kept while the program runs, since the
    // user still has its document open.
    std::vector<std::unique_ptr<WordApplication>> WordApps;
    // Starts the word processor of a letter, writing to the user's temporary folder; tests start their own.
    std::function<std::unique_ptr<WordApplication>()> NewWordApplication = [this] {
        return std::make_unique<WordApplication>(desktop);
    };

    // A global by its name, ignoring letter case, for the driver; false when there is no such global.
    bool global(std::string_view name, Variant& out) const;
    // Later globals register a reader here so the driver can show them by name; a name the program or a
    // line shows already is refused (std::invalid_argument).
    void registerGlobal(const std::string& name, std::function<Variant()> read);

    // --- forms ---
    Forms forms;
    Form& form(std::string_view name) { return forms.get(name); }
    template <class F> F& form(std::string_view name) { return forms.get<F>(name); }

    // The order windows' refill of the customer lists, which the CUSTOMER LIST item runs after showing the
    // customer window; set when the order windows register (the shell cannot call up to them).
    std::function<void()> LoadCustomerLists;
    // The selection-file dialog's two ways of opening, which the OPEN and SAVE items call; set when the dialog
    // registers (the shell cannot call up to it). Each shows the dialog ready for a name to save the job as or
    // to open, in `folder` where that is a folder.
    struct SelectionDialog {
        std::function<void(const std::filesystem::path&folder)> openToSave, openToOpen;
    };
    SelectionDialog selectionDialog;

    // --- unit lines ---
    // A line's descriptor, under its unitType, which no line registered before has. A line the shared screens
    // or the driver would serve wrongly is refused (std::invalid_argument), naming where it registers.
    void registerLine(UnitLine line, SourcePlace where = {__builtin_FILE(), __builtin_LINE()});
    // A line's procedures, kept with the descriptor registered under that type (or alone when none is, refused
    // as a descriptor would be).
    void registerLine(const std::string& unitType, const UnitLineEntries& entries,
                      SourcePlace where = {__builtin_FILE(), __builtin_LINE()});
    // Once every line has registered: a line whose procedures registered with no descriptor before them has no
    // screen and no menu button, so the program would start without it and open its files to no screen; the
    // first such line is refused (std::invalid_argument), naming where its procedures registered.
    void refuseLinesWithoutDescriptor() const;
    // The line of that unit type, nullptr when none is registered.
    const UnitLine* line(std::string_view unitType) const;
    // Every registered line, in the order of registration.
    const std::deque<UnitLine>& lines() const { return lines_; }
    // A line's state, by its type: made by the line's registration, or on first use where a line's
    // procedures run without it (as a test of one procedure does).
    template <class State> State& lineState() {
        static_assert(std::is_base_of_v<LineState, State>);
        std::unique_ptr<LineState>& state = lineStates_[std::type_index(typeid(State))];
        if (!state) state = std::make_unique<State>();
        return static_cast<State&>(*state);
    }

    // Where the model slots of a job set aside while a file opens wait; kept from one opening to the next,
    // so an opening allocates no slots of its own.
    std::vector<ModelSlot> ModelDataAside;
    // Copies of every line's state, and those copies' values taken back into the states.
    using LineStateCopies = std::vector<std::pair<std::type_index, std::unique_ptr<LineState>>>;
    LineStateCopies copyLineStates() const;
    void restoreLineStates(const LineStateCopies& copies);

    // --- services ---
    MessageBoxes& messages;
    Desktop& desktop;
    Settings settings;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }
    // The product database, read-only, opened with the connect string of the settings on first use and
    // kept open for the run; every product look-up reads it. Throws DatabaseError while it cannot be opened.
    Database& ProductDatabase();

    // A message box in the original's style; the title defaults to "Tolvern Message".
    MsgAnswer MsgBox(const std::string& text, MsgIcon icon = MsgIcon::Critical, MsgButtons buttons = MsgButtons::OK,
                     const std::string& title = "Tolvern Message", int defaultButton = 1);

    // A message about a file of the program folder that cannot be read, which stays so until the folder is
    // mended: shown the first time the run meets `fault`, not at every later action that reads the file.
    void MsgBoxOncePerRun(const std::string& fault, const std::string& text);

    // While held, a message with the OK button alone waits instead of showing (answered OK); ending the hold
    // hands the messages held back, to show or to drop: a file opens with what its reading told, a refused
    // one with its refusal alone.
    void holdMessages() { held_.emplace(); }
    std::vector<Message> releaseMessages();

    // Ends the program at once: throws ProgramEnded, which the action boundary catches. The program's exit
    // code is `code`: 1 for a start that cannot go on, as a start without a display ends.
    [[noreturn]] void End(int code = 0);
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }
    // Runs one user action (or the start): catches the end of the program and any failure inside it
    // (one "Tolvern Message" naming the cause; the program keeps running), then frees unloaded forms.
    void userAction(const std::function<void()>& action);

private:
    std::filesystem::path folder_;
    bool ended_ = false;
    int exitCode_ = 0;
    int actionDepth_ = 0;
    std::vector<std::string> faultsShownInRun_;
    std::optional<std::vector<Message>> held_;
    std::deque<UnitLine> lines_;
    // The lines whose procedures registered before any descriptor of their type, with the text of the place.
    std::vector<std::pair<std::string, std::string>> withoutDescriptor_;
    std::unordered_map<std::type_index, std::unique_ptr<LineState>> lineStates_;
    std::vector<std::pair<std::string, std::function<Variant()>>> extraGlobals_;
    std::unique_ptr<Database> productDatabase_;
    JobHeating heating_;
};

// The program's own title, which its plain messages and its documents carry.
inline constexpr const char* ProgramTitle = "Tolvern";

// A plain message: no icon and one OK button, under the program's own title.
void ShowPlainMessage(Program& p, const std::string& text);

} // namespace tolvern
