#!/bin/sh
# SPDX-License-Identifier: MIT
# Compiles each staged language package's glue and the library's source with
# the mingw-w64 cross compiler, with the flags and macros that the package's
# own build files give them, and fails if any object refers to __imp_vrx_: a
# binding that compiles the library in must not declare its functions
# dllimport (the link fails with "undefined reference to __imp_...").
#   Octave: the staged src/Makefile, run with a stand-in mkoctfile that
#           compiles with mingw (Debian's Octave headers);
#   R:      src/Makevars.in's PKG_CPPFLAGS, read by make (R's headers).
# (The Python extension is a target of the project's CMake, compiled from the
# static library's objects, whose public VRX_STATIC keeps the declarations
# plain.)
# usage: check_mingw_bindings.sh SOURCE_DIR WORK_DIR
set -eu
src=$(cd "$1" && pwd) work=$2
cc=x86_64-w64-mingw32-gcc cxx=x86_64-w64-mingw32-g++
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)
status=0
for package in octave r; do
  cmake -P "$src/cmake/stage-package.cmake" $package "$work/$package"
done

echo "== Octave: src/Makefile with mingw"
octave_include=$(mkoctfile -p INCFLAGS)
cat > "$work/mkoctfile" <<SCRIPT
#!/bin/sh
# Stands in for mkoctfile: prints no flags, compiles with mingw, links nothing.
[ "\$1" = -p ] && exit 0
args= compile=
for a in "\$@"; do
  case \$a in --mex) ;; -c) compile=1; args="\$args -c" ;; *) args="\$args \$a" ;; esac
done
[ -n "\$compile" ] || exit 0
case "\$*" in *.cpp*) exec $cxx \$CXXFLAGS $octave_include \$args ;; *) exec $cc \$CFLAGS $octave_include \$args ;; esac
SCRIPT
chmod +x "$work/mkoctfile"
library=$(cd "$work/octave/src" && for f in *.cpp; do printf '%s ' "${f%.cpp}.o"; done)
# shellcheck disable=SC2086
make -s -C "$work/octave/src" MKOCTFILE="$work/mkoctfile" $library vrx_mex_Pinv.o vrx_mex_Qinv.o
objects=
for o in $library vrx_mex_Pinv.o vrx_mex_Qinv.o; do objects="$objects $work/octave/src/$o"; done

echo "== R: src/Makevars.in's PKG_CPPFLAGS with mingw"
# shellcheck disable=SC2016  # $(PKG_CPPFLAGS) is make's
r_cppflags=$(printf 'print:\n\t@echo $(PKG_CPPFLAGS)\n' | make -s -f "$work/r/src/Makevars.in" -f - print)
r_include=$(R CMD config --cppflags)
(
  cd "$work/r/src"
  # shellcheck disable=SC2086
  $cc -std=gnu99 $r_cppflags $r_include -c vrx_r.c -o vrx_r.o
  for f in *.cpp; do
    # shellcheck disable=SC2086
    $cxx -std=gnu++17 $r_cppflags -c "$f" -o "${f%.cpp}.o"
  done
)
for o in "$work"/r/src/*.o; do objects="$objects $o"; done

count=0
for object in $objects; do
  count=$((count + 1))
  if x86_64-w64-mingw32-nm "$object" | grep '__imp_vrx_'; then
    echo "FAIL: $object refers to the DLL's import of vrx" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "mingw-w64: no binding refers to __imp_vrx_ ($count objects)"
exit $status
