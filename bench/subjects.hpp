// SPDX-License-Identifier: MIT
// What the benchmarks time: vrx, the bare formula (floor.cpp) and Boost.Math,
// for each tail, as plain function pointers.
#pragma once

#include <vrx/cdf_rayleigh.h>

#include "floor.hpp"

#include <boost/math/distributions/rayleigh.hpp>

namespace vrx_bench {

inline double boost_Pinv(double p, double sigma) {
  return boost::math::quantile(boost::math::rayleigh_distribution<double>(sigma), p);
}

inline double boost_Qinv(double q, double sigma) {
  return boost::math::quantile(
      boost::math::complement(boost::math::rayleigh_distribution<double>(sigma), q));
}

using Fn = double (*)(double, double);

struct Subject {
  const char* name;
  Fn fn;
};

inline constexpr Subject kSubjects[] = {
    {"vrx/Pinv", vrx_cdf_rayleigh_Pinv}, {"floor/Pinv", floor_Pinv}, {"boost/Pinv", boost_Pinv},
    {"vrx/Qinv", vrx_cdf_rayleigh_Qinv}, {"floor/Qinv", floor_Qinv}, {"boost/Qinv", boost_Qinv},
};

}  // namespace vrx_bench
