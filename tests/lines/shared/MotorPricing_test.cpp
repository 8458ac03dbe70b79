// The motor, drives and disconnect pricing on its own, over one price book with the indirect-fired and the
// air-turnover names: the column by voltage and enclosure, the motor count in the air-turnover rows and
// disconnect columns, the indirect-fired drives and shipped-loose rule, and a slot without a horsepower or
// a voltage.
#include "lines/id/modIDPricingSlot.h"
#include "lines/shared/TwoLineBookFixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tolvern {
namespace {

struct MotorCase {
    const char* line;
    const MotorBook* book;
    std::vector<const char*> buttons; // in the order a user sets them
    std::optional<double> hp;
    int motors;
    double motor, disconnect, drives;
    std::string voltage;
};
std::ostream& operator<<(std::ostream& os, const MotorCase& c) {
    os << c.line;
    for (const char* b : c.buttons)
        os << " " << b;
    return os << " " << (c.hp ? std::to_string(*c.hp) : "no") << " HP x" << c.motors;
}

class MotorWalker : public test::TwoLineBook, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(MotorWalker, PricesTheMotorDrivesAndDisconnectFromTheLinesOwnTables) {
    const MotorCase& c = GetParam();
    set(c.book->screen, c.buttons);
    EXPECT_EQ(PriceBlowerMotor(slot, *c.book, {c.hp, c.motors}), c.voltage);
    EXPECT_EQ(value(BlowerMotorItem), c.motor);
    EXPECT_EQ(value(DisconnectItem), c.disconnect);
    EXPECT_EQ(value(AdjustableDrivesItem), c.drives);
}

const MotorBook* const ID = &id::IDMotorBook;
const MotorBook* const AT = &test::ATMotorBook;
constexpr double CF = ConsultFactory;

INSTANTIATE_TEST_SUITE_P(
    TwoLines, MotorWalker,
    ::testing::Values(
        MotorCase{"ID", ID, {"optVol4603", "optMtrODPHigh", "optDisconnectMount"}, 7.5, 1, 753, 751, 0, "4603"},
        MotorCase{"ID", ID, {"optVol4603", "optMtrTEFCHigh", "optDisconnectSL"}, 7.5, 1, 754, 752, 0, "4603"},
        MotorCase{"ID", ID, {"optVol5753", "optMtrODPHigh", "optDisconnectNo"}, 7.5, 1, 755, 0, 0, "5753"},
        MotorCase{"ID", ID, {"optVol2081", "optMtrTEFCStd", "optDisconnectMount"}, 7.5, 1, 752, 7510, 0, "2081"},
        MotorCase{"ID", ID, {"optVol2081", "optMtrODPStd", "optDisconnectSL"}, 7.5, 1, 751, 7520, 0, "2081"},
        // Drives beyond the standard ones, and a disconnect too large to mount.
        MotorCase{"ID",
                  ID,
                  {"optVol4603", "optMtrODPHigh", "optDisconnectMount", "optAdjDrYes"},
                  20,
                  1,
                  2003,
                  2002,
                  2006,
                  "4603"},
        MotorCase{"ID", ID, {"optVol4603", "optMtrODPHigh", "optAdjDrYes"}, 7.5, 1, 753, 0, 0, "4603"},
        MotorCase{"ID", ID, {"optVol4603", "optDisconnectMount"}, std::nullopt, 1, CF, CF, 0, "4603"},
        MotorCase{"AT", AT, {"optVol4603", "optMtrODPHigh", "optDisconnectMount"}, 5, 1, 513, 511, 0, "4603"},
        MotorCase{"AT", AT, {"optVol4603", "optMtrODPHigh", "optDisconnectMount"}, 5, 2, 523, 521, 0, "4603"},
        MotorCase{"AT", AT, {"optVol4603", "optMtrTEFCHigh", "optDisconnectSL"}, 5, 2, 524, 522, 0, "4603"},
        MotorCase{"AT", AT, {"optVol5753", "optMtrODPHigh", "optDisconnectNo"}, 5, 1, 515, 0, 0, "5753"},
        MotorCase{"AT", AT, {"optVol2301", "optMtrODPStd", "optDisconnectNo"}, 5, 2, 521, 0, 0, "2301"},
        MotorCase{"AT", AT, {"optVol2301", "optMtrTEFCStd", "optDisconnectNo"}, 5, 1, 512, 0, 0, "2301"},
        // No shipped-loose rule of its own: a large motor's disconnect mounts.
        MotorCase{"AT", AT, {"optVol4603", "optMtrODPHigh", "optDisconnectMount"}, 20, 1, 2013, 2011, 0, "4603"},
        MotorCase{"AT", AT, {"optDisconnectMount"}, 5, 1, CF, CF, 0, ""}));

} // namespace
} // namespace tolvern
