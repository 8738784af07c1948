/* SPDX-License-Identifier: MIT */
/*
 * The NumPy ufuncs cdf_rayleigh_Pinv and cdf_rayleigh_Qinv: one float64 loop
 * each, calling the C functions element by element, so that every element is
 * exactly what the C function returns. NumPy does the rest as for any ufunc:
 * broadcasting, casting, out= and where=, releasing the GIL around the loop,
 * and reporting the floating-point flags the loop raised through np.errstate.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <vrx/cdf_rayleigh.h>

typedef double (*quantile)(double, double);

/* out[i] = f(p[i], sigma[i]) over n strided elements. */
static void apply(quantile f, char** args, const npy_intp* dimensions, const npy_intp* steps) {
  const npy_intp n = dimensions[0];
  char* p = args[0];
  char* sigma = args[1];
  char* out = args[2];
  for (npy_intp i = 0; i < n; ++i) {
    *(double*)out = f(*(const double*)p, *(const double*)sigma);
    p += steps[0];
    sigma += steps[1];
    out += steps[2];
  }
}

static void loop_Pinv(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  (void)data;
  apply(vrx_cdf_rayleigh_Pinv, args, dimensions, steps);
}

static void loop_Qinv(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
  (void)data;
  apply(vrx_cdf_rayleigh_Qinv, args, dimensions, steps);
}

/* NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the ufuncs
 * and the module keep pointers to these tables, which the NumPy and CPython
 * APIs take as non-const. */
static PyUFuncGenericFunction Pinv_loops[] = {loop_Pinv};
static PyUFuncGenericFunction Qinv_loops[] = {loop_Qinv};
static void* no_data[] = {NULL};
static char dd_d[] = {NPY_DOUBLE, NPY_DOUBLE, NPY_DOUBLE};

static const char Pinv_doc[] =
    "Lower-tail quantile of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns the x with Pr(X <= x) = P, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-log1p(-P)),\n"
    "\n"
    "element by element, the same bits as the C function vrx_cdf_rayleigh_Pinv.\n"
    "Inputs are cast to float64 as NumPy casts them; the result is float64.\n"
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

static const char Qinv_doc[] =
    "Upper-tail quantile of the Rayleigh distribution with scale sigma.\n"
    "\n"
    "Returns the x with Pr(X > x) = Q, that is\n"
    "\n"
    "    x = sigma * sqrt(2) * sqrt(-log(Q)),\n"
    "\n"
    "element by element, the same bits as the C function vrx_cdf_rayleigh_Qinv.\n"
    "Inputs are cast to float64 as NumPy casts them; the result is float64.\n"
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

static struct PyModuleDef vrx_module = {PyModuleDef_HEAD_INIT,
                                        "_vrx",
                                        "Rayleigh quantile functions as NumPy ufuncs.",
                                        -1,
                                        NULL,
                                        NULL,
                                        NULL,
                                        NULL,
                                        NULL};
/* NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables) */

/* Adds a ufunc of two float64 inputs and one output to the module. */
static int add_ufunc(PyObject* module, PyUFuncGenericFunction* loops, const char* name,
                     const char* doc) {
  PyObject* ufunc =
      PyUFunc_FromFuncAndData(loops, no_data, dd_d, 1, 2, 1, PyUFunc_None, name, doc, 0);
  if (ufunc == NULL) {
    return -1;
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
  if (add_ufunc(module, Pinv_loops, "cdf_rayleigh_Pinv", Pinv_doc) < 0 ||
      add_ufunc(module, Qinv_loops, "cdf_rayleigh_Qinv", Qinv_doc) < 0) {
    Py_DECREF(module);
    return NULL;
  }
  return module;
}
