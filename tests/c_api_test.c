/* The header compiles as strict C99 and both functions link and run from C. */
#include <vrx/cdf_rayleigh.h>

#include <math.h>
#include <stdio.h>

static int check(const char* what, double got, double expected) {
  if (!(fabs(got - expected) <= 1e-10 * fabs(expected)) && !(got == expected)) {
    fprintf(stderr, "%s: got %.17g, expected %.17g\n", what, got, expected);
    return 1;
  }
  return 0;
}

int main(void) {
  int failures = 0;
  failures += check("Pinv(0.75, 2)", vrx_cdf_rayleigh_Pinv(0.75, 2.0), 3.33021844463);
  failures += check("Qinv(0.25, 2)", vrx_cdf_rayleigh_Qinv(0.25, 2.0), 3.33021844463);
  failures += check("Pinv(1, 1)", vrx_cdf_rayleigh_Pinv(1.0, 1.0), HUGE_VAL);
  failures += check("Qinv(1, 1)", vrx_cdf_rayleigh_Qinv(1.0, 1.0), 0.0);
  failures += !isnan(vrx_cdf_rayleigh_Pinv(1.5, 1.0));
  failures += !isnan(vrx_cdf_rayleigh_Qinv(-1.0, 1.0));
  if (failures == 0) {
    puts("C API: ok");
  }
  return failures != 0;
}
