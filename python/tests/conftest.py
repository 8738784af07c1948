# SPDX-License-Identifier: MIT
"""What the tests share: bit comparisons, with NaN equal to NaN, the C
library itself through ctypes (VRX_LIBRARY names the built libvrx), and the
project's tables of worked values, error bounds and the kernels' bits
(tests/data, in the repository and in the sdist)."""

import ctypes
import os
import pathlib

import numpy as np
import pytest
import vrx


def bits(x):
    """The float64 values of x as their unsigned bit patterns."""
    return np.asarray(x, dtype=np.float64).view(np.uint64)


def same_bits(got, expected):
    """Same shape and, element by element, the same bits or both NaN; compared
    in got's dtype (the unsigned view of its width)."""
    got = np.asarray(got)
    expected = np.asarray(expected, dtype=got.dtype if got.dtype.kind == "f" else np.float64)
    got = got.astype(expected.dtype)
    if got.shape != expected.shape:
        return False
    unsigned = f"u{got.itemsize}"
    return bool(((got.view(unsigned) == expected.view(unsigned))
                 | (np.isnan(got) & np.isnan(expected))).all())


def one_by_one(name, p, sigma):
    """The ufunc cdf_rayleigh_NAME on each pair of the broadcast float64
    operands, one float64 element at a time: the array of its results, the
    reference for calls of any layout (tests/data/kernel-values.txt pins the
    bits themselves)."""
    fn = getattr(vrx, "cdf_rayleigh_" + name)
    p, sigma = np.broadcast_arrays(np.asarray(p, np.float64), np.asarray(sigma, np.float64))
    with np.errstate(all="ignore"):
        flat = [fn(np.array([a]), np.array([s]))[0] for a, s in zip(p.ravel(), sigma.ravel())]
    return np.array(flat, dtype=np.float64).reshape(p.shape)


def kernel_values(name="kernel-values.txt"):
    """tests/data/kernel-values.txt: p, sigma and the Pinv and Qinv results
    that every platform and every language gives, as float64 arrays (with
    name="logp-values.txt": lp, sigma and the Pinv_log and Qinv_log ones)."""
    table = np.array([[int(field, 16) for field in line.split()]
                      for line in (DATA / name).read_text().splitlines() if line],
                     dtype=np.uint64)
    return tuple(table[:, k].view(np.float64) for k in range(4))


@pytest.fixture(scope="session")
def libvrx():
    """The C library, its two functions typed; the test is skipped without it."""
    path = os.environ.get("VRX_LIBRARY")
    if not path:
        pytest.skip("VRX_LIBRARY (the built libvrx shared library) is not set")
    lib = ctypes.CDLL(path)
    for name in ("vrx_cdf_rayleigh_Pinv", "vrx_cdf_rayleigh_Qinv"):
        getattr(lib, name).restype = ctypes.c_double
        getattr(lib, name).argtypes = [ctypes.c_double, ctypes.c_double]
    return lib


DATA = pathlib.Path(__file__).resolve().parents[2] / "tests" / "data"


def rows(name):
    """The rows of a table in tests/data, its comment lines left out."""
    lines = (DATA / name).read_text().splitlines()
    return [line.split() for line in lines if line and not line.startswith("#")]


ULP_BOUNDS = {name: float(value) for name, value in rows("ulp-bounds.txt")}
WORKED_VALUES = [(tail, float(p), float(sigma), float(x), float(tol))
                 for tail, p, sigma, x, tol in rows("worked-values.txt")]
