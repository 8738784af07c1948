## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{x} =} vrx_cdf_rayleigh_Pinv_log (@var{lp}, @var{sigma})
## Lower-tail quantile of the Rayleigh distribution with scale @var{sigma},
## from the logarithm of the probability: the value @var{x} at which a
## Rayleigh variable R has log(Pr(R <= @var{x})) = @var{lp}, that is
##
## @example
## x = sigma * sqrt(2) * sqrt(-log(1 - exp(lp)))
## @end example
##
## @noindent
## without cancellation, so that probabilities below the least double can be
## given: @code{vrx_cdf_rayleigh_Pinv_log (-1000, 1)} is 1.00756725805769e-217.
## Each element has the same bits on every platform and in every language
## vrx serves (the C function @code{vrx_cdf_rayleigh_Pinv_log} of the
## vrx-array library), within 6.06 ulps of the exact quantile.
##
## Boundaries: @var{lp} = 0 (or -0) gives +Inf and @var{lp} = -Inf gives +0,
## whatever @var{sigma} holds, NaN and Inf included.  @var{lp} > 0 or NaN
## gives NaN.  @var{sigma} is not validated: a negative @var{sigma} gives the
## negated quantile.
##
## Sizes, classes, sparse input and NA are taken as by
## @code{vrx_cdf_rayleigh_Pinv}: implicit expansion, integer and logical
## arrays as double, single if either input is single (computed in double,
## then rounded), NA in either input gives NA.
##
## Example:
##
## @example
## @group
## vrx_cdf_rayleigh_Pinv_log (log (0.75), 2)
##    @result{} 3.3302
## vrx_cdf_rayleigh_Pinv_log (-1000, 1)   # P = exp(-1000), below realmin
##    @result{} 1.0076e-217
## @end group
## @end example
##
## @seealso{vrx_cdf_rayleigh_Pinv, vrx_cdf_rayleigh_Qinv_log}
## @end deftypefn

%!demo
%! vrx_cdf_rayleigh_Pinv_log (log (0.75), 2)
%! vrx_cdf_rayleigh_Pinv_log (-1000, 1)   # P = exp(-1000), below realmin

%!shared bits, sigmas
%! bits = @(x) typecast (double (x(:)), "uint64");
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries: +Inf and +0 (never -0) whatever sigma holds
%! assert (bits (vrx_cdf_rayleigh_Pinv_log (0, sigmas)), bits (Inf (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Pinv_log (-0, sigmas)), bits (Inf (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Pinv_log (-Inf, sigmas)), bits (zeros (size (sigmas))));

%!test  # the documented values, lp > 0, NaN and NA
%! assert (vrx_cdf_rayleigh_Pinv_log (log (0.75), 2), 3.33021844463, -1e-11);
%! assert (vrx_cdf_rayleigh_Pinv_log (-1000, 1), 1.00756725805769e-217, -1e-14);
%! assert (vrx_cdf_rayleigh_Pinv_log (-1000, -1), -1.00756725805769e-217, -1e-14);
%! assert (all (isnan (vrx_cdf_rayleigh_Pinv_log ([0.5, Inf, NaN], 1))));
%! assert (isna (vrx_cdf_rayleigh_Pinv_log ([-1, NA], 1)), [false, true]);
%! assert (size (vrx_cdf_rayleigh_Pinv_log (-rand (3, 1), [1, 2])), [3, 2]);
%! assert (class (vrx_cdf_rayleigh_Pinv_log (single (-1), 1)), "single");

%!test  # help: the formula and an example
%! txt = help ("vrx_cdf_rayleigh_Pinv_log");
%! assert (! isempty (strfind (txt, "sigma * sqrt(2) * sqrt(-log(1 - exp(lp)))")));

%!error <lp must be a numeric or logical array, not char> vrx_cdf_rayleigh_Pinv_log ("x", 2)
%!error id=vrx:nargin vrx_cdf_rayleigh_Pinv_log (-1)
