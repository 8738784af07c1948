% SPDX-License-Identifier: MIT
\name{cdf_rayleigh}
\alias{cdf_rayleigh_Pinv}
\alias{cdf_rayleigh_Qinv}
\title{Rayleigh Quantile Functions, Lower and Upper Tail}
\description{
  Quantiles of the Rayleigh distribution with scale \code{sigma}:
  \code{cdf_rayleigh_Pinv} inverts the lower tail,
  \code{cdf_rayleigh_Qinv} the upper tail, each element exactly the binary64
  result of the 'vrx' C library's \code{vrx_cdf_rayleigh_Pinv} and
  \code{vrx_cdf_rayleigh_Qinv}.
}
\usage{
cdf_rayleigh_Pinv(P, sigma)
cdf_rayleigh_Qinv(Q, sigma)
}
\arguments{
  \item{P}{lower-tail probabilities, Pr(X <= x), meaningful in [0, 1].}
  \item{Q}{upper-tail probabilities, Pr(X > x), meaningful in [0, 1].}
  \item{sigma}{the scale parameter.}
}
\details{
  For the Rayleigh distribution with scale \eqn{\sigma}{sigma} the lower tail is
  \eqn{P(x) = 1 - \exp(-x^2 / (2\sigma^2))}{P(x) = 1 - exp(-x^2 / (2 sigma^2))}
  and the upper tail
  \eqn{Q(x) = \exp(-x^2 / (2\sigma^2))}{Q(x) = exp(-x^2 / (2 sigma^2))}.
  They invert in closed form to
  \deqn{x = \sigma \sqrt{2} \sqrt{-\log(1 - P)} = \sigma \sqrt{2} \sqrt{-\log Q},}{x = sigma * sqrt(2) * sqrt(-log1p(-P)) = sigma * sqrt(2) * sqrt(-log(Q)),}
  evaluated as \code{sigma * sqrt(2) * sqrt(-log1p(-P))} and
  \code{sigma * sqrt(2) * sqrt(-log(Q))}. Through \code{log1p} tiny lower-tail
  probabilities keep their relative accuracy, and the upper tail is computed
  from \code{Q} itself, never from \code{1 - Q}. An upper-tail probability
  (a false-alarm rate) belongs to \code{cdf_rayleigh_Qinv}:
  \code{cdf_rayleigh_Pinv(1 - Q, sigma)} loses every digit of \code{Q} below
  1e-16.

  Boundaries: \code{P = 1} and \code{Q = 0} give \code{Inf}; \code{P = 0} and
  \code{Q = 1} give \code{+0}, whatever \code{sigma} holds (\code{NaN} and
  infinite values included), and \code{-0} counts as 0. A probability
  outside [0, 1] gives \code{NaN}. \code{sigma} is not checked: a negative
  \code{sigma} gives the negated quantile, \code{sigma = 0} gives \code{0}
  (with the sign of the zero), an infinite \code{sigma} gives \code{Inf} or
  \code{-Inf}.

  Missing values: \code{NA} in either argument gives \code{NA}, also at the
  boundary probabilities. Any other \code{NaN} is passed to the C function as
  it is, so that \code{cdf_rayleigh_Pinv(1, NaN)} is \code{Inf} and
  \code{cdf_rayleigh_Pinv(0.5, NaN)} is \code{NaN}. A \code{NaN} result from
  arguments that are not \code{NaN} (a probability outside [0, 1]) draws one
  warning \dQuote{NaNs produced} per call.

  Recycling and attributes follow R's two-argument math functions such as
  \code{\link{atan2}}: the result is as long as the longer argument, the
  shorter one recycled, with a warning when the longer length is not a
  multiple of the shorter; a zero-length argument gives \code{numeric(0)}.
  The result has the attributes (names, dim, dimnames, class) of the first
  argument if it is as long as the result, and otherwise those of the
  second. Integer and logical arguments are taken as double; character,
  complex, list and \code{NULL} arguments are an error.
}
\value{
  A double vector (or array) of quantiles.
}
\examples{
cdf_rayleigh_Pinv(0.75, 2)                 # 3.330218
cdf_rayleigh_Qinv(0.25, 2)                 # the same point from the upper tail
cdf_rayleigh_Qinv(1e-12, 1)                # the threshold at a false-alarm rate of 1e-12
cdf_rayleigh_Pinv(1e-300, 1)               # 1.414214e-150, not 0
cdf_rayleigh_Pinv(c(0, 1, NA, 0.5), 2)     # 0, Inf, NA, 2.35482
x <- cdf_rayleigh_Pinv(runif(1000), 2)     # Rayleigh variates, sigma = 2
}
\keyword{distribution}
