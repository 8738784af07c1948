## SPDX-License-Identifier: MIT
## Run by pkg install. Octave reads the help (and the tests) of a MEX
## function from a .m file of the same name in the MEX file's own folder, and
## pkg installs inst/ and the built files into different folders: move the
## two .m files beside the MEX files.
function post_install (desc)
  for name = {"vrx_cdf_rayleigh_Pinv", "vrx_cdf_rayleigh_Qinv"}
    mex = dir (fullfile (desc.archprefix, "*", [name{1} ".mex"]));
    if (numel (mex) != 1)
      error ("vrx: post_install: %s.mex not found under %s", name{1}, desc.archprefix);
    endif
    [ok, msg] = movefile (fullfile (desc.dir, [name{1} ".m"]), mex.folder);
    if (! ok)
      error ("vrx: post_install: %s", msg);
    endif
  endfor
endfunction
