## SPDX-License-Identifier: MIT
## Times the installed MEX functions and writes the records (JSON lines, as
## tools/performance_tables.py reads them) to RECORDS: against the plain C
## loop over the exported function in this process (c_loop.mex, which
## allocates its result the same way), at 10^6 and 10^7 uniform
## probabilities, with one sigma and with an array of them, u + 0 (a new
## array written) beside; then against the statistics package's raylinv at
## 10^6. Each subject in blocks of calls after one untimed call (a result
## array on fresh pages costs their page faults, which the blocks of repeated
## calls spread out), the blocks of all subjects interleaved, the median
## block's ns per element.
function compare (records)
  warning ("off", "Octave:shadowed-function");  # statistics 1.5 shadows median and others
  pkg load statistics
  out = fopen (records, "w");
  fprintf (out, "{\"table\": \"run\", \"front_end\": \"Octave\", \"versions\": \"Octave %s, statistics %s\"}\n",
           OCTAVE_VERSION, pkg ("describe", "statistics"){1}.version);
  for n = [1e6, 1e7]
    against_c_loop (out, n, 7, max (1, 1e7 / n));
  endfor
  against_raylinv (out, 1e6, 9, 10);
  fclose (out);
endfunction

## The median block's ns per element of each subject, in interleaved blocks.
function m = timed (subjects, n, blocks, calls)
  ns = zeros (blocks, numel (subjects));
  for b = 1:blocks
    for k = 1:numel (subjects)
      x = subjects{k} ();  # the block's first result array, untimed: its pages are new
      t = tic ();
      for call = 1:calls
        x = subjects{k} ();
      endfor
      ns(b, k) = toc (t) / (calls * n) * 1e9;
    endfor
  endfor
  m = median (ns);
endfunction

function against_c_loop (out, n, blocks, calls)
  u = rand (n, 1);
  s = 2 * ones (n, 1);
  subjects = {@() vrx_cdf_rayleigh_Pinv(u, 2), @() c_loop(double ("P"), u, 2), ...
              @() vrx_cdf_rayleigh_Pinv(u, s), @() c_loop(double ("P"), u, s), ...
              @() vrx_cdf_rayleigh_Qinv(u, 2), @() c_loop(double ("Q"), u, 2), ...
              @() vrx_cdf_rayleigh_Qinv(u, s), @() c_loop(double ("Q"), u, s), @() u + 0};
  m = timed (subjects, n, blocks, calls);
  table = {"Pinv", "2", "one", 1; "Pinv", "s", "array", 3; "Qinv", "2", "one", 5; "Qinv", "s", "array", 7};
  for r = 1:rows (table)
    k = table{r, 4};
    fprintf (out, ["{\"table\": \"loop\", \"front_end\": \"Octave\", \"elements\": %d, ", ...
                   "\"call\": \"vrx_cdf_rayleigh_%s (u, %s)\", \"sigma\": \"%s\", \"vrx\": %.3f, ", ...
                   "\"c_loop\": %.3f, \"fresh\": %.3f}\n"],
             n, table{r, 1}, table{r, 2}, table{r, 3}, m(k), m(k + 1), m(end));
  endfor
endfunction

function against_raylinv (out, n, blocks, calls)
  u = rand (n, 1);
  subjects = {@() raylinv(u, 2), @() vrx_cdf_rayleigh_Pinv(u, 2), ...
              @() raylinv(1 - u, 2), @() vrx_cdf_rayleigh_Qinv(u, 2)};
  m = timed (subjects, n, blocks, calls);
  table = {"Pinv", "raylinv (u, 2)", "vrx_cdf_rayleigh_Pinv (u, 2)"; ...
           "Qinv", "raylinv (1 - u, 2)", "vrx_cdf_rayleigh_Qinv (u, 2)"};
  for r = 1:rows (table)
    fprintf (out, ["{\"table\": \"peers\", \"front_end\": \"Octave\", \"tail\": \"%s\", ", ...
                   "\"peer\": \"statistics %s\", \"peer_ns\": %.3f, \"call\": \"%s\", \"vrx_ns\": %.3f}\n"],
             table{r, 1}, table{r, 2}, m(2 * r - 1), table{r, 3}, m(2 * r));
  endfor
endfunction
