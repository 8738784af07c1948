## SPDX-License-Identifier: MIT
## The installed package against the C library, bit for bit: reads the lines
## that reference_values writes ("P sigma Pinv Qinv" in hex) and compares
## both functions on them, element-wise and with a scalar sigma. Returns the
## number of comparisons that failed.
function failed = check_bits (file)
  fid = fopen (file);
  c = textscan (fid, "%s %s %s %s");
  fclose (fid);
  p = hex2num (char (c{1}));
  s = hex2num (char (c{2}));
  expected = {hex2num(char (c{3})), hex2num(char (c{4}))};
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
  endfor
endfunction
