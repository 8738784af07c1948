# SPDX-License-Identifier: MIT
"""Calls that mypy --strict must refuse: each line is one error."""

import numpy as np
import vrx

vrx.rayleigh.ppf("0.5")  # a string is no probability
vrx.rayleigh.isf(0.5, scale="2")  # nor a scale
vrx.cdf_rayleigh_Pinv("0.5", 1.0)  # the ufunc refuses one too
not_a_float: str = vrx.rayleigh.isf(0.5)  # the result is np.float64
not_an_array: np.float64 = vrx.rayleigh.ppf(np.zeros(3))  # an array in gives an array
vrx.rayleigh(scale=2.0).moment(1)  # no method of vrx's
vrx.rayleigh(scale=2.0).ppf("0.5")  # the frozen form types q as well
not_a_ufunc: str = vrx.cdf_rayleigh_Pinv  # it is an np.ufunc
