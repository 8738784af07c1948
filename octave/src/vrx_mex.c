/* SPDX-License-Identifier: MIT */
/*
 * MEX gateway of each function of rayleigh_functions.def (the Makefile
 * compiles it once for each, with VRX_NAME=cdf_rayleigh_Pinv, ...):
 *
 *     X = vrx_cdf_rayleigh_Pinv (P, sigma)
 *     X = vrx_cdf_rayleigh_Pinv_log (lp, sigma)
 *
 * computes the quantile of every element through the library's array kernel
 * (rayleigh_kernels.h: the same bits on every platform), with implicit
 * expansion: each
 * dimension of P and sigma is equal or 1, and the result has the larger.
 * The inputs are taken as core math functions take them: integer and logical
 * arrays as double, sparse ones as full. double in, double out; if either
 * input is single the result is single, computed in double from the exactly
 * converted inputs and then rounded. NA in either input gives NA.
 * Standard MEX C API only, so that Octave's mkoctfile --mex and MATLAB's mex
 * both build it; the inputs are only read.
 */
#include "mex.h"

#include "rayleigh_kernels.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

/* The function this gateway is: VRX_NAME, a name of rayleigh_functions.def,
 * its kernel vrx_<VRX_NAME>_array, and the name of its first argument in
 * messages, the row's. */
#ifndef VRX_NAME
#error "define VRX_NAME, a function of rayleigh_functions.def (cdf_rayleigh_Pinv, ...)"
#endif
#define VRX_CAT3(a, b, c) a##b##c
#define VRX_KERNEL_OF(name) VRX_CAT3(vrx_, name, _array)
#define VRX_KERNEL VRX_KERNEL_OF(VRX_NAME)
#define VRX_TEXT2(x) #x
#define VRX_TEXT(x) VRX_TEXT2(x)

static const char* argument_name(void) {
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  if (strcmp(#name, VRX_TEXT(VRX_NAME)) == 0) {                     \
    return #argument;                                               \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
  return "p";
}
#define VRX_PROBABILITY argument_name()

/* A real numeric or logical array, or an error naming the argument. */
static void check_input(const mxArray* a, const char* name) {
  if (!mxIsNumeric(a) && !mxIsLogical(a)) {
    mexErrMsgIdAndTxt("vrx:invalidInput", "%s must be a numeric or logical array, not %s", name,
                      mxGetClassName(a));
  }
  if (mxIsComplex(a)) {
    mexErrMsgIdAndTxt("vrx:invalidInput", "%s must be real, not complex", name);
  }
}

/* The input as core math functions take it: a sparse array as the full array
 * it stands for, and an integer or logical array as double (int64 rounded to
 * the nearest double), by the interpreter's own full and double. Double and
 * single arrays come back as they are; *made says whether to destroy the
 * result. */
static const mxArray* as_floating(const mxArray* a, int* made) {
  mxArray* in = (mxArray*)a; /* mexCallMATLAB takes non-const inputs; it only reads them */
  mxArray* out = NULL;
  *made = 0;
  if (mxIsSparse(a)) {
    if (mexCallMATLAB(1, &out, 1, &in, "full") != 0) {
      mexErrMsgIdAndTxt("vrx:invalidInput", "cannot make a full array of a sparse input");
    }
    *made = 1;
    in = out;
  }
  if (!mxIsDouble(in) && !mxIsSingle(in)) {
    mxArray* converted = NULL;
    if (mexCallMATLAB(1, &converted, 1, &in, "double") != 0) {
      mexErrMsgIdAndTxt("vrx:invalidInput", "cannot convert a %s input to double",
                        mxGetClassName(in));
    }
    if (*made) {
      mxDestroyArray(in);
    }
    *made = 1;
    in = converted;
  }
  return in;
}

/* Octave's missing value NA: a NaN with a payload of its own (0x7FF840F4 in
 * the high word, 0x40000000 in the low one; single(NA) widens to it). It
 * stays NA through the call, also at the boundary probabilities. MATLAB has
 * no NA; a NaN with these bits is taken as one there too. */
static const uint64_t kNA = 0x7FF840F440000000U;

static int is_na(double x) {
  uint64_t u = 0;
  memcpy(&u, &x, sizeof u);
  return u == kNA;
}

static double na(void) {
  double x = 0.0;
  memcpy(&x, &kNA, sizeof x);
  return x;
}

/* x[i * xs] = NA where p[i * ps] or s[i * ss] is NA: a kernel's signature,
 * run after the quantile's over the same elements. */
static void mark_na(ptrdiff_t n, const double* p, ptrdiff_t ps, const double* s, ptrdiff_t ss,
                    double* x, ptrdiff_t xs) {
  ptrdiff_t i = 0;
  for (i = 0; i < n; ++i) {
    if (is_na(p[i * ps]) || is_na(s[i * ss])) {
      x[i * xs] = na();
    }
  }
}

/* Whether any of the n elements is NA. */
static int any_na(const double* a, size_t n) {
  size_t i = 0;
  for (i = 0; i < n; ++i) {
    if (is_na(a[i])) {
      return 1;
    }
  }
  return 0;
}

/* The elements of a as doubles: its own data, or an exact copy of a single
 * array's (freed with the call). */
static const double* doubles(const mxArray* a, size_t n) {
  const float* f = NULL;
  double* d = NULL;
  size_t i = 0;
  if (mxIsDouble(a)) {
    return mxGetPr(a);
  }
  f = (const float*)mxGetData(a);
  d = (double*)mxMalloc((n ? n : 1) * sizeof *d);
  for (i = 0; i < n; ++i) {
    d[i] = (double)f[i];
  }
  return d;
}

/* Frees what doubles() copied. */
static void release(const mxArray* a, const double* d) {
  if (!mxIsDouble(a)) {
    mxFree((void*)d);
  }
}

/* The number of dimensions of a, and its k-th (1 past the last). mwSize is
 * signed in Octave and unsigned in MATLAB: the gateway counts in size_t. */
static size_t ndims_of(const mxArray* a) { return (size_t)mxGetNumberOfDimensions(a); }

static size_t dim_of(const mxArray* a, size_t k) {
  return k < ndims_of(a) ? (size_t)mxGetDimensions(a)[k] : 1;
}

/* "3x4x2" into buf. */
static void format_size(const mxArray* a, char* buf, size_t size) {
  size_t k = 0;
  size_t used = 0;
  buf[0] = '\0';
  for (k = 0; k < ndims_of(a) && used < size; ++k) {
    used +=
        (size_t)snprintf(buf + used, size - used, k ? "x%lu" : "%lu", (unsigned long)dim_of(a, k));
  }
}

/* The size of the result: each dimension of a and b, where one of the two is
 * 1 (or missing), is the other's. */
static size_t* broadcast_size(const mxArray* a, const mxArray* b, size_t* ndims) {
  const size_t n = ndims_of(a) > ndims_of(b) ? ndims_of(a) : ndims_of(b);
  size_t* dims = (size_t*)mxMalloc(n * sizeof *dims);
  size_t k = 0;
  for (k = 0; k < n; ++k) {
    const size_t x = dim_of(a, k);
    const size_t y = dim_of(b, k);
    if (x != y && x != 1 && y != 1) {
      char sa[128];
      char sb[128];
      format_size(a, sa, sizeof sa);
      format_size(b, sb, sizeof sb);
      mexErrMsgIdAndTxt("vrx:sizeMismatch",
                        "%s (%s) and sigma (%s) have incompatible sizes: dimension %lu is %lu "
                        "against %lu",
                        VRX_PROBABILITY, sa, sb, (unsigned long)k + 1, (unsigned long)x,
                        (unsigned long)y);
    }
    dims[k] = x == 1 ? y : x;
  }
  *ndims = n;
  return dims;
}

/* x = f(p, s) over the result, with implicit expansion. Element k of the
 * result reads element k of an input of the result's size, element 0 of a
 * scalar, and otherwise the element whose subscripts are the result's with
 * the expanded dimensions' set to 1: a step of 0 there. The dimensions are
 * walked as runs along the first one, after merging each dimension into the
 * one before wherever both inputs continue there as they would in one, so
 * that a run is as long as the two inputs' layouts allow. */
static void expand(vrx_cdf_rayleigh_kernel f, const double* p, const mxArray* pa, const double* s,
                   const mxArray* sa, const size_t* dims, size_t ndims, size_t n, double* x) {
  const size_t np = mxGetNumberOfElements(pa);
  const size_t ns = mxGetNumberOfElements(sa);
  if ((np == n || np == 1) && (ns == n || ns == 1)) {
    f((ptrdiff_t)n, p, np == n && n > 1, s, ns == n && n > 1, x, 1);
  } else {
    size_t* len = (size_t*)mxMalloc(ndims * sizeof *len);
    size_t* step_p = (size_t*)mxMalloc(ndims * sizeof *step_p);
    size_t* step_s = (size_t*)mxMalloc(ndims * sizeof *step_s);
    size_t* sub = (size_t*)mxMalloc(ndims * sizeof *sub);
    size_t stride_p = 1;
    size_t stride_s = 1;
    size_t m = 0; /* merged dimensions */
    size_t ip = 0;
    size_t is = 0;
    size_t k = 0;
    size_t d = 0;
    for (d = 0; d < ndims; ++d) {
      const size_t sp = dim_of(pa, d) == 1 ? 0 : stride_p;
      const size_t ss = dim_of(sa, d) == 1 ? 0 : stride_s;
      stride_p *= dim_of(pa, d);
      stride_s *= dim_of(sa, d);
      if (dims[d] == 1) {
        continue;
      }
      if (m > 0 && sp == step_p[m - 1] * len[m - 1] && ss == step_s[m - 1] * len[m - 1]) {
        len[m - 1] *= dims[d];
      } else {
        len[m] = dims[d];
        step_p[m] = sp;
        step_s[m] = ss;
        sub[m] = 0;
        ++m;
      }
    }
    /* Two dimensions or more remain, or the fast path above had taken it. */
    for (k = 0; k < n; k += len[0]) {
      f((ptrdiff_t)len[0], p + ip, (ptrdiff_t)step_p[0], s + is, (ptrdiff_t)step_s[0], x + k, 1);
      /* The next run's first element, the second dimension fastest. */
      for (d = 1; d < m; ++d) {
        ip += step_p[d];
        is += step_s[d];
        if (++sub[d] < len[d]) {
          break;
        }
        ip -= step_p[d] * len[d];
        is -= step_s[d] * len[d];
        sub[d] = 0;
      }
    }
    mxFree(sub);
    mxFree(step_s);
    mxFree(step_p);
    mxFree(len);
  }
}

/* The quantiles, then NA wherever an input is NA. */
static void quantiles(const double* p, const mxArray* pa, const double* s, const mxArray* sa,
                      const size_t* dims, size_t ndims, size_t n, double* x) {
  const size_t np = mxGetNumberOfElements(pa);
  const size_t ns = mxGetNumberOfElements(sa);
  expand(VRX_KERNEL, p, pa, s, sa, dims, ndims, n, x);
  /* NA is a NaN: only an argument with a NaN, which the kernels' pass finds, is read again. */
  if ((vrx_cdf_rayleigh_any_nan((ptrdiff_t)np, p) && any_na(p, np)) ||
      (vrx_cdf_rayleigh_any_nan((ptrdiff_t)ns, s) && any_na(s, ns))) {
    expand(mark_na, p, pa, s, sa, dims, ndims, n, x);
  }
}

void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
  size_t ndims = 0;
  size_t* dims = NULL;
  mwSize* size = NULL;
  size_t n = 0;
  size_t k = 0;
  int single = 0;
  int p_made = 0;
  int s_made = 0;
  const mxArray* p_in = NULL;
  const mxArray* s_in = NULL;
  if (nrhs != 2) {
    mexErrMsgIdAndTxt("vrx:nargin", "takes two inputs, (%s, sigma); called with %d",
                      VRX_PROBABILITY, nrhs);
  }
  if (nlhs > 1) {
    mexErrMsgIdAndTxt("vrx:nargout", "returns one output; %d requested", nlhs);
  }
  check_input(prhs[0], VRX_PROBABILITY);
  check_input(prhs[1], "sigma");
  p_in = as_floating(prhs[0], &p_made);
  s_in = as_floating(prhs[1], &s_made);
  dims = broadcast_size(p_in, s_in, &ndims);
  size = (mwSize*)mxMalloc(ndims * sizeof *size);
  for (k = 0; k < ndims; ++k) {
    size[k] = (mwSize)dims[k];
  }
  single = mxIsSingle(p_in) || mxIsSingle(s_in);
  plhs[0] = mxCreateUninitNumericArray((mwSize)ndims, size,
                                       single ? mxSINGLE_CLASS : mxDOUBLE_CLASS, mxREAL);
  mxFree(size);
  n = mxGetNumberOfElements(plhs[0]);
  if (n != 0) {
    const double* p = doubles(p_in, mxGetNumberOfElements(p_in));
    const double* s = doubles(s_in, mxGetNumberOfElements(s_in));
    if (!single) {
      double* x = mxGetPr(plhs[0]);
      vrx_cdf_rayleigh_advise_result(x, n * sizeof *x);
      quantiles(p, p_in, s, s_in, dims, ndims, n, x);
    } else {
      double* x = (double*)mxMalloc(n * sizeof *x);
      float* y = (float*)mxGetData(plhs[0]);
      vrx_cdf_rayleigh_advise_result(x, n * sizeof *x);
      vrx_cdf_rayleigh_advise_result(y, n * sizeof *y);
      quantiles(p, p_in, s, s_in, dims, ndims, n, x);
      for (k = 0; k < n; ++k) {
        y[k] = (float)x[k];
      }
      mxFree(x);
    }
    release(p_in, p);
    release(s_in, s);
  }
  mxFree(dims);
  if (p_made) {
    mxDestroyArray((mxArray*)p_in);
  }
  if (s_made) {
    mxDestroyArray((mxArray*)s_in);
  }
}
