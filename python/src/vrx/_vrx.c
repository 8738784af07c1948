/* SPDX-License-Identifier: MIT */
/*
 * The NumPy ufuncs of vrx, over the library's array kernels
 * (rayleigh_kernels.h), vectorized, whose every element has the same bits on
 * every platform:
 *
 *   cdf_rayleigh_Pinv(P, sigma), cdf_rayleigh_Qinv(Q, sigma) and the
 *     log-probability forms cdf_rayleigh_Pinv_log(lp, sigma) and
 *     cdf_rayleigh_Qinv_log(lp, sigma), one for each row of
 *     rayleigh_functions.def: a float64 loop,
 *     every element the kernels' result, and a float32 loop,
 *     every element the float64 result rounded once to float32 (as np.sqrt
 *     keeps float32). Integer and boolean arrays keep the float64 loop.
 *   rayleigh_ppf(q, loc, scale), rayleigh_isf(q, loc, scale): what
 *     vrx.rayleigh.ppf and .isf call, with SciPy's conventions: float64, NaN
 *     without a warning for q outside [0, 1] and for scale <= 0 or NaN, and
 *     loc + the kernels' result (its very bits where loc is 0).
 *
 * NumPy does the rest as for any ufunc: broadcasting, casting, out= and
 * where=, releasing the GIL around the loop, and reporting the
 * floating-point flags the loop raised through np.errstate.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

/* The C API of NumPy 1.24 and later, none of what NumPy 2 removed: built on
 * NumPy 2's headers, the extension runs on every NumPy from 1.24 on. */
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#define NPY_TARGET_VERSION NPY_1_24_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <stddef.h>

#include "rayleigh_kernels.h"

#include <string.h>

/* Whether the n elements of out (args[2]) may be computed as a block: out
 * shares no memory with either input, or is that input itself (the same
 * address and a nonzero step). Otherwise each element must see the ones
 * written before it, as in a reduction (out is the first input, step 0) or
 * an accumulation (out is the first input one element on). */
static int separate(char** args, const npy_intp* dimensions, const npy_intp* steps, npy_intp size) {
  const npy_intp n = dimensions[0];
  const npy_intp out_lo = steps[2] < 0 ? (n - 1) * steps[2] : 0;
  const npy_intp out_hi = (steps[2] > 0 ? (n - 1) * steps[2] : 0) + size;
  for (int k = 0; k < 2; ++k) {
    if (args[k] == args[2] && steps[k] == steps[2] && steps[2] != 0) {
      continue;
    }
    const npy_intp lo = (steps[k] < 0 ? (n - 1) * steps[k] : 0) + (args[k] - args[2]);
    const npy_intp hi = (steps[k] > 0 ? (n - 1) * steps[k] : 0) + size + (args[k] - args[2]);
    if (lo < out_hi && out_lo < hi) {
      return 0;
    }
  }
  return 1;
}

/* out[i] = f(p[i], sigma[i]) over n strided elements, by the library's
 * kernel. NumPy's steps are in bytes, and those of aligned arrays are whole
 * elements; any others, and an out that overlaps an input otherwise than as
 * that input itself, take the kernel one element at a time, in order. */
static void apply(vrx_cdf_rayleigh_kernel f, char** args, const npy_intp* dimensions,
                  const npy_intp* steps) {
  const npy_intp n = dimensions[0];
  const npy_intp size = (npy_intp)sizeof(double);
  if (steps[0] % size == 0 && steps[1] % size == 0 && steps[2] % size == 0 &&
      separate(args, dimensions, steps, size)) {
    f(n, (const double*)args[0], steps[0] / size, (const double*)args[1], steps[1] / size,
      (double*)args[2], steps[2] / size);
    return;
  }
  for (npy_intp i = 0; i < n; ++i) {
    f(1, (const double*)(args[0] + i * steps[0]), 0, (const double*)(args[1] + i * steps[1]), 0,
      (double*)(args[2] + i * steps[2]), 0);
  }
}

/* The same on float32: the inputs widened exactly, the result rounded once. */
static void apply_float(vrx_cdf_rayleigh_kernel_float f, char** args, const npy_intp* dimensions,
                        const npy_intp* steps) {
  const npy_intp n = dimensions[0];
  const npy_intp size = (npy_intp)sizeof(float);
  if (steps[0] % size == 0 && steps[1] % size == 0 && steps[2] % size == 0 &&
      separate(args, dimensions, steps, size)) {
    f(n, (const float*)args[0], steps[0] / size, (const float*)args[1], steps[1] / size,
      (float*)args[2], steps[2] / size);
    return;
  }
  for (npy_intp i = 0; i < n; ++i) {
    f(1, (const float*)(args[0] + i * steps[0]), 0, (const float*)(args[1] + i * steps[1]), 0,
      (float*)(args[2] + i * steps[2]), 0);
  }
}

/* out[i] = loc[i] + f(q[i], scale[i]) with SciPy's rule (NaN, and no flag,
 * for q outside [0, 1] and scale <= 0 or NaN), by the library's
 * distribution-rule kernel; steps that are not whole elements one element at
 * a time. */
static void apply_loc_scale(vrx_cdf_rayleigh_dist_kernel f, char** args, const npy_intp* dimensions,
                            const npy_intp* steps) {
  const npy_intp n = dimensions[0];
  const npy_intp size = (npy_intp)sizeof(double);
  if (steps[0] % size == 0 && steps[1] % size == 0 && steps[2] % size == 0 &&
      steps[3] % size == 0) {
    f(n, (const double*)args[0], steps[0] / size, (const double*)args[1], steps[1] / size,
      (const double*)args[2], steps[2] / size, (double*)args[3], steps[3] / size);
    return;
  }
  for (npy_intp i = 0; i < n; ++i) {
    f(1, (const double*)(args[0] + i * steps[0]), 0, (const double*)(args[1] + i * steps[1]), 0,
      (const double*)(args[2] + i * steps[2]), 0, (double*)(args[3] + i * steps[3]), 0);
  }
}

/* Each function of the list (rayleigh_functions.def): its float64 and float32
 * loops, over its array kernels. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                               \
  static void loop_##name(char** args, const npy_intp* dimensions, const npy_intp* steps,         \
                          void* data) {                                                           \
    (void)data;                                                                                   \
    apply(vrx_##name##_array, args, dimensions, steps);                                           \
  }                                                                                               \
  static void loop_##name##_float(char** args, const npy_intp* dimensions, const npy_intp* steps, \
                                  void* data) {                                                   \
    (void)data;                                                                                   \
    apply_float(vrx_##name##_array_float, args, dimensions, steps);                               \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION

/* And its loop under the distribution's rule, for the functions that are a
 * method of scipy.stats.rayleigh (the row's SCIPY): rayleigh_SCIPY. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                            \
  static void loop_dist_##name(char** args, const npy_intp* dimensions, const npy_intp* steps, \
                               void* data) {                                                   \
    (void)data;                                                                                \
    apply_loc_scale(vrx_##name##_dist_array, args, dimensions, steps);                         \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION

/*
 * Which loop serves. The float32 loop takes float16 and float32 operands;
 * integer and boolean arrays take the float64 loop, also those that cast
 * safely to float32 (bool, int8, int16); a Python scalar counts by NumPy's
 * own rule (value-based on NumPy 1.x, weak on NumPy 2, as for np.arctan2).
 * An explicit dtype= or signature= is honoured.
 *
 * NumPy caches the loop it resolves by the operands' DTypes, in which a
 * NumPy scalar, a 0-d and an n-d array of one dtype are alike: so the choice
 * must be made from the DTypes alone, never from the number of dimensions.
 * NumPy 2 asks a promoter, which sees DTypes only, and tells a Python scalar
 * (an abstract DType) from a NumPy one. NumPy 1.x calls the resolver below,
 * and calls it for each call that mixes scalars with arrays, where it casts
 * by value; there the 0-d operands count for nothing.
 */
static int resolve_quantile(PyUFuncObject* ufunc, NPY_CASTING casting, PyArrayObject** operands,
                            PyObject* type_tup, PyArray_Descr** out_dtypes) {
  if (PyUFunc_DefaultTypeResolver(ufunc, casting, operands, type_tup, out_dtypes) < 0) {
    return -1;
  }
  if (type_tup != NULL || out_dtypes[0]->type_num != NPY_FLOAT) {
    return 0;
  }
  const int scalars_only = PyArray_NDIM(operands[0]) == 0 && PyArray_NDIM(operands[1]) == 0;
  for (int i = 0; i < 2; ++i) {
    if ((scalars_only || PyArray_NDIM(operands[i]) > 0) &&
        !PyTypeNum_ISFLOAT(PyArray_DESCR(operands[i])->type_num)) {
      for (int k = 0; k < 3; ++k) {
        Py_DECREF(out_dtypes[k]);
        out_dtypes[k] = PyArray_DescrFromType(NPY_DOUBLE);
      }
      return 0;
    }
  }
  return 0;
}

#ifdef NPY_2_0_API_VERSION
/* The DType class of a built-in type number (the class of its descriptor). */
static PyArray_DTypeMeta* dtype_class(int type_num) {
  PyArray_Descr* descr = PyArray_DescrFromType(type_num);
  PyArray_DTypeMeta* dtype = (PyArray_DTypeMeta*)Py_TYPE(descr);
  Py_INCREF(dtype);
  Py_DECREF(descr);
  return dtype;
}

/* NumPy 2's promoter for the operands' DTypes without a loop of their own:
 * float32 where every operand is float16, float32 or a Python scalar and
 * one at least is not a Python scalar, float64 for the other real types, the
 * signature's DType where one is given. Other types are left as they are, to
 * find no loop. A reduction or accumulation passes no DType (NULL) for the
 * first operand and the output unless out= is given: those count for
 * nothing, and the loop found has the array's own type throughout. */
static int promote_quantile(PyObject* ufunc, PyArray_DTypeMeta* const op_dtypes[],
                            PyArray_DTypeMeta* const signature[],
                            PyArray_DTypeMeta* new_op_dtypes[]) {
  (void)ufunc;
  PyArray_DTypeMeta* given = signature[0]   ? signature[0]
                             : signature[1] ? signature[1]
                                            : signature[2];
  int type_num = NPY_FLOAT;
  int concrete = 0;
  for (int i = 0; i < 2 && given == NULL; ++i) {
    if (op_dtypes[i] == NULL || (op_dtypes[i]->flags & NPY_DT_ABSTRACT)) {
      continue;
    }
    const int t = op_dtypes[i]->type_num;
    concrete = 1;
    if (t == NPY_HALF || t == NPY_FLOAT) {
      continue;
    }
    if (t == NPY_BOOL || PyTypeNum_ISINTEGER(t) || t == NPY_DOUBLE) {
      type_num = NPY_DOUBLE;
    } else {
      for (int k = 0; k < 3; ++k) {
        new_op_dtypes[k] = k < 2 ? op_dtypes[k] : signature[k];
        Py_XINCREF(new_op_dtypes[k]);
      }
      return 0;
    }
  }
  for (int k = 0; k < 3; ++k) {
    new_op_dtypes[k] = given ? given : dtype_class(concrete ? type_num : NPY_DOUBLE);
    if (given) {
      Py_INCREF(given);
    }
  }
  return 0;
}

/* Registers the promoter for every combination of DTypes (NumPy 2 only; the
 * entry's slot in NumPy's API table, as NumPy's own npy_2_compat.h reaches
 * the API of NumPy 2 from an extension that also runs on NumPy 1.x). */
static int add_promoter(PyObject* ufunc) {
  typedef int add_promoter_fn(PyObject*, PyObject*, PyObject*);
  if (PyArray_RUNTIME_VERSION < NPY_2_0_API_VERSION) {
    return 0;
  }
  /* Function and object pointers converted through unions, as ISO C has no
   * cast between them (POSIX makes them the same size). */
  const union {
    void* object;
    add_promoter_fn* function;
  } add = {PyUFunc_API[44]};
  const union {
    PyArrayMethod_PromoterFunction* function;
    void* object;
  } promote = {promote_quantile};
  PyObject* any = PyTuple_Pack(3, Py_None, Py_None, Py_None);
  PyObject* promoter = PyCapsule_New(promote.object, "numpy._ufunc_promoter", NULL);
  const int failed = any == NULL || promoter == NULL || add.function(ufunc, any, promoter) < 0;
  Py_XDECREF(any);
  Py_XDECREF(promoter);
  return failed ? -1 : 0;
}
#else
static int add_promoter(PyObject* ufunc) {
  (void)ufunc;
  return 0;
}
#endif

/* NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the ufuncs
 * and the module keep pointers to these tables, which the NumPy and CPython
 * APIs take as non-const. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  static PyUFuncGenericFunction name##_loops[] = {loop_##name##_float, loop_##name};
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy) \
  static PyUFuncGenericFunction name##_dist_loops[] = {loop_dist_##name};
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
static void* no_data[] = {NULL, NULL};
static char quantile_types[] = {NPY_FLOAT,  NPY_FLOAT,  NPY_FLOAT,
                                NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};
static char loc_scale_types[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};

static const char cdf_rayleigh_Pinv_doc[] =
    "Lower-tail quantile of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns the x with Pr(X <= x) = P, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-log1p(-P)),\n"
    "\n"
    "element by element, the same bits on every platform and in every language\n"
    "vrx serves (the C function vrx_cdf_rayleigh_Pinv, on the platform's log1p,\n"
    "may differ in the last bit).\n"
    "float32 arrays give float32, each element the float64 result rounded once;\n"
    "other inputs are cast to float64 as NumPy casts them and give float64.\n"
    "\n"
    "P = 1 gives +inf and P = +-0 gives +0.0 for every sigma, raising no\n"
    "floating-point flag. P outside [0, 1] gives NaN and, with an IEEE 754 math\n"
    "library, the invalid flag, which NumPy reports as np.errstate says (a\n"
    "RuntimeWarning by default). NaN gives NaN. For 0 < P < 1 the sign of the\n"
    "result is the sign of sigma.\n"
    "\n"
    "An upper-tail probability Q (a false-alarm rate) belongs to\n"
    "cdf_rayleigh_Qinv(Q, sigma): cdf_rayleigh_Pinv(1 - Q, sigma) loses every\n"
    "digit of Q below 1e-16.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Pinv(0.75, 2.0))\n"
    "3.330218444630791\n";

static const char cdf_rayleigh_Qinv_doc[] =
    "Upper-tail quantile of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns the x with Pr(X > x) = Q, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-log(Q)),\n"
    "\n"
    "element by element, the same bits on every platform and in every language\n"
    "vrx serves (the C function vrx_cdf_rayleigh_Qinv, on the platform's log,\n"
    "may differ in the last bit).\n"
    "float32 arrays give float32, each element the float64 result rounded once;\n"
    "other inputs are cast to float64 as NumPy casts them and give float64.\n"
    "\n"
    "Q = +-0 gives +inf and Q = 1 gives +0.0 for every sigma, raising no\n"
    "floating-point flag. Q outside [0, 1] gives NaN and, with an IEEE 754 math\n"
    "library, the invalid flag, which NumPy reports as np.errstate says (a\n"
    "RuntimeWarning by default). NaN gives NaN. For 0 < Q < 1 the sign of the\n"
    "result is the sign of sigma.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Qinv(1e-12, 1.0))  # threshold at a 1e-12 false-alarm rate\n"
    "7.433844377699677\n";

static const char cdf_rayleigh_Pinv_log_doc[] =
    "Lower-tail quantile of the Rayleigh distribution from the log-probability.\n"
    "\n"
    "Returns the x with log(Pr(X <= x)) = lp, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-log(1 - exp(lp))),\n"
    "\n"
    "so that probabilities below the least double can be given; element by\n"
    "element, the same bits on every platform and in every language vrx serves\n"
    "(the C function vrx_cdf_rayleigh_Pinv_log of the vrx-array library).\n"
    "float32 arrays give float32, each element the float64 result rounded once;\n"
    "other inputs are cast to float64 as NumPy casts them and give float64.\n"
    "\n"
    "lp = +-0 (P = 1) gives +inf and lp = -inf (P = 0) gives +0.0 for every\n"
    "sigma, raising no floating-point flag. lp > 0 gives NaN and the invalid\n"
    "flag, which NumPy reports as np.errstate says (a RuntimeWarning by\n"
    "default). NaN gives NaN. Otherwise the sign of the result is the sign of\n"
    "sigma.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Pinv_log(-1000.0, 1.0))  # P = e^-1000\n"
    "1.00756725805769e-217\n";

static const char cdf_rayleigh_Qinv_log_doc[] =
    "Upper-tail quantile of the Rayleigh distribution from the log-probability.\n"
    "\n"
    "Returns the x with log(Pr(X > x)) = lp, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-lp),\n"
    "\n"
    "so that probabilities below the least double can be given; element by\n"
    "element, the same bits on every platform and in every language vrx serves\n"
    "(the C function vrx_cdf_rayleigh_Qinv_log of the vrx-array library).\n"
    "float32 arrays give float32, each element the float64 result rounded once;\n"
    "other inputs are cast to float64 as NumPy casts them and give float64.\n"
    "\n"
    "lp = +-0 (Q = 1) gives +0.0 and lp = -inf (Q = 0) gives +inf for every\n"
    "sigma, raising no floating-point flag. lp > 0 gives NaN and the invalid\n"
    "flag, which NumPy reports as np.errstate says (a RuntimeWarning by\n"
    "default). NaN gives NaN. Otherwise the sign of the result is the sign of\n"
    "sigma.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Qinv_log(-1000.0, 1.0))  # Q = e^-1000\n"
    "44.721359549995796\n";

static const char cdf_rayleigh_P_doc[] =
    "Lower tail (the CDF) of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns Pr(X <= x) = 1 - exp(-x**2 / (2 * sigma**2)), element by element,\n"
    "within 3 ulps of the exact value for every x and sigma (x/sigma and its\n"
    "square carried to twice float64's precision), the same bits on every\n"
    "platform and in every language vrx serves (the C function\n"
    "vrx_cdf_rayleigh_P of the vrx-array library). float32 arrays give float32,\n"
    "each element the float64 result rounded once.\n"
    "\n"
    "x <= 0 gives 0 and x = +inf gives 1, whatever sigma is, raising no flag. NaN\n"
    "gives NaN. sigma is not validated: a negative sigma gives what -sigma does,\n"
    "sigma = 0 gives 1 and sigma = inf gives 0 (for x > 0).\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_P(1e-8, 1.0))\n"
    "5.0000000000000005e-17\n";

static const char cdf_rayleigh_Q_doc[] =
    "Upper tail (the survival function) of the Rayleigh distribution with scale\n"
    "sigma.\n"
    "\n"
    "Returns Pr(X > x) = exp(-x**2 / (2 * sigma**2)), element by element, within\n"
    "3 ulps of the exact value for every x and sigma (into the subnormal range\n"
    "by the absolute error there), the same bits on every platform and in every\n"
    "language vrx serves (the C function vrx_cdf_rayleigh_Q of the vrx-array\n"
    "library). float32 arrays give float32, each element the float64 result\n"
    "rounded once.\n"
    "\n"
    "x <= 0 gives 1 and x = +inf gives 0, whatever sigma is, raising no flag. NaN\n"
    "gives NaN. sigma is not validated: a negative sigma gives what -sigma does,\n"
    "sigma = 0 gives 0 and sigma = inf gives 1 (for x > 0).\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Q(7.433844377699677, 1.0))  # the false-alarm rate\n"
    "9.99999999999996e-13\n";

static const char cdf_rayleigh_P_log_doc[] =
    "Logarithm of the lower tail of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns log(Pr(X <= x)) = log(1 - exp(-x**2 / (2 * sigma**2))), element by\n"
    "element, without cancellation on either side, within 3 ulps of the exact\n"
    "value, the same bits on every platform and in every language vrx serves\n"
    "(the C function vrx_cdf_rayleigh_P_log of the vrx-array library).\n"
    "\n"
    "x <= 0 gives -inf and x = +inf gives 0, whatever sigma is, raising no flag.\n"
    "NaN gives NaN. sigma is not validated: a negative sigma gives what -sigma\n"
    "does.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_P_log(10.0, 1.0))  # -exp(-50)\n"
    "-1.9287498479639178e-22\n";

static const char cdf_rayleigh_Q_log_doc[] =
    "Logarithm of the upper tail of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns log(Pr(X > x)) = -x**2 / (2 * sigma**2), element by element, within\n"
    "half an ulp and a little of the exact value, the same bits on every platform\n"
    "and in every language vrx serves (the C function vrx_cdf_rayleigh_Q_log of\n"
    "the vrx-array library). It reaches where Q underflows:\n"
    "cdf_rayleigh_Qinv_log(cdf_rayleigh_Q_log(x, sigma), sigma) gives x back.\n"
    "\n"
    "x <= 0 gives 0 and x = +inf gives -inf, whatever sigma is, raising no flag.\n"
    "NaN gives NaN. sigma is not validated: a negative sigma gives what -sigma\n"
    "does.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.cdf_rayleigh_Q_log(40.0, 1.0))  # where Q is 0\n"
    "-800.0\n";

static const char pdf_rayleigh_doc[] =
    "Density of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns x / sigma**2 * exp(-x**2 / (2 * sigma**2)), element by element,\n"
    "within 3 ulps of the exact value for every x and sigma (into the subnormal\n"
    "range by the absolute error there), the same bits on every platform and in\n"
    "every language vrx serves (the C function vrx_pdf_rayleigh of the vrx-array\n"
    "library). float32 arrays give float32, each element the float64 result\n"
    "rounded once.\n"
    "\n"
    "x <= 0 and x = +inf give 0, whatever sigma is, raising no flag. NaN gives\n"
    "NaN. sigma is not validated: a negative sigma gives what -sigma does.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.pdf_rayleigh(1.0, 1.0))\n"
    "0.6065306597126334\n";

static const char pdf_rayleigh_log_doc[] =
    "Logarithm of the density of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns log(x / sigma**2) - x**2 / (2 * sigma**2), element by element,\n"
    "within 3 ulps of the exact value (near 0 by the absolute error, 2**-52 an\n"
    "ulp), the same bits on every platform and in every language vrx serves\n"
    "(the C function vrx_pdf_rayleigh_log of the vrx-array library).\n"
    "\n"
    "x <= 0 and x = +inf give -inf, whatever sigma is, raising no flag. NaN\n"
    "gives NaN. sigma is not validated: a negative sigma gives what -sigma does.\n"
    "\n"
    "Example\n"
    "-------\n"
    ">>> import vrx\n"
    ">>> float(vrx.pdf_rayleigh_log(40.0, 1.0))  # where the density is 0\n"
    "-796.3111205458861\n";

static PyObject* isa(PyObject* self, PyObject* unused) {
  (void)self;
  (void)unused;
  return PyUnicode_FromString(vrx_cdf_rayleigh_isa());
}

static PyMethodDef vrx_methods[] = {
    {"isa", isa, METH_NOARGS,
     "isa(): the instruction-set level that the kernels run, 'avx512', 'avx2' or\n"
     "'baseline': the CPU's widest, no wider than VRX_ISA allows at the first call.\n"},
    {NULL, NULL, 0, NULL}};

static struct PyModuleDef vrx_module = {PyModuleDef_HEAD_INIT,
                                        "_vrx",
                                        "Rayleigh quantile functions as NumPy ufuncs.",
                                        -1,
                                        vrx_methods,
                                        NULL,
                                        NULL,
                                        NULL,
                                        NULL};
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

/* Adds a ufunc with NTYPES loops of NIN inputs and one output to the module,
 * with TYPE_RESOLVER in place of NumPy's if it is not NULL. */
static int add_ufunc(PyObject* module, PyUFuncGenericFunction* loops, char* types, int ntypes,
                     int nin, PyUFunc_TypeResolutionFunc* type_resolver, const char* name,
                     const char* doc) {
  PyObject* ufunc =
      PyUFunc_FromFuncAndData(loops, no_data, types, ntypes, nin, 1, PyUFunc_None, name, doc, 0);
  if (ufunc == NULL) {
    return -1;
  }
  if (type_resolver != NULL) {
    ((PyUFuncObject*)ufunc)->type_resolver = type_resolver;
    if (add_promoter(ufunc) < 0) {
      Py_DECREF(ufunc);
      return -1;
    }
  }
  if (PyModule_AddObject(module, name, ufunc) < 0) {
    Py_DECREF(ufunc);
    return -1;
  }
  return 0;
}

PyMODINIT_FUNC PyInit__vrx(void) {
  PyObject* module = NULL;
  import_array();
  import_umath();
  module = PyModule_Create(&vrx_module);
  if (module == NULL) {
    return NULL;
  }
  /* Each function of the list, with its docstring NAME_doc above. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                                \
  if (add_ufunc(module, name##_loops, quantile_types, 2, 2, resolve_quantile, #name, name##_doc) < \
      0) {                                                                                         \
    Py_DECREF(module);                                                                             \
    return NULL;                                                                                   \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
  /* And rayleigh_SCIPY, the ufunc of each method of vrx.rayleigh. */
#define VRX_FUNCTION(name, js, form, argument, scalar, node, scipy)                              \
  if (strcmp(#scipy, "none") != 0 &&                                                             \
      add_ufunc(module, name##_dist_loops, loc_scale_types, 1, 3, NULL, "rayleigh_" #scipy,      \
                "rayleigh_" #scipy "(a, loc, scale): vrx_" #name " under the distribution's "    \
                "rule, NaN for scale <= 0 or NaN; the ufunc behind vrx.rayleigh." #scipy) < 0) { \
    Py_DECREF(module);                                                                           \
    return NULL;                                                                                 \
  }
#include "rayleigh_functions.def"
#undef VRX_FUNCTION
  return module;
}
