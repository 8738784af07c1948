# SPDX-License-Identifier: MIT
# What the tests share (testthat sources helper files first): doubles as
# their bits, -0, and the project's tables of worked values and error
# bounds (tests/data, staged beside the tests).

bits <- function(x) writeBin(as.double(x), raw(), endian = "little")
from_bits <- function(hex) {
  # Each string of 16 hex digits, most significant first, to the binary64
  # with those bits.
  bytes <- vapply(seq(15, 1, -2), function(k) strtoi(substring(hex, k, k + 1), 16L),
                  integer(length(hex)))
  readBin(as.raw(t(matrix(bytes, ncol = 8))), "double", n = length(hex), endian = "little")
}
minus_zero <- from_bits("8000000000000000")  # a literal -0 is folded into +0

read_table <- function(name, classes) {
  read.table(test_path(name), comment.char = "#", colClasses = classes)
}
ulp_bounds <- local({
  t <- read_table("ulp-bounds.txt", c("character", "numeric"))
  setNames(t[[2]], t[[1]])
})
worked_values <- read_table("worked-values.txt",
                            c("character", "numeric", "numeric", "numeric", "numeric"))
names(worked_values) <- c("tail", "p", "sigma", "x", "tolerance")
