## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{x} =} vrx_cdf_rayleigh_Pinv (@var{P}, @var{sigma})
## Lower-tail quantile of the Rayleigh distribution with scale @var{sigma}:
## the value @var{x} at which a Rayleigh variable R has Pr(R <= @var{x}) =
## @var{P}, that is
##
## @example
## x = sigma * sqrt(2) * sqrt(-log1p(-P))
## @end example
##
## @noindent
## evaluated element by element in binary64, in that order, by the vrx
## library's array kernels: each element has the same bits on every platform
## and in every language vrx serves, within the error bound of the exact
## quantile (the C function @code{vrx_cdf_rayleigh_Pinv}, on the platform's
## own @code{log1p}, may differ in the last bit).  Through @code{log1p}, tiny probabilities
## keep their relative accuracy: @code{vrx_cdf_rayleigh_Pinv (1e-300, 1)} is
## 1.414213562373095e-150, not 0.  An upper-tail probability @var{Q} (a
## false-alarm rate) belongs to @code{vrx_cdf_rayleigh_Qinv (Q, sigma)}:
## @code{vrx_cdf_rayleigh_Pinv (1 - Q, sigma)} loses every digit of @var{Q}
## below 1e-16.
##
## Boundaries: @var{P} = 1 gives +Inf and @var{P} = 0 (or -0) gives +0,
## whatever @var{sigma} holds, NaN and Inf included.  @var{P} outside [0, 1]
## or NaN gives NaN.  @var{sigma} is not validated: a negative @var{sigma}
## gives the negated quantile, @var{sigma} = +-0 gives +-0, +-Inf gives
## +-Inf, NaN gives NaN.
##
## @var{P} and @var{sigma} are real arrays of compatible sizes (implicit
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
## vrx_cdf_rayleigh_Pinv (0.75, 2)
##    @result{} 3.3302
## x = vrx_cdf_rayleigh_Pinv (rand (1e6, 1), 2);   # Rayleigh variates, sigma = 2
## @end group
## @end example
##
## Integer, logical and sparse inputs, and NA:
##
## @example
## @group
## vrx_cdf_rayleigh_Pinv (int32 ([0, 1]), 2)      # integers as double: 0, Inf
## vrx_cdf_rayleigh_Pinv ([0.5, NA], sparse (1))   # NA stays NA; a full result
## @end group
## @end example
##
## @seealso{vrx_cdf_rayleigh_Qinv}
## @end deftypefn

%!demo
%! vrx_cdf_rayleigh_Pinv (0.75, 2)
%! x = vrx_cdf_rayleigh_Pinv (rand (1e6, 1), 2);   # Rayleigh variates, sigma = 2

%!demo
%! vrx_cdf_rayleigh_Pinv (int32 ([0, 1]), 2)      # integers as double: 0, Inf
%! vrx_cdf_rayleigh_Pinv ([0.5, NA], sparse (1))   # NA stays NA; a full result

%!shared bits, sigmas
%! bits = @(x) typecast (double (x(:)), "uint64");
%! sigmas = [1, -1, 0, -0, Inf, -Inf, NaN, 2^-1074, realmax, -realmax];

%!test  # the boundaries: +Inf and +0 (never -0) whatever sigma holds
%! assert (bits (vrx_cdf_rayleigh_Pinv (1, sigmas)), bits (Inf (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Pinv (0, sigmas)), bits (zeros (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Pinv (-0, sigmas)), bits (zeros (size (sigmas))));
%! assert (bits (vrx_cdf_rayleigh_Pinv (single (0), sigmas)), bits (zeros (size (sigmas))));

%!test  # the documented values: tests/data/worked-values.txt, filled in when staged
%! worked = @VRX_WORKED_VALUES_P@;
%! for k = 1:rows (worked)
%!   assert (vrx_cdf_rayleigh_Pinv (worked(k, 1), worked(k, 2)), worked(k, 3), -worked(k, 4));
%! endfor
%! assert (vrx_cdf_rayleigh_Pinv (0.5, Inf), Inf);
%! assert (bits (vrx_cdf_rayleigh_Pinv (0.5, 0)), bits (0));
%! assert (bits (vrx_cdf_rayleigh_Pinv (0.5, -0)), bits (-0));
%! assert (all (isnan (vrx_cdf_rayleigh_Pinv ([1.5, -0.25, -Inf, Inf, NaN], 1))));
%! assert (isnan (vrx_cdf_rayleigh_Pinv (0.5, NaN)));

%!test  # implicit expansion: each element is the scalar call's
%! p = [0.1; 0.5; 0.9];
%! s = [0.5, 1, 2, -3];
%! x = vrx_cdf_rayleigh_Pinv (p, s);
%! assert (size (x), [3, 4]);
%! for i = 1:3
%!   for j = 1:4
%!     assert (bits (x(i, j)), bits (vrx_cdf_rayleigh_Pinv (p(i), s(j))));
%!   endfor
%! endfor
%! assert (bits (vrx_cdf_rayleigh_Pinv (s', p')), bits (vrx_cdf_rayleigh_Pinv (s, p)'));
%! assert (size (vrx_cdf_rayleigh_Pinv (rand (2, 1, 3), rand (1, 4))), [2, 4, 3]);
%! assert (size (vrx_cdf_rayleigh_Pinv (rand (2, 3), 2)), [2, 3]);
%! assert (size (vrx_cdf_rayleigh_Pinv (2, rand (1, 1, 5))), [1, 1, 5]);
%! a = rand (2, 1, 3);
%! b = rand (1, 4, 1, 2);
%! x = vrx_cdf_rayleigh_Pinv (a, b);
%! assert (size (x), [2, 4, 3, 2]);
%! assert (bits (x(2, 3, 1, 2)), bits (vrx_cdf_rayleigh_Pinv (a(2, 1, 1), b(1, 3, 1, 2))));
%! assert (bits (x(1, 4, 3, 1)), bits (vrx_cdf_rayleigh_Pinv (a(1, 1, 3), b(1, 4, 1, 1))));

%!test  # an empty input gives an empty result of the expanded size
%! assert (size (vrx_cdf_rayleigh_Pinv (zeros (0, 3), 1)), [0, 3]);
%! assert (size (vrx_cdf_rayleigh_Pinv (zeros (0, 1), ones (1, 5))), [0, 5]);
%! assert (size (vrx_cdf_rayleigh_Pinv ([], 1)), [0, 0]);
%! assert (class (vrx_cdf_rayleigh_Pinv (single ([]), 1)), "single");

%!test  # single in, single out: the double result rounded
%! p = [0.1, 0.5, 0.9, 1e-30];
%! x = vrx_cdf_rayleigh_Pinv (single (p), 2);
%! assert (class (x), "single");
%! assert (x, single (vrx_cdf_rayleigh_Pinv (double (single (p)), 2)));
%! assert (class (vrx_cdf_rayleigh_Pinv (0.5, single (2))), "single");
%! assert (class (vrx_cdf_rayleigh_Pinv (0.5, 2)), "double");

%!test  # ranges and diagonal matrices are the full arrays they stand for
%! r = 0:0.1:1;
%! m = zeros (1, numel (r));
%! m(:) = r;
%! assert (bits (vrx_cdf_rayleigh_Pinv (r, 2)), bits (vrx_cdf_rayleigh_Pinv (m, 2)));
%! d = diag ([0.5, 0.25]);
%! assert (bits (vrx_cdf_rayleigh_Pinv (d, 1)), bits (vrx_cdf_rayleigh_Pinv (full (d), 1)));
%! assert (bits (vrx_cdf_rayleigh_Pinv (0.5, 1:3)), bits (vrx_cdf_rayleigh_Pinv (0.5, [1, 2, 3])));

%!test  # the inputs are left as they were, and a call with no output fills ans
%! p = [0.25, 0.5];
%! s = [2, 3];
%! x = vrx_cdf_rayleigh_Pinv (p, s);
%! assert (p, [0.25, 0.5]);
%! assert (s, [2, 3]);
%! vrx_cdf_rayleigh_Pinv (0.75, 2);
%! assert (ans, vrx_cdf_rayleigh_Pinv (0.75, 2));

%!test  # help: the formula, the boundary rules and an example
%! txt = help ("vrx_cdf_rayleigh_Pinv");
%! assert (! isempty (strfind (txt, "sigma * sqrt(2) * sqrt(-log1p(-P))")));
%! assert (! isempty (strfind (txt, "gives +Inf")));
%! assert (! isempty (strfind (txt, "vrx_cdf_rayleigh_Pinv (0.75, 2)")));

## Errors, each with its identifier; the message names the argument.
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Pinv ("a", 2)
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Pinv ({0.5}, 2)
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Pinv (struct ("p", 0.5), 2)
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Pinv (0.5 + 1i, 2)
%!error id=vrx:invalidInput vrx_cdf_rayleigh_Pinv (complex (0.5, 0), 2)
%!error <sigma must be real> vrx_cdf_rayleigh_Pinv (0.5, 2i)
%!error <sigma must be a numeric or logical array, not char> vrx_cdf_rayleigh_Pinv (0.5, "a")
%!error id=vrx:sizeMismatch vrx_cdf_rayleigh_Pinv (ones (3, 4), ones (2, 4))
%!error <P \(3x4\) and sigma \(1x3\)> vrx_cdf_rayleigh_Pinv (ones (3, 4), ones (1, 3))
%!error id=vrx:nargin vrx_cdf_rayleigh_Pinv ()
%!error id=vrx:nargin vrx_cdf_rayleigh_Pinv (0.5)
%!error id=vrx:nargin vrx_cdf_rayleigh_Pinv (0.5, 1, 2)
%!error id=vrx:nargout [a, b] = vrx_cdf_rayleigh_Pinv (0.5, 1)

## The gateway's handling of classes, sparse input and NA, which both
## functions share, for both of them (each is a MEX file of its own).
%!test  # integer and logical inputs are taken as double, as atan2 and sqrt take them
%! for f = {@vrx_cdf_rayleigh_Pinv, @vrx_cdf_rayleigh_Qinv}
%!   f = f{1};
%!   for cls = {"int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64", "logical"}
%!     x = f (cast ([0, 1], cls{1}), 2);
%!     assert (class (x), "double");
%!     assert (bits (x), bits (f ([0, 1], 2)));
%!     y = f (0.25, cast ([1, 0], cls{1}));
%!     assert (class (y), "double");
%!     assert (bits (y), bits (f (0.25, [1, 0])));
%!   endfor
%!   assert (class (f (single (0.25), int16 (2))), "single");
%!   assert (f (single (0.25), int16 (2)), single (f (0.25, 2)));
%!   assert (class (f (true, single (2))), "single");
%!   assert (bits (f (0.5, int64 (2^53 + 1))), bits (f (0.5, 2^53)));
%! endfor

%!test  # a sparse input gives the full result of its full array
%! for f = {@vrx_cdf_rayleigh_Pinv, @vrx_cdf_rayleigh_Qinv}
%!   f = f{1};
%!   p = sparse ([0.25, 0; 0, 0.5]);
%!   x = f (p, 2);
%!   assert (issparse (x), false);
%!   assert (bits (x), bits (f (full (p), 2)));
%!   assert (bits (f (0.25, sparse ([2, 0]))), bits (f (0.25, [2, 0])));
%!   assert (issparse (f (sparse (true), 1)), false);
%! endfor

%!test  # NA stays NA, also at the boundaries; other NaNs follow the C function
%! for t = {{@vrx_cdf_rayleigh_Pinv, 1}, {@vrx_cdf_rayleigh_Qinv, 0}}
%!   [f, pole] = t{1}{:};
%!   for p = [0, 1, 0.5, -0]
%!     assert (isna (f (p, NA)));
%!     assert (isna (f (NA, p + 1)));
%!     assert (isna (f (single (p), NA)));
%!     assert (class (f (single (p), NA)), "single");
%!   endfor
%!   x = f ([NA, 0.75, NaN], 2);
%!   assert (isna (x), [true, false, false]);
%!   assert (isnan (x(3)));
%!   assert (bits (x(2)), bits (f (0.75, 2)));
%!   assert (isna (f (0.5, [1, NA, 2])), [false, true, false]);
%!   assert (f (pole, NaN), Inf);  # sigma is not read at the pole
%! endfor

%!test  # NA beside boundary probabilities in every geometry of expansion
%! for f = {@vrx_cdf_rayleigh_Pinv, @vrx_cdf_rayleigh_Qinv}
%!   f = f{1};
%!   p = [0, 1, 0.5, 1, -0, 0.25];
%!   s = [2, NA, NA, 3, NA, 1];
%!   assert (isna (f (p, s)), isna (s));
%!   assert (isna (f (1, s)), isna (s));          # a scalar P beside sigma
%!   assert (isna (f (p, NA)), true (size (p)));  # an array P beside a scalar NA
%!   assert (isna (f (p', s)), isna (repmat (s, numel (p), 1)));
%!   assert (isna (f ([NA; 0; 1], s)), isna (s) | [true; false; false]);
%!   n = 3000;  # long arrays, NA far from the start
%!   q = repmat ([0, 1, 0.5], 1, n / 3);
%!   t = 2 * ones (1, n);
%!   t(2999) = NA;
%!   assert (find (isna (f (q, t))), 2999);
%!   assert (find (isna (f (fliplr (q), t))), 2999);
%! endfor

%!test  # a NaN with NA's high word but another low word is a NaN, not NA
%! fake = typecast (uint32 ([1, hex2dec("7FF840F4")]), "double");
%! assert (isnan (fake) && ! isna (fake));
%! for f = {@vrx_cdf_rayleigh_Pinv, @vrx_cdf_rayleigh_Qinv}
%!   f = f{1};
%!   for x = {f(fake, 1), f(0.5, fake), f([fake, 0.5], [1, fake])}
%!     assert (all (isnan (x{1})) && ! any (isna (x{1})));
%!   endfor
%! endfor
