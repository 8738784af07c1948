/* SPDX-License-Identifier: MIT */
/*
 * .Call("vrx_bench_c_loop_r", tail, p, sigma): the plain C loop over the
 * exported function (bench/c_loop.h), its result allocated as the package
 * allocates its own, for timing the package in R's own process. tail is "P"
 * or "Q"; p a double vector; sigma a double of length 1 or p's length. A
 * benchmark's helper: nothing is checked.
 */
#include <R.h>
#include <Rinternals.h>

#include "c_loop.h"

SEXP vrx_bench_c_loop_r(SEXP tail, SEXP p, SEXP sigma);

SEXP vrx_bench_c_loop_r(SEXP tail, SEXP p, SEXP sigma) {
  const R_xlen_t n = XLENGTH(p);
  SEXP x = PROTECT(allocVector(REALSXP, n));
  vrx_bench_c_loop(CHAR(STRING_ELT(tail, 0))[0], n, REAL(p), REAL(sigma),
                   XLENGTH(sigma) == n && n > 1, REAL(x));
  UNPROTECT(1);
  return x;
}
