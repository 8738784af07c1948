// SPDX-License-Identifier: MIT
// Both functions against the committed table of exact quantiles
// (tools/gen_reference, MPFR at 256 bits, correctly rounded to binary64).
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vrx_test;

// Each table row holds a tail letter, p, sigma and the exact quantile; the test calls the function
// the letter picks and measures its error in ulps. A row over the bound does not stop the loop, so
// the worst error printed and recorded covers the whole table.
struct Row {
  char tail;
  double p;
  double sigma;
  double exact;
};

// A file that cannot be opened yields an empty vector, not an error; the caller's row count
// catches that.
std::vector<Row> read_table(const char* path) {
  std::vector<Row> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::istringstream fields(line);
    std::string tail;
    std::string p;
    std::string sigma;
    std::string exact;
    fields >> tail >> p >> sigma >> exact;
    // strtod also accepts hexadecimal floats and infinities, which stream extraction into a double
    // need not.
    rows.push_back({tail[0], std::strtod(p.c_str(), nullptr), std::strtod(sigma.c_str(), nullptr),
                    std::strtod(exact.c_str(), nullptr)});
  }
  return rows;
}

TEST(Reference, WithinTheStatedUlpBound) {
  const std::vector<Row> rows = read_table(VRX_REFERENCE_TABLE);
  // Without this a missing or cut-off table would pass with little or nothing compared.
  ASSERT_GT(rows.size(), 500U) << "cannot read " << VRX_REFERENCE_TABLE;
  double worst = 0.0;
  for (const Row& r : rows) {
    const Quantile fn = r.tail == 'P' ? vrx_cdf_rayleigh_Pinv : vrx_cdf_rayleigh_Qinv;
    const double got = fn(r.p, r.sigma);
    const double err = vrx_ulp_error(got, r.exact);
    // std::max keeps worst when err is NaN, but the expectation below fails on it.
    worst = std::max(worst, err);
    EXPECT_LE(err, vrx_ulp_bound) << r.tail << "inv(" << std::hexfloat << r.p << ", " << r.sigma
                                  << ") = " << got << ", exact " << r.exact;
  }
  std::printf("worst error on %zu reference rows: %.3f ulp (bound %.2f)\n", rows.size(), worst,
              vrx_ulp_bound);
  RecordProperty("worst_ulp", std::to_string(worst));
}

}  // namespace
