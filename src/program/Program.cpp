// The program's shared state and its action boundary: every user action runs through userAction, which
// is where the end of the program and any failure inside an action stop.
#include "program/Program.h"

#include "platform/Database.h"
#include "platform/NoCase.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tolvern {

namespace {

// The globals the driver can show by name, each read from the program as a Variant.
struct GlobalRow {
    const char* name;
    Variant (*read)(const Program&);
};
constexpr GlobalRow Globals[] = {
    {"UnitType", [](const Program& p) { return Variant(p.UnitType); }},
    {"ScreenNo", [](const Program& p) { return Variant(p.ScreenNo); }},
    {"GoodModelCount", [](const Program& p) { return Variant(p.GoodModelCount); }},
    {"SelectedSlot", [](const Program& p) { return Variant(p.SelectedSlot); }},
    {"SavedModelSlot", [](const Program& p) { return Variant(p.SavedModelSlot); }},
    {"SavedLargerHP", [](const Program& p) { return Variant(p.SavedLargerHP); }},
    {"RepName", [](const Program& p) { return p.RepName; }},
    {"RepAddress1", [](const Program& p) { return p.RepAddress1; }},
    {"RepAddress2", [](const Program& p) { return p.RepAddress2; }},
    {"RepCity", [](const Program& p) { return p.RepCity; }},
    {"RepState", [](const Program& p) { return p.RepState; }},
    {"RepZipCode", [](const Program& p) { return p.RepZipCode; }},
    {"RepPhone", [](const Program& p) { return p.RepPhone; }},
    {"RepFax", [](const Program& p) { return p.RepFax; }},
    {"RepMultiplier", [](const Program& p) { return Variant(p.RepMultiplier); }},
    {"CanMult", [](const Program& p) { return Variant(p.CanMult); }},
    {"VersionName", [](const Program& p) { return Variant(p.VersionName); }},
    {"ClearingForms", [](const Program& p) { return Variant(p.ClearingForms); }},
    {"InputBTUH", [](const Program& p) { return Variant(p.heating().InputBTUH); }},
    {"OutputBTUH", [](const Program& p) { return Variant(p.heating().OutputBTUH); }},
    {"GasCFH", [](const Program& p) { return Variant(p.heating().GasCFH); }},
    {"OilGPH", [](const Program& p) { return Variant(p.heating().OilGPH); }},
    {"InletGasWC", [](const Program& p) { return Variant(p.heating().InletGasWC); }},
    {"SupplementalSP", [](const Program& p) { return Variant(p.SupplementalSP); }},
    {"AltitudeFactor", [](const Program& p) { return Variant(p.AltitudeFactor); }},
    {"QuoteLetterMade", [](const Program& p) { return Variant(p.QuoteLetterMade); }},
};

// The driver's "show NAME" takes a name up to the first blank, and one with a dot as a window's control:
// a value whose name holds either could never be shown.
bool ShowableName(const std::string& name) {
    return name.find_first_of(". \t") == std::string::npos;
}

} // namespace

std::string RegisteredAt(const SourcePlace& where) {
    const std::filesystem::path tree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::filesystem::path file = std::filesystem::path(where.file).lexically_relative(tree);
    if (file.empty() || *file.begin() == "..") file = where.file;
    return file.generic_string() + ":" + std::to_string(where.line);
}

Program::Program(std::filesystem::path folder, MessageBoxes& messages, Desktop& desktop)
    : messages(messages), desktop(desktop), settings(Settings::Read(folder)), folder_(std::move(folder)) {}

Program::~Program() = default;

bool Program::global(std::string_view name, Variant& out) const {
    for (const GlobalRow& row : Globals) {
        if (EqualsNoCase(name, row.name)) {
            out = row.read(*this);
            return true;
        }
    }
    for (const auto& [extra, read] : extraGlobals_) {
        if (EqualsNoCase(name, extra)) {
            out = read();
            return true;
        }
    }
    for (const UnitLine& l : lines_)
        for (const auto& [value, read] : l.driverValues)
            if (EqualsNoCase(name, value)) {
                out = read();
                return true;
            }
    return false;
}

void Program::registerGlobal(const std::string& name, std::function<Variant()> read) {
    if (!ShowableName(name))
        throw std::invalid_argument(
            "The program value \"" + name +
            "\" cannot be registered: it holds a dot or a blank, so the driver cannot show it.");
    Variant shown;
    if (global(name, shown))
        throw std::invalid_argument("The program value " + name + " cannot be registered: the driver shows a value " +
                                    "of that name already.");
    extraGlobals_.emplace_back(name, std::move(read));
}

namespace {

std::string Refused(const std::string& unitType, const std::string& place) {
    return "The unit line " + unitType + " (registered at " + place + ") cannot be registered: ";
}

} // namespace

void Program::registerLine(UnitLine line, SourcePlace where) {
    const std::string refused = Refused(line.unitType, RegisteredAt(where));
    // The shared screens find a line by its type, its numbers, its caption and its windows, and the driver
    // its values by their names: a line that took another's would be served as that line without a word (a
    // second line of one type would put the first out of the main menu), so it is refused as it registers;
    // and so is one whose button the main menu has no room for, which would stand cut off at the window's
    // edge.
    if (this->line(line.unitType))
        throw std::invalid_argument(refused + "the unit type " + line.unitType + " is registered already.");
    if (!FitsOnMainMenu(line.menuButton))
        throw std::invalid_argument(refused + "its menu button " + line.menuButton.button +
                                    " does not fit on the main menu.");
    for (const UnitLine& l : lines_)
        if (const std::string taken = TakenFrom(line, l); !taken.empty())
            throw std::invalid_argument(refused + "the unit line " + l.unitType + " holds its " + taken + ".");
    // A value of the program's own would hide the line's from the driver (the other lines' values are taken
    // above).
    for (const auto& [name, read] : line.driverValues) {
        if (!ShowableName(name))
            throw std::invalid_argument(refused + "its driver value \"" + name +
                                        "\" holds a dot or a blank, so the driver cannot show it.");
        if (Variant shown; global(name, shown))
            throw std::invalid_argument(refused + "the program itself holds its driver value " + name + ".");
    }
    // Nor is one whose Back from its first screen would leave that screen showing under a number of none.
    if (const std::string nowhere = BackLandsNowhere(*this, line); !nowhere.empty())
        throw std::invalid_argument(refused + nowhere);
    lines_.push_back(std::move(line));
}

void Program::registerLine(const std::string& unitType, const UnitLineEntries& entries, SourcePlace where) {
    for (UnitLine& l : lines_)
        if (l.unitType == unitType) {
            static_cast<UnitLineEntries&>(l) = entries;
            return;
        }
    UnitLine line;
    static_cast<UnitLineEntries&>(line) = entries;
    line.unitType = unitType;
    registerLine(std::move(line), where);
    withoutDescriptor_.emplace_back(unitType, RegisteredAt(where));
}

void Program::refuseLinesWithoutDescriptor() const {
    if (withoutDescriptor_.empty()) return;
    const auto& [unitType, place] = withoutDescriptor_.front();
    throw std::invalid_argument(Refused(unitType, place) +
                                "its procedures are registered without its descriptor, so it has no screen and no "
                                "menu button.");
}

const UnitLine* Program::line(std::string_view unitType) const {
    for (const UnitLine& l : lines_)
        if (l.unitType == unitType) return &l;
    return nullptr;
}

Database& Program::ProductDatabase() {
    // The original's "\data\Tolvern.mdb" is the SQLite file Tolvern.db here; it is never written.
    if (!productDatabase_)
        productDatabase_ = Database::Open(dataFolder() / "Tolvern.db", true, settings.connectString());
    return *productDatabase_;
}

MsgAnswer Program::MsgBox(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title,
                          int defaultButton) {
    Message m{text, icon, buttons, title, defaultButton};
    if (held_ && buttons == MsgButtons::OK) {
        held_->push_back(std::move(m));
        return MsgAnswer::OK;
    }
    return messages.show(m);
}

std::vector<Message> Program::releaseMessages() {
    std::vector<Message> held = std::move(held_).value_or(std::vector<Message>{});
    held_.reset();
    return held;
}

void Program::MsgBoxOncePerRun(const std::string& fault, const std::string& text) {
    if (std::ranges::find(faultsShownInRun_, fault) != faultsShownInRun_.end()) return;
    faultsShownInRun_.push_back(fault);
    MsgBox(text);
}

void Program::End(int code) {
    ended_ = true;
    exitCode_ = code;
    throw ProgramEnded();
}

void Program::userAction(const std::function<void()>& action) {
    if (ended_) return;
    // An action started from inside another is part of it: only the outermost one catches, so an end or a
    // failure stops the whole action and the user sees one message.
    if (actionDepth_ > 0) {
        struct Nested {
            int& depth;
            ~Nested() { --depth; }
        } nested{++actionDepth_};
        action();
        return;
    }
    bool failed = false;
    std::string cause;
    actionDepth_ = 1;
    try {
        action();
        forms.settleFocus();
    } catch (const ProgramEnded&) {
        ended_ = true;
    } catch (const std::exception& e) {
        failed = true;
        cause = e.what();
    } catch (...) {
        actionDepth_ = 0;
        throw;
    }
    actionDepth_ = 0;
    // The look-ups of one action read the price book as it stood when they began; between actions another
    // program may write it.
    if (productDatabase_) productDatabase_->EndRead();
    if (failed) MsgBox("The action could not be completed: " + cause);
    forms.collect();
}

void ShowPlainMessage(Program& p, const std::string& text) {
    p.MsgBox(text, MsgIcon::None, MsgButtons::OK, ProgramTitle);
}

} // namespace tolvern
