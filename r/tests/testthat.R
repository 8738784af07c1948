# SPDX-License-Identifier: MIT
library(testthat)
library(vrx)

test_check("vrx")
