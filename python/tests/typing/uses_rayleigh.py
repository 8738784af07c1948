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

# Frozen, as scipy.stats.rayleigh(loc, scale) is.
noise = vrx.rayleigh(scale=2.0)
frozen_threshold: np.float64 = noise.isf(1e-12)
frozen_variates: npt.NDArray[np.float64] = vrx.rayleigh(1.0, np.array([1.0, 2.0])).ppf([0.5, 0.5])
print(frozen_threshold, frozen_variates, noise.args, noise.kwds)
