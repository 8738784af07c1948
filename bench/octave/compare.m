## SPDX-License-Identifier: MIT
## Times the installed MEX functions on 10^6 uniform probabilities with a
## scalar sigma, f (u, 2), against the C call (the program C_CALL, run for
## one block of each function between the rounds) and
## against the statistics package's raylinv (u, 2), in one run: each subject
## in blocks of 10 calls after one untimed call (a result array on fresh
## pages costs their page faults, which the blocks of repeated calls spread
## out), the blocks of all subjects interleaved, the median block's ns per
## element. Then the values table: vrx against raylinv at
## small, zero and upper-tail probabilities. Last, the vector-sigma path
## against the scalar-sigma one, f (u, s) with s an array against f (u, 2),
## at 10^6 and 10^7 elements, interleaved the same way.
function compare (c_call)
  warning ("off", "Octave:shadowed-function");  # statistics 1.5 shadows median and others
  pkg load statistics
  u = rand (1e6, 1);
  subjects = {@() vrx_cdf_rayleigh_Pinv(u, 2), @() vrx_cdf_rayleigh_Qinv(u, 2), ...
              @() raylinv(u, 2)};
  names = {"vrx_cdf_rayleigh_Pinv (u, 2)", "vrx_cdf_rayleigh_Qinv (u, 2)", "raylinv (u, 2)"};
  blocks = 9;
  calls = 10;
  ns = zeros (blocks, numel (subjects));
  c_ns = zeros (blocks, 2);
  for b = 1:blocks
    [status, out] = system (sprintf ("'%s' 1", c_call));  # one block of each C function
    if (status != 0)
      error ("compare: %s failed", c_call);
    endif
    c_ns(b, :) = sscanf (out, "Pinv %f\nQinv %f")';
    for k = 1:numel (subjects)
      x = subjects{k} ();  # the block's first result array, untimed: its pages are new
      t = tic ();
      for call = 1:calls
        x = subjects{k} ();
      endfor
      ns(b, k) = toc (t) / (calls * numel (u)) * 1e9;
    endfor
  endfor
  octave_ns = median (ns);
  c = median (c_ns);
  [~, cpu] = system ("sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -n 1");
  printf ("machine: %s; Octave %s, statistics %s; %s\n", strtrim (cpu), OCTAVE_VERSION,
          pkg ("describe", "statistics"){1}.version, datestr (now (), "yyyy-mm-dd"));
  printf ("\n| subject | ns per element | x the C call | x raylinv |\n|---|---:|---:|---:|\n");
  printf ("| C call, Pinv | %.2f | 1.000 | |\n| C call, Qinv | %.2f | 1.000 | |\n", c(1), c(2));
  printf ("| `%s` | %.2f | %.3f | %.3f |\n", names{1}, octave_ns(1), octave_ns(1) / c(1),
          octave_ns(1) / octave_ns(3));
  printf ("| `%s` | %.2f | %.3f | %.3f |\n", names{2}, octave_ns(2), octave_ns(2) / c(2),
          octave_ns(2) / octave_ns(3));
  printf ("| `%s` | %.2f | %.3f | 1.000 |\n", names{3}, octave_ns(3), octave_ns(3) / c(1));

  printf ("\n| call | raylinv | vrx |\n|---|---|---|\n");
  show = @(x) sprintf ("%.16g", x);
  for p = {"1e-20", "1e-300", "0", "-0"}
    v = str2double (p{1});
    printf ("| P = %s, sigma 1 | %s | %s |\n", p{1}, show (raylinv (v, 1)),
            show (vrx_cdf_rayleigh_Pinv (v, 1)));
  endfor
  printf ("| P = 0.5, sigma -1 | %s | %s |\n", show (raylinv (0.5, -1)),
          show (vrx_cdf_rayleigh_Pinv (0.5, -1)));
  for q = {"1e-12", "1e-20", "2^-1074"}
    v = eval (q{1});
    printf ("| upper tail Q = %s, sigma 1 | %s (as raylinv (1 - Q)) | %s |\n", q{1},
            show (raylinv (1 - v, 1)), show (vrx_cdf_rayleigh_Qinv (v, 1)));
  endfor

  printf ("\n| elements | function | scalar sigma, ns | vector sigma, ns | vector / scalar |\n");
  printf ("|---:|---|---:|---:|---:|\n");
  for n = [1e6, 1e7]
    sigma_paths (n, 7, max (1, 1e7 / n));
  endfor

  printf ("\n| elements | function | sigma | vrx, ns | C loop, ns | vrx / C loop | u + 0, ns |\n");
  printf ("|---:|---|---|---:|---:|---:|---:|\n");
  for n = [1e6, 1e7]
    against_c_loop (n, 7, max (1, 1e7 / n));
  endfor
endfunction

## The MEX functions against the plain C loop over the exported function in
## this process (c_loop.mex), which allocates its result the same way, with
## one sigma and with an array of them; u + 0, a new array written, beside.
function against_c_loop (n, blocks, calls)
  u = rand (n, 1);
  s = 2 * ones (n, 1);
  subjects = {@() vrx_cdf_rayleigh_Pinv(u, 2), @() c_loop(double ("P"), u, 2), ...
              @() vrx_cdf_rayleigh_Pinv(u, s), @() c_loop(double ("P"), u, s), ...
              @() vrx_cdf_rayleigh_Qinv(u, 2), @() c_loop(double ("Q"), u, 2), ...
              @() vrx_cdf_rayleigh_Qinv(u, s), @() c_loop(double ("Q"), u, s), @() u + 0};
  ns = zeros (blocks, numel (subjects));
  for b = 1:blocks
    for k = 1:numel (subjects)
      x = subjects{k} ();
      t = tic ();
      for call = 1:calls
        x = subjects{k} ();
      endfor
      ns(b, k) = toc (t) / (calls * n) * 1e9;
    endfor
  endfor
  m = median (ns);
  table = {"Pinv", "one", 1; "Pinv", "array", 3; "Qinv", "one", 5; "Qinv", "array", 7};
  for r = 1:rows (table)
    k = table{r, 3};
    printf ("| 10^%d | `vrx_cdf_rayleigh_%s` | %s | %.2f | %.2f | %.3f | %.2f |\n",
            round (log10 (n)), table{r, 1}, table{r, 2}, m(k), m(k + 1), m(k) / m(k + 1), m(end));
  endfor
endfunction

## f (u, 2) against f (u, s), s = 2 everywhere, in interleaved blocks of CALLS
## calls each after an untimed one: the median block's ns per element.
function sigma_paths (n, blocks, calls)
  u = rand (n, 1);
  s = 2 * ones (n, 1);
  for f = {@vrx_cdf_rayleigh_Pinv, @vrx_cdf_rayleigh_Qinv}
    ns = zeros (blocks, 2);
    for b = 1:blocks
      for k = 1:2
        sigma = {2, s}{k};
        x = f{1} (u, sigma);
        t = tic ();
        for call = 1:calls
          x = f{1} (u, sigma);
        endfor
        ns(b, k) = toc (t) / (calls * n) * 1e9;
      endfor
    endfor
    m = median (ns);
    printf ("| 10^%d | `%s` | %.2f | %.2f | %.3f |\n", round (log10 (n)), func2str (f{1}), m(1),
            m(2), m(2) / m(1));
  endfor
endfunction
