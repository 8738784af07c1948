# SPDX-License-Identifier: MIT
# Times the installed package and writes the records (JSON lines, as
# tools/performance_tables.py reads them) to RECORDS: its functions
# (qrayleigh included, in both tails and with log.p) against the plain C
# loop over the exported function in this process (c_loop.so, which
# allocates its result as the package does), at 10^6 and 10^7 uniform
# probabilities, with one sigma and with a vector of them, `u + 0` (R's own
# cost of a new vector) beside, the median of the per-round ratios; then
# against extraDistr's and VGAM's qrayleigh at 10^6. Each subject after one
# untimed call and a full collection, the rounds of all subjects
# interleaved, the median round's ns per element.
#   Rscript compare.R RECORDS C_LOOP_SO
suppressPackageStartupMessages({
  library(vrx)
  library(extraDistr)
  library(VGAM)
})
args <- commandArgs(trailingOnly = TRUE)
out <- file(args[1], "w")
dyn.load(args[2])
loop <- function(tail, p, s) .Call("vrx_bench_c_loop_r", tail, p, s)
record <- function(fmt, ...) writeLines(sprintf(fmt, ...), out)
record('{"table": "run", "front_end": "R", "versions": "%s, extraDistr %s, VGAM %s"}',
       R.version.string, packageVersion("extraDistr"), packageVersion("VGAM"))

timed <- function(f, n, calls) {  # after a collection, so that none falls on one subject's rounds
  x <- f()
  invisible(gc(full = TRUE))
  start <- proc.time()[["elapsed"]]
  for (call in seq_len(calls)) x <- f()
  (proc.time()[["elapsed"]] - start) / (calls * n) * 1e9
}

for (n in c(1e6, 1e7)) {
  u <- runif(n)
  lu <- log(u)
  s <- rep(2, n)
  pairs <- list(
    list("cdf_rayleigh_Pinv(u, %s)", function(sg) cdf_rayleigh_Pinv(u, sg), "P"),
    list("cdf_rayleigh_Qinv(u, %s)", function(sg) cdf_rayleigh_Qinv(u, sg), "Q"),
    list("vrx::qrayleigh(u, %s)", function(sg) vrx::qrayleigh(u, sg), "P"),
    list("vrx::qrayleigh(u, %s, FALSE)", function(sg) vrx::qrayleigh(u, sg, FALSE), "Q"),
    list("vrx::qrayleigh(log(u), %s, FALSE, TRUE)", function(sg) vrx::qrayleigh(lu, sg, FALSE, TRUE), "Q"))
  calls <- if (n < 1e7) 10 else 2
  rounds <- 11
  for (pair in pairs) {
    for (sigma in list(one = 2, array = s)) {
      ours <- numeric(rounds)
      theirs <- numeric(rounds)
      fresh <- numeric(rounds)
      for (r in seq_len(rounds)) {
        ours[r] <- timed(function() pair[[2]](sigma), n, calls)
        theirs[r] <- timed(function() loop(pair[[3]], u, sigma), n, calls)
        fresh[r] <- timed(function() u + 0, n, calls)
      }
      one <- length(sigma) == 1
      # The ratio within each round, where both ran under the same load.
      record(paste0('{"table": "loop", "front_end": "R", "elements": %d, "call": "%s", "sigma": "%s", ',
                    '"vrx": %.3f, "c_loop": %.3f, "fresh": %.3f, "ratio": %.4f}'),
             as.integer(n), sprintf(pair[[1]], if (one) "2" else "s"), if (one) "one" else "array",
             median(ours), median(theirs), median(fresh), median(ours / theirs))
    }
  }
}

n <- 1e6
u <- runif(n)
subjects <- list(
  list("Pinv", "extraDistr qrayleigh(u, 2)", function() extraDistr::qrayleigh(u, 2),
       "cdf_rayleigh_Pinv(u, 2)", function() cdf_rayleigh_Pinv(u, 2)),
  list("Pinv", "VGAM qrayleigh(u, 2)", function() VGAM::qrayleigh(u, 2),
       "cdf_rayleigh_Pinv(u, 2)", function() cdf_rayleigh_Pinv(u, 2)),
  list("Qinv", "extraDistr qrayleigh(u, 2, lower.tail = FALSE)",
       function() extraDistr::qrayleigh(u, 2, lower.tail = FALSE),
       "cdf_rayleigh_Qinv(u, 2)", function() cdf_rayleigh_Qinv(u, 2)),
  list("Qinv", "VGAM qrayleigh(u, 2, lower.tail = FALSE)",
       function() VGAM::qrayleigh(u, 2, lower.tail = FALSE),
       "cdf_rayleigh_Qinv(u, 2)", function() cdf_rayleigh_Qinv(u, 2)))
rounds <- 9
theirs <- matrix(0, rounds, length(subjects))
ours <- matrix(0, rounds, length(subjects))
for (r in seq_len(rounds)) {
  for (k in seq_along(subjects)) {
    theirs[r, k] <- timed(subjects[[k]][[3]], n, 10)
    ours[r, k] <- timed(subjects[[k]][[5]], n, 10)
  }
}
for (k in seq_along(subjects)) {
  record(paste0('{"table": "peers", "front_end": "R", "tail": "%s", "peer": "%s", "peer_ns": %.3f, ',
                '"call": "%s", "vrx_ns": %.3f}'), subjects[[k]][[1]], subjects[[k]][[2]],
         median(theirs[, k]), subjects[[k]][[4]], median(ours[, k]))
}
close(out)
