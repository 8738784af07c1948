## SPDX-License-Identifier: MIT
## The installed package against the C library, bit for bit: reads the lines
## that reference_values writes ("P sigma Pinv Qinv" in hex) and compares
## both functions on them, element-wise and with a scalar sigma; then the
## log-probability functions on the table LOG_FILE ("lp sigma Pinv_log
## Qinv_log", tests/data/logp-values.txt), as double and as single (the
## double result of the widened inputs, rounded), and the distribution
## functions on DISTRIBUTION_FILE. Returns the number of comparisons that
## failed.
function failed = check_bits (file, log_file, distribution_file)
  [p, s, expected] = read_table (file);
  names = {"vrx_cdf_rayleigh_Pinv", "vrx_cdf_rayleigh_Qinv"};
  same = @(x, y) (typecast (x, "uint64") == typecast (y, "uint64")) | (isnan (x) & isnan (y));
  failed = 0;
  for k = 1:2
    f = str2func (names{k});
    got = f (p, s);
    bad = ! same (got, expected{k});
    printf ("%s: %d of %d elements differ from the C library\n", names{k}, nnz (bad), numel (p));
    failed += any (bad);
    ## The scalar-sigma loop, against the element-wise one.
    one = f (p, 2);
    bad = ! same (one, f (p, 2 * ones (size (p))));
    printf ("%s: %d of %d elements differ between a scalar and an array sigma\n", names{k},
            nnz (bad), numel (p));
    failed += any (bad);
    ## Implicit expansion: one input full-size beside one partly expanded,
    ## in either place, and NA there, against the same call on full arrays.
    m = floor (numel (p) / 12);
    P = reshape (p(1:12 * m), [m, 4, 3]);
    S = reshape (s(1:m), [m, 1]);
    S(min (5, m)) = NA;
    T = reshape (s(1:12), [1, 4, 3]);
    cases = {{P, S, P, repmat(S, [1, 4, 3])}, {S, P, repmat(S, [1, 4, 3]), P},
             {P, T, P, repmat(T, [m, 1, 1])}, {P(:, 1, 1), T, repmat(P(:, 1, 1), [1, 4, 3]), repmat(T, [m, 1, 1])}};
    for c = 1:numel (cases)
      [a, b, full_a, full_b] = cases{c}{:};
      got = f (a, b);
      bad = ! same (got(:), reshape (f (full_a, full_b), [], 1));
      bad |= isna (got(:)) != reshape (isna (full_a) | isna (full_b), [], 1);
      printf ("%s: %d of %d elements differ with expansion, case %d\n", names{k}, nnz (bad),
              numel (bad), c);
      failed += any (bad(:));
    endfor
  endfor
  [lp, s, expected] = read_table (log_file);
  names = {"vrx_cdf_rayleigh_Pinv_log", "vrx_cdf_rayleigh_Qinv_log"};
  for k = 1:2
    f = str2func (names{k});
    bad = ! same (f (lp, s), expected{k});
    printf ("%s: %d of %d elements differ from logp-values.txt\n", names{k}, nnz (bad), numel (lp));
    failed += any (bad);
    wide = f (double (single (lp)), double (single (s)));
    got = f (single (lp), single (s));
    bad = ! ((typecast (got, "uint32") == typecast (single (wide), "uint32")) | (isnan (got) & isnan (wide)));
    printf ("%s: %d of %d single elements differ from the rounded double\n", names{k}, nnz (bad),
            numel (lp));
    failed += any (bad) || ! isa (got, "single");
  endfor
  ## The distribution functions on DISTRIBUTION_FILE ("x sigma P Q P_log
  ## Q_log pdf pdf_log", tests/data/distribution-values.txt).
  fid = fopen (distribution_file);
  c = textscan (fid, "%s %s %s %s %s %s %s %s", "CommentStyle", "#");
  fclose (fid);
  x = hex2num (char (c{1}));
  s = hex2num (char (c{2}));
  names = {"vrx_cdf_rayleigh_P", "vrx_cdf_rayleigh_Q", "vrx_cdf_rayleigh_P_log", ...
           "vrx_cdf_rayleigh_Q_log", "vrx_pdf_rayleigh", "vrx_pdf_rayleigh_log"};
  for k = 1:6
    f = str2func (names{k});
    bad = ! same (f (x, s), hex2num (char (c{2 + k})));
    printf ("%s: %d of %d elements differ from distribution-values.txt\n", names{k}, nnz (bad),
            numel (x));
    failed += any (bad) || numel (x) < 2000;
  endfor
endfunction

## The columns of a table of hex bits: the inputs, and the two tails' results.
function [a, s, expected] = read_table (file)
  fid = fopen (file);
  c = textscan (fid, "%s %s %s %s");
  fclose (fid);
  a = hex2num (char (c{1}));
  s = hex2num (char (c{2}));
  expected = {hex2num(char (c{3})), hex2num(char (c{4}))};
endfunction
