% SPDX-License-Identifier: MIT
\name{qrayleigh}
\alias{qrayleigh}
\title{The Rayleigh Quantile Function, as R's Quantile Functions Are Called}
\description{
  The quantile function of the Rayleigh distribution with scale
  \code{sigma}, with the arguments and conventions of R's own quantile
  functions (\code{\link{qnorm}}, \code{\link{qexp}}): lower or upper tail,
  probabilities or their logarithms.
}
\usage{
qrayleigh(p, sigma = 1, lower.tail = TRUE, log.p = FALSE)
}
\arguments{
  \item{p}{vector of probabilities, or of log-probabilities with
    \code{log.p = TRUE}.}
  \item{sigma}{vector of scale parameters, positive.}
  \item{lower.tail}{\code{TRUE} for the lower tail, \eqn{P[X \le x]}{P[X <= x]};
    \code{FALSE} for the upper tail, \eqn{P[X > x]}{P[X > x]}.}
  \item{log.p}{\code{TRUE} if \code{p} holds the logarithms of the
    probabilities. Both flags are coerced as in \code{\link{qnorm}} (\code{0}
    and \code{1} count as \code{FALSE} and \code{TRUE}); \code{NA} is an
    error.}
}
\details{
  With \code{log.p = FALSE} the result is, bit for bit,
  \code{\link{cdf_rayleigh_Pinv}(p, sigma)} for the lower tail and
  \code{\link{cdf_rayleigh_Qinv}(p, sigma)} for the upper tail, wherever
  \code{sigma} is positive. An upper-tail probability belongs to
  \code{lower.tail = FALSE}: \code{qrayleigh(1 - q)} loses every digit of
  \code{q} below 1e-16.

  With \code{log.p = TRUE}, \code{p} is the logarithm \code{lp} of the
  probability, so that the upper tail reaches below the smallest double:
  \code{qrayleigh(-1e5, lower.tail = FALSE, log.p = TRUE)} is finite where
  \code{exp(-1e5)} is 0. The upper tail is
  \code{sigma * sqrt(2) * sqrt(-lp)}; the lower tail
  \code{sigma * sqrt(2) * sqrt(-log(1 - exp(lp)))}, with \code{log(1 -
  exp(lp))} computed without cancellation or underflow, so that
  \code{qrayleigh(-750, log.p = TRUE)} is 1.95e-163 and not 0, and
  \code{qrayleigh(-2000, 1e300, log.p = TRUE)} is 7.2e-135. Both are within
  the library's bound of a few ulps (6.06) of the exact quantile for every
  \code{lp} in [-1e300, 0] and every positive \code{sigma}, wherever the
  quantile is a normal number; a subnormal one is within an ulp, and only a
  quantile below the least double is 0. \code{lp = 0} and \code{lp = -Inf} give the
  boundary values (\code{Inf} or \code{0}); \code{lp > 0} gives \code{NaN}.

  As in R's quantile functions, \code{sigma <= 0} and a probability outside
  [0, 1] (or \code{lp > 0}) give \code{NaN} with the warning
  \dQuote{NaNs produced}; \code{NA} or \code{NaN} in either argument gives
  \code{NA} or \code{NaN}, with no warning. \code{sigma = Inf} gives
  \code{Inf} inside (0, 1). Recycling and attributes are those of
  \code{\link{cdf_rayleigh_Pinv}} (the rules of \code{\link{atan2}}).
  \code{lower.tail} and \code{log.p} must each be a single \code{TRUE} or
  \code{FALSE}.

  Other packages define a \code{qrayleigh} too (VGAM, extraDistr): attached
  after them, vrx masks theirs, and attached before them, theirs masks this
  one. Call \code{vrx::qrayleigh} to name this one whatever the search path
  holds.
}
\value{
  A double vector (or array) of quantiles.
}
\seealso{
  \code{\link{cdf_rayleigh_Pinv}}, \code{\link{cdf_rayleigh_Qinv}}.
}
\examples{
qrayleigh(0.75, 2)                                  # 3.330218
qrayleigh(1e-12, lower.tail = FALSE)                # the threshold at a false-alarm rate of 1e-12
qrayleigh(-1e5, lower.tail = FALSE, log.p = TRUE)   # 447.2136, where exp(-1e5) is 0
qrayleigh(-750, log.p = TRUE)                       # 1.95e-163
qrayleigh(0.5, sigma = -1)                          # NaN, with "NaNs produced"
vrx::qrayleigh(0.5)                                 # this package's, whatever else is attached
}
\keyword{distribution}
