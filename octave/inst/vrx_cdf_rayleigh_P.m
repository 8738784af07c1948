## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{y} =} vrx_cdf_rayleigh_P (@var{x}, @var{sigma})
## Lower tail (the distribution function) of the Rayleigh distribution
## with scale @var{sigma}: Pr(R <= @var{x}) for a Rayleigh variable R,
## that is
##
## @example
## p = 1 - exp(-x^2 / (2 * sigma^2))
## @end example
##
## @noindent
## element by element, within 3 ulps of the exact value for every @var{x}
## and @var{sigma} (x/sigma and its square carried to twice double
## precision), the same bits on every platform and in every language vrx
## serves (the C function @code{vrx_cdf_rayleigh_P} of the vrx-array library).
##
## Boundaries, whatever @var{sigma} holds: @var{x} <= 0 gives 0 and
## @var{x} = Inf gives 1.  NaN gives NaN.  @var{sigma} is not
## validated: a negative @var{sigma} gives what -@var{sigma} does.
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
## vrx_cdf_rayleigh_P (1e-8, 1)
##    @result{} 5e-17
## @end group
## @end example
##
## @seealso{vrx_cdf_rayleigh_Pinv}
## @end deftypefn

%!demo
%! vrx_cdf_rayleigh_P (1e-8, 1)

%!shared sigmas
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries whatever sigma holds
%! assert (vrx_cdf_rayleigh_P ([0, -0, -1, -Inf]' * ones (size (sigmas)), ones (4, 1) * sigmas), 0 * ones (4, numel (sigmas)));
%! assert (vrx_cdf_rayleigh_P (Inf, sigmas), 1 * ones (size (sigmas)));

%!test  # the documented value, NaN, NA, expansion and classes
%! assert (vrx_cdf_rayleigh_P (1e-8, 1), 5.0000000000000005e-17, -4e-16);
%! assert (isnan (vrx_cdf_rayleigh_P (NaN, 1)));
%! assert (isna (vrx_cdf_rayleigh_P ([1, NA], 1)), [false, true]);
%! assert (vrx_cdf_rayleigh_P (1.5, -2), vrx_cdf_rayleigh_P (1.5, 2));
%! assert (size (vrx_cdf_rayleigh_P (rand (3, 1), [1, 2])), [3, 2]);
%! assert (class (vrx_cdf_rayleigh_P (single (1), 1)), "single");

%!test  # help: the formula
%! txt = help ("vrx_cdf_rayleigh_P");
%! assert (! isempty (strfind (txt, "p = 1 - exp(-x^2 / (2 * sigma^2))")));

%!error <x must be a numeric or logical array, not char> vrx_cdf_rayleigh_P ("x", 2)
%!error id=vrx:nargin vrx_cdf_rayleigh_P (1)
