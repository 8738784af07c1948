# SPDX-License-Identifier: MIT
"""The ufuncs against the C library's contract: exact boundaries, NaN and the
invalid flag through np.errstate, ufunc behaviour (broadcasting, out=, where=,
casting, scalars), bit-for-bit agreement with the C library loaded through
ctypes, and agreement with SciPy within the error bound."""

import os
import pathlib
import platform
import subprocess
import sys

import numpy as np
import pytest
import vrx
from conftest import ULP_BOUNDS, WORKED_VALUES, bits, kernel_values, same_bits

Pinv, Qinv = vrx.cdf_rayleigh_Pinv, vrx.cdf_rayleigh_Qinv
INF, NAN = np.inf, np.nan
DBL_MAX = np.finfo(np.float64).max
DENORM_MIN = np.nextafter(0.0, 1.0)
SIGMAS = [1.0, -1.0, 0.0, -0.0, INF, -INF, NAN, DENORM_MIN, DBL_MAX, -DBL_MAX]


@pytest.mark.parametrize(
    "fn, p, expected",
    [(Pinv, 1.0, INF), (Pinv, 0.0, 0.0), (Pinv, -0.0, 0.0),
     (Qinv, 0.0, INF), (Qinv, -0.0, INF), (Qinv, 1.0, 0.0)],
)
def test_boundaries_exact_and_silent(fn, p, expected):
    sigma = np.array(SIGMAS)
    with np.errstate(all="raise"):  # any flag raised would raise here
        got = fn(p, sigma)
    assert np.array_equal(bits(got), bits(np.full(sigma.shape, expected)))  # +0.0, never -0.0


@pytest.mark.parametrize("tail, p, sigma, expected, tolerance", WORKED_VALUES)
def test_worked_values(tail, p, sigma, expected, tolerance):
    fn = Pinv if tail == "P" else Qinv
    assert fn(p, sigma) == pytest.approx(expected, rel=tolerance)


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_out_of_range_is_nan_with_invalid(fn):
    outside = np.array([-0.25, -DENORM_MIN, 1.5, 2.0, -INF, INF])
    with pytest.warns(RuntimeWarning, match="invalid value"):
        got = fn(outside, 1.0)
    assert np.isnan(got).all()
    with np.errstate(invalid="raise"), pytest.raises(FloatingPointError):
        fn(outside, 1.0)
    with np.errstate(invalid="ignore"):
        assert np.isnan(fn(outside, 1.0)).all()


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_nan_propagates_quietly(fn):
    with np.errstate(all="raise"):
        assert np.isnan(fn(NAN, 1.0))
        assert np.isnan(fn(0.5, NAN))


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_broadcasting(fn):
    p = np.array([[0.1], [0.5], [0.9]])
    sigma = np.array([0.5, 1.0, 2.0, -3.0])
    got = fn(p, sigma)
    assert got.shape == (3, 4)
    expected = [[fn(float(a), float(s)) for s in sigma] for a in p[:, 0]]
    assert np.array_equal(bits(got), bits(expected))


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_out_and_where(fn):
    p = np.array([0.1, 0.2, 0.3, 0.4])
    out = np.full(4, -7.0)
    result = fn(p, 2.0, out=out)
    assert result is out
    assert np.array_equal(bits(out), bits([fn(x, 2.0) for x in p]))
    masked = np.full(4, -7.0)
    fn(p, 2.0, out=masked, where=np.array([True, False, True, False]))
    assert masked[1] == -7.0 and masked[3] == -7.0
    assert masked[0] == fn(0.1, 2.0) and masked[2] == fn(0.3, 2.0)


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_casting_and_scalars(fn):
    got = fn(0.25, 2.0)
    assert type(got) is np.float64  # a NumPy scalar out of Python scalars
    ints = fn(np.array([0, 1]), np.array([2, 3]))  # integers cast to float64
    assert ints.dtype == np.float64
    assert np.array_equal(bits(ints), bits([fn(0.0, 2.0), fn(1.0, 3.0)]))
    # Integer and boolean arrays keep the float64 loop, also those that cast
    # safely to float32 (int8, int16, bool), as before the float32 loop.
    for dtype in (np.int8, np.int16, np.uint16, np.int32, np.int64, np.bool_):
        got = fn(np.array([0, 1], dtype=dtype), np.array([2, 3], dtype=dtype))
        assert got.dtype == np.float64, dtype
        assert np.array_equal(bits(got), bits([fn(0.0, 2.0), fn(1.0, 3.0)]))
    assert fn(np.array([0.5], dtype=np.float32), np.array([2], dtype=np.int16)).dtype == np.float64


@pytest.mark.filterwarnings("ignore:invalid value")  # 2.0 is among the probabilities
@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_float32_loop(fn):
    """float32 in, float32 out: each element the float64 result rounded once."""
    rng = np.random.default_rng(32)
    p32 = np.concatenate([rng.random(10_000), 10.0 ** rng.uniform(-38, 0, 10_000),
                          [0.0, 1.0, -0.0, 2.0, np.nan]]).astype(np.float32)
    s32 = (10.0 ** rng.uniform(-3, 3, p32.size) * np.where(rng.random(p32.size) < 0.3, -1, 1)
           ).astype(np.float32)
    expected = fn(p32.astype(np.float64), s32.astype(np.float64)).astype(np.float32)
    for sigma, want in [(s32, expected), (np.float32(1.5), None), (2.0, None)]:
        got = fn(p32, sigma)
        assert got.dtype == np.float32
        if want is None:
            want = fn(p32.astype(np.float64), np.float64(sigma)).astype(np.float32)
        assert np.array_equal(got.view(np.uint32), want.view(np.uint32))
    assert fn(p32, s32.astype(np.float64)).dtype == np.float64


FLOAT_OPERANDS = [np.float32(0.5), np.float64(0.5), 0.5, np.array([0.5], np.float32),
                  np.array([0.5]), np.array(0.5, np.float32)]


@pytest.mark.parametrize("fn", [Pinv, Qinv])
@pytest.mark.parametrize("p", FLOAT_OPERANDS, ids=repr)
@pytest.mark.parametrize("sigma", FLOAT_OPERANDS, ids=repr)
def test_floating_types_resolve_as_numpys_own(fn, p, sigma):
    """Floating operands take the loop that NumPy's own float32/float64 ufuncs
    take, by the rules of the NumPy running: value-based casting on 1.x,
    NEP 50's weak Python scalars on 2.x (np.float32 beside a Python float
    stays float32 there, and becomes float64 on 1.x)."""
    want = np.arctan2(p, sigma)
    got = fn(p, sigma)
    assert type(got) is type(want) and np.asarray(got).dtype == np.asarray(want).dtype


ORDER_PROBE = """
import sys
import numpy as np
import vrx
kinds = [np.True_, np.array([True]), np.int8(1), np.array([1], np.int8), np.array(1, np.int16),
         np.float32(0.5), np.array([0.5], np.float32), np.array(0.5, np.float32), 0.5, 1]
calls = [(i, j) for i in range(len(kinds)) for j in range(len(kinds))]
if sys.argv[1] == "reversed":
    calls.reverse()
found = {(i, j): str(np.asarray(vrx.cdf_rayleigh_Pinv(kinds[i], kinds[j])).dtype) for i, j in calls}
print(sorted(found.items()))
"""


def test_the_loop_does_not_depend_on_what_came_before():
    """NumPy caches a resolved loop by the operands' DTypes, alike for a NumPy
    scalar and an array: the loop of a call must not depend on which calls
    came before (np.True_ once made bool arrays take the float32 loop)."""
    runs = [subprocess.run([sys.executable, "-c", ORDER_PROBE, order], capture_output=True,
                           text=True, check=True).stdout for order in ("forward", "reversed")]
    assert runs[0] == runs[1]


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_an_explicit_loop_is_honoured(fn):
    p = np.array([0.25, 0.5])
    assert fn(p, 2.0, dtype=np.float32).dtype == np.float32
    assert fn(p.astype(np.float32), 2.0, signature="dd->d").dtype == np.float64
    assert fn(np.array([0, 1], np.int8), 2.0, dtype=np.float32).dtype == np.float32


def random_inputs(n):
    rng = np.random.default_rng(2026)
    p = np.where(rng.random(n) < 0.5, rng.random(n), 2.0 ** (-1074.0 * rng.random(n)))
    sigma = np.where(rng.random(n) < 0.5, -1.0, 1.0) * 2.0 ** rng.uniform(-1000, 1000, n)
    sigma[::97] = 1.7e308  # the huge-sigma path
    p[::89] = rng.choice([0.0, -0.0, 1.0, 1.5, -0.5, NAN], p[::89].size)  # the slow paths
    return p, sigma


def test_the_kernel_values_bit_for_bit():
    """The bits that every platform and every language gives: those of
    tests/data/kernel-values.txt, in one call and element by element."""
    p, sigma, lower, upper = kernel_values()
    with np.errstate(all="ignore"):
        for fn, want in ((Pinv, lower), (Qinv, upper)):
            assert same_bits(fn(p, sigma), want)
            assert same_bits([fn(a, s) for a, s in zip(p[:300], sigma[:300])], want[:300])


ISA_PROBE = """
import numpy as np, sys, vrx
sys.path.insert(0, sys.argv[1])
from conftest import kernel_values, same_bits
p, sigma, lower, upper = kernel_values()
with np.errstate(all="ignore"):
    ok = same_bits(vrx.cdf_rayleigh_Pinv(p, sigma), lower)
    ok = ok and same_bits(vrx.cdf_rayleigh_Qinv(p, sigma), upper)
print(ok)
vrx.show_runtime()
"""
LEVELS = ["baseline", "avx2", "avx512"]


def cpu_level():
    """The widest level this CPU has, read from /proc/cpuinfo (x86-64 Linux)."""
    try:
        flags = next(line for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines()
                     if line.startswith("flags")).split()
    except (OSError, StopIteration):
        return None
    if {"avx512f", "avx512dq", "avx2"} <= set(flags):
        return "avx512"
    return "avx2" if "avx2" in flags else "baseline"


@pytest.mark.parametrize(("value", "level"), [("baseline", "baseline"), ("avx2", "avx2"),
                                              ("avx512", "avx512"), ("AVX2", "avx2"),
                                              ("x86-64-v3", "avx2"), ("sse2", "baseline"),
                                              (" avx2", "baseline"), ("bogus", "baseline")])
def test_the_kernel_values_at_every_instruction_set_level(value, level):
    """VRX_ISA caps the kernels' level (x86-64), as show_runtime() says; every
    level gives the same bits, those of tests/data/kernel-values.txt."""
    here = str(pathlib.Path(__file__).resolve().parent)
    done = subprocess.run([sys.executable, "-c", ISA_PROBE, here], capture_output=True, text=True,
                          env={**os.environ, "VRX_ISA": value}, check=True)
    ok, shown = done.stdout.strip().splitlines()
    assert ok == "True", done.stderr
    has = cpu_level()
    if has is not None and platform.machine() in ("x86_64", "AMD64"):
        want = LEVELS[min(LEVELS.index(level), LEVELS.index(has))]
        assert shown == f"vrx {vrx.__version__}: kernels at {want}"


@pytest.mark.parametrize("name", ["Pinv", "Qinv"])
def test_the_c_library_where_the_contract_fixes_the_result(name, libvrx):
    """The boundaries, probabilities outside [0, 1], NaN, sigma zero, infinite
    or NaN: the C function's very bits; everywhere else within the bound of
    it (the two use different logarithms)."""
    fn = getattr(vrx, "cdf_rayleigh_" + name)
    c_fn = getattr(libvrx, "vrx_cdf_rayleigh_" + name)
    p, sigma = random_inputs(20_000)
    with np.errstate(all="ignore"):
        got = fn(p, sigma)
    expected = np.array([c_fn(a, s) for a, s in zip(p.tolist(), sigma.tolist())])
    fixed = ~((p > 0) & (p < 1)) | ~((np.abs(sigma) > 0) & np.isfinite(sigma))
    assert fixed.sum() > 100
    assert same_bits(got[fixed], expected[fixed])
    close = ~fixed & np.isfinite(expected) & (expected != 0)
    assert (ulps(got[close], expected[close]) <= 2 * ULP_BOUNDS["bound_true"]).all()


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_strides_out_and_explicit_loops(fn):
    """Every element as in a contiguous call, whatever the steps the loop is
    given, and whichever loop dtype= or signature= picks."""
    p, sigma = random_inputs(3001)
    with np.errstate(all="ignore"):
        want = fn(p, sigma)
        every_other = np.full(2 * p.size, -7.0)
        fn(p, sigma, out=every_other[::2])
        reversed_out = np.full(p.size, -7.0)
        fn(p, sigma, out=reversed_out[::-1])
        packed = np.zeros(p.size, dtype=[("tag", "i4"), ("p", "f8")])  # 12-byte steps
        packed["p"] = p
        cases = [
            (every_other[::2], want),
            (every_other[1::2], np.full(p.size, -7.0)),  # nothing written between
            (reversed_out[::-1], want),
            (fn(p[::-1], sigma[::-1]), want[::-1]),
            (fn(p[::3], sigma[::-3]), [fn(a, s) for a, s in zip(p[::3], sigma[::-3])]),
            (fn(p, sigma[7]), [fn(a, sigma[7]) for a in p]),  # a broadcast sigma
            (fn(p[11], sigma), [fn(p[11], s) for s in sigma]),  # a broadcast p
            (fn(packed["p"], sigma), want),
            (fn(p.astype(np.float32), sigma, dtype=np.float64),
             fn(p.astype(np.float32).astype(np.float64), sigma)),
        ]
        for loop in ({"dtype": np.float32}, {"signature": "ff->f"}):
            got = fn(p, sigma, casting="unsafe", **loop)
            assert got.dtype == np.float32, loop
            cases.append((got, fn(p.astype(np.float32), sigma.astype(np.float32))))
    for i, (got, expected) in enumerate(cases):
        got = np.ascontiguousarray(got)
        expected = np.ascontiguousarray(expected, dtype=got.dtype)
        unsigned = f"u{got.itemsize}"
        assert np.array_equal(got.view(unsigned), expected.view(unsigned)), f"case {i}"


def ulps(got, exact):
    exponent = np.maximum(np.frexp(exact)[1] - 1, -1022)
    return np.abs(got - exact) / np.ldexp(1.0, exponent - 52)


def test_agrees_with_scipy():
    stats = pytest.importorskip("scipy.stats")
    rng = np.random.default_rng(7)
    p = np.concatenate([rng.random(100_000), 10.0 ** rng.uniform(-300, 0, 100_000)])
    sigma = 10.0 ** rng.uniform(-3, 3, p.size)
    for fn, ref in ((Pinv, stats.rayleigh.ppf), (Qinv, stats.rayleigh.isf)):
        expected = ref(p, scale=sigma)
        keep = np.isfinite(expected) & (expected > 0)
        # Each side is within the bound of the exact quantile.
        assert ulps(fn(p, sigma)[keep], expected[keep]).max() <= 2 * ULP_BOUNDS["bound"]


def test_docstrings_state_the_contract():
    for fn, formula in ((Pinv, "log1p(-P)"), (Qinv, "log(Q)")):
        assert formula in fn.__doc__ and "+0.0" in fn.__doc__ and ">>> import vrx" in fn.__doc__


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_float32_strides_and_out(fn):
    """The float32 loop steps by float32 elements through every operand,
    out's step included, and writes nothing between out's elements."""
    p, sigma = random_inputs(1025)
    p32, s32 = p.astype(np.float32), (sigma * 1e-300).astype(np.float32)
    with np.errstate(all="ignore"):
        want = fn(p32.astype(np.float64), s32.astype(np.float64)).astype(np.float32)
        for step in (2, -3):
            out = np.full(abs(step) * p.size, -7.0, np.float32)
            view = out[::step][:p.size]
            assert fn(p32, s32, out=view) is view
            assert same_bits(view, want), step
            untouched = np.ones(out.size, bool)
            untouched[::step] = False
            untouched[abs(step) * p.size:] = False
            assert (out[untouched] == -7.0).all(), step
        wide = np.repeat(p32, 2)
        assert same_bits(fn(wide[::2], s32[::-1]),
                         fn(p32.astype(np.float64), s32[::-1].astype(np.float64)).astype(np.float32))


@pytest.mark.parametrize("fn", [Pinv, Qinv])
def test_integer_scalars_beside_float32_and_longdouble(fn):
    """A Python int beside a float32 array keeps float32 as np.arctan2 does
    (on NumPy 1.x a NumPy integer scalar too, by value); long double finds
    no loop rather than losing its precision silently."""
    p32 = np.array([0.25, 0.5], np.float32)
    scalars = [2] + ([np.int8(2), np.int16(2)] if np.lib.NumpyVersion(np.__version__) < "2.0.0"
                     else [])
    for sigma in scalars:
        assert fn(p32, sigma).dtype == np.arctan2(p32, sigma).dtype == np.float32, repr(sigma)
    for operands in ((np.array([0.5], np.longdouble), 1.0), (0.5, np.array([1.0], np.longdouble))):
        with pytest.raises(TypeError):
            fn(*operands)


PinvLog, QinvLog = vrx.cdf_rayleigh_Pinv_log, vrx.cdf_rayleigh_Qinv_log


@pytest.mark.parametrize(
    "fn, lp, expected",
    [(PinvLog, 0.0, INF), (PinvLog, -0.0, INF), (PinvLog, -INF, 0.0),
     (QinvLog, 0.0, 0.0), (QinvLog, -0.0, 0.0), (QinvLog, -INF, INF)],
)
def test_log_boundaries_exact_and_silent(fn, lp, expected):
    sigma = np.array(SIGMAS)
    with np.errstate(all="raise"):
        got = fn(lp, sigma)
    assert np.array_equal(bits(got), bits(np.full(sigma.shape, expected)))


@pytest.mark.parametrize("fn", [PinvLog, QinvLog])
def test_log_positive_is_nan_and_invalid(fn):
    with pytest.warns(RuntimeWarning, match="invalid"):
        got = fn(np.array([0.5, INF]), 1.0)
    assert np.isnan(got).all()
    with np.errstate(all="raise"):
        assert np.isnan(fn(NAN, 1.0))  # NaN passes through, silently


def test_the_log_values_bit_for_bit():
    """tests/data/logp-values.txt: every decade of lp from -1e-300 to -1e300,
    the branch switches, the deep tail and the boundaries, with sigma from the
    least subnormal to DBL_MAX; in one call, element by element, and as
    float32 (the float64 result of the widened inputs, rounded once)."""
    lp, sigma, lower, upper = kernel_values("logp-values.txt")
    with np.errstate(all="ignore"):
        for fn, want in ((PinvLog, lower), (QinvLog, upper)):
            assert same_bits(fn(lp, sigma), want)
            assert same_bits([fn(a, s) for a, s in zip(lp[::7], sigma[::7])], want[::7])
            lp32, sigma32 = lp.astype(np.float32), sigma.astype(np.float32)
            wide = fn(lp32.astype(np.float64), sigma32.astype(np.float64))
            assert same_bits(fn(lp32, sigma32), wide.astype(np.float32))



def test_dir_shows_what_the_package_offers():
    """dir(vrx) is the public names (no Any, np, sys, inspect or overload
    that the package imports for itself), each of which resolves."""
    assert set(dir(vrx)) == {*vrx.__all__, "__version__", "rayleigh_gen", "rayleigh_frozen"}
    assert all(hasattr(vrx, name) for name in dir(vrx))
    assert "show_runtime" in vrx.__all__


SPECIALS = [np.nan, -np.nan, 0.0, -0.0, np.inf, -np.inf, 5e-324, -5e-324, 2.2250738585072014e-308,
            1.0, -1.0, 1.5, -0.25, 1.7976931348623157e308, -709.0, -745.6]


def flags_of(call):
    """Whether the call raises a floating-point flag that NumPy reports
    (invalid, divide, overflow; underflow is ignored, as the ulp sweeps do)."""
    with np.errstate(all="raise", under="ignore"):
        try:
            call()
        except FloatingPointError:
            return True
    return False


@pytest.mark.parametrize("fn", [Pinv, Qinv, PinvLog, QinvLog], ids=lambda f: f.__name__)
@pytest.mark.parametrize("where", ["argument", "sigma"])
def test_special_values_at_every_lane_raise_what_their_element_does(fn, where):
    """A special value at every lane of 8, 16 and 24 elements, and about the
    end of the first block, among ordinary ones: the call raises a flag
    exactly where the special element's own call does (a vectorized quiet
    comparison compiled as a signalling one raises invalid for a quiet NaN),
    and each element is its own call's."""
    ordinary = -1.2 if fn in (PinvLog, QinvLog) else 0.3
    for value in SPECIALS:
        a, s = (np.array([value]), np.array([1.5])) if where == "argument" else \
            (np.array([ordinary]), np.array([value]))
        owed = flags_of(lambda a=a, s=s: fn(a, s))
        for n, first in ((8, 0), (16, 0), (24, 0), (300, 244)):
            for k in range(first, n):
                p = np.full(n, ordinary)
                sigma = np.full(n, 1.5)
                (p if where == "argument" else sigma)[k] = value
                assert flags_of(lambda p=p, sigma=sigma: fn(p, sigma)) == owed, (value, n, k)
        with np.errstate(all="ignore"):
            assert same_bits(fn(p, sigma), np.array([fn(x, y) for x, y in zip(p, sigma)]))
