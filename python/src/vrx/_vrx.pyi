# SPDX-License-Identifier: MIT
# Types of the extension module: the ufuncs, typed by what they return, so
# that a checker sees np.float64 for scalars, NDArray[np.float64] for arrays,
# NDArray[np.float32] for float32 arrays, and refuses a string.
from typing import Any, Protocol, Sequence, Union, overload

import numpy as np
import numpy.typing as npt

_Scalar = Union[float, np.floating[Any], np.integer[Any], np.bool_]
_Array = Union[
    npt.NDArray[np.floating[Any]],
    npt.NDArray[np.integer[Any]],
    npt.NDArray[np.bool_],
    Sequence[float],
    Sequence[Sequence[float]],
]

class _Quantile(Protocol):
    """A ufunc of (probability, sigma): the float64 loop, and a float32 one."""

    @property
    def nin(self) -> int: ...
    @property
    def nout(self) -> int: ...
    @property
    def types(self) -> list[str]: ...
    @property
    def __name__(self) -> str: ...
    @overload
    def __call__(  # type: ignore[misc]
        self,
        p: npt.NDArray[np.float32],
        sigma: Union[npt.NDArray[np.float32], float, np.float32],
        /,
        **kwargs: Any,
    ) -> npt.NDArray[np.float32]: ...
    @overload
    def __call__(self, p: _Scalar, sigma: _Scalar, /, **kwargs: Any) -> np.float64: ...
    @overload
    def __call__(
        self, p: Union[_Scalar, _Array], sigma: Union[_Scalar, _Array], /, **kwargs: Any
    ) -> npt.NDArray[np.float64]: ...

class _LocScale(Protocol):
    """A ufunc of (q, loc, scale), float64."""

    @overload
    def __call__(
        self, q: _Scalar, loc: _Scalar, scale: _Scalar, /, **kwargs: Any
    ) -> np.float64: ...
    @overload
    def __call__(
        self,
        q: Union[_Scalar, _Array],
        loc: Union[_Scalar, _Array],
        scale: Union[_Scalar, _Array],
        /,
        **kwargs: Any,
    ) -> npt.NDArray[np.float64]: ...

cdf_rayleigh_Pinv: _Quantile
cdf_rayleigh_Qinv: _Quantile
rayleigh_ppf: _LocScale
rayleigh_isf: _LocScale
