# SPDX-License-Identifier: MIT
"""The Rayleigh distribution as NumPy ufuncs.

    cdf_rayleigh_Pinv(P, sigma)        x with Pr(X <= x) = P
    cdf_rayleigh_Qinv(Q, sigma)        x with Pr(X > x) = Q
    cdf_rayleigh_Pinv_log(lp, sigma)   x with log(Pr(X <= x)) = lp
    cdf_rayleigh_Qinv_log(lp, sigma)   x with log(Pr(X > x)) = lp
    cdf_rayleigh_P(x, sigma)           Pr(X <= x)
    cdf_rayleigh_Q(x, sigma)           Pr(X > x)
    cdf_rayleigh_P_log(x, sigma)       log(Pr(X <= x))
    cdf_rayleigh_Q_log(x, sigma)       log(Pr(X > x))
    pdf_rayleigh(x, sigma)             the density at x
    pdf_rayleigh_log(x, sigma)         its logarithm

The log forms reach probabilities below the least double. All broadcast,
take out= and where=, and give each element the same bits on every platform
and in every language vrx serves, within the error bound of the exact value
(float32 arrays give those results rounded once to float32).

    rayleigh.cdf, .sf, .logcdf, .logsf, .pdf, .logpdf, .ppf, .isf,
    .rvs, .median, .mean, .var, .std, .stats, .interval, .support,
    .entropy, .fit                     as scipy.stats.rayleigh's
    rayleigh(loc=0, scale=1)          frozen, as scipy.stats.rayleigh(loc, scale)
    show_runtime()                    vrx's version and its kernels' level

with SciPy's names, keywords and conventions.
"""

from __future__ import annotations

import inspect
import sys
from typing import TYPE_CHECKING, Any, overload

import numpy as np

from ._version import __version__ as __version__
from ._vrx import (
    cdf_rayleigh_P,
    cdf_rayleigh_P_log,
    cdf_rayleigh_Pinv,
    cdf_rayleigh_Pinv_log,
    cdf_rayleigh_Q,
    cdf_rayleigh_Q_log,
    cdf_rayleigh_Qinv,
    cdf_rayleigh_Qinv_log,
    pdf_rayleigh,
    pdf_rayleigh_log,
    rayleigh_cdf,
    rayleigh_isf,
    rayleigh_logcdf,
    rayleigh_logpdf,
    rayleigh_logsf,
    rayleigh_pdf,
    rayleigh_ppf,
    rayleigh_sf,
)
from ._vrx import isa as _isa

if TYPE_CHECKING:
    import numpy.typing as npt

    from ._vrx import _Array, _ArrayLike, _Scalar

__all__ = ["cdf_rayleigh_P", "cdf_rayleigh_P_log", "cdf_rayleigh_Pinv", "cdf_rayleigh_Pinv_log",
           "cdf_rayleigh_Q", "cdf_rayleigh_Q_log", "cdf_rayleigh_Qinv", "cdf_rayleigh_Qinv_log",
           "pdf_rayleigh", "pdf_rayleigh_log", "rayleigh", "show_runtime"]


def show_runtime() -> None:
    """Print vrx's version and the instruction-set level that its kernels run,
    as numpy.show_runtime() prints NumPy's: on x86-64 the widest of SSE2
    ("baseline"), AVX2 and AVX-512 that the CPU has, no wider than the
    environment variable VRX_ISA allows when vrx first computes (baseline,
    avx2, avx512 or the x86-64-v2 to v4 names, in any case; any other value
    caps at the baseline)."""
    print(f"vrx {__version__}: kernels at {_isa()}")


def _missing(owner: str, name: str) -> AttributeError:
    return AttributeError(f"{owner} has no attribute {name!r}: vrx offers the distribution's "
                          f"functions, moments, rvs and fit (scipy.stats.rayleigh has the rest)")


# The distribution's constants: the median sqrt(2 ln 2) is Pinv(1/2)'s; the
# mean sqrt(pi/2), the variance (4 - pi)/2, the skewness and the excess
# kurtosis, and the entropy 1 + gamma/2 - ln(2)/2, of the standard
# distribution (scale 1), each the nearest double.
_MEAN = 1.2533141373155003
_VAR = 0.4292036732051034
_SKEW = 0.6311106578189372
_KURTOSIS = 0.24508930068763807
_ENTROPY = 0.9420342421707938


def _shape(*arrays: Any) -> Any:
    """A float64 scalar for scalars, an array otherwise, as SciPy returns."""
    result = np.asarray(arrays[0], dtype=np.float64)
    return result[()] if result.ndim == 0 else result


def _scale_ok(scale: Any) -> Any:
    """NaN where scale <= 0 or NaN, as SciPy gives for a scale outside its domain."""
    scale = np.asarray(scale, dtype=np.float64)
    return np.where(scale > 0, scale, np.nan)


def _random_state(random_state: Any) -> Any:
    """SciPy's check_random_state: None is NumPy's global RandomState, an int
    seeds a new one, a Generator or RandomState is taken as it is."""
    if random_state is None:
        return np.random.mtrand._rand  # pylint: disable=protected-access
    if isinstance(random_state, (int, np.integer)):
        return np.random.RandomState(random_state)
    if isinstance(random_state, (np.random.Generator, np.random.RandomState)):
        return random_state
    raise ValueError(f"{random_state!r} cannot be used to seed a numpy.random.RandomState instance")


def _loc_scale(loc: Any = 0, scale: Any = 1) -> tuple[Any, Any]:
    """What freezing the distribution takes, with its defaults."""
    return loc, scale


def _frozen_args(args: tuple[Any, ...], kwds: dict[str, Any]) -> tuple[Any, Any]:
    """loc and scale from vrx.rayleigh(*args, **kwds), with Python's own
    errors for a wrong call, under the name the user called."""
    try:
        return _loc_scale(*args, **kwds)
    except TypeError as error:
        raise TypeError(str(error).replace("_loc_scale()", "vrx.rayleigh()", 1)) from None


def _by_position(x: Any) -> Any:
    """x as SciPy takes an argument: as an array, so that pandas objects and
    the like broadcast by position, never aligned by their labels; dask
    arrays and xarray objects are left to the ufunc, which keeps them lazy
    and labelled."""
    dask = sys.modules.get("dask.array")
    if dask is not None and isinstance(x, dask.Array):
        return x
    xarray = sys.modules.get("xarray")
    if xarray is not None and isinstance(x, (xarray.DataArray, xarray.Dataset, xarray.Variable)):
        return x
    return np.asarray(x)


class rayleigh_gen:  # pylint: disable=invalid-name  (SciPy's name for its kind)
    """The Rayleigh distribution, as scipy.stats.rayleigh has it: ``cdf``,
    ``sf``, ``logcdf``, ``logsf``, ``pdf``, ``logpdf`` (of x), ``ppf`` and
    ``isf`` (of q), ``rvs``, the moments, ``interval``, ``support``,
    ``entropy`` and ``fit``, with the same names, argument order, keywords
    and defaults, so that code can swap ``scipy.stats.rayleigh`` for
    ``vrx.rayleigh`` in these calls. The functions of x are f(x - loc, scale)
    of the ufuncs (SciPy's F((x - loc)/scale), its density divided by scale),
    with x - loc rounded once and nothing more.

    The arguments are taken as SciPy takes them, converted to arrays (pandas
    objects by position, never aligned by index) and broadcast against each
    other; scalars give a NumPy float64 scalar, anything else a float64
    array (dask arrays stay lazy, xarray objects keep their dims and
    coords). As in SciPy, ``scale <= 0``
    or NaN, and ``q`` outside [0, 1], give NaN without a warning. With
    ``loc == 0`` and ``scale > 0`` every element is exactly the bits of
    ``cdf_rayleigh_Pinv(q, scale)`` (``ppf``) or ``cdf_rayleigh_Qinv(q,
    scale)`` (``isf``); otherwise ``loc +`` that.

    Called, ``vrx.rayleigh(loc=0, scale=1)`` freezes the distribution as
    ``scipy.stats.rayleigh(loc, scale)`` does: an object whose methods give
    the same bits, with ``args``, ``kwds`` and ``dist``. Anything else of
    SciPy's (``moment``, ``expect``, ...) raises AttributeError.
    """

    @overload
    def ppf(self, q: _Scalar, loc: _Scalar = ..., scale: _Scalar = ...) -> np.float64: ...

    @overload
    def ppf(
        self,
        q: _Scalar | _Array,
        loc: _Scalar | _Array = ...,
        scale: _Scalar | _Array = ...,
    ) -> npt.NDArray[np.float64]: ...

    @overload
    def ppf(
        self,
        q: _Scalar | _Array | _ArrayLike,
        loc: _Scalar | _Array | _ArrayLike = ...,
        scale: _Scalar | _Array | _ArrayLike = ...,
    ) -> Any: ...

    def ppf(self, q: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Percent point function: the x with Pr(X <= x) = q, for X Rayleigh
        with location loc and scale scale:

            x = loc + scale * sqrt(2) * sqrt(-log1p(-q)).

        An upper-tail probability (a false-alarm rate) belongs to ``isf``:
        ``ppf(1 - q)`` loses every digit of q below 1e-16.

        >>> import vrx
        >>> float(vrx.rayleigh.ppf(0.75, scale=2.0))
        3.330218444630791
        """
        return rayleigh_ppf(_by_position(q), _by_position(loc), _by_position(scale))

    @overload
    def isf(self, q: _Scalar, loc: _Scalar = ..., scale: _Scalar = ...) -> np.float64: ...

    @overload
    def isf(
        self,
        q: _Scalar | _Array,
        loc: _Scalar | _Array = ...,
        scale: _Scalar | _Array = ...,
    ) -> npt.NDArray[np.float64]: ...

    @overload
    def isf(
        self,
        q: _Scalar | _Array | _ArrayLike,
        loc: _Scalar | _Array | _ArrayLike = ...,
        scale: _Scalar | _Array | _ArrayLike = ...,
    ) -> Any: ...

    def isf(self, q: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Inverse survival function: the x with Pr(X > x) = q, for X Rayleigh
        with location loc and scale scale:

            x = loc + scale * sqrt(2) * sqrt(-log(q)),

        computed from q itself, so that q = 1e-300 is as accurate as q = 0.5.

        >>> import vrx
        >>> float(vrx.rayleigh.isf(1e-12))
        7.433844377699677
        """
        return rayleigh_isf(_by_position(q), _by_position(loc), _by_position(scale))

    def cdf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Cumulative distribution function, Pr(X <= x) =
        ``cdf_rayleigh_P(x - loc, scale)``: ``1 - exp(-z**2/2)``, ``z = (x -
        loc)/scale``, within 3 ulps for every x, 0 below loc.

        >>> import vrx
        >>> float(vrx.rayleigh.cdf(1e-8))
        5.0000000000000005e-17
        """
        return rayleigh_cdf(_by_position(x), _by_position(loc), _by_position(scale))

    def sf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Survival function, Pr(X > x) = ``cdf_rayleigh_Q(x - loc, scale)``,
        within 3 ulps into the subnormal range (SciPy's loses hundreds past
        x = 5 scale).

        >>> import vrx
        >>> float(vrx.rayleigh.sf(7.433844377699677))
        9.99999999999996e-13
        """
        return rayleigh_sf(_by_position(x), _by_position(loc), _by_position(scale))

    def logcdf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """log Pr(X <= x) = ``cdf_rayleigh_P_log(x - loc, scale)``, without
        cancellation where Pr(X <= x) is near 1.

        >>> import vrx
        >>> float(vrx.rayleigh.logcdf(10.0))
        -1.9287498479639178e-22
        """
        return rayleigh_logcdf(_by_position(x), _by_position(loc), _by_position(scale))

    def logsf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """log Pr(X > x) = ``cdf_rayleigh_Q_log(x - loc, scale)``, finite
        where Pr(X > x) underflows.

        >>> import vrx
        >>> float(vrx.rayleigh.logsf(40.0))
        -800.0
        """
        return rayleigh_logsf(_by_position(x), _by_position(loc), _by_position(scale))

    def pdf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Probability density, ``pdf_rayleigh(x - loc, scale)`` = ``z exp(-z**2/2)
        / scale``, ``z = (x - loc)/scale``, 0 below loc.

        >>> import vrx
        >>> float(vrx.rayleigh.pdf(1.0))
        0.6065306597126334
        """
        return rayleigh_pdf(_by_position(x), _by_position(loc), _by_position(scale))

    def logpdf(self, x: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Log of the density, ``pdf_rayleigh_log(x - loc, scale)``.

        >>> import vrx
        >>> float(vrx.rayleigh.logpdf(40.0))
        -796.3111205458861
        """
        return rayleigh_logpdf(_by_position(x), _by_position(loc), _by_position(scale))

    def rvs(self, loc: Any = 0, scale: Any = 1, size: Any = None,
            random_state: Any = None) -> Any:
        """Random variates, by inversion: ``isf(U, loc, scale)`` for U uniform
        on (0, 1] from random_state, taken as SciPy takes it (None: NumPy's
        global RandomState; an int: a RandomState seeded with it; a Generator
        or RandomState: itself). size defaults to the broadcast shape of
        loc and scale. The same random_state gives the same variates.

        >>> import vrx
        >>> vrx.rayleigh.rvs(size=3, random_state=1).shape
        (3,)
        """
        loc, scale = np.asarray(loc, dtype=np.float64), np.asarray(scale, dtype=np.float64)
        if size is None:
            size = np.broadcast_shapes(loc.shape, scale.shape)
        uniform = _random_state(random_state).random(size)
        return rayleigh_isf(1.0 - uniform, loc, scale)

    def median(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The median, ``ppf(0.5, loc, scale)`` = loc + scale sqrt(2 ln 2)."""
        return self.ppf(0.5, loc, scale)

    def mean(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The mean, loc + scale sqrt(pi/2)."""
        return _shape(np.asarray(loc, dtype=np.float64) + _MEAN * _scale_ok(scale))

    def var(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The variance, (4 - pi)/2 scale**2 (NaN for a loc of NaN, as SciPy)."""
        scale = _scale_ok(scale)
        return _shape(_VAR * scale * scale + 0.0 * np.asarray(loc, dtype=np.float64))

    def std(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The standard deviation, sqrt((4 - pi)/2) scale."""
        return _shape(np.sqrt(self.var(loc, scale)))

    def stats(self, loc: Any = 0, scale: Any = 1, moments: str = "mv") -> Any:
        """The moments that ``moments`` names, as SciPy: 'm' mean, 'v' variance,
        's' skewness, 'k' excess kurtosis; a tuple, or the one value."""
        nan = 0.0 * _scale_ok(scale)  # NaN where scale is not positive, else 0
        values = {"m": self.mean(loc, scale), "v": self.var(loc, scale),
                  "s": _shape(_SKEW + nan), "k": _shape(_KURTOSIS + nan)}
        out = tuple(values[m] for m in moments)
        return out[0] if len(out) == 1 else out

    def interval(self, confidence: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """The interval holding ``confidence`` of the probability, equal tails
        on either side: ``(ppf((1 - c)/2), isf((1 - c)/2))``, the upper end
        from its own tail."""
        tail = (1.0 - np.asarray(confidence, dtype=np.float64)) / 2.0
        tail = np.where((tail >= 0) & (tail <= 0.5), tail, np.nan)
        return self.ppf(tail, loc, scale), self.isf(tail, loc, scale)

    def support(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The support, (loc, inf); NaN for a scale that is not positive."""
        nan = 0.0 * _scale_ok(scale)
        loc = np.asarray(loc, dtype=np.float64)
        return _shape(loc + nan), _shape(np.inf + loc + nan)

    def entropy(self, loc: Any = 0, scale: Any = 1) -> Any:
        """The differential entropy, 1 + gamma/2 - ln(2)/2 + ln(scale)."""
        return _shape(_ENTROPY + np.log(_scale_ok(scale)) + 0.0 * np.asarray(loc, dtype=np.float64))

    def fit(self, data: Any, *, floc: Any = None, fscale: Any = None) -> tuple[float, float]:
        """The maximum-likelihood (loc, scale) for the data, with loc fixed:
        ``scale = sqrt(sum((data - floc)**2) / (2 n))``, in closed form. floc
        is required (SciPy's fit also estimates loc, by a search of its own);
        every datum must exceed it."""
        if floc is None:
            raise TypeError("vrx.rayleigh.fit needs floc: the closed-form scale is for a known loc")
        if fscale is not None:
            raise ValueError("All parameters fixed. There is nothing to optimize.")
        data = np.asarray(data, dtype=np.float64).ravel()
        if data.size == 0 or not np.all(np.isfinite(data)):
            raise ValueError("The data contains non-finite values or is empty.")
        z = data - float(floc)
        if np.any(z <= 0):
            raise ValueError("every datum must exceed floc")
        return float(floc), float(np.sqrt(np.dot(z, z) / (2.0 * z.size)))

    if TYPE_CHECKING:

        def __call__(
            self,
            loc: _Scalar | _Array | _ArrayLike = ...,
            scale: _Scalar | _Array | _ArrayLike = ...,
        ) -> rayleigh_frozen: ...

    else:

        def __call__(self, *args, **kwds):
            """The distribution frozen at loc and scale, as scipy.stats.rayleigh(loc,
            scale) is: ``vrx.rayleigh(loc=0, scale=1).ppf(q)`` is
            ``vrx.rayleigh.ppf(q, loc, scale)``, bit for bit.

            >>> import vrx
            >>> float(vrx.rayleigh(scale=2.0).ppf(0.75))
            3.330218444630791
            """
            return rayleigh_frozen(self, *args, **kwds)

        __call__.__signature__ = inspect.Signature(
            [inspect.Parameter("self", inspect.Parameter.POSITIONAL_OR_KEYWORD),
             *(p.replace(annotation=inspect.Parameter.empty)
               for p in inspect.signature(_loc_scale).parameters.values())])

        def __getattr__(self, name):
            raise _missing("vrx.rayleigh", name)

    def __repr__(self) -> str:
        return "vrx.rayleigh"


class rayleigh_frozen:  # pylint: disable=invalid-name
    """The Rayleigh distribution with its loc and scale fixed, as SciPy's frozen
    distributions are: each method gives the bits of the distribution's with
    ``*args, **kwds``, what the distribution was called with."""

    dist: rayleigh_gen
    args: tuple[Any, ...]
    kwds: dict[str, Any]

    def __init__(self, dist: rayleigh_gen, *args: Any, **kwds: Any) -> None:
        _frozen_args(args, kwds)
        self.dist, self.args, self.kwds = dist, args, kwds

    @overload
    def ppf(self, q: _Scalar) -> np.float64: ...

    @overload
    def ppf(self, q: _Scalar | _Array) -> npt.NDArray[np.float64]: ...

    @overload
    def ppf(self, q: _Scalar | _Array | _ArrayLike) -> Any: ...

    def ppf(self, q: Any) -> Any:
        """The x with Pr(X <= x) = q: ``dist.ppf(q, loc, scale)``."""
        return self.dist.ppf(q, *self.args, **self.kwds)

    @overload
    def isf(self, q: _Scalar) -> np.float64: ...

    @overload
    def isf(self, q: _Scalar | _Array) -> npt.NDArray[np.float64]: ...

    @overload
    def isf(self, q: _Scalar | _Array | _ArrayLike) -> Any: ...

    def isf(self, q: Any) -> Any:
        """The x with Pr(X > x) = q: ``dist.isf(q, loc, scale)``."""
        return self.dist.isf(q, *self.args, **self.kwds)

    def cdf(self, x: Any) -> Any:
        """``dist.cdf(x, loc, scale)``."""
        return self.dist.cdf(x, *self.args, **self.kwds)

    def sf(self, x: Any) -> Any:
        """``dist.sf(x, loc, scale)``."""
        return self.dist.sf(x, *self.args, **self.kwds)

    def logcdf(self, x: Any) -> Any:
        """``dist.logcdf(x, loc, scale)``."""
        return self.dist.logcdf(x, *self.args, **self.kwds)

    def logsf(self, x: Any) -> Any:
        """``dist.logsf(x, loc, scale)``."""
        return self.dist.logsf(x, *self.args, **self.kwds)

    def pdf(self, x: Any) -> Any:
        """``dist.pdf(x, loc, scale)``."""
        return self.dist.pdf(x, *self.args, **self.kwds)

    def logpdf(self, x: Any) -> Any:
        """``dist.logpdf(x, loc, scale)``."""
        return self.dist.logpdf(x, *self.args, **self.kwds)

    def rvs(self, size: Any = None, random_state: Any = None) -> Any:
        """``dist.rvs(loc, scale, size=size, random_state=random_state)``."""
        return self.dist.rvs(*self.args, **self.kwds, size=size, random_state=random_state)

    def median(self) -> Any:
        """``dist.median(loc, scale)``."""
        return self.dist.median(*self.args, **self.kwds)

    def mean(self) -> Any:
        """``dist.mean(loc, scale)``."""
        return self.dist.mean(*self.args, **self.kwds)

    def var(self) -> Any:
        """``dist.var(loc, scale)``."""
        return self.dist.var(*self.args, **self.kwds)

    def std(self) -> Any:
        """``dist.std(loc, scale)``."""
        return self.dist.std(*self.args, **self.kwds)

    def stats(self, moments: str = "mv") -> Any:
        """``dist.stats(loc, scale, moments=moments)``."""
        return self.dist.stats(*self.args, **self.kwds, moments=moments)

    def interval(self, confidence: Any) -> Any:
        """``dist.interval(confidence, loc, scale)``."""
        return self.dist.interval(confidence, *self.args, **self.kwds)

    def support(self) -> Any:
        """``dist.support(loc, scale)``."""
        return self.dist.support(*self.args, **self.kwds)

    def entropy(self) -> Any:
        """``dist.entropy(loc, scale)``."""
        return self.dist.entropy(*self.args, **self.kwds)

    if not TYPE_CHECKING:

        def __getattr__(self, name):
            raise _missing("a frozen vrx.rayleigh", name)

    def __repr__(self) -> str:
        loc, scale = _frozen_args(self.args, self.kwds)
        return f"vrx.rayleigh(loc={loc!r}, scale={scale!r})"


rayleigh = rayleigh_gen()


def __dir__() -> list[str]:
    """What the package offers, without the names it imports for itself."""
    return sorted([*__all__, "__version__", "rayleigh_gen", "rayleigh_frozen"])
