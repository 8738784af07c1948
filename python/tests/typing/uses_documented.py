# SPDX-License-Identifier: MIT
"""What the docs promise, as a user writes it: mypy --strict (with
pandas-stubs) and pyright accept it, and see these types."""

from typing import Any, assert_type

import numpy as np
import numpy.typing as npt
import pandas as pd
import vrx
import xarray as xr

Pinv, Qinv = vrx.cdf_rayleigh_Pinv, vrx.cdf_rayleigh_Qinv
p64: npt.NDArray[np.float64] = np.array([0.25, 0.5])
p32: npt.NDArray[np.float32] = p64.astype(np.float32)
p16: npt.NDArray[np.float16] = p64.astype(np.float16)

# Scalars: np.float64, and np.float32 where a float32 meets a Python float.
assert_type(Pinv(0.5, 2.0), np.float64)
assert_type(Pinv(np.float64(0.5), np.float32(2.0)), np.float64)
assert_type(Pinv(np.float32(0.5), 2.0), np.float32)
assert_type(Qinv(0.5, np.float16(2.0)), np.float32)
assert_type(Pinv(0.5, 2.0, dtype=np.float32), np.float32)

# Arrays: float32 and float16 arrays give float32, the rest float64.
assert_type(Pinv(p64, 2.0), npt.NDArray[np.float64])
assert_type(Pinv(p32, 2.0), npt.NDArray[np.float32])
assert_type(Qinv(p16, np.float32(2.0)), npt.NDArray[np.float32])
assert_type(Qinv(p32, np.float64(2.0)), npt.NDArray[np.float64])
assert_type(Qinv(p32, p64), npt.NDArray[np.float64])
assert_type(Pinv([0.25, 0.5], p32), npt.NDArray[np.float64])
assert_type(Pinv(p64, 2.0, dtype=np.float32), npt.NDArray[np.float32])
assert_type(Pinv(p64, 2.0, dtype="float32"), npt.NDArray[np.float32])

# pandas and xarray through NumPy's protocol, each its own type.
series = pd.Series([0.1, 0.5, 0.9])
frame = pd.DataFrame({"a": [0.1, 0.5], "b": [0.9, 0.2]})
labelled = xr.DataArray(p64, dims=("range",))
thresholds: Any = Qinv(labelled, 2.0)
variates: Any = Pinv(series, 2.0)

# The SciPy-shaped functions and the frozen form take them as SciPy does.
by_position: Any = vrx.rayleigh.ppf(series)
shifted: Any = vrx.rayleigh.ppf(frame, loc=series)
upper: Any = vrx.rayleigh.isf(labelled, scale=2.0)
frozen: Any = vrx.rayleigh(scale=series).ppf(series)
assert_type(vrx.rayleigh.isf(1e-12), np.float64)
assert_type(vrx.rayleigh.ppf(p64, scale=2.0), npt.NDArray[np.float64])
print(thresholds, variates, by_position, shifted, upper, frozen)
