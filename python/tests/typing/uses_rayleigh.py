# SPDX-License-Identifier: MIT
"""A typed program that uses vrx.rayleigh as scipy.stats.rayleigh is used:
mypy --strict accepts it, and sees the result types, not Any."""

import numpy as np
import numpy.typing as npt

import vrx

threshold: np.float64 = vrx.rayleigh.isf(1e-12, scale=2.0)
variates: npt.NDArray[np.float64] = vrx.rayleigh.ppf(np.random.random(10), loc=1.0, scale=2.0)
grid: npt.NDArray[np.float64] = vrx.rayleigh.isf([1e-3, 1e-6], 0.0, np.array([1.0, 2.0]))
single: npt.NDArray[np.float32] = vrx.cdf_rayleigh_Pinv(np.zeros(3, dtype=np.float32), 2.0)
double: np.float64 = vrx.cdf_rayleigh_Qinv(0.5, 1.0)
print(threshold, variates, grid, single, double)
