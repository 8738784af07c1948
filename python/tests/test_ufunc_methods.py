# SPDX-License-Identifier: MIT
"""Every method NumPy gives a binary ufunc, as NumPy documents it, against a
Python loop of scalar calls, bit for bit: reduce (r = f(r, a[i]) in order,
with initial= and axis=), accumulate, reduceat, outer, at and
resolve_dtypes, for both ufuncs, float64 and float32, empty arrays too."""

import numpy as np
import pytest
import vrx
from conftest import same_bits

UFUNCS = [vrx.cdf_rayleigh_Pinv, vrx.cdf_rayleigh_Qinv]
DTYPES = [np.float64, np.float32]
# Lengths at the edges of the loops' blocks. The values keep every running
# result a probability, so that the recurrences stay inside (0, 1).
SIZES = [1, 2, 3, 255, 256, 257, 1025]


def operands(n, dtype):
    return np.random.default_rng(n).uniform(0.05, 0.4, n).astype(dtype)


def scalar(fn, dtype):
    """One call of fn on two scalars of dtype: what each element must be."""
    return lambda r, x: fn(dtype(r), dtype(x))


def reduce_loop(f, a, initial=None):
    items = list(a)
    r = items.pop(0) if initial is None else initial
    for x in items:
        r = f(r, x)
    return r


def accumulate_loop(f, a):
    out, r = [], None
    for x in a:
        r = x if r is None else f(r, x)
        out.append(r)
    return out


@pytest.mark.parametrize("fn", UFUNCS)
@pytest.mark.parametrize("dtype", DTYPES)
@pytest.mark.parametrize("n", SIZES)
def test_reduce_and_accumulate_run_in_order(fn, dtype, n):
    a = operands(n, dtype)
    f = scalar(fn, dtype)
    with np.errstate(all="raise"):
        got = fn.reduce(a)
        assert got.dtype == dtype
        assert same_bits(got, reduce_loop(f, a))
        assert same_bits(fn.reduce(a, initial=0.3), reduce_loop(f, a, dtype(0.3)))
        assert same_bits(fn.accumulate(a), accumulate_loop(f, a))
        out = np.full(n, -7.0, dtype)
        assert fn.accumulate(a, out=out) is out
        assert same_bits(out, accumulate_loop(f, a))
        # In place, as a user writes it.
        inplace = a.copy()
        fn.accumulate(inplace, out=inplace)
        assert same_bits(inplace, accumulate_loop(f, a))


@pytest.mark.parametrize("fn", UFUNCS)
@pytest.mark.parametrize("dtype", DTYPES)
def test_axes_segments_and_empty_arrays(fn, dtype):
    a = operands(3 * 7, dtype).reshape(3, 7)
    f = scalar(fn, dtype)
    with np.errstate(all="raise"):
        for axis in (0, 1, -1):
            want = np.apply_along_axis(lambda v: reduce_loop(f, v), axis, a).astype(dtype)
            assert same_bits(fn.reduce(a, axis=axis), want)
            want = np.apply_along_axis(lambda v: accumulate_loop(f, v), axis, a).astype(dtype)
            assert same_bits(fn.accumulate(a, axis=axis), want)
        assert same_bits(fn.reduce(a, axis=1, keepdims=True),
                         [[reduce_loop(f, row)] for row in a])
        flat = a.ravel()
        indices = [0, 4, 4, 2, 9, 20]
        want = [reduce_loop(f, flat[i:j]) if i < j else flat[i]
                for i, j in zip(indices, indices[1:] + [flat.size])]
        assert same_bits(fn.reduceat(flat, indices), want)
        assert same_bits(fn.reduceat(a, [0, 3, 5], axis=1),
                         [[reduce_loop(f, row[0:3]), reduce_loop(f, row[3:5]),
                           reduce_loop(f, row[5:])] for row in a])
        empty = np.zeros(0, dtype)
        assert same_bits(fn.reduce(empty, initial=0.3), dtype(0.3))
        assert fn.accumulate(empty).dtype == dtype and fn.accumulate(empty).size == 0
        assert fn.reduce(np.zeros((0, 4), dtype), axis=1).shape == (0,)
    with pytest.raises(ValueError, match="identity"):
        fn.reduce(empty)


@pytest.mark.parametrize("fn", UFUNCS)
@pytest.mark.parametrize("dtype", DTYPES)
def test_outer_and_at(fn, dtype):
    p = np.array([0.0, 1e-30, 0.25, 0.5, 1.0, 1.5, np.nan], dtype)
    sigma = np.array([1.0, -2.0, 0.0, np.inf], dtype)
    f = scalar(fn, dtype)
    with np.errstate(invalid="ignore"):
        got = fn.outer(p, sigma)
        assert got.dtype == dtype
        assert same_bits(got, [[f(x, s) for s in sigma] for x in p])
    a = operands(6, dtype)
    indices = [0, 3, 3, 5, 0, 3]  # repeated indices apply in turn
    values = operands(len(indices), dtype)
    want = a.copy()
    for i, v in zip(indices, values):
        want[i] = f(want[i], v)
    with np.errstate(all="raise"):
        fn.at(a, indices, values)
    assert same_bits(a, want)


@pytest.mark.parametrize("fn", UFUNCS)
def test_resolve_dtypes(fn):
    f8, f4, f2 = np.dtype("f8"), np.dtype("f4"), np.dtype("f2")
    assert fn.resolve_dtypes((f8, f8, None)) == (f8, f8, f8)
    assert fn.resolve_dtypes((f4, f4, None)) == (f4, f4, f4)
    assert fn.resolve_dtypes((f2, f4, None)) == (f4, f4, f4)
    assert fn.resolve_dtypes((None, f8, None), reduction=True) == (f8, f8, f8)
    assert fn.resolve_dtypes((None, f4, None), reduction=True) == (f4, f4, f4)
    assert fn.resolve_dtypes((f8, f8, None), reduction=True) == (f8, f8, f8)
    with pytest.raises(TypeError):
        fn.resolve_dtypes((np.dtype("c16"), f8, None))
    with pytest.raises(TypeError):
        fn.reduce(np.array([1j, 2j]))
