# SPDX-License-Identifier: MIT
# The Rayleigh functions: the registered native routines do all the work
# (recycling, NA, attributes, the warnings), as R's own two-argument math
# functions do theirs. See ?cdf_rayleigh_Pinv, ?cdf_rayleigh_Pinv_log,
# ?cdf_rayleigh_P and ?prayleigh.

cdf_rayleigh_Pinv <- function(P, sigma) .Call(C_vrx_cdf_rayleigh_Pinv, P, sigma)

cdf_rayleigh_Qinv <- function(Q, sigma) .Call(C_vrx_cdf_rayleigh_Qinv, Q, sigma)

cdf_rayleigh_Pinv_log <- function(lp, sigma) .Call(C_vrx_cdf_rayleigh_Pinv_log, lp, sigma)

cdf_rayleigh_Qinv_log <- function(lp, sigma) .Call(C_vrx_cdf_rayleigh_Qinv_log, lp, sigma)

qrayleigh <- function(p, sigma = 1, lower.tail = TRUE, log.p = FALSE) {
  .Call(C_vrx_qrayleigh, p, sigma, lower.tail, log.p)
}

cdf_rayleigh_P <- function(x, sigma) .Call(C_vrx_cdf_rayleigh_P, x, sigma)

cdf_rayleigh_Q <- function(x, sigma) .Call(C_vrx_cdf_rayleigh_Q, x, sigma)

cdf_rayleigh_P_log <- function(x, sigma) .Call(C_vrx_cdf_rayleigh_P_log, x, sigma)

cdf_rayleigh_Q_log <- function(x, sigma) .Call(C_vrx_cdf_rayleigh_Q_log, x, sigma)

pdf_rayleigh <- function(x, sigma) .Call(C_vrx_pdf_rayleigh, x, sigma)

pdf_rayleigh_log <- function(x, sigma) .Call(C_vrx_pdf_rayleigh_log, x, sigma)

prayleigh <- function(q, sigma = 1, lower.tail = TRUE, log.p = FALSE) {
  .Call(C_vrx_prayleigh, q, sigma, lower.tail, log.p)
}

drayleigh <- function(x, sigma = 1, log = FALSE) .Call(C_vrx_drayleigh, x, sigma, log)

# By inversion of R's own uniform generator, so that set.seed() reproduces
# the variates: the upper-tail quantile of U, which runif() keeps inside
# (0, 1). n as rnorm() takes it; sigma recycled to n.
rrayleigh <- function(n, sigma = 1) {
  if (length(n) > 1L) n <- length(n)
  n <- as.integer(n)
  if (length(n) != 1L || is.na(n) || n < 0L) stop("invalid arguments")
  if (n == 0L) return(numeric(0))
  qrayleigh(runif(n), rep_len(sigma, n), lower.tail = FALSE)
}

vrx_isa <- function() .Call(C_vrx_isa)
