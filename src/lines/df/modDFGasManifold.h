// The gas manifold of a direct-fired candidate: its size in inches and its price.
#pragma once

namespace tolvern::df {

// The manifold size of the two largest models for an inlet gas pressure (inches W.C.) and a firing rate
// (MBH): 1.5, 2, 2.5 or 3; 0 below 7 inches W.C., where no size serves.
double LargeManifoldSize(double inletWC, double mbh);

} // namespace tolvern::df
