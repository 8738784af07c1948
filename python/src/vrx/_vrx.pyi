# SPDX-License-Identifier: MIT
# Types of the extension module: two NumPy ufuncs, two inputs and one output,
# float64 -> float64.
import numpy as np

cdf_rayleigh_Pinv: np.ufunc
cdf_rayleigh_Qinv: np.ufunc
