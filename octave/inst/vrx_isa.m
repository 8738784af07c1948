## SPDX-License-Identifier: MIT
## The function itself is the MEX file of the same name beside this file;
## this file holds its help text and its tests.

## -*- texinfo -*-
## @deftypefn {} {@var{level} =} vrx_isa ()
## The instruction-set level that the vrx functions' array kernels run:
## on x86-64 the widest of SSE2 (@qcode{"baseline"}), AVX2
## (@qcode{"avx2"}) and AVX-512 (@qcode{"avx512"}) that the CPU has, no
## wider than the environment variable @env{VRX_ISA} allows; elsewhere
## @qcode{"baseline"}.
##
## @env{VRX_ISA} takes @code{baseline} (also @code{sse2}, @code{x86-64},
## @code{x86-64-v2}), @code{avx2} (also @code{x86-64-v3}) or @code{avx512}
## (also @code{x86-64-v4}), in any case; any other value caps the kernels at
## the baseline, and an empty one caps nothing.  It is read once, at the
## first computation in the Octave session, which fixes the level for the
## rest of it.  Every level gives the same bits.
## @seealso{vrx_cdf_rayleigh_Pinv}
## @end deftypefn

%!test
%! assert (any (strcmp (vrx_isa (), {"avx512", "avx2", "baseline"})));
%!test
%! assert (ischar (vrx_isa ()) && rows (vrx_isa ()) == 1);
%!error <takes no input> vrx_isa (1)

%!demo
%! vrx_isa ()
