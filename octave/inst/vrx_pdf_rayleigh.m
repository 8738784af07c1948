## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{y} =} vrx_pdf_rayleigh (@var{x}, @var{sigma})
## Density of the Rayleigh distribution with scale @var{sigma}, that is
##
## @example
## f = x / sigma^2 * exp(-x^2 / (2 * sigma^2))
## @end example
##
## @noindent
## element by element, within 3 ulps of the exact value for every @var{x}
## and @var{sigma} (x/sigma and its square carried to twice double
## precision), the same bits on every platform and in every language vrx
## serves (the C function @code{vrx_pdf_rayleigh} of the vrx-array library).
##
## Boundaries, whatever @var{sigma} holds: @var{x} <= 0 gives 0 and
## @var{x} = Inf gives 0.  NaN gives NaN.  @var{sigma} is not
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
## vrx_pdf_rayleigh (1, 1)
##    @result{} 0.6065
## @end group
## @end example
##
## @seealso{vrx_cdf_rayleigh_P}
## @end deftypefn

%!demo
%! vrx_pdf_rayleigh (1, 1)

%!shared sigmas
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries whatever sigma holds
%! assert (vrx_pdf_rayleigh ([0, -0, -1, -Inf]' * ones (size (sigmas)), ones (4, 1) * sigmas), 0 * ones (4, numel (sigmas)));
%! assert (vrx_pdf_rayleigh (Inf, sigmas), 0 * ones (size (sigmas)));

%!test  # the documented value, NaN, NA, expansion and classes
%! assert (vrx_pdf_rayleigh (1, 1), 0.6065306597126334, -4e-16);
%! assert (isnan (vrx_pdf_rayleigh (NaN, 1)));
%! assert (isna (vrx_pdf_rayleigh ([1, NA], 1)), [false, true]);
%! assert (vrx_pdf_rayleigh (1.5, -2), vrx_pdf_rayleigh (1.5, 2));
%! assert (size (vrx_pdf_rayleigh (rand (3, 1), [1, 2])), [3, 2]);
%! assert (class (vrx_pdf_rayleigh (single (1), 1)), "single");

%!test  # help: the formula
%! txt = help ("vrx_pdf_rayleigh");
%! assert (! isempty (strfind (txt, "f = x / sigma^2 * exp(-x^2 / (2 * sigma^2))")));

%!error <x must be a numeric or logical array, not char> vrx_pdf_rayleigh ("x", 2)
%!error id=vrx:nargin vrx_pdf_rayleigh (1)
