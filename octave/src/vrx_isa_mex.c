/* SPDX-License-Identifier: MIT */
/*
 * vrx_isa (): the instruction-set level that the array kernels run, as a
 * char row vector ("avx512", "avx2" or "baseline"); see vrx_isa.m.
 */
#include "mex.h"
#include "rayleigh_kernels.h"

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  (void)prhs;
  if (nrhs != 0) {
    mexErrMsgIdAndTxt("vrx:nargin", "takes no input; called with %d", nrhs);
  }
  if (nlhs > 1) {
    mexErrMsgIdAndTxt("vrx:nargout", "returns one output; %d requested", nlhs);
  }
  plhs[0] = mxCreateString(vrx_cdf_rayleigh_isa());
}
