/* SPDX-License-Identifier: MIT */
/*
 * X = c_loop (TAIL, P, SIGMA): the plain C loop over the exported function
 * (bench/c_loop.h), its result allocated as the package's MEX functions
 * allocate theirs, for timing them in Octave's own process. TAIL is
 * double ('P') or double ('Q'); P a double array; SIGMA a double scalar or a
 * double array of P's size. A benchmark's helper: nothing is checked.
 */
#include "mex.h"

#include "c_loop.h"

#include <stddef.h>

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  const size_t n = mxGetNumberOfElements(prhs[1]);
  (void)nlhs;
  (void)nrhs;
  plhs[0] = mxCreateUninitNumericArray(mxGetNumberOfDimensions(prhs[1]), mxGetDimensions(prhs[1]),
                                       mxDOUBLE_CLASS, mxREAL);
  vrx_bench_c_loop((int)mxGetScalar(prhs[0]), (ptrdiff_t)n, mxGetPr(prhs[1]), mxGetPr(prhs[2]),
                   mxGetNumberOfElements(prhs[2]) == n && n > 1, mxGetPr(plhs[0]));
}
