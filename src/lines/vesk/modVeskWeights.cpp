// The Vesk weight step of the pricing run: the cabinet sections, the burner, the options with a weight of
// their own from SVeskWeights (a row a section, burner step or option, a column a model) and the fan
// motor from SVeskMotorWeights (a row a horsepower, a column a voltage and enclosure), as the book holds
// them, in pounds.
#include "modVeskWeights.h"

#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "modVeskWeightColumns.h"
#include "platform/Database.h"
#include "program/ModelItems.h"
#include "program/ProductLookup.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tolvern::vesk {

namespace {

bool Horizontal(Program& p) {
    return p.form(Configuration).option("optHor").value();
}
bool Upright(Program& p) {
    return p.form(Configuration).option("optVert").value();
}
// The platform of the added section stands on a horizontal unit beside the basic cabinet's.
bool BothPlatformsHorizontal(Program& p) {
    const Form& h = p.form(Housing);
    return Horizontal(p) && h.check("chkPlatBasic").value() == 1 && h.check("chkPlatFilter").value() == 1;
}
// The added sections' curb parts come with a full-perimeter factory curb only, as they are priced and
// listed; a burner/blower-only curb, a curb by others or none has none of them.
bool FullPerimeterCurb(Program& p) {
    const Form& h = p.form(Housing);
    return h.option("optUnitCurb").value() && h.option("optUnitCurbFull").value();
}
// The filter section rests on the curb only beside a coil cabinet's or an inlet plenum's curb part.
bool FilterSectionCurb(Program& p) {
    return FullPerimeterCurb(p) &&
           (p.form(Housing).option("optCoilSection").value() || p.form(Airflow).option("optPlenumML").value());
}

// An option's weight: its row, the designation its column is chosen by, its item, when it is weighed;
// rows of one nonzero group stand in for one another.
struct WeightStep {
    const char* row;
    Designation by;
    int item;
    Condition when;
    int group = 0;
    bool (*also)(Program&) = nullptr;
};

using D = Designation;

// clang-format off
// The options weighed before the filter section or mix box, and those after it.
const std::vector<WeightStep> HoodAndSleeveWeights = {
    {"HOOD",        D::AirflowKey, HoodWeightItem, {Airflow, {{If::Set, "optHoodPainted"}, {If::Set, "optHoodUnpainted"}}}, 1},
    {"HOODAL",      D::AirflowKey, HoodWeightItem, {Airflow, {{If::Set, "optHoodPaintAlum"}, {If::Set, "optHoodUnPaintAlum"}}}, 1},
    {"HOODML",      D::AirflowKey, HoodWeightItem, {Airflow, {{If::Set, "optHoodPaintML"}, {If::Set, "optHoodUnpaintML"}}}, 1},
    {"PLENUM",      D::AirflowKey, HoodWeightItem, {Airflow, {{If::Set, "optPlenumML"}}}, 1},
    {"DASLEEVE",    D::BaseModel, DischargeSleeveWeightItem, {Airflow, {{If::Checked, "chkDischargeSleeve"}}}},
    {"OASLEEVE",    D::BaseModel, OASleeveWeightItem, {Airflow, {{If::Checked, "chkOASleeve"}}}},
    {"RASLEEVE",    D::BaseModel, ReturnSleeveWeightItem, {Airflow, {{If::Checked, "chkReturnSleeve"}}}},
};
const std::vector<WeightStep> LaterWeights = {
    {"INLETDAMPER", D::BaseModel, InletDamperWeightItem, {Airflow, {{If::Set, "optDamperMot"}, {If::Set, "optDamperLL"}}}},
    {"PLATE",       D::BaseModel, HeadWeightItem, {Airflow, {{If::Set, "optDischPlate"}}}, 2},
    {"HEAD1",       D::BaseModel, HeadWeightItem, {Airflow, {{If::Set, "opt1HeadHoriz"}, {If::Set, "opt1Head2Pos"}, {If::Set, "opt1HeadMod"}, {If::Set, "opt1HeadFixed"}}}, 2},
    {"HEAD3",       D::BaseModel, HeadWeightItem, {Airflow, {{If::Set, "opt3HeadHoriz"}, {If::Set, "opt3Head2Pos"}, {If::Set, "opt3HeadMod"}, {If::Set, "opt3HeadFixed"}}}, 2},
    {"HEAD4",       D::BaseModel, HeadWeightItem, {Airflow, {{If::Set, "opt4HeadHoriz"}, {If::Set, "opt4Head2Pos"}, {If::Set, "opt4HeadMod"}, {If::Set, "opt4HeadFixed"}}}, 2},
    {"UPRBASE",     D::BaseModel, StandWeightItem, {Housing, {{If::Set, "optUprightBase"}}}, 3},
    {"UPRSTAND",    D::BaseModel, StandWeightItem, {Housing, {{If::Set, "optUprightStand"}}}, 3},
    // An upright unit's platform serves the basic cabinet only.
    {"UPRSERVPLAT", D::BaseModel, PlatformWeightItem, {Housing, {{If::Checked, "chkPlatBasic"}}}, 4, Upright},
    {"HSERVPLAT",   D::BaseModel, PlatformWeightItem, {Housing, {{If::Checked, "chkPlatBasic"}}}, 4, Horizontal},
    {"HFSERVPLAT",  D::BaseModel, SectionPlatformWeightItem, {Airflow, OAFilterTests()}, 0, BothPlatformsHorizontal},
    {"HMBSERVPLAT", D::BaseModel, SectionPlatformWeightItem, {Airflow, MixBoxTests()}, 0, BothPlatformsHorizontal},
    {"CURB",        D::BaseModel, CurbWeightItem, {Housing, {{If::Set, "optUnitCurb"}}}},
    {"CURBMIXBOX",  D::BaseModel, SectionCurbWeightItem, {Airflow, MixBoxTests()}, 0, FullPerimeterCurb},
    {"CURBFILTER",  D::BaseModel, SectionCurbWeightItem, {Airflow, OAFilterTests()}, 0, FilterSectionCurb},
    {"CURBPLENUM",  D::BaseModel, PlenumCurbWeightItem, {Airflow, {{If::Set, "optPlenumML"}}}, 0, FullPerimeterCurb},
    {"CURBEVAP",    D::ECMSize, EvapCurbWeightItem, {Housing, {{If::NotSet, "optEvapNo"}}}, 0, FullPerimeterCurb},
    {"EC550W",      D::ECMSize, EvapWeightItem, {Housing, {{If::Set, "optEvap550"}}}, 5},
    {"EC750W",      D::ECMSize, EvapWeightItem, {Housing, {{If::Set, "optEvap750"}}}, 5},
};
// clang-format on

std::vector<WeightStep> OptionWeightSteps() {
    std::vector<WeightStep> steps = HoodAndSleeveWeights;
    for (const VeskFilterSection& section : VeskFilterSections)
        steps.push_back(
            {section.weightRow, section.weightBy, FilterWeightItem, {Airflow, {{If::Set, section.button}}}});
    steps.insert(steps.end(), LaterWeights.begin(), LaterWeights.end());
    return steps;
}
const std::vector<WeightStep> OptionWeights = OptionWeightSteps();

// The motor weight's column: the voltage and the enclosure; 575/3/60 motors weigh alike whatever their
// enclosure. Nothing for a single-phase supply or a three-phase one without an enclosure.
std::optional<std::string> MotorColumn(const Form& eng) {
    if (eng.option("optVol5753").value()) return "W5753ODPSTD";
    for (const char* voltage : {"2083", "2303", "4603"}) {
        if (!eng.option(std::string("optVol") + voltage).value()) continue;
        for (const auto& [button, enclosure] :
             {std::pair{"optMtrODPStd", "ODPSTD"}, std::pair{"optMtrODPHigh", "ODPPREM"},
              std::pair{"optMtrTEFCStd", "TEFCSTD"}, std::pair{"optMtrTEFCHigh", "TEFCPREM"}})
            if (eng.option(button).value()) return std::string("W") + voltage + enclosure;
        return std::nullopt;
    }
    return std::nullopt;
}

// The cabinet's row codes: the section letter, H or U for the orientation, then the configuration.
const std::pair<const char*, const char*> Configurations[] = {
    {"optMUA", "MUA"}, {"optAM", "AM"}, {"optFR", "FR"}, {"optVAV", "VAV"}};

std::string SectionRow(Program& p, char section) {
    const char* configuration = p.form(Engineering).firstChosen(Configurations);
    return std::string(1, section) + (Horizontal(p) ? "H" : "U") + (configuration ? configuration : "");
}

// A part the screens choose to weigh, the same for every candidate: its item, the criteria of its row and
// the designation its column follows.
struct Part {
    int item;
    std::string criteria;
    Designation by;
};

std::vector<Part> ChosenParts(Program& p) {
    std::vector<Part> parts;
    const auto weigh = [&parts](int item, const std::string& row, Designation by) {
        parts.push_back({item, "OPTION = " + CriteriaText(row), by});
    };
    const Form& cfg = p.form(Configuration);
    const bool both = cfg.option("optFanBurner").value();
    if (both || cfg.option("optFanOnly").value()) weigh(FanSectionWeightItem, SectionRow(p, 'F'), D::BaseModel);
    if (both || cfg.option("optBurnerOnly").value()) {
        weigh(BurnerSectionWeightItem, SectionRow(p, 'B'), D::BaseModel);
        weigh(BurnerWeightItem, "B" + NumberText(p.heating().GasCFH), D::BaseModel);
    }
    RowGroups groups;
    for (const WeightStep& step : OptionWeights) {
        if (!groups.open(step.group) || !Holds(p, step.when) || (step.also && !step.also(p))) continue;
        groups.take(step.group);
        weigh(step.item, step.row, step.by);
    }
    return parts;
}

} // namespace

void ComputeVeskWeights(Program& p) {
    const std::vector<Part> parts = ChosenParts(p);
    // A unit with no fan section has no fan motor to weigh.
    const std::optional<std::string> motorColumn =
        p.form(Configuration).option("optBurnerOnly").value() ? std::nullopt : MotorColumn(p.form(Engineering));
    // The two gas-train variants of a size weigh alike: each row and column is read once a run.
    std::map<std::pair<const Part*, std::string>, double> read;
    for (int s = 1; s < ModelSlots; ++s) {
        ModelSlot& slot = p.ModelData[static_cast<std::size_t>(s)];
        if (!IsGood(slot[StatusItem])) continue;
        const WeightColumns columns(p, slot);
        for (const Part& part : parts) {
            const std::optional<std::string> column = columns.of(part.by);
            if (!column) continue;
            auto [at, added] = read.try_emplace({&part, *column});
            if (added) at->second = LookupWeight(p, WeightTable, part.criteria, *column);
            slot[static_cast<std::size_t>(part.item)] = at->second;
        }
        const std::optional<double> hp = NumberValue(slot[MotorHPItem]);
        if (hp && motorColumn)
            slot[MotorWeightItem] =
                LookupWeight(p, "SVeskMotorWeights", "hp = " + CriteriaText(NumberText(*hp)), *motorColumn);
    }
    ComputeVeskLegWeights(p);
}

} // namespace tolvern::vesk
