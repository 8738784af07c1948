# SPDX-License-Identifier: MIT
"""Rayleigh quantile functions as NumPy ufuncs.

    cdf_rayleigh_Pinv(P, sigma)   x with Pr(X <= x) = P
    cdf_rayleigh_Qinv(Q, sigma)   x with Pr(X > x) = Q

Both broadcast, take out= and where=, cast their inputs to float64 and return
exactly the bits of the C library's vrx_cdf_rayleigh_Pinv and
vrx_cdf_rayleigh_Qinv.
"""

from ._vrx import cdf_rayleigh_Pinv, cdf_rayleigh_Qinv

__all__ = ["cdf_rayleigh_Pinv", "cdf_rayleigh_Qinv"]
__version__ = "@VRX_VERSION@"
