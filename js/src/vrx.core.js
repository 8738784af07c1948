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

// Elements offset .. offset + m - 1 of a view made by view() below, as a
// new view of this realm over the same memory.
function chunkOf(v, offset, m) {
  return new v.Kind(v.buffer, v.offset + offset * v.Kind.BYTES_PER_ELEMENT, m);
}

// The intrinsics a call uses, captured at load. A typed array's own
// methods and accessors may be a subclass's or patched ones; reached through
// these, no user code runs inside a call once it has begun, and none is
// handed a view of the module's memory.
const TypedArrayPrototype = Object.getPrototypeOf(Uint8Array.prototype);
const accessor = (object, key) => Object.getOwnPropertyDescriptor(object, key)?.get;
const { apply } = Reflect;
const { isArray } = Array;
const getTag = accessor(TypedArrayPrototype, Symbol.toStringTag);
const getLength = accessor(TypedArrayPrototype, "length");
const getBuffer = accessor(TypedArrayPrototype, "buffer");
const getByteOffset = accessor(TypedArrayPrototype, "byteOffset");
const copyFrom = TypedArrayPrototype.set;
const { fill, at } = TypedArrayPrototype;
const { getPrototypeOf } = Object;
const ArrayBufferPrototype = ArrayBuffer.prototype;
const getSharedLength = typeof SharedArrayBuffer === "function"
  ? accessor(SharedArrayBuffer.prototype, "byteLength") : undefined;
const F64 = Float64Array;

// The typed arrays the functions take, by their tag (also from another
// realm), with this realm's constructor of each: those of numbers that widen
// to double exactly. Float16Array, the BigInt arrays and DataView are
// refused.
const TYPED = new Map([["Float64Array", Float64Array], ["Float32Array", Float32Array],
  ["Int8Array", Int8Array], ["Uint8Array", Uint8Array], ["Uint8ClampedArray", Uint8ClampedArray],
  ["Int16Array", Int16Array], ["Uint16Array", Uint16Array], ["Int32Array", Int32Array],
  ["Uint32Array", Uint32Array]]);
const tag = (x) => apply(getTag, x, []);  // undefined for anything but a typed array
// Whether a typed array's buffer is a SharedArrayBuffer: an ArrayBuffer of
// this realm at once, by its prototype (a SharedArrayBuffer has its own,
// unless code has reassigned it), any other by SharedArrayBuffer's
// byteLength accessor, which throws for anything else (a throw costs
// microseconds: not on the usual path).
const shared = (buffer) => {
  if (getSharedLength === undefined || getPrototypeOf(buffer) === ArrayBufferPrototype) return false;
  try {
    apply(getSharedLength, buffer, []);
    return true;
  } catch {
    return false;
  }
};

// The exported functions over one instance of the module. The scratch area
// is fixed (the module's memory never grows), so the views made here stay
// valid; long arrays go through it a chunk at a time.
function bind(instance) {
  const e = instance.exports;
  e._initialize();
  const chunk = e.vrx_chunk();
  const base = e.vrx_scratch();
  const memory = e.memory.buffer;
  const scratchP = new F64(memory, base, chunk);
  const scratchS = new F64(memory, base + 8 * chunk, chunk);

  function quantile(name, probability, scalar, overChunk) {
    // An argument as the call reads it: a typed array as this realm's view
    // of the same memory, a plain array read whole, each element once, into
    // a Float64Array, so that no getter runs once the scratch area is in use
    // (a getter may itself call vrx). A view of a detached buffer is a
    // TypeError, as for the built-ins.
    const view = (a, what) => {
      if (isArray(a) && what !== "out") {
        // Its length once: a getter that grows the array is not followed.
        const { length } = a;
        const copy = new F64(length);
        for (let i = 0; i < length; ++i) {
          const v = a[i];
          if (typeof v !== "number") {
            throw new TypeError(`${name}: ${what}[${i}] is ${describe(v)}, not a number`);
          }
          copy[i] = v;
        }
        return { array: copy, Kind: F64, buffer: apply(getBuffer, copy, []), offset: 0, length, shared: false };
      }
      const kind = tag(a);
      const Kind = TYPED.get(kind);
      if (Kind === undefined || (what === "out" && kind !== "Float64Array")) {
        throw new TypeError(what === "out" ? `${name}: out must be a Float64Array, not ${describe(a)}`
          : `${name}: ${what} must be a number or an array of numbers, not ${describe(a)}`);
      }
      // A detached buffer, or a fixed-length view that a shrunk resizable
      // buffer leaves out of bounds (which reads as empty), fails the
      // built-ins' own validation, which at() makes.
      try {
        apply(at, a, [0]);
      } catch {
        throw new TypeError(`${name}: ${what} is a view of a detached ArrayBuffer, or out of its bounds`);
      }
      const buffer = apply(getBuffer, a, []);
      const offset = apply(getByteOffset, a, []);
      const length = apply(getLength, a, []);
      const array = new Kind(buffer, offset, length);
      return { array, Kind, buffer, offset, length, shared: shared(buffer) };
    };
    // Whether writing out may change an input before it is read: they may
    // share memory and are not the same Float64Array elements. Two
    // ArrayBuffer objects never share memory, but two SharedArrayBuffer
    // objects may (one grown, or one passed through postMessage): there
    // only the very same view counts as apart.
    const overlaps = (a, out) => {
      if (a === undefined) return false;
      if (a.buffer === out.buffer && a.offset === out.offset && a.Kind === F64) return false;
      if (a.shared && out.shared) return true;
      if (a.buffer !== out.buffer) return false;
      const end = (v) => v.offset + v.length * v.Kind.BYTES_PER_ELEMENT;
      return a.offset < end(out) && out.offset < end(a);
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
      const ps = pNumber ? undefined : view(p, probability);
      const ss = sNumber ? undefined : view(sigma, "sigma");
      const n = pNumber ? ss.length : ps.length;
      if (!pNumber && !sNumber && ss.length !== n) {
        throw new RangeError(`${name}: sigma has ${plural(ss.length, "element")} and ${probability} ${n}`);
      }
      const target = out === undefined ? undefined : view(out, "out");
      if (target !== undefined && target.length !== n) {
        throw new RangeError(`${name}: out has ${plural(target.length, "element")} and the result ${n}`);
      }
      const x = target === undefined || overlaps(ps, target) || overlaps(ss, target)
        ? new F64(n) : target.array;
      if (pNumber) apply(fill, scratchP, [p, 0, Math.min(chunk, n)]);
      for (let offset = 0; offset < n; offset += chunk) {
        const m = Math.min(chunk, n - offset);
        // float32 and integers widen exactly
        if (!pNumber) apply(copyFrom, scratchP, [chunkOf(ps, offset, m)]);
        if (!sNumber) apply(copyFrom, scratchS, [chunkOf(ss, offset, m)]);
        overChunk(m, sNumber ? 0 : 1, sNumber ? sigma : 0);
        apply(copyFrom, x, [new F64(memory, base + 16 * chunk, m), offset]);
      }
      if (target !== undefined && x !== target.array) apply(copyFrom, target.array, [x]);
      return out ?? x;
    };
  }

  // Each exported function takes two numbers straight to the module, at the
  // cost of the call itself, and leaves the rest to its general case. They are
  // written apart so that each call site into the module sees one function:
  // write-module.cmake writes them here, one for each function of the list
  // (cdf/rayleigh_functions.def).
  // VRX_FUNCTIONS
}
