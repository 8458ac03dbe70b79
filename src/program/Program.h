// The program's shared state: the globals the procedures share, ModelData, the forms, the unit lines
// registered for the navigator, and the services (message boxes, desktop, settings, folders).
#pragma once

#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/MessageBoxes.h"
#include "platform/PdfDocument.h"
#include "platform/Variant.h"
#include "program/Settings.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

class Database;

constexpr int ModelSlots = 21;  // slots 0 to 20
constexpr int ModelItems = 426; // items 0 to 425
using ModelSlot = std::array<Variant, ModelItems>;

// What the navigator and the menu panel call of one unit line.
struct UnitLine {
    std::function<bool()> check; // the input check; false stops the Choice of Units chain
    std::function<void()> select;
    std::function<void()> price;
    std::function<void()> total;
    std::function<void()> fillGrid;
    std::function<void(const std::filesystem::path&)> save;
    std::function<void(const std::filesystem::path&)> open;
    std::function<void()> printWorksheet;
    std::function<void()> printSubmittal;
    std::function<void()> writeQuote;
};

class Program {
public:
    // `folder` is the program folder (it holds data/); the services outlive the program.
    Program(std::filesystem::path folder, MessageBoxes& messages, Desktop& desktop);

    // --- globals ---
    std::string UnitType;
    int ScreenNo = 0;
    std::vector<ModelSlot> ModelData = std::vector<ModelSlot>(ModelSlots);
    int GoodModelCount = 0;
    int SelectedSlot = 0;
    int SavedModelSlot = 0;
    std::string SavedLargerHP;
    std::string VeskSections;
    Variant RepName, RepAddress1, RepAddress2, RepCity, RepState, RepZipCode, RepPhone, RepFax;
    std::string RepMultiplier;
    double CanMult = 0;
    std::string VersionName;
    bool ClearingForms = false;
    double InputBTUH = 0, OutputBTUH = 0, GasCFH = 0, OilGPH = 0, InletGasWC = 0;
    int AddedSections = 0;
    double SupplementalSP = 0, AltitudeFactor = 0;
    // The quotation letter's state: the column quoted, and whether a letter was made in this run.
    int QuoteSlot = 0;
    bool QuoteLetterMade = false;
    // The worksheet or submittal last built (it stays until the next replaces it), its current page, the
    // item-list cursor of the worksheets, and the parts the document had to be made without.
    std::unique_ptr<tolvern::PdfDocument> PdfDocument;
    tolvern::PdfPage* PdfPage = nullptr;
    int ItemDescX = 0, ItemWeightX = 0, ItemPriceX = 0, ItemLineY = 0, ItemLineCount = 0, ItemColumn = 0;
    std::string NotesPageNumber;
    std::vector<std::pair<std::string, std::string>> DocumentPartsMissing; // the part, and why it is missing

    // A global by its name, ignoring letter case, for the driver; false when there is no such global.
    bool global(std::string_view name, Variant& out) const;
    // Later globals register a reader here so the driver can show them by name.
    void registerGlobal(const std::string& name, std::function<Variant()> read);

    // --- forms ---
    Forms forms;
    Form& form(std::string_view name) { return forms.get(name); }
    template <class F> F& form(std::string_view name) { return forms.get<F>(name); }

    // The order windows' refill of the customer lists, which the CUSTOMER LIST item runs after showing the
    // customer window; set when the order windows register (the shell cannot call up to them).
    std::function<void()> LoadCustomerLists;

    // --- unit lines ---
    void registerLine(const std::string& unitType, UnitLine line);
    // The line of that unit type, nullptr when none is registered.
    const UnitLine* line(std::string_view unitType) const;

    // --- services ---
    MessageBoxes& messages;
    Desktop& desktop;
    Settings settings;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }
    // The product database, read-only, opened with the connect string of the settings.
    std::unique_ptr<Database> OpenProductDatabase() const;

    // A message box in the original's style; the title defaults to "Tolvern Message".
    MsgAnswer MsgBox(const std::string& text, MsgIcon icon = MsgIcon::Critical, MsgButtons buttons = MsgButtons::OK,
                     const std::string& title = "Tolvern Message", int defaultButton = 1);

    // Ends the program at once: throws ProgramEnded, which the action boundary catches.
    [[noreturn]] void End();
    bool ended() const { return ended_; }
    // Runs one user action (or the start): catches the end of the program and any failure inside it
    // (one "Tolvern Message" naming the cause; the program keeps running), then frees unloaded forms.
    void userAction(const std::function<void()>& action);

private:
    std::filesystem::path folder_;
    bool ended_ = false;
    int actionDepth_ = 0;
    std::map<std::string, UnitLine, std::less<>> lines_;
    std::vector<std::pair<std::string, std::function<Variant()>>> extraGlobals_;
};

} // namespace tolvern
