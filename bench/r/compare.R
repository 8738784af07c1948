# SPDX-License-Identifier: MIT
# Times the installed package on 10^6 uniform probabilities with a scalar
# sigma, f(u, 2), against the C call (the program given as the first
# argument, run for one block of each function between the rounds) and
# against extraDistr's and VGAM's qrayleigh in the same run: each subject in
# blocks of 10 calls after one untimed call (a fresh result vector costs its
# pages' faults), the blocks of all subjects interleaved, the median block's
# ns per element. `u + 0` is what any function that returns a new vector of
# that length costs at the least: its allocation and the writes. Then the
# values table against both peers.
# Last, the package's functions (qrayleigh included, in both tails and with
# log.p) against the plain C loop over the exported function in this process
# (c_loop.so, which allocates its result as the package does), at 10^6 and
# 10^7 elements, with one sigma and with a vector of them.
#   Rscript compare.R C_CALL C_LOOP_SO
suppressPackageStartupMessages({
  library(vrx)
  library(extraDistr)
  library(VGAM)
})
c_call <- commandArgs(trailingOnly = TRUE)[1]
c_loop <- commandArgs(trailingOnly = TRUE)[2]
u <- runif(1e6)
subjects <- list(
  "vrx Pinv" = function() cdf_rayleigh_Pinv(u, 2),
  "extraDistr Pinv" = function() extraDistr::qrayleigh(u, 2),
  "VGAM Pinv" = function() VGAM::qrayleigh(u, 2),
  "vrx Qinv" = function() cdf_rayleigh_Qinv(u, 2),
  "extraDistr Qinv" = function() extraDistr::qrayleigh(u, 2, lower.tail = FALSE),
  "VGAM Qinv" = function() VGAM::qrayleigh(u, 2, lower.tail = FALSE),
  "u + 0" = function() u + 0)
blocks <- 9
calls <- 10
ns <- matrix(0, blocks, length(subjects), dimnames = list(NULL, names(subjects)))
c_ns <- matrix(0, blocks, 2, dimnames = list(NULL, c("Pinv", "Qinv")))
for (b in seq_len(blocks)) {
  out <- system2(c_call, "1", stdout = TRUE)[1:2]  # the scalar-sigma lines
  c_ns[b, ] <- as.numeric(sub("^(Pinv|Qinv) ", "", out))
  for (k in seq_along(subjects)) {
    x <- subjects[[k]]()
    start <- proc.time()[["elapsed"]]
    for (call in seq_len(calls)) x <- subjects[[k]]()
    ns[b, k] <- (proc.time()[["elapsed"]] - start) / (calls * length(u)) * 1e9
  }
}
ns <- apply(ns, 2, median)
c_ns <- apply(c_ns, 2, median)
cpu <- sub(".*: ", "", grep("^model name", readLines("/proc/cpuinfo"), value = TRUE)[1])
cat(sprintf("machine: %s; %s, extraDistr %s, VGAM %s; %s\n\n", cpu, R.version.string,
            packageVersion("extraDistr"), packageVersion("VGAM"), Sys.Date()))
cat("| tail | C call | vrx | extraDistr | VGAM | vrx / C | vrx / faster peer | C call + u + 0 |\n")
cat("|---|---:|---:|---:|---:|---:|---:|---:|\n")
for (tail in c("Pinv", "Qinv")) {
  v <- ns[[paste("vrx", tail)]]
  e <- ns[[paste("extraDistr", tail)]]
  g <- ns[[paste("VGAM", tail)]]
  cat(sprintf("| %s | %.2f | %.2f | %.2f | %.2f | %.3f | %.3f | %.2f |\n", tail, c_ns[[tail]], v, e,
              g, v / c_ns[[tail]], v / min(e, g), c_ns[[tail]] + ns[["u + 0"]]))
}

show <- function(x) paste(format(x, digits = 17), collapse = ", ")
minus_zero <- readBin(as.raw(c(0, 0, 0, 0, 0, 0, 0, 0x80)), "double")
rows <- list(
  list("P = 1e-20, 1e-300; sigma 1", function(q) q(c(1e-20, 1e-300), 1), cdf_rayleigh_Pinv),
  list("upper tail at 1e-12", function(q) q(1e-12, 1, lower.tail = FALSE),
       function(p, s) cdf_rayleigh_Qinv(p, s), 1e-12),
  list("upper tail at 1e-20, 1e-300, 2^-1074",
       function(q) q(c(1e-20, 1e-300, 2^-1074), 1, lower.tail = FALSE)),
  list("P = -0; Q = 1", function(q) c(q(minus_zero, 1), q(1, 1, lower.tail = FALSE))),
  list("sigma -1, +0, -0 at P = 0.5", function(q) q(0.5, c(-1, 0, minus_zero))),
  list("numeric(0)", function(q) q(numeric(0), 1)))
ours <- list(
  cdf_rayleigh_Pinv(c(1e-20, 1e-300), 1), cdf_rayleigh_Qinv(1e-12, 1),
  cdf_rayleigh_Qinv(c(1e-20, 1e-300, 2^-1074), 1),
  c(cdf_rayleigh_Pinv(minus_zero, 1), cdf_rayleigh_Qinv(1, 1)),
  cdf_rayleigh_Pinv(0.5, c(-1, 0, minus_zero)), cdf_rayleigh_Pinv(numeric(0), 1))
signed <- function(x) {
  if (length(x) == 0) return("numeric(0)")
  paste(ifelse(x == 0 & 1 / x < 0, "-0", ifelse(x == 0, "+0", format(x, digits = 17))),
        collapse = ", ")
}
cat("\n| call | extraDistr | VGAM | vrx |\n|---|---|---|---|\n")
for (k in seq_along(rows)) {
  peer <- function(q) tryCatch(signed(suppressWarnings(rows[[k]][[2]](q))),
                               error = function(e) "error")
  cat(sprintf("| %s | %s | %s | %s |\n", rows[[k]][[1]], peer(extraDistr::qrayleigh),
              peer(VGAM::qrayleigh), signed(ours[[k]])))
}

# In this process: the package against the plain C loop, interleaved.
dyn.load(c_loop)
loop <- function(tail, p, s) .Call("vrx_bench_c_loop_r", tail, p, s)
cat("\n| elements | function | sigma | vrx, ns | C loop, ns | vrx / C loop (median of rounds) | u + 0, ns |\n")
cat("|---:|---|---|---:|---:|---:|---:|\n")
for (n in c(1e6, 1e7)) {
  u <- runif(n)
  lu <- log(u)
  s <- rep(2, n)
  pairs <- list(
    list("cdf_rayleigh_Pinv(u, sigma)", function(sg) cdf_rayleigh_Pinv(u, sg), "P"),
    list("cdf_rayleigh_Qinv(u, sigma)", function(sg) cdf_rayleigh_Qinv(u, sg), "Q"),
    list("vrx::qrayleigh(u, sigma)", function(sg) vrx::qrayleigh(u, sg), "P"),
    list("vrx::qrayleigh(u, sigma, FALSE)", function(sg) vrx::qrayleigh(u, sg, FALSE), "Q"),
    list("vrx::qrayleigh(log(u), sigma, FALSE, TRUE)", function(sg) vrx::qrayleigh(lu, sg, FALSE, TRUE), "Q"))
  calls <- if (n < 1e7) 10 else 2
  rounds <- 11
  timed <- function(f) {  # after a collection, so that none falls on one subject's rounds
    x <- f()
    invisible(gc(full = TRUE))
    start <- proc.time()[["elapsed"]]
    for (call in seq_len(calls)) x <- f()
    (proc.time()[["elapsed"]] - start) / (calls * n) * 1e9
  }
  for (pair in pairs) {
    for (sigma in list(one = 2, array = s)) {
      ours <- numeric(rounds)
      theirs <- numeric(rounds)
      floor <- numeric(rounds)
      for (r in seq_len(rounds)) {
        ours[r] <- timed(function() pair[[2]](sigma))
        theirs[r] <- timed(function() loop(pair[[3]], u, sigma))
        floor[r] <- timed(function() u + 0)
      }
      # The ratio within each round, where both ran under the same load.
      cat(sprintf("| 10^%d | `%s` | %s | %.2f | %.2f | %.3f | %.2f |\n", round(log10(n)), pair[[1]],
                  if (length(sigma) == 1) "one" else "array", median(ours), median(theirs),
                  median(ours / theirs), median(floor)))
    }
  }
}
