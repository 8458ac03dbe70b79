// The choices of the Vesk airflow screen's section group that the weights and the grid test for: the four
// OA filter sections and the eight mix boxes.
#pragma once

#include "shell/ControlCondition.h"

#include <vector>

namespace tolvern::vesk {

inline const std::vector<ControlTest> FilterSections = {
    {If::Set, "optFilter"}, {If::Set, "optFilterPoly"}, {If::Set, "optFilterPleat"}, {If::Set, "optFilterAlum"}};
inline const std::vector<ControlTest> MixBoxSections = {
    {If::Set, "optMixBox"},          {If::Set, "optMixboxPoly"},    {If::Set, "optMixboxPleat"},
    {If::Set, "optMixboxAlum"},      {If::Set, "optMixBoxSide"},    {If::Set, "optMixBoxSidePoly"},
    {If::Set, "optMixBoxSidePleat"}, {If::Set, "optMixBoxSideAlum"}};

} // namespace tolvern::vesk
