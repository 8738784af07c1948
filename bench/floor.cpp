// SPDX-License-Identifier: MIT
#include "floor.hpp"

#include <cmath>

namespace vrx_bench {
// log1p(-P) keeps a P of 1e-20, which 1 - P would round away.
double floor_Pinv(double P, double sigma) { return sigma * std::sqrt(-2.0 * std::log1p(-P)); }
// Q = 0 makes the log -inf, so a positive sigma gives +inf without a branch.
double floor_Qinv(double Q, double sigma) { return sigma * std::sqrt(-2.0 * std::log(Q)); }
}  // namespace vrx_bench
