#!/bin/sh
# SPDX-License-Identifier: MIT
# Tests the packages as a user gets them, without touching the host: the three
# Debian packages are unpacked with dpkg -x into a scratch root (never
# installed, so neither /usr nor dpkg's database changes, and no root is
# needed). Checks what dpkg-deb lists and the control files, the library's
# hardening, and builds and runs the C consumer (through pkg-config and
# through find_package, shared and static) and the C++ example (find_package)
# against that root. Unpacks the RPMs, the .tar.gz and the Windows .zip and
# checks their contents and SHA256SUMS.
# usage: check_packages.sh SOURCE_DIR PACKAGE_DIR ZIP_DIR WORK_DIR
# shellcheck disable=SC2086  # the file lists ($runtime_files, $dev_files) split on purpose
set -eu
src=$(cd "$1" && pwd) pkg=$(cd "$2" && pwd) zipdir=$(cd "$3" && pwd) work=$4
version=$(cmake -P "$src/cmake/release.cmake")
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
runtime_files="$libdir/libvrx.so.1 $libdir/libvrx.so.$version
  /usr/share/doc/libvrx1/copyright /usr/share/doc/libvrx1/changelog.gz"
array_files="$libdir/libvrx-array.so.1 $libdir/libvrx-array.so.$version
  /usr/share/doc/libvrx-array1/copyright /usr/share/doc/libvrx-array1/changelog.gz"
dev_files="/usr/include/vrx/cdf_rayleigh.h /usr/include/vrx/cdf_rayleigh_array.h
  /usr/include/vrx/cdf_rayleigh_log.h /usr/include/vrx/vrx_cdf_rayleigh.f90
  /usr/include/vrx/vrx_cdf_rayleigh_log.f90 /usr/include/vrx/rayleigh_distribution.h
  /usr/include/vrx/vrx_rayleigh_distribution.f90 $libdir/libvrx.so $libdir/libvrx.a
  $libdir/libvrx-array.so $libdir/libvrx-array.a $libdir/pkgconfig/vrx-array.pc
  $libdir/cmake/vrx/vrx-config.cmake $libdir/cmake/vrx/vrx-config-version.cmake
  $libdir/cmake/vrx/vrx-shared-targets.cmake $libdir/cmake/vrx/vrx-static-targets.cmake
  $libdir/pkgconfig/vrx.pc /usr/share/man/man3/vrx_cdf_rayleigh_Pinv.3.gz
  /usr/share/man/man3/vrx_cdf_rayleigh_Qinv.3.gz /usr/share/man/man3/vrx_cdf_rayleigh_P.3.gz
  /usr/share/man/man3/vrx_pdf_rayleigh.3.gz
  /usr/share/doc/libvrx-dev/copyright /usr/share/doc/libvrx-dev/changelog.gz"

rm -rf "$work"
mkdir -p "$work/root"
work=$(cd "$work" && pwd)
root=$work/root

# --- Debian: unpack into a scratch root, use from there ----------------------
runtime_deb=$(ls "$pkg"/libvrx1_"$version"_*.deb)
array_deb=$(ls "$pkg"/libvrx-array1_"$version"_*.deb)
dev_deb=$(ls "$pkg"/libvrx-dev_"$version"_*.deb)
for deb in "$runtime_deb" "$array_deb" "$dev_deb"; do dpkg-deb -x "$deb" "$root"; done
listed() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed -e 's|^\./|/|' -e 's| ->.*||'; }
for f in $runtime_files; do listed "$runtime_deb" | grep -qx "$f" || fail "libvrx1 lacks $f"; done
for f in $array_files; do listed "$array_deb" | grep -qx "$f" || fail "libvrx-array1 lacks $f"; done
for f in $dev_files; do listed "$dev_deb" | grep -qx "$f" || fail "libvrx-dev lacks $f"; done
expect "$root" $runtime_files $array_files $dev_files
[ "$(dpkg-deb -f "$dev_deb" Depends)" = "libvrx1 (= $version), libvrx-array1 (= $version)" ] ||
  fail "libvrx-dev does not depend on libvrx1 and libvrx-array1 (= $version)"
dpkg-deb -f "$runtime_deb" Depends | grep -q 'libc6 (>= 2.29)' || fail "libvrx1 does not depend on libc6 (>= 2.29)"
dpkg-deb -f "$array_deb" Depends | grep -q "libvrx1 (>= $version)" ||
  fail "libvrx-array1 does not depend on libvrx1 (>= $version)"
# The ldconfig trigger, the shlibs and symbols files, and no maintainer scripts.
for deb in "$runtime_deb" "$array_deb"; do
  control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')
  [ "$control" = "control md5sums shlibs symbols triggers " ] || fail "$(basename "$deb")'s control files: $control"
done
# A package built against them depends on the first version with the
# symbols it uses, not on this one: dpkg-shlibdeps, as a dependent
# package's build runs it, over the unpacked packages' symbols files.
echo "== a package built against vrx: its dependencies"
mkdir -p "$work/dependent/debian"
printf 'Source: dependent\n\nPackage: dependent\nArchitecture: any\n' >"$work/dependent/debian/control"
for deb in "$runtime_deb" "$array_deb"; do
  name=$(dpkg-deb -f "$deb" Package)
  dpkg-deb -x "$deb" "$work/dependent/$name"
  dpkg-deb -e "$deb" "$work/dependent/$name/DEBIAN"
done
cc -std=c99 -o "$work/dependent/program" "$src/tests/consumer/consumer.c" -I"$root/usr/include" \
  "$work/dependent/libvrx1$libdir/libvrx.so.1" "$work/dependent/libvrx-array1$libdir/libvrx-array.so.1" -lm
depends=$(cd "$work/dependent" && dpkg-shlibdeps -O -S"$work/dependent/libvrx1" \
  -S"$work/dependent/libvrx-array1" -l"$work/dependent/libvrx1$libdir" \
  -l"$work/dependent/libvrx-array1$libdir" program 2>/dev/null)
echo "$depends"
printf '%s\n' "$depends" | grep 'libvrx1 (>= 1\.0\.0)' >/dev/null ||
  fail "a package built against libvrx1 does not depend on libvrx1 (>= 1.0.0): $depends"
printf '%s\n' "$depends" | grep 'libvrx-array1 (>= 1\.2\.0)' >/dev/null ||
  fail "a package built against libvrx-array1 does not depend on libvrx-array1 (>= 1.2.0): $depends"
for so in libvrx.so.$version libvrx-array.so.$version; do
  hardening-check --nostackprotector --quiet "$root$libdir/$so" || fail "hardening-check on $so"
done

# The programs run against the unpacked library, not any on the host.
export LD_LIBRARY_PATH="$root$libdir"
echo "== pkg-config against the unpacked packages"
# shellcheck disable=SC2046
cc -std=c99 -o "$work/pc_consumer" "$src/tests/consumer/consumer.c" \
  $(PKG_CONFIG_LIBDIR="$root$libdir/pkgconfig" pkg-config --cflags --libs vrx-array)
"$work/pc_consumer"
readelf -V -W "$work/pc_consumer" | grep -A1 'File: libvrx\.so\.1 ' | grep -q 'Name: VRX_1\.0 ' ||
  fail "the consumer does not record libvrx.so.1 at VRX_1.0"
readelf -V -W "$work/pc_consumer" | grep -A1 'File: libvrx-array\.so\.1 ' |
  grep -q 'Name: VRX_ARRAY_1\.0 ' || fail "the consumer does not record libvrx-array.so.1 at VRX_ARRAY_1.0"

echo "== find_package(vrx) against the unpacked packages: C consumer, shared and static"
for shared in ON OFF; do
  cmake -S "$src/tests/consumer" -B "$work/consumer_$shared" -G Ninja -DVRX_SHARED_LIBS=$shared \
    -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
  grep -q "^vrx_DIR:PATH=$root/" "$work/consumer_$shared/CMakeCache.txt" ||
    fail "find_package(vrx) did not find the unpacked package"
  cmake --build "$work/consumer_$shared" >/dev/null
  "$work/consumer_$shared/consumer"
  if readelf -d "$work/consumer_$shared/consumer" | grep -q 'libvrx\.so\.1'; then linked=shared; else linked=static; fi
  [ "$linked" = "$([ $shared = ON ] && echo shared || echo static)" ] ||
    fail "VRX_SHARED_LIBS=$shared linked the $linked library"
done

echo "== find_package(vrx) against the unpacked packages: the C++ example"
cmake -S "$src/examples" -B "$work/example" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$work/example" >/dev/null
"$work/example/rayleigh_quantiles" 2 0.75 | grep -q '3.3302184446' || fail "the example's output"
unset LD_LIBRARY_PATH

# --- RPM, .tar.gz, .zip: contents --------------------------------------------
echo "== RPM, .tar.gz and .zip contents"
for rpm in "$pkg"/vrx-"$version"-*.rpm "$pkg"/vrx-array-"$version"-*.rpm \
  "$pkg"/vrx-devel-"$version"-*.rpm; do
  (mkdir -p "$work/rpm" && cd "$work/rpm" && rpm2cpio "$rpm" | cpio -idm --quiet)
done
expect "$work/rpm" $runtime_files $array_files $dev_files
mkdir -p "$work/tgz"
tar -xzf "$pkg"/vrx-"$version"-Linux.tar.gz -C "$work/tgz"
expect "$work/tgz/vrx-$version-Linux" $runtime_files $array_files $dev_files
# The archive unpacked elsewhere: pkg-config finds it where it lies.
mv "$work/tgz/vrx-$version-Linux" "$work/tgz/moved"
tgz_lib=$work/tgz/moved$libdir
# Each program with its own run path alone; one of the companion library
# alone, linked --as-needed, which finds libvrx through libvrx-array's.
# shellcheck disable=SC2046
cc -std=c99 -o "$work/tgz_consumer" "$src/tests/consumer/consumer.c" \
  $(PKG_CONFIG_LIBDIR="$tgz_lib/pkgconfig" pkg-config --cflags --libs vrx-array) -Wl,-rpath,"$tgz_lib"
"$work/tgz_consumer" || fail "the consumer of the unpacked .tar.gz"
# shellcheck disable=SC2046
cc -std=c99 -o "$work/tgz_consumer_array" "$src/tests/consumer/consumer_array.c" -Wl,--as-needed \
  $(PKG_CONFIG_LIBDIR="$tgz_lib/pkgconfig" pkg-config --cflags --libs vrx-array) -lm -Wl,-rpath,"$tgz_lib"
"$work/tgz_consumer_array" || fail "the companion library's consumer of the unpacked .tar.gz"
[ "$(cd "$(PKG_CONFIG_LIBDIR="$tgz_lib/pkgconfig" pkg-config --variable=includedir vrx)" && pwd -P)" = \
  "$(cd "$work/tgz/moved/usr/include" && pwd -P)" ] || fail "the .tar.gz's vrx.pc does not point where it lies"
mkdir -p "$work/zip"
unzip -q "$zipdir"/vrx-"$version"-windows-x86_64.zip -d "$work/zip"
expect "$work/zip/vrx-$version-windows-x86_64" /bin/libvrx.dll /lib/libvrx.dll.a /lib/libvrx.a \
  /bin/libvrx-array.dll /lib/libvrx-array.dll.a /lib/libvrx-array.a /include/vrx/cdf_rayleigh_array.h \
  /include/vrx/cdf_rayleigh.h /lib/cmake/vrx/vrx-config.cmake /lib/cmake/vrx/vrx-shared-targets.cmake \
  /lib/cmake/vrx/vrx-static-targets.cmake /lib/pkgconfig/vrx.pc
# shellcheck disable=SC2016  # the .pc file's own ${includedir}
grep -q '^Cflags: -I${includedir}$' "$work/zip/vrx-$version-windows-x86_64/lib/pkgconfig/vrx.pc" ||
  fail "the .zip's vrx.pc is not the DLL's"
for dir in "$pkg" "$zipdir"; do
  (cd "$dir" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS in $dir"
done

[ $status -eq 0 ] && echo "packages: unpacked, used, contents as expected; the host untouched"
exit $status
