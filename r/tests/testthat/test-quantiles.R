# SPDX-License-Identifier: MIT
# The R functions against the contract: exact bits at the boundaries over a
# table of sigmas, the documented values, NA and NaN, recycling and its
# warning, attributes as atan2 keeps them, coercion and errors, the warnings,
# and bit for bit the kernels' values, the same on every platform (given them).

sigmas <- c(1, -1, 0, minus_zero, Inf, -Inf, NaN, 2^-1074, .Machine$double.xmax,
            -.Machine$double.xmax)

test_that("the boundaries are +Inf and +0 whatever sigma holds", {
  n <- length(sigmas)
  expect_identical(bits(cdf_rayleigh_Pinv(1, sigmas)), bits(rep(Inf, n)))
  expect_identical(bits(cdf_rayleigh_Pinv(0, sigmas)), bits(rep(0, n)))
  expect_identical(bits(cdf_rayleigh_Pinv(minus_zero, sigmas)), bits(rep(0, n)))
  expect_identical(bits(cdf_rayleigh_Qinv(0, sigmas)), bits(rep(Inf, n)))
  expect_identical(bits(cdf_rayleigh_Qinv(minus_zero, sigmas)), bits(rep(Inf, n)))
  expect_identical(bits(cdf_rayleigh_Qinv(1, sigmas)), bits(rep(0, n)))
})

test_that("the documented values", {
  for (i in seq_len(nrow(worked_values))) {
    w <- worked_values[i, ]
    fn <- if (w$tail == "P") cdf_rayleigh_Pinv else cdf_rayleigh_Qinv
    expect_equal(fn(w$p, w$sigma), w$x, tolerance = w$tolerance,
                 info = sprintf("%sinv(%g, %g)", w$tail, w$p, w$sigma))
  }
  expect_identical(cdf_rayleigh_Pinv(0.5, Inf), Inf)
  expect_identical(bits(cdf_rayleigh_Pinv(0.5, 0)), bits(0))
  expect_identical(bits(cdf_rayleigh_Qinv(0.5, minus_zero)), bits(minus_zero))
})

test_that("NA stays NA, also at the boundaries; other NaNs follow the C function", {
  expect_true(is.na(cdf_rayleigh_Pinv(NA, 1)) && !is.nan(cdf_rayleigh_Pinv(NA, 1)))
  # identical() tells NA from NaN; testthat's expect_identical() does not.
  for (p in c(0, 1, 0.5, minus_zero)) {
    expect_true(identical(cdf_rayleigh_Pinv(p, NA), NA_real_))
    expect_true(identical(cdf_rayleigh_Qinv(p, NA_real_), NA_real_))
    expect_true(identical(cdf_rayleigh_Qinv(p, NA_integer_), NA_real_))
    expect_true(identical(cdf_rayleigh_Pinv(NA, p), NA_real_))
  }
  expect_identical(cdf_rayleigh_Pinv(1, NaN), Inf)    # sigma is not read at P = 1
  expect_identical(cdf_rayleigh_Qinv(1, NaN), 0)
  expect_true(is.nan(cdf_rayleigh_Pinv(0.5, NaN)))
  expect_true(is.nan(cdf_rayleigh_Pinv(NaN, 1)))
  expect_identical(cdf_rayleigh_Pinv(c(NA, 0.75, NaN), 2)[2], cdf_rayleigh_Pinv(0.75, 2))
})

test_that("one 'NaNs produced' warning per call, and only for non-NaN arguments", {
  expect_warning(x <- cdf_rayleigh_Pinv(c(1.5, -0.25, 2), 1), "NaNs produced")
  expect_true(all(is.nan(x)))
  warnings <- character()
  withCallingHandlers(cdf_rayleigh_Qinv(c(2, -1, 3, 0.5), 1),
                      warning = function(w) {
                        warnings <<- c(warnings, conditionMessage(w))
                        invokeRestart("muffleWarning")
                      })
  expect_identical(warnings, "NaNs produced")
  expect_no_warning(cdf_rayleigh_Pinv(c(NaN, NA, 0.5), 1))
  expect_no_warning(cdf_rayleigh_Pinv(0.5, NaN))
  expect_no_warning(cdf_rayleigh_Pinv(c(0, 1, 0.5), c(1, NaN, -Inf)))
})

test_that("recycling: the longer length, a warning when it is not a multiple", {
  expect_identical(cdf_rayleigh_Pinv(c(0.1, 0.5, 0.9), 2),
                   c(cdf_rayleigh_Pinv(0.1, 2), cdf_rayleigh_Pinv(0.5, 2), cdf_rayleigh_Pinv(0.9, 2)))
  expect_identical(cdf_rayleigh_Qinv(0.25, c(1, 2, 4, 8)),
                   vapply(c(1, 2, 4, 8), function(s) cdf_rayleigh_Qinv(0.25, s), 0))
  expect_identical(cdf_rayleigh_Pinv(c(0.1, 0.9), c(1, 2, 3, 4)),
                   cdf_rayleigh_Pinv(c(0.1, 0.9, 0.1, 0.9), c(1, 2, 3, 4)))
  expect_warning(x <- cdf_rayleigh_Pinv(c(0.1, 0.5, 0.9), c(1, 2)),
                 "longer object length is not a multiple of shorter object length")
  expect_identical(x, cdf_rayleigh_Pinv(c(0.1, 0.5, 0.9), c(1, 2, 1)))
  expect_identical(cdf_rayleigh_Pinv(numeric(0), 1), numeric(0))
  expect_identical(cdf_rayleigh_Qinv(0.5, numeric(0)), numeric(0))
  expect_identical(cdf_rayleigh_Pinv(numeric(0), numeric(0)), numeric(0))
})

test_that("recycling in runs: every element as its own call, a warning exactly when due", {
  p <- c(0.1, 1, 0.5, NA, 0, 0.999, 1e-300)
  s <- c(2, NaN, NA, 1e300, 2^-1074, -3)
  # (first, second, whether the lengths warn)
  cases <- list(list(p, s[1:5], TRUE), list(s[1:5], p, TRUE), list(p[1:6], s[1:3], FALSE),
                list(s[1:3], p[1:6], FALSE), list(p, 2, FALSE), list(0.5, s, FALSE),
                list(p[1:2], s, FALSE), list(p, p, FALSE))
  for (f in list(cdf_rayleigh_Pinv, cdf_rayleigh_Qinv)) {
    for (case in cases) {
      a <- case[[1]]
      b <- case[[2]]
      n <- max(length(a), length(b))
      expected <- suppressWarnings(mapply(f, rep_len(a, n), rep_len(b, n)))
      warned <- character()
      got <- withCallingHandlers(f(a, b), warning = function(w) {
        warned <<- c(warned, conditionMessage(w))
        invokeRestart("muffleWarning")
      })
      info <- paste(length(a), "and", length(b))
      expect_identical(any(grepl("multiple of shorter", warned)), case[[3]], info = info)
      expect_true(identical(got, expected), info = info)
    }
  }
})

test_that("recycling past the first block: a short argument whose length does not divide 1024", {
  # (length of the first argument, of the second), each function and form
  shapes <- list(c(3, 2000), c(2000, 3), c(7, 1025), c(1025, 7))
  for (f in list(cdf_rayleigh_Pinv, cdf_rayleigh_Qinv, cdf_rayleigh_Pinv_log, cdf_rayleigh_Qinv_log,
                 qrayleigh)) {
    for (shape in shapes) {
      n <- max(shape)
      x <- seq_len(shape[1]) / (shape[1] + 1)
      if (identical(f, cdf_rayleigh_Pinv_log) || identical(f, cdf_rayleigh_Qinv_log)) x <- log(x)
      s <- 1 + seq_len(shape[2]) / 8
      got <- suppressWarnings(f(x, s))
      expect_identical(got, f(rep(x, length.out = n), rep(s, length.out = n)),
                       info = paste(shape, collapse = " and "))
    }
  }
})

test_that("attributes are those that atan2 keeps", {
  m <- matrix(c(0.1, 0.2, 0.3, 0.4), 2, dimnames = list(c("a", "b"), NULL))
  named <- c(x = 0.25, y = 0.5)
  classed <- structure(c(0.25, 0.5), class = "probability", note = "kept")
  cases <- list(
    list(m, 2), list(0.5, m), list(m, c(1, 2)), list(c(0.1, 0.2, 0.3, 0.4), m),
    list(named, 1), list(1, named), list(named, c(s = 1)), list(c(0.5), named),
    list(classed, 2), list(0.5, classed),
    list(structure(numeric(0), names = character(0)), 1), list(1, structure(numeric(0), a = 1)),
    list(array(0.5, c(1, 2, 2)), 3))
  for (case in cases) {
    p <- case[[1]]
    s <- case[[2]]
    expect_identical(attributes(cdf_rayleigh_Pinv(p, s)), attributes(atan2(p, s)))
    expect_identical(attributes(cdf_rayleigh_Qinv(p, s)), attributes(atan2(p, s)))
  }
})

test_that("integers and logicals are doubles; other types are an error", {
  expect_identical(cdf_rayleigh_Pinv(0L, 2L), 0)
  expect_identical(cdf_rayleigh_Pinv(TRUE, 2), Inf)
  expect_identical(cdf_rayleigh_Qinv(0.25, 2L), cdf_rayleigh_Qinv(0.25, 2))
  expect_identical(cdf_rayleigh_Qinv(c(FALSE, TRUE), 1), c(Inf, 0))
  message <- "non-numeric argument to mathematical function"
  for (bad in list("0.5", 0.5 + 0i, list(0.5), NULL, factor("a"))) {
    expect_error(cdf_rayleigh_Pinv(bad, 1), message, fixed = TRUE)
    expect_error(cdf_rayleigh_Qinv(0.5, bad), message, fixed = TRUE)
  }
})

test_that("the arguments are left as they were", {
  p <- c(a = 0.25, b = 0.5)
  s <- c(2L, 3L)
  p0 <- p
  s0 <- s
  x <- cdf_rayleigh_Pinv(p, s)
  names(x) <- NULL
  x[1] <- 0
  expect_identical(p, p0)
  expect_identical(s, s0)
})

test_that("bit for bit the kernels' values on random inputs of both tails", {
  reference <- Sys.getenv("VRX_REFERENCE")
  skip_if(reference == "", "VRX_REFERENCE (the kernels' values) is not set")
  hex <- matrix(unlist(strsplit(readLines(reference), " ", fixed = TRUE)), ncol = 4, byrow = TRUE)
  p <- from_bits(hex[, 1])
  s <- from_bits(hex[, 2])
  same_bits <- function(got, expected) {
    nan <- is.nan(got)
    identical(nan, is.nan(expected)) && identical(bits(got[!nan]), bits(expected[!nan]))
  }
  expect_gt(length(p), 1000)
  expect_true(same_bits(suppressWarnings(cdf_rayleigh_Pinv(p, s)), from_bits(hex[, 3])))
  expect_true(same_bits(suppressWarnings(cdf_rayleigh_Qinv(p, s)), from_bits(hex[, 4])))
})

test_that("NA and NaN past the first block of 1024, at its edges, and recycled", {
  # identical() tells NA from NaN; each element as its own call.
  one_by_one <- function(f, a, b) {
    n <- max(length(a), length(b))
    suppressWarnings(mapply(f, rep_len(a, n), rep_len(b, n)))
  }
  for (n in c(1023, 1024, 1025, 2049, 3000)) {
    p <- seq(0.001, 0.999, length.out = n)
    at <- c(2, 1024, 1025, 1500, n)
    p[at[at <= n]] <- c(NA, NaN, 0, 1, NA)[at <= n]
    s <- rep(2, n)
    at <- c(1, 1500, n)
    s[at[at <= n]] <- c(NA, NA, NaN)[at <= n]
    for (f in list(cdf_rayleigh_Pinv, cdf_rayleigh_Qinv)) {
      for (args in list(list(p, s), list(p, 2), list(0.5, s), list(rev(p), s))) {
        got <- suppressWarnings(f(args[[1]], args[[2]]))
        expect_true(identical(got, one_by_one(f, args[[1]], args[[2]])), info = paste("n =", n))
      }
    }
  }
  got <- cdf_rayleigh_Pinv(rep(0, 3000), c(1, NA, 2))
  expect_identical(sum(is.na(got)), 1000L)
  expect_true(identical(got[seq(2, 3000, 3)], rep(NA_real_, 1000)))
  expect_true(identical(got[-seq(2, 3000, 3)], rep(0, 2000)))
  expect_warning(got <- qrayleigh(rep(0.5, 3000), c(1, NA, -1)), "NaNs produced")
  expect_true(identical(is.na(got) & !is.nan(got), rep(c(FALSE, TRUE, FALSE), 1000)))
})

test_that("qrayleigh: sigma <= 0 among positive ones is NaN with one warning", {
  expect_warning(x <- qrayleigh(0.5, c(1, -1, 0)), "NaNs produced")
  expect_identical(x[1], qrayleigh(0.5, 1))
  expect_true(all(is.nan(x[2:3])))
  expect_warning(x <- qrayleigh(rep(0.5, 1500), c(rep(1, 1499), -1)), "NaNs produced")
  expect_true(is.nan(x[1500]) && !anyNA(x[-1500]))
})

test_that("the log-probability forms: boundaries, lp > 0, and the bits of logp-values.txt", {
  sigmas <- c(1, -1, 0, minus_zero, Inf, -Inf, NaN, 2^-1074, .Machine$double.xmax)
  expect_identical(bits(cdf_rayleigh_Pinv_log(0, sigmas)), bits(rep(Inf, length(sigmas))))
  expect_identical(bits(cdf_rayleigh_Pinv_log(-Inf, sigmas)), bits(rep(0, length(sigmas))))
  expect_identical(bits(cdf_rayleigh_Qinv_log(minus_zero, sigmas)), bits(rep(0, length(sigmas))))
  expect_identical(bits(cdf_rayleigh_Qinv_log(-Inf, sigmas)), bits(rep(Inf, length(sigmas))))
  expect_warning(x <- cdf_rayleigh_Pinv_log(c(-1, 0.5), 1), "NaNs produced")
  expect_true(is.nan(x[2]) && !is.nan(x[1]))
  expect_identical(cdf_rayleigh_Qinv_log(c(a = -1, b = NA), 1), c(a = sqrt(2), b = NA))
  t <- read.table(test_path("logp-values.txt"), colClasses = "character")
  lp <- from_bits(t[[1]])
  sigma <- from_bits(t[[2]])
  # The same bits element by element, or NaN for NaN.
  same <- function(x, y) {
    length(x) == length(y) && all(ifelse(is.nan(x) | is.nan(y), is.nan(x) & is.nan(y),
                                         vapply(seq_along(x), function(i) identical(bits(x[i]), bits(y[i])), TRUE)))
  }
  expect_true(nrow(t) >= 1500)
  suppressWarnings({
    expect_true(same(cdf_rayleigh_Pinv_log(lp, sigma), from_bits(t[[3]])))
    expect_true(same(cdf_rayleigh_Qinv_log(lp, sigma), from_bits(t[[4]])))
    expect_true(same(qrayleigh(lp[sigma > 0], sigma[sigma > 0], log.p = TRUE),
                     from_bits(t[[3]])[sigma > 0]))
  })
})

test_that("vrx_isa names the level, which VRX_ISA caps", {
  expect_true(vrx_isa() %in% c("avx512", "avx2", "baseline"))
  if (R.version$arch == "x86_64") {
    rscript <- file.path(R.home("bin"), "Rscript")
    level <- function(value) {
      system2(rscript, c("-e", shQuote("cat(vrx::vrx_isa())")), env = paste0("VRX_ISA=", value),
              stdout = TRUE)
    }
    expect_identical(level("baseline"), "baseline")
    expect_identical(level("bogus"), "baseline")
    expect_true(level("AVX2") %in% c("avx2", "baseline"))
  }
})
