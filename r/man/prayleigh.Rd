% SPDX-License-Identifier: MIT
\name{prayleigh}
\alias{prayleigh}
\alias{drayleigh}
\alias{rrayleigh}
\title{The Rayleigh Distribution, as R's Distribution Functions Are Called}
\description{
  The distribution function, density and random generation of the Rayleigh
  distribution with scale \code{sigma}, with the arguments and conventions
  of R's own (\code{\link{pnorm}}, \code{\link{dnorm}}, \code{\link{rnorm}}).
}
\usage{
prayleigh(q, sigma = 1, lower.tail = TRUE, log.p = FALSE)
drayleigh(x, sigma = 1, log = FALSE)
rrayleigh(n, sigma = 1)
}
\arguments{
  \item{q, x}{vector of values.}
  \item{sigma}{vector of scale parameters, positive.}
  \item{lower.tail}{\code{TRUE} for \eqn{P[X \le x]}{P[X <= x]}, \code{FALSE}
    for \eqn{P[X > x]}{P[X > x]}.}
  \item{log.p, log}{\code{TRUE} for the logarithm of the probability or
    density.}
  \item{n}{number of observations; if \code{length(n) > 1}, the length is
    taken to be the number required.}
}
\details{
  \code{prayleigh} is, bit for bit, \code{\link{cdf_rayleigh_P}},
  \code{cdf_rayleigh_Q}, \code{cdf_rayleigh_P_log} or
  \code{cdf_rayleigh_Q_log} of \code{(q, sigma)}, and \code{drayleigh}
  \code{\link{pdf_rayleigh}} or \code{pdf_rayleigh_log}, wherever
  \code{sigma} is positive: within 3 ulps of the exact value for every
  \code{q}, the upper tail and the logarithms included.
  \code{prayleigh(50, lower.tail = FALSE, log.p = TRUE)} is -1250, where the
  probability is 0.

  As in R's own, \code{sigma <= 0} gives \code{NaN} with the warning
  \dQuote{NaNs produced}; \code{NA} or \code{NaN} in either argument gives
  \code{NA} or \code{NaN} with no warning; \code{q} below 0 gives the value
  at 0. The flags are coerced as in \code{\link{pnorm}}.

  \code{rrayleigh} draws by inversion of R's own uniform generator,
  \code{qrayleigh(runif(n), sigma, lower.tail = FALSE)}, so that
  \code{\link{set.seed}} reproduces the variates.

  Other packages define these names too (VGAM, extraDistr): call
  \code{vrx::prayleigh} to name this one whatever the search path holds.
}
\value{
  A double vector of probabilities (\code{prayleigh}), densities
  (\code{drayleigh}) or variates (\code{rrayleigh}).
}
\seealso{
  \code{\link{qrayleigh}}, \code{\link{cdf_rayleigh_P}}.
}
\examples{
prayleigh(7.433844, lower.tail = FALSE)              # 1e-12
prayleigh(50, lower.tail = FALSE, log.p = TRUE)      # -1250
drayleigh(1:3, sigma = 2)
set.seed(1); rrayleigh(3, sigma = 2)
}
\keyword{distribution}
