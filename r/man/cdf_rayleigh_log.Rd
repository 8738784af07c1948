% SPDX-License-Identifier: MIT
\name{cdf_rayleigh_log}
\alias{cdf_rayleigh_Pinv_log}
\alias{cdf_rayleigh_Qinv_log}
\title{Rayleigh Quantile Functions from Log-Probabilities}
\description{
  Quantiles of the Rayleigh distribution with scale \code{sigma} from the
  logarithm of the probability, so that probabilities below the least
  double can be given: \code{cdf_rayleigh_Pinv_log} inverts the lower
  tail, \code{cdf_rayleigh_Qinv_log} the upper tail, each element the bits of
  the 'vrx' library's \code{vrx_cdf_rayleigh_Pinv_log} and
  \code{vrx_cdf_rayleigh_Qinv_log}, the same on every platform.
}
\usage{
cdf_rayleigh_Pinv_log(lp, sigma)
cdf_rayleigh_Qinv_log(lp, sigma)
}
\arguments{
  \item{lp}{log-probabilities, \code{log(Pr(X <= x))} or
    \code{log(Pr(X > x))}, meaningful in [-Inf, 0].}
  \item{sigma}{the scale parameter.}
}
\details{
  With \eqn{\ell}{lp} the logarithm of the probability,
  \deqn{x = \sigma \sqrt{2} \sqrt{-\log(1 - e^\ell)}}{x = sigma * sqrt(2) * sqrt(-log(1 - exp(lp)))}
  for the lower tail, taken without cancellation, and
  \deqn{x = \sigma \sqrt{2} \sqrt{-\ell}}{x = sigma * sqrt(2) * sqrt(-lp)}
  for the upper tail, within 6.06 ulps of the exact quantile.

  Boundaries: \code{lp = 0} gives \code{Inf} (lower tail) and \code{+0}
  (upper tail), \code{lp = -Inf} gives \code{+0} and \code{Inf}, whatever
  \code{sigma} holds. \code{lp > 0} gives \code{NaN} with the warning
  \dQuote{NaNs produced}. Missing values, recycling, attributes and the
  argument types are as for \code{\link{cdf_rayleigh_Pinv}};
  \code{\link{qrayleigh}(lp, sigma, log.p = TRUE)} gives the same values
  under R's conventions for quantile functions.
}
\value{
  A double vector (with the attributes described above) of quantiles.
}
\seealso{
  \code{\link{cdf_rayleigh_Pinv}}, \code{\link{qrayleigh}}.
}
\examples{
cdf_rayleigh_Pinv_log(log(0.75), 2)
cdf_rayleigh_Qinv_log(-1000, 1)   # Q = exp(-1000), below the least double
}
