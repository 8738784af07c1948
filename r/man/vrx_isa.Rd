% SPDX-License-Identifier: MIT
\name{vrx_isa}
\alias{vrx_isa}
\title{The Instruction-Set Level that vrx's Kernels Run}
\description{
  The level of the vectorized kernels that every function of the package
  computes through: on x86-64 the widest of SSE2 (\code{"baseline"}),
  AVX2 (\code{"avx2"}) and AVX-512 (\code{"avx512"}) that the CPU has, no
  wider than the environment variable \env{VRX_ISA} allows; elsewhere
  \code{"baseline"}.
}
\usage{
vrx_isa()
}
\details{
  \env{VRX_ISA} takes \code{baseline} (also \code{sse2}, \code{x86-64},
  \code{x86-64-v2}), \code{avx2} (also \code{x86-64-v3}) or \code{avx512}
  (also \code{x86-64-v4}), in any case; any other value caps the kernels at
  the baseline, and an empty one caps nothing. It is read once, at the
  first computation in the R session, which fixes the level for the rest
  of it. Every level gives the same bits.
}
\value{
  A character string: \code{"avx512"}, \code{"avx2"} or \code{"baseline"}.
}
\examples{
vrx_isa()
}
