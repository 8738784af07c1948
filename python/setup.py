# SPDX-License-Identifier: MIT
"""Builds the extension vrx._vrx: the ufunc module and the library's own
source, compiled with the library's floating-point flags (no contraction into
fused multiply-adds, errno-setting math), so that the ufuncs return the bits
the C library returns. In the repository cdf/ and include/ are links to the
library's folders; the sdist carries the files."""

import numpy
from setuptools import Extension, setup

setup(
    ext_modules=[
        Extension(
            "vrx._vrx",
            sources=["src/vrx/_vrx.c", "cdf/rayleigh.cpp"],
            include_dirs=["include", numpy.get_include()],
            define_macros=[("VRX_BUILDING", None)],
            extra_compile_args=["-O2", "-ffp-contract=off", "-fmath-errno", "-fno-exceptions"],
        )
    ]
)
