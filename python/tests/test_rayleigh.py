# SPDX-License-Identifier: MIT
"""vrx.rayleigh.ppf and .isf: SciPy's names, argument order, keywords and
defaults; SciPy's conventions for scale <= 0 and q outside [0, 1]; the
ufuncs' exact bits where loc is 0 and scale > 0; broadcasting over the
three arguments, scalar and array results as SciPy gives them; dask stays
lazy, xarray keeps its dims."""

import numpy as np
import pytest
import vrx
from conftest import same_bits

INF, NAN = np.inf, np.nan


PAIRS = [(vrx.rayleigh.ppf, vrx.cdf_rayleigh_Pinv, "ppf"),
         (vrx.rayleigh.isf, vrx.cdf_rayleigh_Qinv, "isf")]


@pytest.mark.parametrize("method, ufunc, name", PAIRS, ids=["ppf", "isf"])
def test_the_ufunc_bits_where_loc_is_zero(method, ufunc, name):
    rng = np.random.default_rng(7)
    q = np.concatenate([rng.random(5000), 10.0 ** rng.uniform(-300, 0, 5000), [0.0, 1.0, -0.0]])
    scale = 10.0 ** rng.uniform(-300, 300, q.size)
    assert same_bits(method(q, 0, scale), ufunc(q, scale))
    assert same_bits(method(q, scale=scale), ufunc(q, scale))
    assert same_bits(method(q), ufunc(q, 1.0))  # loc = 0, scale = 1 by default
    assert same_bits(method(q, -0.0, scale), ufunc(q, scale))
    shifted = method(q, 3.5, scale)
    assert same_bits(shifted, 3.5 + ufunc(q, scale))


@pytest.mark.parametrize("method, ufunc, name", PAIRS, ids=["ppf", "isf"])
def test_blocks_with_and_without_invalid_elements(method, ufunc, name):
    """The loop takes blocks of 256: a block of valid q with one loc and one
    scale goes straight to the kernel, any other block elementwise; neither
    raises a flag for what is NaN by SciPy's rules."""
    q = np.random.default_rng(9).random(1000)
    q[[3, 300, 511, 512, 999]] = [1.5, NAN, -0.5, 2.0, -INF]
    valid = (q >= 0) & (q <= 1)
    for loc, scale in [(0.0, 2.0), (0.0, np.full(q.size, 2.0)), (1.0, 2.0), (0.0, -1.0)]:
        with np.errstate(all="raise"):
            got = method(q, loc, scale)
            got_reversed = method(q[::-1], loc, scale)
        want = np.where(valid, loc + ufunc(np.where(valid, q, 0.5), 2.0), NAN)
        if np.ndim(scale) == 0 and scale < 0:
            want = np.full(q.size, NAN)
        assert same_bits(got, want), (loc, np.ndim(scale))
        assert same_bits(got_reversed, want[::-1]), (loc, np.ndim(scale))


# (method, q, loc, scale, expected): SciPy's conventions where they differ
# from the C contract.
CASES = [
    ("ppf", 0.5, 0, -1.0, NAN), ("ppf", 0.5, 0, 0.0, NAN), ("ppf", 0.5, 0, -0.0, NAN),
    ("ppf", 0.5, 0, NAN, NAN), ("ppf", 1.5, 0, 1.0, NAN), ("ppf", -0.25, 0, 1.0, NAN),
    ("ppf", NAN, 0, 1.0, NAN), ("ppf", 1.0, 0, 1.0, INF), ("ppf", 0.0, 2.0, 1.0, 2.0),
    ("ppf", 1.0, 0, -1.0, NAN), ("ppf", 0.5, NAN, 1.0, NAN), ("ppf", 0.5, 0, INF, INF),
    ("isf", 0.5, 0, -1.0, NAN), ("isf", 0.5, 0, 0.0, NAN), ("isf", 2.0, 0, 1.0, NAN),
    ("isf", -1.0, 0, 1.0, NAN), ("isf", 0.0, 0, 1.0, INF), ("isf", 1.0, -3.0, 1.0, -3.0),
    ("isf", 0.0, 0, NAN, NAN), ("isf", 0.5, INF, 1.0, INF),
]


@pytest.mark.parametrize("name, q, loc, scale, expected", CASES)
def test_scipy_conventions_silently(name, q, loc, scale, expected):
    method = getattr(vrx.rayleigh, name)
    with np.errstate(all="raise"):  # no warning, as in SciPy
        got = method(q, loc=loc, scale=scale)
    assert type(got) is np.float64
    assert same_bits(got, expected)


@pytest.mark.parametrize("name", ["ppf", "isf"])
def test_against_scipy(name):
    stats = pytest.importorskip("scipy.stats")
    rng = np.random.default_rng(8)
    q = np.concatenate([rng.random(2000), [0.0, 1.0, 1.5, -0.5, NAN]])
    loc = rng.uniform(-2, 2, q.size)
    scale = np.concatenate([10.0 ** rng.uniform(-3, 3, 2000), [1.0, -1.0, 0.0, NAN, 2.0]])
    ours = getattr(vrx.rayleigh, name)(q, loc, scale)
    with np.errstate(invalid="ignore"):
        theirs = getattr(stats.rayleigh, name)(q, loc, scale)
    assert np.array_equal(np.isnan(ours), np.isnan(theirs))
    assert np.allclose(ours, theirs, rtol=1e-13, atol=1e-13, equal_nan=True)
    # Positional and keyword forms, as SciPy takes them.
    assert same_bits(getattr(vrx.rayleigh, name)(0.3, 1.0, 2.0),
                     getattr(vrx.rayleigh, name)(0.3, loc=1.0, scale=2.0))
    assert same_bits(getattr(vrx.rayleigh, name)(q=0.3, scale=2.0),
                     getattr(vrx.rayleigh, name)(0.3, 0, 2.0))


def test_broadcasting_and_result_types():
    q = np.array([[0.1], [0.5], [0.9]])
    loc = np.array([0.0, 1.0])
    scale = np.array([[[1.0]], [[2.0]]])
    got = vrx.rayleigh.ppf(q, loc, scale)
    assert got.shape == (2, 3, 2) and got.dtype == np.float64
    assert same_bits(got[1, 2, 1], 1.0 + vrx.cdf_rayleigh_Pinv(0.9, 2.0))
    assert type(vrx.rayleigh.isf(0.5)) is np.float64
    assert isinstance(vrx.rayleigh.isf([0.5]), np.ndarray)
    assert vrx.rayleigh.ppf(np.float32([0.5])).dtype == np.float64  # as SciPy: float64
    assert vrx.rayleigh.ppf([]).shape == (0,)
    with pytest.raises(TypeError):
        vrx.rayleigh.ppf("0.5")
    with pytest.raises(TypeError):
        vrx.rayleigh.ppf(0.5, 0, 1, 2)  # pylint: disable=too-many-function-args
    with pytest.raises(ValueError):
        vrx.rayleigh.ppf([0.1, 0.2], scale=[1.0, 2.0, 3.0])


def test_loc_and_scale_arrays_element_by_element():
    """An array loc or scale counts element by element, its first element
    no more than the others."""
    x = vrx.cdf_rayleigh_Pinv(0.5, 1.0)
    assert same_bits(vrx.rayleigh.ppf(0.5, loc=[0, 1, 2]), [x, 1 + x, 2 + x])
    assert same_bits(vrx.rayleigh.isf(0.5, loc=[0.0, -0.0, 3.0]),
                     [vrx.cdf_rayleigh_Qinv(0.5, 1.0)] * 2 + [3.0 + vrx.cdf_rayleigh_Qinv(0.5, 1.0)])
    assert same_bits(vrx.rayleigh.ppf(0.5, scale=[1.0, -1.0, 2.0]),
                     [x, NAN, vrx.cdf_rayleigh_Pinv(0.5, 2.0)])


@pytest.mark.parametrize("ufunc, tail", [(vrx.rayleigh_ppf, vrx.cdf_rayleigh_Pinv),
                                         (vrx.rayleigh_isf, vrx.cdf_rayleigh_Qinv)])
def test_the_loc_scale_ufuncs_write_a_strided_out(ufunc, tail):
    """Past a block of 256 and in both directions: out's step is honoured
    and nothing between its elements is written."""
    q = np.random.default_rng(3).random(600)
    for loc in (0.0, 1.0):
        for step in (2, -3):
            out = np.full(abs(step) * q.size, -7.0)
            view = out[::step][:q.size]
            assert ufunc(q, loc, 2.0, out=view) is view
            assert same_bits(view, loc + tail(q, 2.0))
            mask = np.ones(out.size, bool)
            mask[::step] = False
            mask[abs(step) * q.size:] = False
            assert (out[mask] == -7.0).all()


def test_pandas_objects_by_position_as_scipy_takes_them():
    pd = pytest.importorskip("pandas")
    q = pd.Series([0.1, 0.5, 0.9], index=[0, 1, 2])
    scale = pd.Series([1.0, 2.0, 3.0], index=[1, 2, 3])
    want = vrx.cdf_rayleigh_Pinv(np.array([0.1, 0.5, 0.9]), np.array([1.0, 2.0, 3.0]))
    for got in (vrx.rayleigh.ppf(q, scale=scale), vrx.rayleigh(scale=scale).ppf(q)):
        assert type(got) is np.ndarray
        assert same_bits(got, want)
    frame = pd.DataFrame({"a": [0.1, 0.5, 0.9], "b": [0.2, 0.3, 0.4]}, index=[5, 6, 7])
    got = vrx.rayleigh.isf(frame, loc=pd.Series([1.0, 2.0], index=["x", "y"]))
    assert type(got) is np.ndarray and got.shape == (3, 2)
    assert same_bits(got, np.array([1.0, 2.0]) + vrx.cdf_rayleigh_Qinv(frame.to_numpy(), 1.0))
    stats = pytest.importorskip("scipy.stats")
    theirs = stats.rayleigh.ppf(q, scale=scale)
    assert type(theirs) is type(got) and np.allclose(theirs, want, rtol=1e-15)


def test_dask_stays_lazy_and_exact():
    da = pytest.importorskip("dask.array")
    rng = np.random.default_rng(9)
    q = rng.random(20_000)
    lazy = vrx.rayleigh.isf(da.from_array(q, chunks=5_000), 1.0, 2.0)
    assert isinstance(lazy, da.Array)  # not converted to NumPy
    assert same_bits(lazy.compute(scheduler="threads"), vrx.rayleigh.isf(q, 1.0, 2.0))
    lazy = vrx.rayleigh.ppf(0.5, scale=da.from_array(np.array([1.0, 2.0, -1.0]), chunks=2))
    assert isinstance(lazy, da.Array)
    assert same_bits(lazy.compute(), vrx.rayleigh.ppf(0.5, scale=np.array([1.0, 2.0, -1.0])))


def test_xarray_keeps_dims_and_coords():
    xr = pytest.importorskip("xarray")
    q = xr.DataArray(np.array([[0.1, 0.5], [0.9, 1e-12]]), dims=("pulse", "range"),
                     coords={"range": [10.0, 20.0]})
    scale = xr.DataArray(np.array([1.0, 3.0]), dims=("range",), coords={"range": [10.0, 20.0]})
    got = vrx.rayleigh.isf(q, scale=scale)
    assert isinstance(got, xr.DataArray)
    assert got.dims == ("pulse", "range")
    assert list(got.coords["range"].values) == [10.0, 20.0]
    assert same_bits(got.values, vrx.cdf_rayleigh_Qinv(q.values, scale.values))


def test_the_help_examples_run():
    """Every example in the docstrings of vrx.rayleigh and the ufuncs runs as
    written and prints what it says."""
    import doctest

    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    docs = {"ppf": vrx.rayleigh.ppf.__doc__, "isf": vrx.rayleigh.isf.__doc__,
            "cdf_rayleigh_Pinv": vrx.cdf_rayleigh_Pinv.__doc__,
            "cdf_rayleigh_Qinv": vrx.cdf_rayleigh_Qinv.__doc__}
    for name, doc in docs.items():
        test = parser.get_doctest(doc, {}, name, None, 0)
        assert test.examples, f"{name} has no example"
        runner.run(test)
    assert runner.failures == 0


@pytest.mark.parametrize("args, kwds, loc, scale", [
    ((), {}, 0, 1), ((1.5,), {}, 1.5, 1), ((1.5, 2.0), {}, 1.5, 2.0),
    ((), {"scale": 2.0}, 0, 2.0), ((0.0,), {"scale": [1.0, 3.0]}, 0.0, [1.0, 3.0])])
def test_the_frozen_form(args, kwds, loc, scale):
    """rayleigh(loc, scale) freezes as SciPy's does: ppf and isf give the bits
    of the unfrozen calls, args and kwds are what it was called with."""
    frozen = vrx.rayleigh(*args, **kwds)
    q = np.array([0.0, 1e-300, 0.25, 0.5, 1.0, 1.5, NAN])
    for name in ("ppf", "isf"):
        assert same_bits(getattr(frozen, name)(q[:, None]),
                         getattr(vrx.rayleigh, name)(q[:, None], loc, scale))
    assert type(frozen.isf(0.5)) is type(vrx.rayleigh.isf(0.5, loc, scale))
    assert (frozen.args, frozen.kwds, frozen.dist) == (args, kwds, vrx.rayleigh)
    stats = pytest.importorskip("scipy.stats")
    theirs = stats.rayleigh(*args, **kwds)
    assert (theirs.args, theirs.kwds) == (frozen.args, frozen.kwds)


@pytest.mark.parametrize("args, kwds, message", [
    ((1,), {"loc": 2}, "vrx.rayleigh() got multiple values for argument 'loc'"),
    ((), {"sigma": 2.0}, "vrx.rayleigh() got an unexpected keyword argument 'sigma'"),
    ((0.0, 1.0, 2.0), {}, "vrx.rayleigh() takes from 0 to 2 positional arguments but 3 were given"),
])
def test_the_frozen_form_refuses_as_python_does(args, kwds, message):
    with pytest.raises(TypeError) as raised:
        vrx.rayleigh(*args, **kwds)
    assert str(raised.value) == message


def test_what_vrx_does_not_offer():
    for owner in (vrx.rayleigh, vrx.rayleigh(scale=2.0)):
        for name in ("moment", "expect", "nnlf"):
            with pytest.raises(AttributeError, match=f"no attribute '{name}'.*has the rest"):
                getattr(owner, name)

    assert repr(vrx.rayleigh(1.0, scale=2.0)) == "vrx.rayleigh(loc=1.0, scale=2.0)"
    assert "loc=0, scale=1" in str(__import__("inspect").signature(vrx.rayleigh))
