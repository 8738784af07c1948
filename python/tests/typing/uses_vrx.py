# SPDX-License-Identifier: MIT
"""A typed program that uses vrx: mypy --strict accepts it as it stands."""

import numpy as np
import numpy.typing as npt
import vrx


def thresholds(false_alarm: npt.NDArray[np.float64], sigma: float) -> npt.NDArray[np.float64]:
    result: npt.NDArray[np.float64] = vrx.cdf_rayleigh_Qinv(false_alarm, sigma)
    return result


def variate(u: float, sigma: float) -> float:
    return float(vrx.cdf_rayleigh_Pinv(u, sigma))


version: str = vrx.__version__
print(version, thresholds(np.array([1e-6, 1e-12]), 1.0), variate(0.5, 2.0))

# Each is a NumPy ufunc, with its attributes and methods.
as_ufunc: np.ufunc = vrx.cdf_rayleigh_Pinv
inputs: int = vrx.cdf_rayleigh_Qinv.nin
print(as_ufunc.__name__, inputs, vrx.cdf_rayleigh_Pinv.outer(np.array([0.5]), np.array([1.0])))
