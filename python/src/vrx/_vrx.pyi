# SPDX-License-Identifier: MIT
# Types of the extension module: the ufuncs, each an np.ufunc typed by what
# it returns under NumPy 2's rules (NumPy 1.x gives float64 where a NumPy
# float32 scalar meets a Python float), so that a checker sees np.float64 or
# np.float32 for scalars and NDArray[np.float64] or NDArray[np.float32] for
# arrays, takes pandas, xarray and dask objects (typed Any: each keeps its
# own type through NumPy's protocol), refuses a string, and takes the ufuncs
# where an np.ufunc is asked for. As in NumPy's own stubs, the typed
# __call__ narrows ufunc's (*args, **kwargs); the overloads are tried in
# order, the first that matches giving the type.
from collections.abc import Sequence
from typing import Any, Literal, Protocol, overload

import numpy as np
import numpy.typing as npt

class _ArrayLike(Protocol):
    """Anything NumPy converts to an array: pandas, xarray and dask objects."""

    def __array__(self) -> np.ndarray[Any, Any]: ...

_Scalar = float | np.floating[Any] | np.integer[Any] | np.bool_
_Array = (
    npt.NDArray[np.floating[Any]]
    | npt.NDArray[np.integer[Any]]
    | npt.NDArray[np.bool_]
    | Sequence[float]
    | Sequence[Sequence[float]]
)
# What takes the float64 loop whatever it meets: NumPy's own float64, integer
# and boolean scalars and arrays, and Python sequences.
_Scalar64 = np.float64 | np.integer[Any] | np.bool_
_Array64 = (
    npt.NDArray[np.float64]
    | npt.NDArray[np.integer[Any]]
    | npt.NDArray[np.bool_]
    | Sequence[float]
    | Sequence[Sequence[float]]
)
# What takes the float32 loop beside itself or a Python float.
_Scalar32 = np.float32 | np.float16
_Array32 = npt.NDArray[np.float32] | npt.NDArray[np.float16]
_Float32 = type[np.float32] | np.dtype[np.float32] | Literal["float32", "f4", "single"]

class _Quantile(np.ufunc):
    """A ufunc of (probability or log-probability, sigma): the float64 loop,
    and a float32 one."""

    @overload  # type: ignore[override]
    def __call__(
        self, p: _Scalar, sigma: _Scalar, /, *, dtype: _Float32, **kwargs: Any
    ) -> np.float32: ...
    @overload
    def __call__(
        self, p: _Scalar | _Array, sigma: _Scalar | _Array, /, *, dtype: _Float32, **kwargs: Any
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def __call__(
        self, p: _Scalar64, sigma: _Scalar, /, **kwargs: Any
    ) -> np.float64: ...
    @overload
    def __call__(
        self, p: _Scalar, sigma: _Scalar64, /, **kwargs: Any
    ) -> np.float64: ...
    @overload
    def __call__(
        self, p: _Scalar64 | _Array64, sigma: _Scalar | _Array, /, **kwargs: Any
    ) -> npt.NDArray[np.float64]: ...
    @overload
    def __call__(
        self, p: _Scalar | _Array, sigma: _Scalar64 | _Array64, /, **kwargs: Any
    ) -> npt.NDArray[np.float64]: ...
    @overload
    def __call__(
        self, p: _Scalar32, sigma: _Scalar32 | float, /, **kwargs: Any
    ) -> np.float32: ...
    @overload
    def __call__(self, p: float, sigma: _Scalar32, /, **kwargs: Any) -> np.float32: ...
    @overload
    def __call__(self, p: float, sigma: float, /, **kwargs: Any) -> np.float64: ...
    @overload
    def __call__(
        self, p: _Scalar | _Array32, sigma: _Scalar | _Array32, /, **kwargs: Any
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def __call__(
        self, p: _Scalar | _Array | _ArrayLike, sigma: _Scalar | _Array | _ArrayLike, /,
        **kwargs: Any
    ) -> Any: ...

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
    @overload
    def __call__(
        self,
        q: _Scalar | _Array | _ArrayLike,
        loc: _Scalar | _Array | _ArrayLike,
        scale: _Scalar | _Array | _ArrayLike,
        /,
        **kwargs: Any,
    ) -> Any: ...

class _Function(_Quantile):
    """A ufunc of (x, sigma): the float64 loop, and a float32 one."""

cdf_rayleigh_Pinv: _Quantile
cdf_rayleigh_Qinv: _Quantile
cdf_rayleigh_Pinv_log: _Quantile
cdf_rayleigh_Qinv_log: _Quantile
cdf_rayleigh_P: _Function
cdf_rayleigh_Q: _Function
cdf_rayleigh_P_log: _Function
cdf_rayleigh_Q_log: _Function
pdf_rayleigh: _Function
pdf_rayleigh_log: _Function
rayleigh_ppf: _LocScale
rayleigh_isf: _LocScale
rayleigh_cdf: _LocScale
rayleigh_sf: _LocScale
rayleigh_logcdf: _LocScale
rayleigh_logsf: _LocScale
rayleigh_pdf: _LocScale
rayleigh_logpdf: _LocScale

def isa() -> str: ...
