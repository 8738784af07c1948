// SPDX-License-Identifier: MIT
// vrx: the Rayleigh quantile functions of the vrx C library, compiled to
// WebAssembly. The module's bytes are embedded below (base64): loading reads no file
// and fetches nothing, and the module imports nothing.

const wasmBase64 = "@VRX_WASM_BASE64@";

// The module's bytes from their base64 (RFC 4648, padded), decoded here
// rather than by atob, which not every realm has.
function moduleBytes() {
  const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const value = new Uint8Array(128);
  for (let i = 0; i < 64; ++i) value[alphabet.charCodeAt(i)] = i;
  const text = wasmBase64;
  const padding = text.endsWith("==") ? 2 : text.endsWith("=") ? 1 : 0;
  const bytes = new Uint8Array((text.length / 4) * 3 - padding);
  for (let i = 0, j = 0; i < text.length; i += 4) {
    const n = (value[text.charCodeAt(i)] << 18) | (value[text.charCodeAt(i + 1)] << 12) |
      (value[text.charCodeAt(i + 2)] << 6) | value[text.charCodeAt(i + 3)];
    bytes[j++] = n >> 16;
    if (j < bytes.length) bytes[j++] = (n >> 8) & 255;
    if (j < bytes.length) bytes[j++] = n & 255;
  }
  return bytes;
}

// "a string", "an object", "an array", "a Float16Array", "undefined".
function describe(x) {
  if (x === null || x === undefined) return String(x);
  if (Array.isArray(x)) return "an array";
  const name = typeof x !== "object" ? typeof x
    : x.constructor?.name && x.constructor !== Object ? x.constructor.name : "object";
  return `${/^[aeiou]/i.test(name) ? "an" : "a"} ${name}`;
}

const plural = (n, word) => `${n} ${word}${n === 1 ? "" : "s"}`;

// The typed arrays the functions take, by their tag (also from another
// realm): those of numbers that widen to double exactly. Float16Array, the
// BigInt arrays and DataView are refused.
const TYPED = new Set(["Float64Array", "Float32Array", "Int8Array", "Uint8Array", "Uint8ClampedArray",
  "Int16Array", "Uint16Array", "Int32Array", "Uint32Array"]);
const tag = (x) => (ArrayBuffer.isView(x) ? x[Symbol.toStringTag] : undefined);
const isArrayLike = (x) => Array.isArray(x) || TYPED.has(tag(x));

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
    // A typed array as it is; a plain array read whole, each element once,
    // into a Float64Array, so that no getter runs once the scratch area is
    // in use (a getter may itself call vrx).
    const input = (a, what) => {
      if (!isArrayLike(a)) {
        throw new TypeError(`${name}: ${what} must be a number or an array of numbers, not ${describe(a)}`);
      }
      if (!Array.isArray(a)) return a;
      const copy = new Float64Array(a.length);
      for (let i = 0; i < a.length; ++i) {
        const v = a[i];
        if (typeof v !== "number") {
          throw new TypeError(`${name}: ${what}[${i}] is ${describe(v)}, not a number`);
        }
        copy[i] = v;
      }
      return copy;
    };
    // Whether writing out could change an input before it is read: they
    // share memory, and are not the same Float64Array elements.
    const overlaps = (a, out) => {
      if (typeof a === "number" || a.buffer !== out.buffer) return false;
      if (tag(a) === "Float64Array" && a.byteOffset === out.byteOffset) return false;
      return a.byteOffset < out.byteOffset + out.byteLength && out.byteOffset < a.byteOffset + a.byteLength;
    };
    // Every call but the common one, (number, number), which the exported
    // functions below make themselves. A number beside an array stands for
    // each of its elements.
    return (p, sigma, out, count) => {
      if (count < 2 || count > 3) {
        throw new TypeError(`${name} takes (${probability}, sigma) or (${probability}, sigma, out), not ${plural(count, "argument")}`);
      }
      const pNumber = typeof p === "number";
      const sNumber = typeof sigma === "number";
      if (pNumber && sNumber) {
        if (out !== undefined) {
          throw new TypeError(`${name}: out goes with an array of ${probability} or of sigma`);
        }
        return scalar(p, sigma);
      }
      const ps = pNumber ? p : input(p, probability);
      const ss = sNumber ? sigma : input(sigma, "sigma");
      const n = pNumber ? ss.length : ps.length;
      if (!pNumber && !sNumber && ss.length !== n) {
        throw new RangeError(`${name}: sigma has ${plural(ss.length, "element")} and ${probability} ${n}`);
      }
      if (out !== undefined && tag(out) !== "Float64Array") {
        throw new TypeError(`${name}: out must be a Float64Array, not ${describe(out)}`);
      }
      if (out !== undefined && out.length !== n) {
        throw new RangeError(`${name}: out has ${plural(out.length, "element")} and the result ${n}`);
      }
      const x = out === undefined || overlaps(ps, out) || overlaps(ss, out) ? new Float64Array(n) : out;
      if (pNumber) scratchP.fill(p, 0, Math.min(chunk, n));
      for (let offset = 0; offset < n; offset += chunk) {
        const m = Math.min(chunk, n - offset);
        if (!pNumber) scratchP.set(ps.subarray(offset, offset + m));  // float32 and integers widen exactly
        if (!sNumber) scratchS.set(ss.subarray(offset, offset + m));
        overChunk(m, sNumber ? 0 : 1, sNumber ? sigma : 0);
        x.set(m === chunk ? scratchX : scratchX.subarray(0, m), offset);
      }
      if (out !== undefined && x !== out) out.set(x);
      return out ?? x;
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
