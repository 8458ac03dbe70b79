/*
 * Finds the catalogue row whose button is set, and builds the button tests from the same table by
 * section kind, so a new row is taken up by both.
 */
#include "VeskFilterSections.h"

#include "platform/Form.h"

namespace tolvern::vesk {

const VeskFilterSection* ChosenFilterSection(const Form& airflow) {
    for (const VeskFilterSection& section : VeskFilterSections)
        if (airflow.option(section.button).value()) return &section;
    return nullptr;
}

bool MixBoxOnOwnLegs(const Form& airflow) {
    const VeskFilterSection* section = ChosenFilterSection(airflow);
    return section && section->ownLegs;
}

namespace {

// With true this collects the eight mix boxes, with false the four OA filter sections, in
// catalogue order.
std::vector<ControlTest> SectionTests(bool mixBoxes) {
    std::vector<ControlTest> tests;
    for (const VeskFilterSection& section : VeskFilterSections)
        if (IsMixBox(section) == mixBoxes) tests.push_back({If::Set, section.button});
    return tests;
}

} // namespace

std::vector<ControlTest> OAFilterTests() {
    return SectionTests(false);
}
std::vector<ControlTest> MixBoxTests() {
    return SectionTests(true);
}

} // namespace tolvern::vesk
