/* SPDX-License-Identifier: MIT */
/*
 * The header compiles as strict C99 and both functions link and run from C.
 * Given the reference table, it checks instead that every row is within the
 * error bound: the accuracy check for targets without a C++ runtime.
 *
 *   vrx_c_api [REFERENCE_TABLE]
 */
#include <vrx/cdf_rayleigh.h>

#include "table.h"
#include "ulp.h"
#include "worked_values.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* x != x rather than isnan, whose macro form warns under -Wconversion on
 * some C libraries. */
static int is_nan(double x) { return x != x; }

static int check(const char* what, double got, double expected) {
  if (!(fabs(got - expected) <= 1e-10 * fabs(expected)) && !(got == expected)) {
    fprintf(stderr, "%s: got %.17g, expected %.17g\n", what, got, expected);
    return 1;
  }
  return 0;
}

/* The rows of the reference table. */
static int check_reference(const char* path) {
  struct vrx_row r;
  int rows = 0;
  int failures = 0;
  double worst = 0.0;
  FILE* in = fopen(path, "r");
  if (in == NULL) {
    fprintf(stderr, "cannot read %s\n", path);
    return 1;
  }
  while (vrx_read_row(in, &r)) {
    const double got =
        (r.tail == 'P' ? vrx_cdf_rayleigh_Pinv : vrx_cdf_rayleigh_Qinv)(r.p, r.sigma);
    const double err = vrx_ulp_error(got, r.exact);
    worst = err > worst ? err : worst;
    ++rows;
    if (!(err <= vrx_ulp_bound)) {
      fprintf(stderr, "%cinv(%a, %a) = %a, exact %a: %.3f ulp\n", r.tail, r.p, r.sigma, got,
              r.exact, err);
      ++failures;
    }
  }
  fclose(in);
  printf("worst error on %d reference rows: %.3f ulp (bound %.2f)\n", rows, worst, vrx_ulp_bound);
  return failures + (rows < 500);
}

int main(int argc, char** argv) {
  int failures = 0;
  int i = 0;
  if (argc > 1) {
    return check_reference(argv[1]) != 0;
  }
  for (i = 0; i < vrx_worked_count; ++i) {
    const struct vrx_worked_value* w = &vrx_worked_values[i];
    const double got =
        (w->tail == 'P' ? vrx_cdf_rayleigh_Pinv : vrx_cdf_rayleigh_Qinv)(w->p, w->sigma);
    if (!(fabs(got / w->x - 1.0) <= w->tolerance)) {
      fprintf(stderr, "worked value %cinv(%g, %g) = %.17g, not %.17g\n", w->tail, w->p, w->sigma,
              got, w->x);
      ++failures;
    }
  }
  failures += check("Pinv(1, 1)", vrx_cdf_rayleigh_Pinv(1.0, 1.0), HUGE_VAL);
  failures += check("Qinv(1, 1)", vrx_cdf_rayleigh_Qinv(1.0, 1.0), 0.0);
  failures += !is_nan(vrx_cdf_rayleigh_Pinv(1.5, 1.0));
  failures += !is_nan(vrx_cdf_rayleigh_Qinv(-1.0, 1.0));
  if (failures == 0) {
    puts("C API: ok");
  }
  return failures != 0;
}
