// The weights of the Vesk candidates: the cabinet sections, the burner, the fan motor, the chosen options
// and the legs, each read from the book into its own weight item of the candidate's slot.
#pragma once

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

constexpr int BurnerSectionWeightItem = 150;
constexpr int MotorWeightItem = 151;
constexpr int FanSectionWeightItem = 152;
constexpr int FilterWeightItem = 154;
constexpr int HoodWeightItem = 155;
constexpr int InletDamperWeightItem = 157;
constexpr int CurbWeightItem = 159;
constexpr int PlatformWeightItem = 160;
constexpr int BurnerWeightItem = 172;
constexpr int StandWeightItem = 277;
constexpr int HeadWeightItem = 278;
constexpr int DischargeSleeveWeightItem = 376;
constexpr int ReturnSleeveWeightItem = 377;
constexpr int OASleeveWeightItem = 378;
constexpr int EvapWeightItem = 379;
constexpr int SectionPlatformWeightItem = 380;
constexpr int LegsWeightItem = 381; // the six leg groups in order, to 386
constexpr int AddlLegsWeightItem = 382;
constexpr int MixBoxLegsWeightItem = 383;
constexpr int EvapLegsWeightItem = 384;
constexpr int CoilLegsWeightItem = 385;
constexpr int PlenumLegsWeightItem = 386;
constexpr int EvapCurbWeightItem = 395;    // the curbs under the added sections
constexpr int SectionCurbWeightItem = 396; // under the mix box or the OA filter section
constexpr int PlenumCurbWeightItem = 397;
constexpr int LegsQtyItem = 349; // 349, 351 .. 359: the leg counts of the six groups

// Weighs every "GOOD" candidate of slots 1 to 20, the legs last. A row the book lacks weighs 0; a
// designation without a column of its own writes nothing.
void ComputeVeskWeights(Program& p);

// The six leg groups the leg pricing counted, each the count times one leg of its height.
void ComputeVeskLegWeights(Program& p);

} // namespace tolvern::vesk
