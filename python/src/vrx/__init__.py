# SPDX-License-Identifier: MIT
"""Rayleigh quantile functions as NumPy ufuncs.

    cdf_rayleigh_Pinv(P, sigma)   x with Pr(X <= x) = P
    cdf_rayleigh_Qinv(Q, sigma)   x with Pr(X > x) = Q

Both broadcast, take out= and where=, and return exactly the bits of the C
library's vrx_cdf_rayleigh_Pinv and vrx_cdf_rayleigh_Qinv (float32 arrays
give those results rounded once to float32).

    rayleigh.ppf(q, loc=0, scale=1)   as scipy.stats.rayleigh.ppf
    rayleigh.isf(q, loc=0, scale=1)   as scipy.stats.rayleigh.isf

the subset of scipy.stats.rayleigh that the library computes, with SciPy's
names, keywords and conventions.
"""

from __future__ import annotations

from typing import TYPE_CHECKING, Any, Union, overload

from ._vrx import cdf_rayleigh_Pinv, cdf_rayleigh_Qinv, rayleigh_isf, rayleigh_ppf

if TYPE_CHECKING:
    import numpy as np
    import numpy.typing as npt

    from ._vrx import _Array, _Scalar

__all__ = ["cdf_rayleigh_Pinv", "cdf_rayleigh_Qinv", "rayleigh"]
__version__ = "@VRX_VERSION@"


class rayleigh_gen:  # pylint: disable=invalid-name  (SciPy's name for its kind)
    """The Rayleigh distribution's quantile functions, as scipy.stats.rayleigh
    has them: ``ppf(q, loc=0, scale=1)`` and ``isf(q, loc=0, scale=1)``, the
    same names, argument order, keywords and defaults, so that code can swap
    ``scipy.stats.rayleigh`` for ``vrx.rayleigh`` in these calls.

    The arguments broadcast against each other; Python scalars give a NumPy
    float64 scalar, anything else a float64 array (dask arrays stay lazy,
    xarray objects keep their dims and coords). As in SciPy, ``scale <= 0``
    or NaN, and ``q`` outside [0, 1], give NaN without a warning. With
    ``loc == 0`` and ``scale > 0`` every element is exactly the bits of
    ``cdf_rayleigh_Pinv(q, scale)`` (``ppf``) or ``cdf_rayleigh_Qinv(q,
    scale)`` (``isf``); otherwise ``loc +`` that.
    """

    @overload
    def ppf(self, q: _Scalar, loc: _Scalar = ..., scale: _Scalar = ...) -> np.float64: ...

    @overload
    def ppf(
        self,
        q: Union[_Scalar, _Array],
        loc: Union[_Scalar, _Array] = ...,
        scale: Union[_Scalar, _Array] = ...,
    ) -> npt.NDArray[np.float64]: ...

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
        return rayleigh_ppf(q, loc, scale)

    @overload
    def isf(self, q: _Scalar, loc: _Scalar = ..., scale: _Scalar = ...) -> np.float64: ...

    @overload
    def isf(
        self,
        q: Union[_Scalar, _Array],
        loc: Union[_Scalar, _Array] = ...,
        scale: Union[_Scalar, _Array] = ...,
    ) -> npt.NDArray[np.float64]: ...

    def isf(self, q: Any, loc: Any = 0, scale: Any = 1) -> Any:
        """Inverse survival function: the x with Pr(X > x) = q, for X Rayleigh
        with location loc and scale scale:

            x = loc + scale * sqrt(2) * sqrt(-log(q)),

        computed from q itself, so that q = 1e-300 is as accurate as q = 0.5.

        >>> import vrx
        >>> float(vrx.rayleigh.isf(1e-12))
        7.433844377699677
        """
        return rayleigh_isf(q, loc, scale)


rayleigh = rayleigh_gen()
