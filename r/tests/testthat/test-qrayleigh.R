# SPDX-License-Identifier: MIT
# qrayleigh(p, sigma, lower.tail, log.p): the bits of the exact C functions
# where they coincide, R's quantile conventions where they differ (sigma <= 0,
# NaN), log-probabilities against the exact quantiles of MPFR, and bad input.

ulps <- function(got, exact) {
  # |got - exact| in ulps of exact, the ulp fixed at 2^-1074 below 2^-1022.
  e <- pmax(floor(log2(abs(exact))), -1022)
  ifelse(got == exact, 0, abs(got - exact) / 2^(e - 52))
}

test_that("without log.p, the bits of cdf_rayleigh_Pinv and cdf_rayleigh_Qinv", {
  p <- c(0, 1, 0.5, 1e-300, 2^-1074, 1 - 2^-53, 0.25, 0.999)
  for (sigma in c(1, 2.5, 1e-300, 2^-1074, .Machine$double.xmax, Inf)) {
    expect_identical(bits(qrayleigh(p, sigma)), bits(cdf_rayleigh_Pinv(p, sigma)))
    expect_identical(bits(qrayleigh(p, sigma, lower.tail = FALSE)),
                     bits(cdf_rayleigh_Qinv(p, sigma)))
  }
  u <- runif(1000)
  s <- 10^runif(1000, -5, 5)
  expect_identical(bits(qrayleigh(u, s)), bits(cdf_rayleigh_Pinv(u, s)))
  expect_identical(bits(qrayleigh(u, s, FALSE)), bits(cdf_rayleigh_Qinv(u, s)))
  expect_identical(qrayleigh(0.75), cdf_rayleigh_Pinv(0.75, 1))  # sigma = 1 by default
})

test_that("R's conventions: sigma <= 0 and p outside [0, 1] are NaN with a warning", {
  cases <- list(
    list(p = 0.5, sigma = -1), list(p = 0.5, sigma = 0), list(p = 1, sigma = -2),
    list(p = 0, sigma = 0), list(p = 1.5, sigma = 1), list(p = -0.25, sigma = 1),
    list(p = 0.1, sigma = -Inf))
  for (tail in c(TRUE, FALSE)) {
    for (k in cases) {
      expect_warning(x <- qrayleigh(k$p, k$sigma, tail), "NaNs produced")
      expect_true(is.nan(x))
    }
    expect_no_warning(qrayleigh(-0.5, 1, tail, log.p = TRUE))
    expect_warning(x <- qrayleigh(0.1, 1, tail, log.p = TRUE), "NaNs produced")  # lp > 0
    expect_true(is.nan(x))
  }
})

test_that("NA and NaN in either argument: NA stays NA, NaN gives NaN, no warning", {
  for (tail in c(TRUE, FALSE)) {
    for (log.p in c(FALSE, TRUE)) {
      p <- if (log.p) c(0, -Inf, -1) else c(0, 1, 0.5)
      # identical() tells NA from NaN; testthat's expect_identical() does not.
      expect_no_warning(x <- qrayleigh(p, NA, tail, log.p))
      expect_true(identical(x, rep(NA_real_, 3)))
      expect_no_warning(x <- qrayleigh(p, NaN, tail, log.p))
      expect_true(all(is.nan(x)))
      expect_true(identical(qrayleigh(NA, 2, tail, log.p), NA_real_))
      expect_true(identical(qrayleigh(NA, -1, tail, log.p), NA_real_))
      expect_true(is.nan(qrayleigh(NaN, 2, tail, log.p)))
      expect_true(is.nan(suppressWarnings(qrayleigh(p, -1, tail, log.p))[3]))
    }
  }
})

test_that("log.p: the boundaries and the far tails", {
  expect_identical(qrayleigh(0, log.p = TRUE), Inf)                       # P = 1
  expect_identical(bits(qrayleigh(-Inf, log.p = TRUE)), bits(0))           # P = 0
  expect_identical(bits(qrayleigh(0, lower.tail = FALSE, log.p = TRUE)), bits(0))  # Q = 1
  expect_identical(qrayleigh(-Inf, lower.tail = FALSE, log.p = TRUE), Inf) # Q = 0
  expect_no_warning(qrayleigh(c(0, -Inf), 1, TRUE, TRUE))
  # The boundaries whatever a positive sigma holds, infinite included.
  for (sigma in c(Inf, .Machine$double.xmax, 2^-1074)) {
    expect_identical(bits(qrayleigh(c(-Inf, 0), sigma, TRUE, TRUE)), bits(c(0, Inf)))
    expect_identical(bits(qrayleigh(c(-Inf, 0), sigma, FALSE, TRUE)), bits(c(Inf, 0)))
    expect_identical(bits(qrayleigh(c(0, 1), sigma, TRUE)), bits(c(0, Inf)))
  }
  # Large sigma and lp far below log(2^-1022): an ordinary number, not 0.
  x <- qrayleigh(-2000, 1e300, log.p = TRUE)
  expect_gt(x, 1e-135)
  expect_equal(x, exp(log(1e300) + log(2) / 2 - 1000), tolerance = 1e-12)
  # Below the smallest double: finite, where exp() would give Q = 0 and Inf.
  expect_equal(qrayleigh(-1e5, lower.tail = FALSE, log.p = TRUE), sqrt(2e5), tolerance = 1e-15)
  expect_equal(qrayleigh(-750, log.p = TRUE), 1.9523e-163, tolerance = 1e-4)
  expect_true(qrayleigh(-750, log.p = TRUE) > 0)
  # Where e^lp is exact, the same value as from the probability itself.
  expect_equal(qrayleigh(log(0.25), 2, log.p = TRUE), qrayleigh(0.25, 2), tolerance = 1e-15)
  expect_equal(qrayleigh(log(0.25), 2, FALSE, TRUE), qrayleigh(0.25, 2, FALSE), tolerance = 1e-15)
})

test_that("log.p within the ulp bound of MPFR's exact quantiles, lp in [-1e300, 0)", {
  ref <- read.table(test_path("logp-reference.txt"), comment.char = "#",
                    colClasses = c("character", "character", "character", "character"))
  lp <- as.numeric(ref[[2]])
  sigma <- as.numeric(ref[[3]])
  exact <- as.numeric(ref[[4]])
  lower <- ref[[1]] == "P"
  keep <- sigma > 0  # R's quantiles take no negative sigma
  lp <- lp[keep]
  sigma <- sigma[keep]
  exact <- exact[keep]
  lower <- lower[keep]
  expect_gt(length(lp), 3000)
  got <- ifelse(lower, qrayleigh(lp, sigma, TRUE, TRUE), qrayleigh(lp, sigma, FALSE, TRUE))
  err <- ulps(got, exact)
  # The bound of the log-probability quantiles against the exact value
  # rounded to binary64.
  expect_true(all(err <= ulp_bounds[["bound_log"]]), info = paste("worst:", max(err), "at lp =",
                                             sprintf("%a", lp[which.max(err)])))
  message(sprintf("qrayleigh(log.p = TRUE): worst %.3f ulp over %d reference rows",
                  max(err), length(err)))
})

test_that("recycling and attributes as cdf_rayleigh_Pinv; zero length", {
  m <- matrix(c(0.1, 0.2, 0.3, 0.4), 2, dimnames = list(c("a", "b"), NULL))
  expect_identical(attributes(qrayleigh(m, 2)), attributes(m))
  s <- c(x = 1, y = 2)
  expect_identical(names(qrayleigh(0.5, s)), c("x", "y"))
  expect_identical(qrayleigh(numeric(0)), numeric(0))
  expect_identical(qrayleigh(0.5, numeric(0)), numeric(0))
  expect_identical(attributes(qrayleigh(matrix(numeric(0), 0, 3), 2)), list(dim = c(0L, 3L)))
  expect_null(attributes(qrayleigh(m, numeric(0))))
  expect_warning(qrayleigh(c(0.1, 0.2, 0.3), c(1, 2)), "multiple of shorter")
  expect_warning(qrayleigh(c(0.1, 0.2), c(1, 2, 3)), "multiple of shorter")
  expect_no_warning(qrayleigh(c(0.1, 0.2), c(1, 2, 3, 4)))
  # Recycled in runs, every element as its own call, in each tail and form.
  p <- c(-3, 0.5, NA, 0, -800, 1, -1e-300)
  s <- c(2, 1e300, NA, -1, NaN)
  for (tail in c(TRUE, FALSE)) {
    for (log.p in c(FALSE, TRUE)) {
      got <- suppressWarnings(qrayleigh(p, s, tail, log.p))
      expected <- suppressWarnings(mapply(qrayleigh, rep_len(p, 7), rep_len(s, 7), tail, log.p))
      expect_true(identical(got, expected))
    }
  }
  expect_identical(qrayleigh(1L, 2L), Inf)
})

test_that("lower.tail and log.p as base R's quantile functions take them", {
  p <- c(0.1, 0.5, 0.9)
  lower <- qrayleigh(p, 2, TRUE)
  upper <- qrayleigh(p, 2, FALSE)
  for (yes in list(TRUE, 1, 1L, 2.5, "TRUE", "T", c(TRUE, FALSE))) {
    expect_identical(qrayleigh(p, 2, lower.tail = yes), lower)
    expect_identical(qrayleigh(log(p), 2, log.p = yes), qrayleigh(log(p), 2, TRUE, TRUE))
  }
  for (no in list(FALSE, 0, 0L, "FALSE", "F", c(FALSE, TRUE))) {
    expect_identical(qrayleigh(p, 2, lower.tail = no), upper)
    expect_identical(qrayleigh(p, 2, log.p = no), lower)
  }
  # As base R's qnorm takes them.
  expect_identical(qnorm(0.1, lower.tail = 0), qnorm(0.1, lower.tail = FALSE))
})

test_that("bad input: the argument is named", {
  expect_error(qrayleigh("0.5"), "non-numeric argument")
  expect_error(qrayleigh(0.5, "a"), "non-numeric argument")
  expect_error(qrayleigh(0.5, lower.tail = NA), "'lower.tail' must be TRUE or FALSE")
  expect_error(qrayleigh(0.5, lower.tail = "yes"), "'lower.tail'")
  expect_error(qrayleigh(0.5, log.p = NA_real_), "'log.p' must be TRUE or FALSE")
  expect_error(qrayleigh(0.5, log.p = logical(0)), "'log.p'")
  expect_error(qrayleigh(0.5, log.p = list(TRUE)), "'log.p'")
  expect_error(qrayleigh(0.5, 1, TRUE, FALSE, 3), "unused argument")
})
