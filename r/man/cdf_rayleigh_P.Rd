% SPDX-License-Identifier: MIT
\name{cdf_rayleigh_P}
\alias{cdf_rayleigh_P}
\alias{cdf_rayleigh_Q}
\alias{cdf_rayleigh_P_log}
\alias{cdf_rayleigh_Q_log}
\alias{pdf_rayleigh}
\alias{pdf_rayleigh_log}
\title{Rayleigh Distribution Functions and Density}
\description{
  The lower and upper tails of the Rayleigh distribution with scale
  \code{sigma}, their logarithms, the density and its logarithm, each
  element the bits of the 'vrx' library's C function of the same name
  (\code{vrx_cdf_rayleigh_P}, ...), the same on every platform.
}
\usage{
cdf_rayleigh_P(x, sigma)
cdf_rayleigh_Q(x, sigma)
cdf_rayleigh_P_log(x, sigma)
cdf_rayleigh_Q_log(x, sigma)
pdf_rayleigh(x, sigma)
pdf_rayleigh_log(x, sigma)
}
\arguments{
  \item{x}{vector of values.}
  \item{sigma}{the scale parameter.}
}
\details{
  With \eqn{t = x^2 / (2\sigma^2)}{t = x^2 / (2 sigma^2)}: \eqn{P = 1 - e^{-t}}{P = 1 - exp(-t)},
  \eqn{Q = e^{-t}}{Q = exp(-t)}, their logarithms (\eqn{\log Q = -t}{log Q = -t}),
  the density \eqn{f = x / \sigma^2 e^{-t}}{f = x / sigma^2 * exp(-t)} and
  \eqn{\log f}{log f}. \eqn{t} is carried to about twice double precision,
  so that each is within 3 ulps of the exact value for every \code{x} and
  \code{sigma}, where R's \code{exp(-x^2/2)} loses hundreds past
  \code{x = 5 sigma}; the logarithms reach where the functions underflow
  (\code{cdf_rayleigh_Q_log(40, 1)} is -800).

  Boundaries, whatever \code{sigma} holds: \code{x <= 0} gives
  \code{P = 0}, \code{Q = 1}, \code{log P = -Inf}, \code{log Q = 0}, density
  0 and its logarithm \code{-Inf}; \code{x = Inf} gives 1, 0, 0,
  \code{-Inf}, 0 and \code{-Inf}. \code{sigma} is not validated: a negative
  \code{sigma} gives what \code{-sigma} does, \code{sigma = 0} the values at
  \code{x = Inf}. Missing values, recycling, attributes and the argument
  types are as for \code{\link{cdf_rayleigh_Pinv}};
  \code{\link{prayleigh}} and \code{\link{drayleigh}} give the same values
  under R's conventions.
}
\value{
  A double vector (with the attributes described above).
}
\seealso{
  \code{\link{prayleigh}}, \code{\link{cdf_rayleigh_Qinv}}.
}
\examples{
cdf_rayleigh_Q(7.433844, 1)      # the false-alarm rate at that threshold, 1e-12
cdf_rayleigh_Q_log(40, 1)        # -800, where Q is 0
pdf_rayleigh(1, 1)               # exp(-1/2)
}
\keyword{distribution}
