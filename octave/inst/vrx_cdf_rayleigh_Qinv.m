## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{x} =} vrx_cdf_rayleigh_Qinv (@var{Q}, @var{sigma})
## Upper-tail quantile of the Rayleigh distribution with scale @var{sigma}:
## the value @var{x} at which a Rayleigh variable R has Pr(R > @var{x}) =
## @var{Q}, that is
##
## @example
## x = sigma * sqrt(2) * sqrt(-log(Q))
## @end example
##
## @noindent
## evaluated element by element in binary64, in that order, by the vrx
## library's array kernels: each element has the same bits on every platform
## and in every language vrx serves, within the error bound of the exact
## quantile (the C function @code{vrx_cdf_rayleigh_Qinv}, on the platform's
## own @code{log}, may differ in the last bit).  The upper tail is computed from @var{Q}
## itself, never from 1 - @var{Q}, so a false-alarm rate of 1e-12 is as
## accurate as the middle of the range: @code{vrx_cdf_rayleigh_Qinv (1e-12,
## 1)} is 7.433844377699677, and the smallest subnormal @var{Q} still gives a
## finite threshold.
##
## Boundaries: @var{Q} = 0 (or -0) gives +Inf and @var{Q} = 1 gives +0,
## whatever @var{sigma} holds, NaN and Inf included.  @var{Q} outside [0, 1]
## or NaN gives NaN.  @var{sigma} is not validated: a negative @var{sigma}
## gives the negated quantile, @var{sigma} = +-0 gives +-0, +-Inf gives
## +-Inf, NaN gives NaN.
##
## @var{Q} and @var{sigma} are real arrays of compatible sizes (implicit
## expansion: each dimension equal, or 1 in one of them); the result has the
## larger size.  They are taken as core math functions such as @code{atan2}
## take them: integer and logical arrays as double, and the result is double,
## or single if either input is single (computed in double, then rounded).
## A sparse input gives the full result of the full array it stands for.
## NA in either input gives NA, also at the boundary probabilities.
##
## Example:
##
## @example
## @group
## vrx_cdf_rayleigh_Qinv (0.25, 2)
##    @result{} 3.3302
## noise_sigma = 0.8;
## threshold = vrx_cdf_rayleigh_Qinv (1e-6, noise_sigma)   # CFAR, Pfa = 1e-6
##    @result{} 4.2052
## @end group
## @end example
##
## Integer, logical and sparse inputs, and NA:
##
## @example
## @group
## vrx_cdf_rayleigh_Qinv (uint8 ([0, 1]), 2)      # integers as double: Inf, 0
## vrx_cdf_rayleigh_Qinv ([0.5, NA], sparse (1))   # NA stays NA; a full result
## @end group
## @end example
##
## @seealso{vrx_cdf_rayleigh_Pinv}
## @end deftypefn

%!demo
%! vrx_cdf_rayleigh_Qinv (0.25, 2)
%! noise_sigma = 0.8;
%! threshold = vrx_cdf_rayleigh_Qinv (1e-6, noise_sigma)   # CFAR, Pfa = 1e-6

%!demo
%! vrx_cdf_rayleigh_Qinv (uint8 ([0, 1]), 2)      # integers as double: Inf, 0
%! vrx_cdf_rayleigh_Qinv ([0.5, NA], sparse (1))   # NA stays NA; a full result

%!shared bits, sigmas
%! bits = @(x) typecast (double (x(:)), "uint64");
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries: +Inf and +0 (never -0) whatever sigma holds
%! assert (bits (vrx_cdf_rayleigh_Qinv (0, sigmas)), bits (Inf (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Qinv (-0, sigmas)), bits (Inf (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Qinv (1, sigmas)), bits (zeros (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Qinv (single (1), sigmas)), bits (zeros (size (sigmas))));

%!test  # the documented values: tests/data/worked-values.txt, filled in when staged
%! worked = @VRX_WORKED_VALUES_Q@;
%! for k = 1:rows (worked)
%!   assert (vrx_cdf_rayleigh_Qinv (worked(k, 1), worked(k, 2)), worked(k, 3), -worked(k, 4));
%! endfor
%! assert (vrx_cdf_rayleigh_Qinv (0.5, -1), -1.17741002252, -1e-11);
%! assert (bits (vrx_cdf_rayleigh_Qinv (0.5, -0)), bits (-0));
%! assert (all (isnan (vrx_cdf_rayleigh_Qinv ([2, -1, -Inf, Inf, NaN], 1))));

%!test  # implicit expansion and the classes
%! q = [0.1; 0.5; 0.9];
%! s = [0.5, 1, 2, -3];
%! x = vrx_cdf_rayleigh_Qinv (q, s);
%! assert (size (x), [3, 4]);
%! assert (bits (x(3, 4)), bits (vrx_cdf_rayleigh_Qinv (0.9, -3)));
%! assert (size (vrx_cdf_rayleigh_Qinv (rand (2, 1, 3), rand (1, 4))), [2, 4, 3]);
%! assert (size (vrx_cdf_rayleigh_Qinv (zeros (0, 1), ones (1, 5))), [0, 5]);
%! y = vrx_cdf_rayleigh_Qinv (single (q), 2);
%! assert (class (y), "single");
%! assert (y, single (vrx_cdf_rayleigh_Qinv (double (single (q)), 2)));
%! assert (bits (vrx_cdf_rayleigh_Qinv (0:0.25:1, 2)), bits (vrx_cdf_rayleigh_Qinv ([0, 0.25, 0.5, 0.75, 1], 2)));  # exact steps

%!test  # help: the formula, the boundary rules and an example
%! txt = help ("vrx_cdf_rayleigh_Qinv");
%! assert (! isempty (strfind (txt, "sigma * sqrt(2) * sqrt(-log(Q))")));
%! assert (! isempty (strfind (txt, "gives +Inf")));
%! assert (! isempty (strfind (txt, "vrx_cdf_rayleigh_Qinv (0.25, 2)")));

%!error id=vrx:invalidInput vrx_cdf_rayleigh_Qinv ({}, 2)
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Qinv (0.5, struct ())
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Qinv (0.5i, 2)
%!error <Q must be a numeric or logical array, not char> vrx_cdf_rayleigh_Qinv ("q", 2)
%!error id=vrx:sizeMismatch vrx_cdf_rayleigh_Qinv (ones (2, 3), ones (3, 2))
%!error id=vrx:nargin vrx_cdf_rayleigh_Qinv (0.5)
%!error id=vrx:nargout [a, b] = vrx_cdf_rayleigh_Qinv (0.5, 1)

## The gateway's handling of classes, sparse input and NA is tested for
## both functions in vrx_cdf_rayleigh_Pinv.m.
