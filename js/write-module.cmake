# SPDX-License-Identifier: MIT
# Writes the package's JavaScript from the built WebAssembly module:
#   cmake -DWASM=vrx.wasm -DSOURCE=js/src -DDIST=dist -P js/write-module.cmake
# Three builds of the same code, each with the module's bytes embedded as base64
# and instantiated synchronously (new WebAssembly.Module and Instance, no
# top-level await), so that each loads in every bundler's default target and
# a worker's first message is never early: dist/vrx.mjs (ES module),
# dist/vrx.cjs (CommonJS) and dist/vrx.js (a classic script that defines the
# global vrx); and the TypeScript declarations, vrx.d.mts and vrx.d.cts.
cmake_minimum_required(VERSION 3.25)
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
# Each function of the list: its binding inside bind(), and its export.
include(${SOURCE}/../../cmake/functions.cmake)
set(bindings "")
set(fields "")
set(module_exports "")
foreach(name IN LISTS VRX_FUNCTIONS)
  set(js ${VRX_FUNCTION_JS_${name}})
  string(TOLOWER "${VRX_FUNCTION_ARGUMENT_${name}}" arg)
  string(APPEND bindings "  const one_${name} = e.vrx_${name}_one;
  const general_${name} = quantile(\"${js}\", \"${arg}\", one_${name}, e.vrx_${name}_chunk);
")
  string(APPEND fields "    ${js}(${arg}, sigma, out) {
      if (typeof ${arg} === \"number\" && typeof sigma === \"number\" && arguments.length === 2) {
        return one_${name}(${arg}, sigma);
      }
      return general_${name}(${arg}, sigma, out, arguments.length);
    },
")
  string(APPEND module_exports "export const ${js} = vrx.${js};\n")
  list(APPEND names "${js}: vrx.${js}")
endforeach()
list(JOIN names ", " object)
string(REPLACE "  // VRX_FUNCTIONS" "${bindings}  return {
${fields}  };" core "${core}")
set(instance "const vrx = bind(new WebAssembly.Instance(new WebAssembly.Module(moduleBytes()), {}));")
file(WRITE ${DIST}/vrx.mjs "${core}
${instance}
${module_exports}")
file(WRITE ${DIST}/vrx.cjs "\"use strict\";
${core}
${instance}
module.exports = { ${object} };
")
file(WRITE ${DIST}/vrx.js "(function (root) {
\"use strict\";
${core}
${instance}
root.vrx = Object.freeze({ ${object} });
})(globalThis);
")
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.mts COPYONLY)
configure_file(${SOURCE}/vrx.d.ts ${DIST}/vrx.d.cts COPYONLY)
