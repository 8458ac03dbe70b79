// What the tests of the three Vesk documents share: a Vesk job on the screens, its unit in ModelData slot 1
// as the Vesk selection and pricing write it, and column 1 checked on the Choice of Units screen.
#pragma once

#include "documents/SubmittalTest.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "program/ModelItems.h"

#include <initializer_list>
#include <string>

namespace tolvern::test {

class VeskDocumentTest : public SubmittalTest {
protected:
    VeskDocumentTest() {
        p.UnitType = "Vesk";
        p.AltitudeFactor = 1;
        items({{ModelItem, "Vesk-24-NP1"},
               {StatusItem, "GOOD"},
               {EspOrBaseHPItem, .75},
               {ISPItem, .5},
               {TSPItem, 1.25},
               {BHPItem, 6.12},
               {MotorHPItem, 7.5},
               {BasePriceItem, 8000},
               {12, 900},
               {150, 1200},
               {151, 140},
               {152, 900},
               {172, 75},
               {345, 1500},
               {vesk::GasTrainSizeNP1Item, "3V4"},
               {vesk::GasTrainSizeNP2Item, 2},
               {42, 0},
               {TotalWeightItem, 2315},
               {ListPriceItem, 10400}});
        type("frmVeskEngineering", "txtCFM", "9000");
        type("frmVeskEngineering", "txtTempRise", "70");
        type("frmVeskEngineering", "txtAltitude", "500");
        type("frmVeskEngineering", "txtInletGas", "7");
        form("frmVeskEngineering").label("lblBTUH").setCaption("680,400");
        choose("frmVeskConfiguration", {"optFanBurner", "optHor", "optDischEnd", "optReturnBottom"});
        choose("frmVeskEngineering",
               {"optVol4603", "optFuelNat", "optInletWC", "optGasTrainStd", "optMtrODPStd", "optLocateIn", "optMUA"});
        form("frmMain").option("optSelect", 1).setValue(true);
        t.takeMessages();
    }

    // Sets option buttons and ticks check boxes, as a selection file sets them, whichever tab shows them.
    void choose(const char* window, std::initializer_list<const char*> controls) {
        for (const std::string control : controls)
            p.userAction([&] {
                if (control.starts_with("chk"))
                    form(window).check(control).setValue(1);
                else
                    form(window).option(control).setValue(true);
            });
    }
    // PRINT WKSHEET and PRINT SUBMITTAL from the menu panel of the Choice of Units screen.
    std::vector<Word> printWorksheet() {
        t.item("frmMain", "lblMenuPrwksht");
        return Words(pdf());
    }
    std::vector<Word> printSubmittal() {
        t.item("frmMain", "lblMenuPrwkshtnoprice");
        return Words(submittal());
    }
};

} // namespace tolvern::test
