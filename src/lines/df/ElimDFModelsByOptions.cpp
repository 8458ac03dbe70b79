// The option rules of the direct-fired line: exhaust and unit drives, supply and motor, the options a
// model cannot carry, temperature rise and fuel, inlet gas pressure, the legs of upright large units, the
// supplies of the large models and the moisture limiter on the smallest.
#include "ElimDFModelsByOptions.h"

#include "DFModels.h"
#include "DFWindows.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EliminateModel.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

constexpr int FirstSlot = 1;

// The leading space lets this follow a finished sentence directly. The table of unavailable
// options copies it into its reasons at start-up, so it has to be defined above that table.
const std::string NotAvailable = " This option is not available on this model.";
const std::string ContactUs = "Please contact Tolvern for a customized selection.";
const std::string CallEngineering =
    " Please contact Tolvern Engineering LLC at (555) 555-0100 for your customized selection.";

const std::vector<std::string> Large = {"Lumo-40", "Lumo-50"};
const std::vector<std::string> Small = {"Lumo-05", "Lumo-10", "Lumo-10B", "Lumo-20", "Lumo-30"};

// One slot under the rules, with the screens' values of this pass.
struct Pass {
    // The slot's model name is copied, but the screens and the motor are read through this
    // reference at each call, so a rule sees them as they stand at that moment.
    Program& p;
    int slot;
    std::string model;

    bool option(const char* form, const char* name) const { return p.form(form).option(name).value(); }
    // Only the value 1 counts as ticked; any other value reads as not ticked.
    bool ticked(const char* form, const char* name) const { return p.form(form).check(name).value() == 1; }
    bool voltage(const char* name) const { return option(Engineering, name); }
    std::string combo(const char* name) const { return p.form(Airflow).combo(name).text(); }
    std::string box(const char* name) const { return p.form(Engineering).textBox(name).text(); }
    // The whole name has to match exactly: "Lumo-10" does not cover "Lumo-10B", which is why the
    // lists name both.
    bool is(const std::vector<std::string>& models) const {
        for (const std::string& m : models)
            if (m == model) return true;
        return false;
    }
    // A missing motor counts 0 and prints as nothing.
    double motorHP() const { return p.ModelData[static_cast<std::size_t>(slot)][MotorHPItem].toDouble(); }
    // The messages print this text, while the comparisons use the number from motorHP().
    std::string motorText() const { return p.ModelData[static_cast<std::size_t>(slot)][MotorHPItem].toText(); }

    // Striking a slot does not end its pass. The later groups still run, so one candidate can
    // collect a reason from several of them.
    void eliminate(const std::string& code, const std::string& reason) const {
        EliminateModel(p, slot, code.c_str(), reason);
    }
};

// Exhaust drives too large for the supply: the check box, the voltage, the largest drive that passes.
struct ExhaustLimit {
    const char* box;
    const char* voltage;
    double limit;
    const char* combo;
    // Completes the message between "VFD for Exhaust" and the horsepower, so it has to end with a
    // space.
    const char* piece;
};
// ExhaustAndUnitDrives takes the message pieces of rows 5 and 7 by position, the 208/3 and 230/3
// rows of the drive powered by the unit. A row put in or moved above them would change which
// voltage its message names.
const ExhaustLimit ExhaustLimits[] = {
    {"chkVFDExhaust", "optVol2083", 20, "cboVFDhp", "with a 208/3/60 voltage, and your VFD motor is "},
    {"chkVFDExhaust", "optVol2301", 10, "cboVFDhp", "with a 230/1/60 voltage, and your VFD motor is "},
    {"chkVFDExhaust", "optVol2303", 20, "cboVFDhp", "with a 230/3/60 voltage, and your VFD motor is "},
    {"chkVFDExhaust", "optVol4603", 30, "cboVFDhp", "with a 460/3/60 voltage, and your VFD motor is "},
    {"chkVFDExhaust", "optVol5753", 30, "cboVFDhp", "with a 575/3/60 voltage, and your VFD motor is "},
    {"chkVFDExUnit", "optVol2083", 25, "cboVFDExHP", "with a 208/3/60 voltage, and your VFD motor is "},
    {"chkVFDExUnit", "optVol2301", 25, "cboVFDExHP", "with a 230/1/60 voltage, and your VFD motor is "},
    {"chkVFDExUnit", "optVol2303", 25, "cboVFDExHP", "with a 230/3/60 voltage, and your VFD motor is "},
    {"chkVFDExUnit", "optVol4603", 30, "cboVFDExHP", "with a 460/3/60 voltage, and your VFD motor is "},
};
// Exhaust drive and unit motor pairs that a three-phase 208 or 230 volt unit cannot power.
struct DrivePair {
    double exhaust, motor;
};
// The pairs match exactly: a 20 HP drive fails beside a 25 or 30 HP motor but not beside a 40 HP
// one.
constexpr DrivePair UnpoweredPairs[] = {{20, 25}, {20, 30}, {25, 30}};

// Group A: at most one line.
void ExhaustAndUnitDrives(const Pass& s) {
    // The tests run from the general to the particular and each returns once it strikes the slot,
    // so their order decides which reason is given. With neither exhaust drive ticked, none of
    // them runs, including the one on the unit's own drive at 575 volts.
    const bool byOthers = s.ticked(Airflow, "chkVFDExhaust");
    const bool byUnit = s.ticked(Airflow, "chkVFDExUnit");
    if (!byOthers && !byUnit) return;
    const std::string othersHP = s.combo("cboVFDhp");
    const std::string unitHP = s.combo("cboVFDExHP");
    const std::string motorTail =
        " HP. The motor hp selected for the model is " + s.motorText() + " HP." + " " + ContactUs;
    const char* code = "Bad (VFD)";
    // The exhaust drive has to be smaller than the model's motor: 15 HP against a 15 HP motor
    // fails, 10 HP passes. A missing motor counts 0, so a drive of any size then fails.
    if (byOthers && Val(othersHP) >= s.motorHP())
        return s.eliminate(code, " was eliminated because you selected VFD for Exhaust (Powered by Others) with VFD "
                                 "motor selection of " +
                                     othersHP + motorTail);
    if (byUnit && Val(unitHP) >= s.motorHP())
        return s.eliminate(code, " was eliminated because you selected VFD for Exhaust (Powered by Unit) with VFD "
                                 "motor selection of " +
                                     unitHP + motorTail);
    if (s.ticked(Airflow, "chkVFDUnit") && s.voltage("optVol5753"))
        return s.eliminate(code,
                           " was eliminated because you selected VFD for Unit with a 575/3/60 voltage. " + ContactUs);
    const std::string exhaust = " was eliminated because you selected VFD for Exhaust ";
    // A 25 HP drive powered by others beside a 30 HP motor passes the tests above, but at 208/3/60
    // it exceeds the first row's 20 and the slot is struck. A drive equal to the limit passes.
    for (const ExhaustLimit& row : ExhaustLimits) {
        const std::string hp = s.combo(row.combo);
        if (s.ticked(Airflow, row.box) && s.voltage(row.voltage) && Val(hp) > row.limit)
            return s.eliminate(code, exhaust + row.piece + hp + " HP." + ContactUs);
    }
    if (byUnit && s.is(Large))
        return s.eliminate(code, " was eliminated because you selected VFD for Unit. " + ContactUs);
    // Only these two voltages have unpowered pairs; for any other the piece stays null and the
    // function ends below.
    const char* piece = s.voltage("optVol2083")   ? ExhaustLimits[5].piece
                        : s.voltage("optVol2303") ? ExhaustLimits[7].piece
                                                  : nullptr;
    if (!byUnit || !piece) return;
    // These pairs get through the earlier tests: at 208/3/60 a 20 HP drive is below both its limit
    // of 25 and a 25 HP motor, yet the two together are struck here.
    for (const DrivePair& pair : UnpoweredPairs)
        if (Val(unitHP) == pair.exhaust && s.motorHP() == pair.motor)
            return s.eliminate(code, exhaust + piece + unitHP + " HP." + ContactUs);
}

// Group B.
void VoltageAndMotor(const Pass& s) {
    // The tests in this group are independent and none returns, unlike those of group A.
    const std::string motor = " Motor HP is " + Trim(s.motorText());
    // Both single-phase limits apply to this motor type alone. A 10 HP motor passes and a 15 HP
    // one fails.
    const bool odpStandard = s.option(Engineering, "optMtrODPStd");
    if (odpStandard && s.voltage("optVol2081") && s.motorHP() > 10)
        s.eliminate("Bad (Volt HP)", " was eliminated because you selected ODP/STD, Voltage is 208/1, and " + motor +
                                         ". Max HP is 10 for this combination.");
    if (odpStandard && s.voltage("optVol2301") && s.motorHP() > 10)
        s.eliminate("Bad (Volt HP)", " was eliminated because you selected ODP/STD, Voltage is 230/1, and " + motor +
                                         ". Max HP is 10 for this combination.");
    // Holds for any motor type, but for exactly 50 HP: a 40 HP motor passes.
    if (s.voltage("optVol2083") && s.motorHP() == 50)
        s.eliminate("Bad (Volt HP)",
                    " was eliminated because you selected a Voltage of 208/3/60, and " + motor + " HP.");
}

// Group C: options a model cannot carry.
struct Unavailable {
    const char* form;
    std::vector<const char*> controls; // any of them chosen
    // A reference to one of the named lists, which are defined above the table and so are built
    // before it and last as long as it does.
    const std::vector<std::string>& models;
    const char* code;
    std::string reason;
};
const std::vector<std::string> OnlyLumo05 = {"Lumo-05"};
const std::vector<std::string> OnlyLumo30 = {"Lumo-30"};
const std::vector<std::string> Lumo20AndUp = {"Lumo-20", "Lumo-30", "Lumo-40", "Lumo-50"};
const std::vector<std::string> Not10Or10B = {"Lumo-05", "Lumo-20", "Lumo-30", "Lumo-40", "Lumo-50"};

// The first row has to stay first: UnavailableOptions applies it by itself, ahead of the MUA rule,
// and then loops over the rest. The order of the rows is also the order in which a slot's reasons
// are added.
const Unavailable UnavailableRows[] = {
    {Controls,
     {"chkPropaneSwitchKit"},
     Large,
     "Bad (Ctrl)",
     " was eliminated because you selected Propane Switch Kit."},
    {Airflow,
     {"optHoodNoFilters"},
     Large,
     "Bad (Hood)",
     " was eliminated because you selected an Inlet Hood with Birdscreen." + NotAvailable},
    {Airflow,
     {"optHoodWOF"},
     Small,
     "Bad (Hood)",
     " was eliminated because you selected an Inlet Hood without Filters or Birdscreen." + NotAvailable},
    {Airflow,
     {"optDisDampMtr"},
     Large,
     "Bad (DDAMP)",
     " was eliminated because you selected a Motorized Discharge Damper." + NotAvailable},
    {Airflow,
     {"optHead3Way"},
     Large,
     "Bad (Head)",
     " was eliminated because you selected a Discharge Head, Three Way." + NotAvailable},
    {Airflow,
     {"optHead1Way"},
     Small,
     "Bad (Head)",
     " was eliminated because you selected a Discharge Head, One Way." + NotAvailable},
    {Airflow,
     {"optHeadSplashPlate"},
     OnlyLumo30,
     "Bad (Head)",
     " was eliminated because you selected a Discharge Head, Splash Plate." + NotAvailable},
    {Housing,
     {"optDoubleWall"},
     Large,
     "Bad (DBLWALL)",
     " was eliminated because you selected Double Wall Cabinet." + NotAvailable},
    {Housing,
     {"optSFrame"},
     Lumo20AndUp,
     "Bad (SUSP FRAME)",
     " was eliminated because you selected a Suspension Frame." + NotAvailable},
    {Housing,
     {"optServPlat"},
     Small,
     "Bad (SERV PLAT)",
     " was eliminated because you selected a Service Platform." + NotAvailable},
    {Housing,
     {"optVertMountingStand"},
     Large,
     "Bad (STAND)",
     " was eliminated because you selected a Mounting Stand for an Upright Configuration." + NotAvailable},
    {Housing,
     {"opt53Stand"},
     Not10Or10B,
     "Bad (STAND)",
     " was eliminated because you selected a 53\" Stand." + NotAvailable},
    {Housing,
     {"optLegs46"},
     Large,
     "Bad (STAND)",
     " was eliminated because you selected 46\" Legs for Horizontal Configuration." + NotAvailable},
    {Housing, {"optLegs24"}, Small, "Bad (STAND)", " was eliminated because you selected 24\" Legs." + NotAvailable},
    {Housing, {"optLegs36"}, Small, "Bad (STAND)", " was eliminated because you selected 36\" Legs." + NotAvailable},
    {Housing, {"optLegs48"}, Small, "Bad (STAND)", " was eliminated because you selected 48\" Legs." + NotAvailable},
    {Housing, {"optLegs60"}, Small, "Bad (STAND)", " was eliminated because you selected 60\" Legs." + NotAvailable},
    {Housing, {"optLegs72"}, Small, "Bad (STAND)", " was eliminated because you selected 72\" Legs." + NotAvailable},
    {Housing, {"optLegs84"}, Small, "Bad (STAND)", " was eliminated because you selected 84\" Legs." + NotAvailable},
    {Housing, {"optLegs96"}, Small, "Bad (STAND)", " was eliminated because you selected 96\" Legs." + NotAvailable},
    {Controls,
     {"optBMSReady", "optBMSAMVAV"},
     OnlyLumo05,
     "Bad (BMS)",
     " was eliminated because you selected BMS Ready Control Package." + NotAvailable},
};

void UnavailableOption(const Pass& s, const Unavailable& row) {
    // The model is tested first, so a row that does not concern it reads no control.
    if (!s.is(row.models)) return;
    for (const char* control : row.controls) {
        const Control& c = s.p.form(row.form).control(control);
        // A row may name a check box or an option button, and the two are read differently, so the
        // control's own kind decides.
        const bool chosen =
            c.kind() == ControlKind::CheckBox ? s.ticked(row.form, control) : s.option(row.form, control);
        // The first chosen control ends the row. The BMS row, with its two buttons, therefore
        // gives one reason at most.
        if (chosen) return s.eliminate(row.code, row.reason);
    }
}

void UnavailableOptions(const Pass& s) {
    UnavailableOption(s, UnavailableRows[0]);
    // Stands between the first row and the others so that its reason comes between theirs. Any
    // style other than MUA strikes this model, even when no style is chosen.
    if (s.model == "Lumo-05" && !s.option(Engineering, "optMUA"))
        s.eliminate("Bad (MUA)", " was eliminated. Model Lumo-05 is only available in the MUA style.");
    // Starts at 1 because row 0 has been applied above.
    for (std::size_t i = 1; i < std::size(UnavailableRows); ++i)
        UnavailableOption(s, UnavailableRows[i]);
}

// Group D. The smallest model's LP limit is the 70 degrees it is held to, and its line says so.
void TemperatureRiseAndFuel(const Pass& s) {
    // The message repeats the entry as typed, while the limits are compared with its numeric
    // value.
    const std::string typed = s.box("txtTempRise");
    const double rise = Val(typed);
    const std::string risePiece = " was eliminated because the entered temp rise is " + typed + " degrees.";
    const bool natural = s.option(Engineering, "optFuelNat");
    const bool propane = s.option(Engineering, "optFuelPropane");
    // The limits themselves pass: 80 degrees on natural gas is accepted and 81 is not. This group
    // sets no natural gas limit for the other models.
    if (natural && rise > 80 && s.model == "Lumo-05")
        s.eliminate("Bad (temprise)",
                    risePiece + " Maximum temp rise for natural gas units for this model is 80 degrees.");
    if (propane && rise > 70 && s.model == "Lumo-05")
        s.eliminate("Bad (temprise)", risePiece + " Maximum temp rise for LP gas units for this model is 70 degrees.");
    // Lumo-05 is left out because its lower LP limit of 70 stands above; with it in this list, a
    // rise of 95 would give two reasons.
    if (propane && rise > 90 && s.is({"Lumo-10", "Lumo-10B", "Lumo-20", "Lumo-30"}))
        s.eliminate("Bad (temprise)", risePiece + " Maximum temp rise for LP units for this model is 90 degrees.");
    // The large models fail on propane whatever the temperature rise.
    if (propane && s.is(Large))
        s.eliminate("Bad (LP Gas)", " was eliminated because LP gas was selected." + NotAvailable);
}

// Group E.
void InletGasPressure(const Pass& s) {
    // Reads the job's pressure, not the text box. ElimDFModelsByOptions has to store it in inches
    // W.C. before this runs, or the limits below would meet a value in the wrong unit.
    const std::string pressure = " was eliminated because gas pressure entered is " +
                                 Trim(NumberText(s.p.heating().InletGasWC)) + " inches W.C.";
    // The minimum itself passes. At 10 inches a Lumo-20 stands and a Lumo-30, which needs 11, is
    // struck.
    if (s.p.heating().InletGasWC < 9 && s.model == "Lumo-20")
        s.eliminate("Bad (WC)", pressure + " Minimum inlet gas pressure is 9 inches W.C. for this model.");
    if (s.p.heating().InletGasWC < 11 && s.model == "Lumo-30")
        s.eliminate("Bad (WC)", pressure + " Minimum inlet gas pressure is 11 inches W.C. for this model.");
}

// Group F: the shortest legs an upright large unit may stand on, by airflow and filter section.
struct LegBand {
    bool filter;
    // The band's upper end is included: 37,500 without a filter still takes the 48-inch minimum.
    double upToSCFM;
    double shortestHeight; // legs below it fail
    const char* closing;
};
// Larger than any airflow entered in practice, so the last band of each filter setting takes
// whatever the earlier ones leave.
constexpr double AnySCFM = 1e300;
// The first band that fits is used, so within each filter setting the airflows have to rise and
// the open-ended band has to come last.
const LegBand LegBands[] = {
    {false, 37500, 48, " Minimum leg height is 48\" on this model with the entered SCFM."},
    {false, 50000, 60, " Minimum leg height is 60\" on this model with the entered SCFM."},
    {false, AnySCFM, 72, " Minimum leg height is 72\" on this model with the entered SCFM."},
    {true, 35000, 72,
     " A filter section was also selected. Minimum leg height is 72\" on this model with this configuration."},
    {true, 45000, 84,
     " A filter section was also selected. Minimum leg height is 84\" on this model with this configuration."},
    {true, AnySCFM, 96,
     " A filter section was also selected. Minimum leg height is 96\" on this model with this configuration."},
};
struct Legs {
    const char* control;
    double height;
};
// The 96-inch legs need no entry: the greatest minimum in the bands is 96, so they can never be
// too short.
constexpr Legs UprightLegs[] = {{"optLegs24", 24}, {"optLegs36", 36}, {"optLegs48", 48},
                                {"optLegs60", 60}, {"optLegs72", 72}, {"optLegs84", 84}};

void UprightLegHeight(const Pass& s) {
    // Any of these three configurations counts as horizontal; with none of them chosen, the unit
    // is treated as upright.
    const bool horizontal = s.option(Configuration, "optUnitHHL") || s.option(Configuration, "OptUnitHBL") ||
                            s.option(Configuration, "OptUnitHTL");
    if (!s.is(Large) || horizontal) return;
    // The entry may hold commas, such as "40,000". The number is read without them, and the
    // message shows the text as typed.
    const std::string typed = s.box("txtCFM");
    const double scfm = ValNoCommas(typed);
    // Anything but the no-filter choice counts as a filter section, including no choice at all,
    // which leads to the taller minimums.
    const bool filter = !s.option(Airflow, "optFiltNo");
    // At 40,000 SCFM without a filter the first band is passed over, since 40,000 exceeds 37,500,
    // and the second asks for 60 inches: 48-inch legs fail and 60-inch legs pass. With a filter
    // the same airflow falls in the band up to 45,000, which asks for 84 inches, so 72-inch legs
    // fail.
    for (const LegBand& band : LegBands) {
        if (band.filter != filter || scfm > band.upToSCFM) continue;
        for (const Legs& legs : UprightLegs) {
            if (s.option(Housing, legs.control) && legs.height < band.shortestHeight)
                s.eliminate("Bad (Legs)", " was eliminated because you selected " + NumberText(legs.height) +
                                              "\" legs and a SCFM of " + typed + "." + band.closing);
        }
        // Stops after the band that applies. Without this the higher bands would fit as well: at
        // 30,000 SCFM with no filter, 48-inch legs meet their own band but would be struck by the
        // next one's 60.
        return;
    }
}

// Groups G and H.
void LargeSupplyAndMoistureLimiter(const Pass& s) {
    // The large models fail on either single-phase voltage whatever the motor, but on 575/3/60
    // only together with the TEFC high-efficiency motor.
    if (s.is(Large)) {
        if (s.voltage("optVol2081"))
            s.eliminate("Bad (VOLTAGE)", " was eliminated because you selected 208/1/60 Voltage." + CallEngineering);
        if (s.voltage("optVol2301"))
            s.eliminate("Bad (VOLTAGE)", " was eliminated because you selected 230/1/60 Voltage." + CallEngineering);
        if (s.voltage("optVol5753") && s.option(Engineering, "optMtrTEFCHigh"))
            s.eliminate("Bad (VOLTAGE)", " was eliminated because you selected 575/3/60 Voltage and a TEFC High "
                                         "Efficiency Motor." +
                                             CallEngineering);
    }
    // A separate test outside the block for the large models, since it concerns the smallest one.
    if (s.model == "Lumo-05" && s.option(Airflow, "optHoodMoistureLimiter"))
        s.eliminate("ML/SMALL UNIT",
                    " was eliminated because you selected a Hood with Moisture Limiter." + NotAvailable);
}

} // namespace

// Runs groups A to H on each filled slot, in that order, after the line's pricing. It neither
// clears the eliminations nor looks at a slot's status, so its reasons add to those already
// listed, and a candidate struck out earlier is still tested against every group.
void ElimDFModelsByOptions(Program& p) {
    // The line's own pricing, as registered with the screens these eliminations read.
    if (const UnitLine* line = LineOfWindow(p, Engineering); line && line->price) line->price();
    for (int slot = FirstSlot; slot <= DFLastSlot; ++slot) {
        // The pressure is worked out from the typed text each time, never from the job's stored
        // value, so repeating it for each slot does not apply the factor twice. An entry of 0.5
        // with the W.C. option off becomes 0.5 * 27.584 = 13.792, which passes both minimums of
        // group E.
        const double inlet = Val(p.form(Engineering).textBox("txtInletDFGas").text());
        // A copy is changed and handed back whole, so the job's other heating values are kept.
        JobHeating heating = p.heating();
        heating.InletGasWC = p.form(Engineering).option("optInletWC").value() ? inlet : inlet * 27.584;
        p.setHeating(heating);
        const Variant& model = p.ModelData[static_cast<std::size_t>(slot)][ModelItem];
        // An empty slot is skipped only after the pressure is stored, so the job receives it even
        // when no slot holds a model.
        if (!model.isText() || model.toText().empty()) continue;
        const Pass s{p, slot, model.toText()};
        ExhaustAndUnitDrives(s);
        VoltageAndMotor(s);
        UnavailableOptions(s);
        TemperatureRiseAndFuel(s);
        InletGasPressure(s);
        UprightLegHeight(s);
        LargeSupplyAndMoistureLimiter(s);
    }
}

} // namespace tolvern::df
