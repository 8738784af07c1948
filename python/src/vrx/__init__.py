# SPDX-License-Identifier: MIT
"""Rayleigh quantile functions as NumPy ufuncs.

    cdf_rayleigh_Pinv(P, sigma)        x with Pr(X <= x) = P
    cdf_rayleigh_Qinv(Q, sigma)        x with Pr(X > x) = Q
    cdf_rayleigh_Pinv_log(lp, sigma)   x with log(Pr(X <= x)) = lp
    cdf_rayleigh_Qinv_log(lp, sigma)   x with log(Pr(X > x)) = lp

The log forms reach probabilities below the least double. All broadcast, take out= and where=, and give each element the same bits
on every platform and in every language vrx serves, within the error bound
of the exact quantile (float32 arrays give those results rounded once to
float32).

    rayleigh.ppf(q, loc=0, scale=1)   as scipy.stats.rayleigh.ppf
    rayleigh.isf(q, loc=0, scale=1)   as scipy.stats.rayleigh.isf
    rayleigh(loc=0, scale=1)          frozen, with .ppf(q) and .isf(q)
    show_runtime()                    vrx's version and its kernels' level

the subset of scipy.stats.rayleigh that the library computes, with SciPy's
names, keywords and conventions.
"""

from __future__ import annotations

import inspect
import sys
from typing import TYPE_CHECKING, Any, overload

import numpy as np

from ._version import __version__ as __version__
from ._vrx import (
    cdf_rayleigh_Pinv,
    cdf_rayleigh_Pinv_log,
    cdf_rayleigh_Qinv,
    cdf_rayleigh_Qinv_log,
    rayleigh_isf,
    rayleigh_ppf,
)
from ._vrx import isa as _isa

if TYPE_CHECKING:
    import numpy.typing as npt

    from ._vrx import _Array, _ArrayLike, _Scalar

__all__ = ["cdf_rayleigh_Pinv", "cdf_rayleigh_Pinv_log", "cdf_rayleigh_Qinv", "cdf_rayleigh_Qinv_log",
           "rayleigh", "show_runtime"]


def show_runtime() -> None:
    """Print vrx's version and the instruction-set level that its kernels run,
    as numpy.show_runtime() prints NumPy's: on x86-64 the widest of SSE2
    ("baseline"), AVX2 and AVX-512 that the CPU has, no wider than the
    environment variable VRX_ISA allows when vrx first computes (baseline,
    avx2, avx512 or the x86-64-v2 to v4 names, in any case; any other value
    caps at the baseline)."""
    print(f"vrx {__version__}: kernels at {_isa()}")


def _missing(owner: str, name: str) -> AttributeError:
    return AttributeError(f"{owner} has no attribute {name!r}: vrx offers the quantiles ppf and isf "
                          f"only (scipy.stats.rayleigh has the rest of the distribution)")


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
    """The Rayleigh distribution's quantile functions, as scipy.stats.rayleigh
    has them: ``ppf(q, loc=0, scale=1)`` and ``isf(q, loc=0, scale=1)``, the
    same names, argument order, keywords and defaults, so that code can swap
    ``scipy.stats.rayleigh`` for ``vrx.rayleigh`` in these calls.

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
    ``scipy.stats.rayleigh(loc, scale)`` does: an object whose ``ppf(q)`` and
    ``isf(q)`` give the same bits, with ``args``, ``kwds`` and ``dist``.
    Anything else of SciPy's (``cdf``, ``rvs``, ...) raises AttributeError.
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
    distributions are: ``ppf(q)`` and ``isf(q)`` give the bits of
    ``dist.ppf(q, *args, **kwds)`` and ``dist.isf(q, *args, **kwds)``, where
    ``args`` and ``kwds`` are what the distribution was called with."""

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
