# SPDX-License-Identifier: MIT
# Writes the package's JavaScript from the built WebAssembly module:
#   cmake -DWASM=vrx.wasm -DSOURCE=js/src -DDIST=dist -P js/write-module.cmake
# dist/vrx.mjs (ES module) and dist/vrx.cjs (CommonJS): the same code, the
# module's bytes embedded as hex, instantiated with top-level await in the ES
# module (browsers compile larger modules only asynchronously on their main
# thread) and synchronously in CommonJS, which has no top-level await; and
# the TypeScript declarations for each, vrx.d.mts and vrx.d.cts.
file(READ ${WASM} hex HEX)
file(READ ${SOURCE}/vrx.core.js core)
string(REPLACE "@VRX_WASM_HEX@" "${hex}" core "${core}")
file(WRITE ${DIST}/vrx.mjs "${core}
const vrx = bind((await WebAssembly.instantiate(moduleBytes(), {})).instance);
export const cdfRayleighPinv = vrx.cdfRayleighPinv;
export const cdfRayleighQinv = vrx.cdfRayleighQinv;
")
file(WRITE ${DIST}/vrx.cjs "\"use strict\";
${core}
const vrx = bind(new WebAssembly.Instance(new WebAssembly.Module(moduleBytes()), {}));
module.exports = { cdfRayleighPinv: vrx.cdfRayleighPinv, cdfRayleighQinv: vrx.cdfRayleighQinv };
")
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.mts COPYONLY)
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.cts COPYONLY)
