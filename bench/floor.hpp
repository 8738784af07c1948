// SPDX-License-Identifier: MIT
// The bare closed form, the cost floor for the library: compiled in its own
// translation unit so that it is called, not inlined, as the library is.
#pragma once

namespace vrx_bench {
double floor_Pinv(double P, double sigma);
double floor_Qinv(double Q, double sigma);
}  // namespace vrx_bench
