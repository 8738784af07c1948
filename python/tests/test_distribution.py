# SPDX-License-Identifier: MIT
"""The distribution functions of x (cdf_rayleigh_P, _Q, _P_log, _Q_log,
pdf_rayleigh, pdf_rayleigh_log) and vrx.rayleigh's methods of SciPy's
frozen distribution: the bits of tests/data/distribution-values.txt, the
accuracy of the MPFR table, the boundaries without a flag, the ufunc
machinery, and SciPy's signatures and results."""

import numpy as np
import pytest
import vrx
from conftest import DATA, rows, same_bits

FUNCTIONS = [vrx.cdf_rayleigh_P, vrx.cdf_rayleigh_Q, vrx.cdf_rayleigh_P_log,
             vrx.cdf_rayleigh_Q_log, vrx.pdf_rayleigh, vrx.pdf_rayleigh_log]
METHODS = ["cdf", "sf", "logcdf", "logsf", "pdf", "logpdf"]
AT_ZERO = [0.0, 1.0, -np.inf, 0.0, 0.0, -np.inf]
AT_INFINITY = [1.0, 0.0, 0.0, -np.inf, 0.0, -np.inf]


def values_table():
    """tests/data/distribution-values.txt: x, sigma and the six functions'
    bits, as float64 columns."""
    table = np.array([[int(field, 16) for field in line.split()]
                      for line in (DATA / "distribution-values.txt").read_text().splitlines()
                      if line and not line.startswith("#")], dtype=np.uint64)
    return [table[:, k].view(np.float64) for k in range(8)]


@pytest.mark.parametrize("k", range(6), ids=[f.__name__ for f in FUNCTIONS])
def test_the_values_bit_for_bit(k):
    """Every row in one call, in one call with out= its input, and through
    the distribution's rule at loc 0 (where sigma > 0)."""
    x, sigma, *results = values_table()
    with np.errstate(all="ignore"):
        assert same_bits(FUNCTIONS[k](x, sigma), results[k])
        y = x.copy()
        FUNCTIONS[k](y, sigma, out=y)
        assert same_bits(y, results[k])
        positive = sigma > 0
        method = getattr(vrx.rayleigh, METHODS[k])
        assert same_bits(method(x[positive], 0.0, sigma[positive]), results[k][positive])


@pytest.mark.parametrize("k", range(6), ids=[f.__name__ for f in FUNCTIONS])
def test_within_three_ulps_of_the_exact_value(k):
    """The MPFR table (tools/gen_reference --distribution): within 3 ulps of
    the exact value, against its rounding 3.5; an ulp no smaller than
    2^-1074, and for the density's logarithm no smaller than 2^-52."""
    table = np.array([[float.fromhex(v) for v in row] for row in rows("distribution-reference.txt")])
    x, sigma, exact = table[:, 0], table[:, 1], table[:, 2 + k]
    got = FUNCTIONS[k](x, sigma)
    finite = np.isfinite(exact) & (exact != 0)
    assert same_bits(got[~finite], exact[~finite])
    ulp = np.maximum(np.spacing(np.abs(exact[finite])), 5e-324 if k != 5 else 2.0**-52)
    assert np.max(np.abs(got[finite] - exact[finite]) / ulp) <= 3.5


@pytest.mark.parametrize("k", range(6), ids=[f.__name__ for f in FUNCTIONS])
def test_boundaries_whatever_sigma_and_no_flag(k):
    """x <= 0 and x = inf give their constants for every sigma, NaN gives
    NaN, and none of them raises a flag; sigma 0 and inf are x's infinity
    and zero, a negative sigma its magnitude."""
    sigma = np.array([1.0, 0.0, -0.0, np.inf, -np.inf, np.nan, -2.0, 5e-324])
    with np.errstate(all="raise"):
        for x in (0.0, -0.0, -1.0, -np.inf):
            assert same_bits(FUNCTIONS[k](x, sigma), np.full(sigma.shape, AT_ZERO[k]))
        assert same_bits(FUNCTIONS[k](np.inf, sigma), np.full(sigma.shape, AT_INFINITY[k]))
        assert np.isnan(FUNCTIONS[k](np.nan, sigma)).all()
        assert same_bits(FUNCTIONS[k](1.5, [0.0, np.inf]), [AT_INFINITY[k], AT_ZERO[k]])
        assert np.isnan(FUNCTIONS[k](1.5, np.nan))
    assert same_bits(FUNCTIONS[k](1.5, -3.0), FUNCTIONS[k](1.5, 3.0))


@pytest.mark.parametrize("k", range(6), ids=[f.__name__ for f in FUNCTIONS])
def test_ufunc_machinery(k):
    """Broadcasting, float32 (the float64 result rounded once), where=,
    strides and the ufunc methods outer and at."""
    fn = FUNCTIONS[k]
    x = np.linspace(0.01, 6.0, 37)
    sigma = np.array([[0.5], [1.0], [2.0]])
    full = fn(x, sigma)
    assert full.shape == (3, 37)
    assert same_bits(full[1], fn(x, 1.0))
    assert same_bits(fn(x.astype(np.float32), np.float32(1.0)),
                     fn(x.astype(np.float32).astype(np.float64), 1.0).astype(np.float32))
    assert same_bits(fn(x[::3], 2.0), full[2][::3])
    assert same_bits(fn.outer(x, [0.5, 1.0, 2.0]).T, full)
    out = np.zeros_like(x)
    fn(x, 1.0, out=out, where=x > 1.0)
    assert same_bits(out[x > 1.0], full[1][x > 1.0]) and (out[x <= 1.0] == 0).all()
    y = np.ones(5)
    fn.at(y, [0, 2], 1.0)
    assert same_bits(y[[0, 2]], np.full(2, fn(1.0, 1.0))) and (y[[1, 3, 4]] == 1).all()


def test_against_scipy_and_the_round_trips():
    """Where SciPy is accurate (x/scale from 0.1 to 3) vrx agrees with it to
    within its error; the quantiles give x back, and logsf where sf
    underflows."""
    stats = pytest.importorskip("scipy.stats")
    x = np.linspace(0.1, 3.0, 200)
    for method in METHODS:
        ours = getattr(vrx.rayleigh, method)(x, 0.5, 1.5)
        theirs = getattr(stats.rayleigh, method)(x, 0.5, 1.5)
        mask = np.isfinite(theirs) & (theirs != 0)
        assert np.allclose(ours[mask], theirs[mask], rtol=1e-13, atol=1e-300), method
    for u in 10.0 ** np.arange(-3, 2):  # P rounds to 1 past u = 8.6
        assert vrx.cdf_rayleigh_Qinv(vrx.cdf_rayleigh_Q(u, 1.0), 1.0) == pytest.approx(u, rel=1e-14)
        assert vrx.cdf_rayleigh_Pinv_log(vrx.cdf_rayleigh_P_log(u, 1.0), 1.0) == \
            pytest.approx(u, rel=1e-13)
    assert vrx.cdf_rayleigh_Q(45.0, 1.0) == 0.0
    assert vrx.cdf_rayleigh_Qinv_log(vrx.cdf_rayleigh_Q_log(45.0, 1.0), 1.0) == pytest.approx(45.0, rel=1e-15)


def test_the_rule_loc_and_scale():
    """f(x - loc, scale), x below loc at 0's value, NaN for scale <= 0 or NaN,
    without a warning."""
    with np.errstate(all="raise"):
        assert vrx.rayleigh.cdf(3.0, 1.0, 2.0) == vrx.cdf_rayleigh_P(2.0, 2.0)
        assert vrx.rayleigh.pdf(0.5, 1.0) == 0.0
        assert vrx.rayleigh.logsf(0.5, 1.0) == 0.0
        assert np.isnan(vrx.rayleigh.sf(1.0, 0.0, [0.0, -1.0, np.nan])).all()


def test_the_frozen_distribution_and_the_moments():
    """Each frozen method is the distribution's with its loc and scale; the
    moments, median, interval, support and entropy are SciPy's values."""
    stats = pytest.importorskip("scipy.stats")
    frozen, theirs = vrx.rayleigh(loc=1.0, scale=2.0), stats.rayleigh(loc=1.0, scale=2.0)
    for method in METHODS:
        assert same_bits(getattr(frozen, method)([2.0, 5.0]),
                         getattr(vrx.rayleigh, method)([2.0, 5.0], 1.0, 2.0))
    for name in ("median", "mean", "var", "std", "entropy"):
        assert getattr(frozen, name)() == pytest.approx(getattr(theirs, name)(), rel=1e-15), name
    assert np.allclose(frozen.stats("mvsk"), theirs.stats("mvsk"), rtol=1e-14)
    assert np.allclose(frozen.interval(0.9), theirs.interval(0.9), rtol=1e-14)
    assert frozen.support() == (1.0, np.inf)
    assert np.isnan(vrx.rayleigh.mean(0.0, -1.0))


def test_rvs_by_inversion_reproducible():
    """The same seed gives the same variates; each is isf of a uniform; the
    sample's mean and variance are the distribution's."""
    a = vrx.rayleigh.rvs(scale=2.0, size=200000, random_state=7)
    b = vrx.rayleigh(scale=2.0).rvs(size=200000, random_state=np.random.RandomState(7))
    assert same_bits(a, b)
    u = np.random.RandomState(7).random(5)
    assert same_bits(vrx.rayleigh.rvs(size=5, random_state=7), vrx.cdf_rayleigh_Qinv(1.0 - u, 1.0))
    assert a.mean() == pytest.approx(vrx.rayleigh.mean(scale=2.0), rel=5e-3)
    assert a.var() == pytest.approx(vrx.rayleigh.var(scale=2.0), rel=2e-2)
    assert vrx.rayleigh.rvs(random_state=np.random.default_rng(1)).shape == ()


def test_fit_closed_form():
    """fit with floc: the maximum-likelihood scale sqrt(sum z^2 / 2n); without
    floc, or with every parameter fixed, it says why."""
    data = vrx.rayleigh.rvs(loc=1.0, scale=3.0, size=100000, random_state=3)
    loc, scale = vrx.rayleigh.fit(data, floc=1.0)
    assert loc == 1.0 and scale == pytest.approx(np.sqrt(np.mean((data - 1.0) ** 2) / 2), rel=1e-15)
    assert scale == pytest.approx(3.0, rel=1e-2)
    with pytest.raises(TypeError, match="floc"):
        vrx.rayleigh.fit(data)
    with pytest.raises(ValueError):
        vrx.rayleigh.fit(data, floc=1.0, fscale=2.0)
    with pytest.raises(ValueError):
        vrx.rayleigh.fit([0.5, 2.0], floc=1.0)


def list_of_functions():
    """The rows of cdf/rayleigh_functions.def: (name, JavaScript name, form,
    argument, scalar, node, SciPy method)."""
    text = (DATA.parents[1] / "cdf" / "rayleigh_functions.def").read_text()
    return [tuple(field.strip() for field in line[len("VRX_FUNCTION("):-1].split(","))
            for line in text.splitlines() if line.startswith("VRX_FUNCTION(")]


@pytest.mark.parametrize("row", list_of_functions(), ids=lambda row: row[0])
def test_every_function_of_the_list(row):
    """Each row is a typed, exported ufunc of two inputs, and, where SciPy has
    the function, vrx.rayleigh's method of that name, with the ufunc's bits at
    loc 0."""
    name, _, form, _, _, _, scipy = row
    fn = getattr(vrx, name)
    assert isinstance(fn, np.ufunc) and fn.nin == 2 and fn.nout == 1 and name in vrx.__all__
    assert f"{name}: _" in (DATA.parents[1] / "python" / "src" / "vrx" / "_vrx.pyi").read_text()
    a = -0.25 if form in ("LogLower", "LogUpper") else 0.25
    assert np.isfinite(fn(a, 2.0)) and fn(np.float32(a), np.float32(2.0)).dtype == np.float32
    if scipy != "none":
        assert same_bits(getattr(vrx.rayleigh, scipy)([a, 2 * a], 0, 2.0), fn([a, 2 * a], 2.0))
        assert same_bits(getattr(vrx.rayleigh(scale=2.0), scipy)(a), fn(a, 2.0))
