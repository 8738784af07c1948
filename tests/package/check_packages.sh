#!/bin/sh
# SPDX-License-Identifier: MIT
# Tests the packages as a user gets them. Installs the two Debian packages
# with dpkg, checks what dpkg -L lists, builds and runs the C consumer (through
# pkg-config and through find_package, shared and static) and the C++ example
# (find_package) against /usr, checks the control files and the library's
# hardening, then removes (purges) the packages again. Unpacks the RPMs, the
# .tar.gz and the Windows .zip and checks their contents and SHA256SUMS.
# Needs root.
# usage: check_packages.sh SOURCE_DIR PACKAGE_DIR ZIP_DIR WORK_DIR
set -eu
src=$(cd "$1" && pwd) pkg=$(cd "$2" && pwd) zipdir=$(cd "$3" && pwd) work=$4
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
# Every path in the list exists in the tree ROOT, or fails.
expect() {
  root=$1
  shift
  for f in "$@"; do
    [ -e "$root$f" ] || [ -L "$root$f" ] || fail "missing $f"
  done
}

arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
libdir=/usr/lib/$arch
runtime_files="$libdir/libvrx.so.1 $libdir/libvrx.so.1.0.0
  /usr/share/doc/libvrx1/copyright /usr/share/doc/libvrx1/changelog.gz"
dev_files="/usr/include/vrx/cdf_rayleigh.h $libdir/libvrx.so $libdir/libvrx.a
  $libdir/cmake/vrx/vrx-config.cmake $libdir/cmake/vrx/vrx-config-version.cmake
  $libdir/cmake/vrx/vrx-shared-targets.cmake $libdir/cmake/vrx/vrx-static-targets.cmake
  $libdir/pkgconfig/vrx.pc /usr/share/man/man3/vrx_cdf_rayleigh_Pinv.3.gz
  /usr/share/man/man3/vrx_cdf_rayleigh_Qinv.3.gz
  /usr/share/doc/libvrx-dev/copyright /usr/share/doc/libvrx-dev/changelog.gz"

rm -rf "$work"
mkdir -p "$work"

# --- Debian: install, use, remove -------------------------------------------
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
# --purge: nothing of the packages stays listed.
remove() { dpkg --purge libvrx-dev libvrx1 >/dev/null 2>&1 || true; }
if installed libvrx1 || installed libvrx-dev; then
  echo "removing libvrx packages left installed before this run"
  remove
fi
trap remove EXIT
dpkg -i "$pkg"/libvrx1_*.deb "$pkg"/libvrx-dev_*.deb

for f in $runtime_files; do dpkg -L libvrx1 | grep -qx "$f" || fail "dpkg -L libvrx1 lacks $f"; done
for f in $dev_files; do dpkg -L libvrx-dev | grep -qx "$f" || fail "dpkg -L libvrx-dev lacks $f"; done
expect "" $runtime_files $dev_files
dpkg-query -W -f='${Depends}\n' libvrx-dev | grep -qx 'libvrx1 (= 1.0.0)' || fail "libvrx-dev does not depend on libvrx1 (= 1.0.0)"
dpkg-query -W -f='${Depends}\n' libvrx1 | grep -q 'libc6 (>= 2.29)' || fail "libvrx1 does not depend on libc6 (>= 2.29)"
# The ldconfig trigger and the shlibs file, and no maintainer scripts.
control=$(dpkg-deb --ctrl-tarfile "$pkg"/libvrx1_*.deb | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')
[ "$control" = "control md5sums shlibs triggers " ] || fail "libvrx1's control files: $control"
hardening-check --nostackprotector --quiet "$libdir/libvrx.so.1.0.0" || fail "hardening-check on libvrx.so.1.0.0"

echo "== pkg-config against /usr"
# shellcheck disable=SC2046
cc -std=c99 -o "$work/pc_consumer" "$src/tests/consumer/consumer.c" $(pkg-config --cflags --libs vrx)
"$work/pc_consumer"
readelf -V -W "$work/pc_consumer" | grep -A1 'File: libvrx\.so\.1 ' | grep -q 'Name: VRX_1\.0 ' ||
  fail "the consumer does not record libvrx.so.1 at VRX_1.0"

echo "== find_package(vrx) against /usr: C consumer, shared and static"
for shared in ON OFF; do
  cmake -S "$src/tests/consumer" -B "$work/consumer_$shared" -G Ninja -DVRX_SHARED_LIBS=$shared >/dev/null
  cmake --build "$work/consumer_$shared" >/dev/null
  "$work/consumer_$shared/consumer"
  if readelf -d "$work/consumer_$shared/consumer" | grep -q 'libvrx\.so\.1'; then linked=shared; else linked=static; fi
  [ "$linked" = "$([ $shared = ON ] && echo shared || echo static)" ] ||
    fail "VRX_SHARED_LIBS=$shared linked the $linked library"
done

echo "== find_package(vrx) against /usr: the C++ example"
cmake -S "$src/examples" -B "$work/example" -G Ninja >/dev/null
cmake --build "$work/example" >/dev/null
"$work/example/rayleigh_quantiles" 2 0.75 | grep -q '3.3302184446' || fail "the example's output"

remove
trap - EXIT
for f in $runtime_files $dev_files; do
  { [ -e "$f" ] || [ -L "$f" ]; } && fail "$f is left after dpkg -r"
done
for p in libvrx1 libvrx-dev; do
  dpkg-query -W "$p" >/dev/null 2>&1 && fail "dpkg still lists $p"
done

# --- RPM, .tar.gz, .zip: contents --------------------------------------------
echo "== RPM, .tar.gz and .zip contents"
for rpm in "$pkg"/vrx-1.0.0-*.rpm "$pkg"/vrx-devel-1.0.0-*.rpm; do
  (mkdir -p "$work/rpm" && cd "$work/rpm" && rpm2cpio "$rpm" | cpio -idm --quiet)
done
expect "$work/rpm" $runtime_files $dev_files
mkdir -p "$work/tgz"
tar -xzf "$pkg"/vrx-1.0.0-Linux.tar.gz -C "$work/tgz"
expect "$work/tgz/vrx-1.0.0-Linux" $runtime_files $dev_files
mkdir -p "$work/zip"
unzip -q "$zipdir"/vrx-1.0.0-windows-x86_64.zip -d "$work/zip"
expect "$work/zip/vrx-1.0.0-windows-x86_64" /bin/libvrx.dll /lib/libvrx.dll.a /lib/libvrx.a \
  /include/vrx/cdf_rayleigh.h /lib/cmake/vrx/vrx-config.cmake /lib/cmake/vrx/vrx-shared-targets.cmake \
  /lib/cmake/vrx/vrx-static-targets.cmake /lib/pkgconfig/vrx.pc
grep -q '^Cflags: -I${includedir}$' "$work/zip/vrx-1.0.0-windows-x86_64/lib/pkgconfig/vrx.pc" ||
  fail "the .zip's vrx.pc is not the DLL's"
for dir in "$pkg" "$zipdir"; do
  (cd "$dir" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS in $dir"
done

[ $status -eq 0 ] && echo "packages: installed, used, removed; contents as expected"
exit $status
