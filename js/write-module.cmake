# SPDX-License-Identifier: MIT
# Writes the package's JavaScript from the built WebAssembly module:
#   cmake -DWASM=vrx.wasm -DSOURCE=js/src -DDIST=dist -P js/write-module.cmake
# Three builds of the same code, each with the module's bytes embedded as hex
# and instantiated synchronously (new WebAssembly.Module and Instance, no
# top-level await), so that each loads in every bundler's default target and
# a worker's first message is never early: dist/vrx.mjs (ES module),
# dist/vrx.cjs (CommonJS) and dist/vrx.js (a classic script that defines the
# global vrx); and the TypeScript declarations, vrx.d.mts and vrx.d.cts.
file(READ ${WASM} hex HEX)
file(READ ${SOURCE}/vrx.core.js core)
string(REPLACE "@VRX_WASM_HEX@" "${hex}" core "${core}")
set(instance "const vrx = bind(new WebAssembly.Instance(new WebAssembly.Module(moduleBytes()), {}));")
file(WRITE ${DIST}/vrx.mjs "${core}
${instance}
export const cdfRayleighPinv = vrx.cdfRayleighPinv;
export const cdfRayleighQinv = vrx.cdfRayleighQinv;
")
file(WRITE ${DIST}/vrx.cjs "\"use strict\";
${core}
${instance}
module.exports = { cdfRayleighPinv: vrx.cdfRayleighPinv, cdfRayleighQinv: vrx.cdfRayleighQinv };
")
file(WRITE ${DIST}/vrx.js "(function (root) {
\"use strict\";
${core}
${instance}
root.vrx = Object.freeze({ cdfRayleighPinv: vrx.cdfRayleighPinv, cdfRayleighQinv: vrx.cdfRayleighQinv });
})(globalThis);
")
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.mts COPYONLY)
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.cts COPYONLY)
