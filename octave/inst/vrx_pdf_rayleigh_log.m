## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{y} =} vrx_pdf_rayleigh_log (@var{x}, @var{sigma})
## Logarithm of the density of the Rayleigh distribution with scale
## @var{sigma}, that is
##
## @example
## lf = log(x / sigma^2) - x^2 / (2 * sigma^2)
## @end example
##
## @noindent
## element by element, within 3 ulps of the exact value for every @var{x}
## and @var{sigma} (x/sigma and its square carried to twice double
## precision), the same bits on every platform and in every language vrx
## serves (the C function @code{vrx_pdf_rayleigh_log} of the vrx-array library).
##
## Boundaries, whatever @var{sigma} holds: @var{x} <= 0 gives -Inf and
## @var{x} = Inf gives -Inf.  NaN gives NaN.  @var{sigma} is not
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
## vrx_pdf_rayleigh_log (40, 1)
##    @result{} -796.31
## @end group
## @end example
##
## @seealso{vrx_pdf_rayleigh}
## @end deftypefn

%!demo
%! vrx_pdf_rayleigh_log (40, 1)

%!shared sigmas
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries whatever sigma holds
%! assert (vrx_pdf_rayleigh_log ([0, -0, -1, -Inf]' * ones (size (sigmas)), ones (4, 1) * sigmas), -Inf * ones (4, numel (sigmas)));
%! assert (vrx_pdf_rayleigh_log (Inf, sigmas), -Inf * ones (size (sigmas)));

%!test  # the documented value, NaN, NA, expansion and classes
%! assert (vrx_pdf_rayleigh_log (40, 1), -796.3111205458861, -4e-16);
%! assert (isnan (vrx_pdf_rayleigh_log (NaN, 1)));
%! assert (isna (vrx_pdf_rayleigh_log ([1, NA], 1)), [false, true]);
%! assert (vrx_pdf_rayleigh_log (1.5, -2), vrx_pdf_rayleigh_log (1.5, 2));
%! assert (size (vrx_pdf_rayleigh_log (rand (3, 1), [1, 2])), [3, 2]);
%! assert (class (vrx_pdf_rayleigh_log (single (1), 1)), "single");

%!test  # help: the formula
%! txt = help ("vrx_pdf_rayleigh_log");
%! assert (! isempty (strfind (txt, "lf = log(x / sigma^2) - x^2 / (2 * sigma^2)")));

%!error <x must be a numeric or logical array, not char> vrx_pdf_rayleigh_log ("x", 2)
%!error id=vrx:nargin vrx_pdf_rayleigh_log (1)
