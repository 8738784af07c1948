# SPDX-License-Identifier: MIT
"""Builds the extension vrx._vrx: the ufunc module and the library's own
sources (the two functions and the array kernels of the ufunc loops),
compiled with the library's IEEE flags (no contraction into fused
multiply-adds, errno-setting math, no fast-math), so that the ufuncs return
the bits the C library returns. cdf/, include/ and the flags are put in when
the package is staged from the repository (cmake/stage-package.cmake)."""

from glob import glob

import numpy
from setuptools import Extension, setup

IEEE_FLAGS = "@VRX_IEEE_FLAGS@".split()

setup(
    ext_modules=[
        Extension(
            "vrx._vrx",
            sources=["src/vrx/_vrx.c", *sorted(glob("cdf/*.cpp"))],
            include_dirs=["include", "cdf", numpy.get_include()],
            # The library is compiled into the extension: no DLL import.
            define_macros=[("VRX_STATIC", None)],
            extra_compile_args=["-O2", *IEEE_FLAGS, "-fno-exceptions"],
            depends=sorted(glob("cdf/*.h*")),
        )
    ]
)
