# SPDX-License-Identifier: MIT
"""Builds the extension vrx._vrx: the ufunc module and the library's own
source, compiled with the library's floating-point flags (no contraction into
fused multiply-adds, errno-setting math), so that the ufuncs return the bits
the C library returns. The sources are the repository's: install from it,
`pip install --no-build-isolation ./python`."""

import os

import numpy
from setuptools import Extension, setup

here = os.path.dirname(os.path.abspath(__file__))
top = os.path.relpath(os.path.join(here, ".."), here)
library_source = os.path.join(top, "cdf", "rayleigh.cpp")
if not os.path.exists(os.path.join(here, library_source)):
    raise SystemExit(f"vrx: {library_source} not found; build from the vrx repository")

setup(
    ext_modules=[
        Extension(
            "vrx._vrx",
            sources=["src/vrx/_vrx.c", library_source],
            include_dirs=[os.path.join(top, "include"), numpy.get_include()],
            define_macros=[("VRX_BUILDING", None)],
            extra_compile_args=["-O2", "-ffp-contract=off", "-fmath-errno", "-fno-exceptions"],
        )
    ]
)
