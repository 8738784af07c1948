## SPDX-License-Identifier: MIT
## Run by pkg install. Octave reads the help (and the tests) of a MEX
## function from a .m file of the same name in the MEX file's own folder, and
## pkg installs inst/ and the built files into different folders: move each
## function's .m file beside its MEX file.
function post_install (desc)
  files = dir (fullfile (desc.dir, "vrx_*.m"));
  for name = cellfun (@(f) f(1:end - 2), {files.name}, "UniformOutput", false)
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
