#!/bin/sh
# SPDX-License-Identifier: MIT
# pack.sh writes the tarball; it holds the package.json (without the
# scripts and dev dependencies, which name files it does not ship), README, LICENSE and
# dist/ (the JavaScript with the module embedded, and the declarations), and
# nothing else; installed from that tarball alone into an empty project,
# offline, both import and require work and agree, and the installed
# package's version is the project's.
# usage: check_pack.sh PACKAGE_DIR WORK_DIR VERSION
set -eu
package=$(cd "$1" && pwd) work=$2 version=$3
rm -rf "$work" && mkdir -p "$work/project" && work=$(cd "$work" && pwd)
sh "$(dirname "$0")/../pack.sh" "$package" "$work"
tarball=$(ls "$work"/vrx-*.tgz)
contents=$(tar -tzf "$tarball" | sort | tr '\n' ' ')
expected="package/LICENSE package/README.md package/dist/vrx.cjs package/dist/vrx.d.cts package/dist/vrx.d.mts package/dist/vrx.js package/dist/vrx.mjs package/package.json "
[ "$contents" = "$expected" ] || { echo "FAIL: the tarball holds: $contents" >&2; exit 1; }
# Its package.json names nothing that the package does not ship.
fields=$(tar -xzOf "$tarball" package/package.json | node -e '
  const m = JSON.parse(require("fs").readFileSync(0, "utf8"));
  console.log(["scripts", "devDependencies"].filter((k) => k in m).join(" "))')
[ -z "$fields" ] || { echo "FAIL: the packed package.json has $fields" >&2; exit 1; }
cd "$work/project"
printf '{ "name": "consumer", "version": "1.0.0", "private": true }\n' > package.json
npm install --offline --no-audit --no-fund --silent "$tarball"
node -e '
const { cdfRayleighQinv } = require("vrx");
const x = cdfRayleighQinv(1e-12, 1);
if (x !== 7.433844377699677) throw new Error("require: " + x);'
node --input-type=module -e '
import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";
import { createRequire } from "node:module";
const cjs = createRequire(import.meta.url)("vrx");
const p = new Float64Array([0.75, 1e-300, 0, 1]);
const a = cdfRayleighPinv(p, 2), b = cjs.cdfRayleighPinv(p, 2);
if (cdfRayleighQinv(1e-12, 1) !== 7.433844377699677 || a.some((x, i) => !Object.is(x, b[i])))
  throw new Error("import and require differ");'
installed=$(node -p 'require("vrx/package.json").version')
[ "$installed" = "$version" ] || { echo "FAIL: the package says version $installed, the project $version" >&2; exit 1; }
echo "npm pack: $(basename "$tarball"), $(wc -c < "$tarball") bytes; installed alone, offline: import and require agree"
