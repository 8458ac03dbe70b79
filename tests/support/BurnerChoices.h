// The burner walk that the indirect-fired and air-turnover price-book tests share: both screens offer the
// same fuels, burner types, gas-train standards and supplies, and only their regulator button is named apart.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolvern::test {

// Every fuel with every burner type it allows, both gas-train standards and the high-pressure regulator
// (never with oil alone), on both kinds of supply (the 575-volt burners are listed apart): the buttons to
// set, one list a choice, the supply first.
inline std::vector<std::vector<const char*>> BurnerChoices(const char* highRegulator) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> fuels = {
        {"optGasNat", {"optBurnOnOff", "optBurnHighLow", "optBurnFull31", "optBurnFull81", "optBurnFull101"}},
        {"optGasLP", {"optBurnOnOff", "optBurnHighLow", "optBurnFull31", "optBurnFull81", "optBurnFull101"}},
        {"optGasOil", {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod"}},
        {"optGasNatOil", {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod"}},
        {"optGasLPOil", {"optBurnOnOff", "optBurnHighLow", "optBurnFullMod"}},
    };
    std::vector<std::vector<const char*>> choices;
    for (const auto& [fuel, burners] : fuels)
        for (const char* burner : burners)
            for (const char* train : {"optGasTrainFM", "optGasTrainIRI"})
                for (const char* voltage : {"optVol4603", "optVol5753"}) {
                    std::vector<const char*> buttons = {voltage, fuel, burner, train};
                    if (std::string(fuel) != "optGasOil") buttons.push_back(highRegulator);
                    choices.push_back(buttons);
                }
    return choices;
}

} // namespace tolvern::test
