#!/bin/sh
# SPDX-License-Identifier: MIT
# Packs the staged npm package as it is published: its files as npm pack
# takes them ("files" in package.json), from a copy whose package.json has
# neither "scripts" nor "devDependencies", which name the tests, the
# benchmark and the tools that the package does not ship.
# usage: pack.sh PACKAGE_DIR DEST_DIR   (writes DEST_DIR/vrx-VERSION.tgz)
set -eu
package=$(cd "$1" && pwd) dest=$(mkdir -p "$2" && cd "$2" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -p "$package/package.json" "$package/README.md" "$package/LICENSE" "$copy/"
cp -pR "$package/dist" "$copy/dist"
(cd "$copy" && npm pkg delete scripts devDependencies && npm pack --silent --pack-destination "$dest") >/dev/null
