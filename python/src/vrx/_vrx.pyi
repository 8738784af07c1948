# SPDX-License-Identifier: MIT
# Types of the extension module: the ufuncs, each an np.ufunc typed by what
# it returns, so that a checker sees np.float64 for scalars,
# NDArray[np.float64] for arrays, NDArray[np.float32] for float32 arrays,
# refuses a string, and takes them where an np.ufunc is asked for. As in
# NumPy's own stubs, the typed __call__ narrows ufunc's (*args, **kwargs).
from collections.abc import Sequence
from typing import Any, overload

import numpy as np
import numpy.typing as npt

_Scalar = float | np.floating[Any] | np.integer[Any] | np.bool_
_Array = (
    npt.NDArray[np.floating[Any]]
    | npt.NDArray[np.integer[Any]]
    | npt.NDArray[np.bool_]
    | Sequence[float]
    | Sequence[Sequence[float]]
)

class _Quantile(np.ufunc):
    """A ufunc of (probability, sigma): the float64 loop, and a float32 one."""

    @overload  # type: ignore[override]
    def __call__(  # type: ignore[misc]
        self,
        p: npt.NDArray[np.float32],
        sigma: npt.NDArray[np.float32] | float | np.float32,
        /,
        **kwargs: Any,
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def __call__(self, p: _Scalar, sigma: _Scalar, /, **kwargs: Any) -> np.float64: ...
    @overload
    def __call__(
        self, p: _Scalar | _Array, sigma: _Scalar | _Array, /, **kwargs: Any
    ) -> npt.NDArray[np.float64]: ...

class _LocScale(np.ufunc):
    """A ufunc of (q, loc, scale), float64."""

    @overload  # type: ignore[override]
    def __call__(
        self, q: _Scalar, loc: _Scalar, scale: _Scalar, /, **kwargs: Any
    ) -> np.float64: ...
    @overload
    def __call__(
        self,
        q: _Scalar | _Array,
        loc: _Scalar | _Array,
        scale: _Scalar | _Array,
        /,
        **kwargs: Any,
    ) -> npt.NDArray[np.float64]: ...

cdf_rayleigh_Pinv: _Quantile
cdf_rayleigh_Qinv: _Quantile
rayleigh_ppf: _LocScale
rayleigh_isf: _LocScale
