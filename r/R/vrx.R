# SPDX-License-Identifier: MIT
# The quantile functions: the registered native routines do all the work
# (recycling, NA, attributes, the warnings), as R's own two-argument math
# functions do theirs. See ?cdf_rayleigh_Pinv and ?cdf_rayleigh_Pinv_log.

cdf_rayleigh_Pinv <- function(P, sigma) .Call(C_vrx_cdf_rayleigh_Pinv, P, sigma)

cdf_rayleigh_Qinv <- function(Q, sigma) .Call(C_vrx_cdf_rayleigh_Qinv, Q, sigma)

cdf_rayleigh_Pinv_log <- function(lp, sigma) .Call(C_vrx_cdf_rayleigh_Pinv_log, lp, sigma)

cdf_rayleigh_Qinv_log <- function(lp, sigma) .Call(C_vrx_cdf_rayleigh_Qinv_log, lp, sigma)

qrayleigh <- function(p, sigma = 1, lower.tail = TRUE, log.p = FALSE) {
  .Call(C_vrx_qrayleigh, p, sigma, lower.tail, log.p)
}

vrx_isa <- function() .Call(C_vrx_isa)
