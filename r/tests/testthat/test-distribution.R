# SPDX-License-Identifier: MIT
# The distribution functions: the bits of distribution-values.txt (the same
# on every platform and in every language), the boundaries, and prayleigh,
# drayleigh and rrayleigh under R's conventions.

distribution_values <- local({
  lines <- readLines(test_path("distribution-values.txt"))
  fields <- strsplit(lines[!startsWith(lines, "#")], " ", fixed = TRUE)
  columns <- lapply(1:8, function(k) from_bits(vapply(fields, `[`, "", k)))
  setNames(columns, c("x", "sigma", "P", "Q", "P_log", "Q_log", "pdf", "pdf_log"))
})
functions <- list(P = cdf_rayleigh_P, Q = cdf_rayleigh_Q, P_log = cdf_rayleigh_P_log,
                  Q_log = cdf_rayleigh_Q_log, pdf = pdf_rayleigh, pdf_log = pdf_rayleigh_log)

test_that("each function gives the bits of distribution-values.txt", {
  v <- distribution_values
  expect_gt(length(v$x), 2000)
  for (name in names(functions)) {
    got <- suppressWarnings(functions[[name]](v$x, v$sigma))
    same <- bits(got) == bits(v[[name]]) | (is.nan(got) & is.nan(v[[name]]))
    expect_true(all(matrix(same, nrow = 8)), label = name)
  }
})

test_that("prayleigh and drayleigh are those bits where sigma > 0, NaN with a warning elsewhere", {
  v <- distribution_values
  keep <- v$sigma > 0 & !is.na(v$sigma) & !is.na(v$x)
  x <- v$x[keep]
  s <- v$sigma[keep]
  expect_identical(bits(prayleigh(x, s)), bits(v$P[keep]))
  expect_identical(bits(prayleigh(x, s, lower.tail = FALSE)), bits(v$Q[keep]))
  expect_identical(bits(prayleigh(x, s, log.p = TRUE)), bits(v$P_log[keep]))
  expect_identical(bits(prayleigh(x, s, FALSE, TRUE)), bits(v$Q_log[keep]))
  expect_identical(bits(drayleigh(x, s)), bits(v$pdf[keep]))
  expect_identical(bits(drayleigh(x, s, log = TRUE)), bits(v$pdf_log[keep]))
  expect_warning(p <- prayleigh(1, -1), "NaNs produced")
  expect_true(is.nan(p))
  expect_warning(d <- drayleigh(1, 0), "NaNs produced")
  expect_true(is.nan(d))
  expect_identical(prayleigh(c(NA, -1, 0, Inf)), c(NA, 0, 0, 1))
  expect_identical(drayleigh(-1), 0)
  expect_identical(prayleigh(50, lower.tail = FALSE, log.p = TRUE), -1250)
  expect_error(prayleigh(1, 1, NA), "lower.tail")
  m <- matrix(1:4, 2)
  expect_identical(dim(prayleigh(m)), dim(m))
})

test_that("the boundaries whatever sigma holds, and a negative sigma as its magnitude", {
  for (sigma in c(1, 0, -2, Inf, NaN, 2^-1074)) {
    expect_identical(cdf_rayleigh_P(c(0, -1, -Inf), sigma), c(0, 0, 0))
    expect_identical(cdf_rayleigh_Q(Inf, sigma), 0)
    expect_identical(pdf_rayleigh_log(0, sigma), -Inf)
  }
  expect_identical(bits(cdf_rayleigh_Q(3, -2)), bits(cdf_rayleigh_Q(3, 2)))
  expect_identical(cdf_rayleigh_Q(NA, 1), NA_real_)
})

test_that("rrayleigh inverts R's uniforms, so that set.seed reproduces it", {
  set.seed(42)
  a <- rrayleigh(1000, sigma = 2)
  set.seed(42)
  expect_identical(a, qrayleigh(runif(1000), 2, lower.tail = FALSE))
  expect_length(rrayleigh(0), 0)
  expect_length(rrayleigh(1:7), 7)
  expect_length(rrayleigh(3, sigma = 1:5), 3)
  set.seed(1)
  big <- rrayleigh(1e5, 3)
  expect_lt(abs(mean(big) / (3 * sqrt(pi / 2)) - 1), 0.01)
})

test_that("every function of the list is exported, documented and callable", {
  rows <- grep("^VRX_FUNCTION\\(", readLines(test_path("rayleigh_functions.def")), value = TRUE)
  fields <- strsplit(sub("^VRX_FUNCTION\\((.*)\\)$", "\\1", rows), ", ", fixed = TRUE)
  expect_gte(length(fields), 10)
  for (row in fields) {
    name <- row[[1]]
    f <- getExportedValue("vrx", name)
    a <- if (row[[3]] %in% c("LogLower", "LogUpper")) -0.25 else 0.25
    expect_true(is.finite(f(a, 2)), label = name)
    expect_identical(f(c(a, a), 2)[2], f(a, 2), label = name)
    expect_true(length(help(name, package = "vrx")) == 1, label = name)
  }
})
