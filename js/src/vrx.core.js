// SPDX-License-Identifier: MIT
// vrx: the Rayleigh quantile functions of the vrx C library, compiled to
// WebAssembly. The module's bytes are embedded below: loading reads no file
// and fetches nothing, and the module imports nothing.

const wasmHex = "@VRX_WASM_HEX@";

function moduleBytes() {
  const bytes = new Uint8Array(wasmHex.length / 2);
  for (let i = 0; i < bytes.length; ++i) {
    bytes[i] = parseInt(wasmHex.substr(2 * i, 2), 16);
  }
  return bytes;
}

function describe(x) {
  if (x === null) return "null";
  if (Array.isArray(x)) return "an array";
  return typeof x === "object" ? `a ${x.constructor?.name ?? "object"}` : `a ${typeof x}`;
}

// Arrays and typed arrays of numbers (not of BigInts, not a DataView).
function isArrayLike(x) {
  if (Array.isArray(x)) return true;
  return ArrayBuffer.isView(x) && !(x instanceof DataView) &&
    !(x instanceof BigInt64Array) && !(x instanceof BigUint64Array);
}

// The exported functions over one instance of the module. The scratch area
// is fixed (the module's memory never grows), so the views made here stay
// valid; long arrays go through it a chunk at a time.
function bind(instance) {
  const e = instance.exports;
  e._initialize();
  const chunk = e.vrx_chunk();
  const base = e.vrx_scratch();
  const scratchP = new Float64Array(e.memory.buffer, base, chunk);
  const scratchS = new Float64Array(e.memory.buffer, base + 8 * chunk, chunk);
  const scratchX = new Float64Array(e.memory.buffer, base + 16 * chunk, chunk);

  function quantile(name, probability, scalar, overChunk) {
    const checkArray = (a, what) => {
      if (!isArrayLike(a)) {
        throw new TypeError(`${name}: ${what} must be a number or an array of numbers, not ${describe(a)}`);
      }
      if (Array.isArray(a)) {
        for (let i = 0; i < a.length; ++i) {
          if (typeof a[i] !== "number") {
            throw new TypeError(`${name}: ${what}[${i}] is ${describe(a[i])}, not a number`);
          }
        }
      }
    };
    const load = (view, a, offset, m) => {
      if (Array.isArray(a)) {
        for (let i = 0; i < m; ++i) view[i] = a[offset + i];
      } else {
        view.set(a.subarray(offset, offset + m));  // float32 and integers widen exactly
      }
    };
    // Every call but the common one, (number, number), which the exported
    // functions below make themselves.
    return (p, sigma, out, count) => {
      if (count < 2 || count > 3) {
        throw new TypeError(`${name} takes (${probability}, sigma) or (${probability}, sigma, out), not ${count} arguments`);
      }
      if (typeof p === "number") {
        if (typeof sigma !== "number") {
          throw new TypeError(`${name}: sigma must be a number when ${probability} is one, not ${describe(sigma)}`);
        }
        if (out !== undefined) {
          throw new TypeError(`${name}: out goes with an array of ${probability}`);
        }
        return scalar(p, sigma);
      }
      checkArray(p, probability);
      const n = p.length;
      const sigmaArray = typeof sigma !== "number";
      if (sigmaArray) {
        checkArray(sigma, "sigma");
        if (sigma.length !== n) {
          throw new RangeError(`${name}: sigma has ${sigma.length} elements and ${probability} ${n}`);
        }
      }
      if (out === undefined) {
        out = new Float64Array(n);
      } else if (!(out instanceof Float64Array)) {
        throw new TypeError(`${name}: out must be a Float64Array, not ${describe(out)}`);
      } else if (out.length !== n) {
        throw new RangeError(`${name}: out has ${out.length} elements and ${probability} ${n}`);
      }
      for (let offset = 0; offset < n; offset += chunk) {
        const m = Math.min(chunk, n - offset);
        load(scratchP, p, offset, m);
        if (sigmaArray) load(scratchS, sigma, offset, m);
        overChunk(m, sigmaArray ? 1 : 0, sigmaArray ? 0 : sigma);
        out.set(m === chunk ? scratchX : scratchX.subarray(0, m), offset);
      }
      return out;
    };
  }

  // Each exported function takes two numbers straight to the module, at the
  // cost of the call itself, and leaves the rest to its general case. They are
  // written apart so that each call site into the module sees one function.
  const Pinv = e.vrx_cdf_rayleigh_Pinv;
  const Qinv = e.vrx_cdf_rayleigh_Qinv;
  const generalPinv = quantile("cdfRayleighPinv", "p", Pinv, e.vrx_Pinv_chunk);
  const generalQinv = quantile("cdfRayleighQinv", "q", Qinv, e.vrx_Qinv_chunk);
  return {
    cdfRayleighPinv(p, sigma, out) {
      if (typeof p === "number" && typeof sigma === "number" && arguments.length === 2) {
        return Pinv(p, sigma);
      }
      return generalPinv(p, sigma, out, arguments.length);
    },
    cdfRayleighQinv(q, sigma, out) {
      if (typeof q === "number" && typeof sigma === "number" && arguments.length === 2) {
        return Qinv(q, sigma);
      }
      return generalQinv(q, sigma, out, arguments.length);
    },
  };
}
