// A program whose price book holds the motor and control tables of two lines, the indirect-fired and the
// air-turnover one, priced apart so that a price tells the table and the row it came from; the
// air-turnover screen is a stand-in holding the buttons its pricing reads, grouped as on the screen.
#pragma once

#include "lines/at/modATPricing.h"
#include "lines/shared/ControlOptionPricing.h"
#include "lines/shared/MotorPricing.h"
#include "platform/Form.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace tolvern::test {

// Control prices: the option code's number (8.1BO 101 ... 8.5M2 108, 9.0 90, 1B 1, 12.0 12, CO2 68) plus
// 1000 in IDControls, 2000 in ATControls; "14.0" is in neither. Motor prices: the horsepower x 100, + the
// motor count x 10 on the air-turnover rows, + the column (1ODP-Std 1 .. 5753TEFC-Hi 5, Adj Drives 6).
// Disconnects: horsepower x 100, + 10 x the count, + 1 mounted, 2 shipped loose.
inline const char* const TwoLinePriceBook = R"SQL(
CREATE TEMP TABLE Codes (Option TEXT, Price NUMERIC);
INSERT INTO Codes VALUES ('8.1BO', 101), ('8.1OF', 102), ('8.1TS', 103), ('8.1MOD', 104), ('8.5OF', 105),
    ('8.5TS', 106), ('8.5M1', 107), ('8.5M2', 108), ('9.0', 90), ('9.1', 91), ('9.2', 92), ('1B', 1), ('12.0', 12),
    ('CO2', 68);
CREATE TABLE IDControls (Option TEXT, Price_Cntrl NUMERIC);
INSERT INTO IDControls SELECT Option, 1000 + Price FROM Codes;
CREATE TABLE ATControls (Option TEXT, Price_Cntrl NUMERIC);
INSERT INTO ATControls SELECT Option, 2000 + Price FROM Codes;

CREATE TABLE IDMotors (hp TEXT, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC, "3TEFC-Hi" NUMERIC,
                       "5753TEFC-Hi" NUMERIC, "Adj Drives" NUMERIC);
INSERT INTO IDMotors VALUES ('7.5', 751, 752, 753, 754, 755, 756), ('15', 1501, 1502, 1503, 1504, 1505, 1506),
    ('20', 2001, 2002, 2003, 2004, 2005, 2006);
CREATE TABLE IDDisconnect (VoltageHP TEXT, FusedPriceMounted NUMERIC, FusedPriceSL NUMERIC);
INSERT INTO IDDisconnect VALUES ('4603HP7.5', 751, 752), ('4603HP20', 2001, 2002), ('2081HP7.5', 7510, 7520);

CREATE TABLE ATMotors (HP TEXT, QtyMotors NUMERIC, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC,
                       "3TEFC-Hi" NUMERIC, "5753TEFC-Hi" NUMERIC);
INSERT INTO ATMotors VALUES ('5', 1, 511, 512, 513, 514, 515), ('5', 2, 521, 522, 523, 524, 525),
    ('20', 1, 2011, 2012, 2013, 2014, 2015);
CREATE TABLE ATDisconnect (VoltageHP TEXT, "1MtrFusedPriceMounted" NUMERIC, "1MtrFusedPriceSL" NUMERIC,
                           "2MtrFusedPriceMounted" NUMERIC, "2MtrFusedPriceSL" NUMERIC);
INSERT INTO ATDisconnect VALUES ('4603HP5', 511, 512, 521, 522), ('4603HP20', 2011, 2012, 2021, 2022);
)SQL";

// The air-turnover line's choices, read off its one screen.
inline constexpr int ATExhaustInterlockItem = 24, ATRoomThermostatItem = 26, ATUnitToggleItem = 27,
                     ATCO2DetectorItem = 68;
inline const ControlOption ATYesOptions[] = {{"optYesExhaustFan1B", "1B", ATExhaustInterlockItem},
                                             {"optYesRoomTherm", "12.0", ATRoomThermostatItem},
                                             {"optYesUnitToggle", "14.0", ATUnitToggleItem},
                                             {"optYesCO2", "CO2", ATCO2DetectorItem}};
inline const ControlBook ATControlBook{.table = "ATControls",
                                       .controls = "frmAT",
                                       .engineering = "frmAT",
                                       .remotePanels = RemotePanels,
                                       .setbacks = NightSetbacks,
                                       .yesOptions = ATYesOptions};
// The air-turnover line's own motor tables.
using at::ATMotorBook;

class TwoLineBook : public ::testing::Test {
protected:
    TwoLineBook() {
        t.usePriceBook(TwoLinePriceBook);
        p.forms.registerForm("frmAT", [] {
            auto f = std::make_unique<Form>("frmAT");
            const auto group = [&](const char* frame, std::initializer_list<const char*> buttons) {
                auto& fra = f->add<Frame>(frame);
                for (const char* b : buttons)
                    f->add<OptionButton>(b, -1, &fra);
            };
            group("fraVoltage", {"optVol2081", "optVol2083", "optVol2301", "optVol2303", "optVol4603", "optVol5753"});
            group("fraMotorStd", {"optMtrODPStd", "optMtrTEFCStd"});
            group("fraMotorHigh", {"optMtrODPHigh", "optMtrTEFCHigh"});
            group("fraDisconnect", {"optDisconnectMount", "optDisconnectSL", "optDisconnectNo"});
            group("fraBurner", {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod"});
            group("fraRemote", {"optRP81bo", "optRP81SL", "optRP85RS", "optRP85mod", "optRPno"});
            group("fraSetback", {"optSetbackSwitch", "optSetbackSkip", "optSetback7day", "optSetbackNo"});
            group("fraExhaust", {"optYesExhaustFan1B", "optYesExhaustFan1A", "optNoExhaustFan"});
            group("fraRoomTherm", {"optYesRoomTherm", "optNoRoomTherm"});
            group("fraToggle", {"optYesUnitToggle", "optNoUnitToggle"});
            group("fraCO2", {"optYesCO2", "optNoCO2"});
            return f;
        });
        p.ModelData[1][StatusItem] = "GOOD";
    }

    TestProgram t;
    Program& p = t.p();
    LineSlot slot{p, 1};

    // Sets the buttons in order, as a user clicks them.
    void set(const char* window, const std::vector<const char*>& buttons) {
        for (const char* b : buttons)
            p.userAction([&] { p.form(window).option(b).setValue(true); });
    }
    double value(int item) const { return p.ModelData[1][static_cast<std::size_t>(item)].toDouble(); }
};

} // namespace tolvern::test
