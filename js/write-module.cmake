# SPDX-License-Identifier: MIT
# Writes the package's JavaScript from the built WebAssembly module:
#   cmake -DWASM=vrx.wasm -DSOURCE=js/src -DDIST=dist -P js/write-module.cmake
# Three builds of the same code, each with the module's bytes embedded as base64
# and instantiated synchronously (new WebAssembly.Module and Instance, no
# top-level await), so that each loads in every bundler's default target and
# a worker's first message is never early: dist/vrx.mjs (ES module),
# dist/vrx.cjs (CommonJS) and dist/vrx.js (a classic script that defines the
# global vrx); and the TypeScript declarations, vrx.d.mts and vrx.d.cts.
file(READ ${WASM} hex HEX)
file(READ ${SOURCE}/vrx.core.js core)
# The bytes as base64 (RFC 4648, with padding): 4 characters for each 3 bytes.
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
string(LENGTH "${hex}" digits)
set(base64 "")
set(at 0)
while(at LESS digits)
  math(EXPR left "${digits} - ${at}")
  if(left GREATER_EQUAL 6)
    string(SUBSTRING "${hex}" ${at} 6 group)
    set(pad "")
  elseif(left EQUAL 4)
    string(SUBSTRING "${hex}" ${at} 4 group)
    string(APPEND group "00")
    set(pad "=")
  else()
    string(SUBSTRING "${hex}" ${at} 2 group)
    string(APPEND group "0000")
    set(pad "==")
  endif()
  math(EXPR n "0x${group}")
  set(quad "")
  foreach(shift 18 12 6 0)
    math(EXPR index "(${n} >> ${shift}) & 63")
    string(SUBSTRING "${alphabet}" ${index} 1 c)
    string(APPEND quad "${c}")
  endforeach()
  string(LENGTH "${pad}" padding)
  if(padding GREATER 0)
    math(EXPR keep "4 - ${padding}")
    string(SUBSTRING "${quad}" 0 ${keep} quad)
  endif()
  string(APPEND base64 "${quad}${pad}")
  math(EXPR at "${at} + 6")
endwhile()
string(REPLACE "@VRX_WASM_BASE64@" "${base64}" core "${core}")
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
