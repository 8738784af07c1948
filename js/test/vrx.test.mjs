// SPDX-License-Identifier: MIT
// The package in Node: the contract's boundaries (bits), the reference table
// within the ulp bound, the bits of the library built for musl, arrays equal
// to scalar calls across the scratch area's chunk edges, the CommonJS and ES
// modules alike, every bad input with its error type, a worker thread, and
// the module itself (no imports, memory that does not grow).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import vm from "node:vm";
import { Worker } from "node:worker_threads";

import {
  cdfRayleighP, cdfRayleighPLog, cdfRayleighPinv, cdfRayleighPinvLog, cdfRayleighQ, cdfRayleighQLog,
  cdfRayleighQinv, cdfRayleighQinvLog, pdfRayleigh, pdfRayleighLog,
} from "vrx";
import {
  ULP_BOUNDS, WORKED_VALUES, bits, fixture, fromBits, referenceTable, same, table, ulps,
} from "./support.mjs";

const require = createRequire(import.meta.url);
const cjs = require("vrx");
const SIGMAS = [1, -1, 0, -0, Infinity, -Infinity, NaN, 5e-324, Number.MAX_VALUE, -Number.MAX_VALUE];

test("the boundaries: +Infinity and +0 (never -0) whatever sigma holds", () => {
  const cases = [
    [cdfRayleighPinv, 1, Infinity], [cdfRayleighPinv, 0, 0], [cdfRayleighPinv, -0, 0],
    [cdfRayleighQinv, 0, Infinity], [cdfRayleighQinv, -0, Infinity], [cdfRayleighQinv, 1, 0],
  ];
  for (const [fn, p, expected] of cases) {
    for (const sigma of SIGMAS) {
      assert.equal(bits(fn(p, sigma)), bits(expected), `${fn.name}(${p}, ${sigma})`);
    }
    const array = fn(new Float64Array(SIGMAS.length).fill(p), SIGMAS);
    assert.deepEqual(Array.from(array, bits), SIGMAS.map(() => bits(expected)));
  }
});

test("the documented values and the C contract outside (0, 1)", () => {
  for (const [tail, p, sigma, want, tolerance] of WORKED_VALUES) {
    const got = (tail === "P" ? cdfRayleighPinv : cdfRayleighQinv)(p, sigma);
    assert.ok(Math.abs(got - want) <= tolerance * Math.abs(want), `${tail}inv(${p}, ${sigma}) = ${got}, not ${want}`);
  }
  assert.equal(bits(cdfRayleighPinv(0.5, -0)), bits(-0));
  assert.equal(cdfRayleighPinv(0.5, Infinity), Infinity);
  for (const p of [1.5, -0.25, -Infinity, Infinity, NaN]) {
    assert.ok(Number.isNaN(cdfRayleighPinv(p, 1)) && Number.isNaN(cdfRayleighQinv(p, 1)));
  }
  assert.ok(Number.isNaN(cdfRayleighQinv(0.5, NaN)));
});

test("within the ulp bound of the reference table", { skip: !process.env.VRX_REFERENCE_TABLE }, () => {
  const rows = referenceTable(process.env.VRX_REFERENCE_TABLE);
  assert.ok(rows.length > 600);
  let worst = 0;
  for (const { tail, p, sigma, exact } of rows) {
    const got = (tail === "P" ? cdfRayleighPinv : cdfRayleighQinv)(p, sigma);
    const err = ulps(got, exact);
    worst = Math.max(worst, err);
    assert.ok(err <= ULP_BOUNDS.bound, `${tail}inv(${p}, ${sigma}) = ${got}, exact ${exact}: ${err} ulp`);
  }
  console.log(`worst error on ${rows.length} reference rows: ${worst.toFixed(3)} ulp`);
});

test("the kernels' bits, the same on every platform, in scalar and array calls", () => {
  const rows = fixture();
  assert.ok(rows.length >= 3000);
  const p = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  const pinv = cdfRayleighPinv(p, sigma);
  const qinv = cdfRayleighQinv(p, sigma);
  rows.forEach(([pi, si, P, Q], i) => {
    assert.ok(same(cdfRayleighPinv(pi, si), P), `Pinv(${pi}, ${si})`);
    assert.ok(same(cdfRayleighQinv(pi, si), Q), `Qinv(${pi}, ${si})`);
    assert.ok(same(pinv[i], P) && same(qinv[i], Q), `row ${i}`);
  });
});

test("the log-probability forms: the boundaries, lp > 0, and the bits of logp-values.txt", () => {
  const cases = [
    [cdfRayleighPinvLog, 0, Infinity], [cdfRayleighPinvLog, -0, Infinity], [cdfRayleighPinvLog, -Infinity, 0],
    [cdfRayleighQinvLog, 0, 0], [cdfRayleighQinvLog, -0, 0], [cdfRayleighQinvLog, -Infinity, Infinity],
  ];
  for (const [fn, lp, expected] of cases) {
    for (const sigma of SIGMAS) {
      assert.equal(bits(fn(lp, sigma)), bits(expected), `${fn.name}(${lp}, ${sigma})`);
    }
  }
  for (const lp of [0.5, Infinity, NaN]) {
    assert.ok(Number.isNaN(cdfRayleighPinvLog(lp, 1)) && Number.isNaN(cdfRayleighQinvLog(lp, 1)));
  }
  const rows = fixture("logp-values.txt");
  assert.ok(rows.length >= 1500);
  const lp = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  const lower = cdfRayleighPinvLog(lp, sigma);
  const upper = cdfRayleighQinvLog(Array.from(lp), sigma);
  rows.forEach(([li, si, P, Q], i) => {
    assert.ok(same(cdfRayleighPinvLog(li, si), P), `PinvLog(${li}, ${si})`);
    assert.ok(same(cdfRayleighQinvLog(li, si), Q), `QinvLog(${li}, ${si})`);
    assert.ok(same(lower[i], P) && same(upper[i], Q), `row ${i}`);
  });
  assert.equal(cjs.cdfRayleighPinvLog(-1000, 1), cdfRayleighPinvLog(-1000, 1));
  assert.throws(() => cdfRayleighQinvLog("x", 1), TypeError);
});

test("arrays equal scalar calls across chunk edges, in every form", () => {
  const n = 3 * 4096 + 5;
  const p = Float64Array.from({ length: n }, (_, i) => (i % 7 === 0 ? 2 ** -(i % 1074) : ((i * 0.6180339887) % 1)));
  const s = Float64Array.from({ length: n }, (_, i) => (i % 3 ? 1 : -1) * 2 ** ((i % 200) - 100));
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    const scalarSigma = fn(p, 2.5);
    const arraySigma = fn(p, s);
    for (let i = 0; i < n; ++i) {
      assert.ok(same(scalarSigma[i], fn(p[i], 2.5)), `${fn.name} element ${i}, sigma 2.5`);
      assert.ok(same(arraySigma[i], fn(p[i], s[i])), `${fn.name} element ${i}`);
    }
    assert.deepEqual(Array.from(fn(Array.from(p), Array.from(s)), bits), Array.from(arraySigma, bits));
    const p32 = Float32Array.from(p);
    assert.deepEqual(Array.from(fn(p32, 2.5), bits), Array.from(fn(Float64Array.from(p32), 2.5), bits));
    const out = new Float64Array(n);
    assert.equal(fn(p, s, out), out);
    assert.deepEqual(Array.from(out, bits), Array.from(arraySigma, bits));
    const inPlace = Float64Array.from(p);
    fn(inPlace, s, inPlace);  // out may be the input itself
    assert.deepEqual(Array.from(inPlace, bits), Array.from(arraySigma, bits));
    assert.deepEqual(fn([], 1), new Float64Array(0));
  }
});

test("arrays of every length about a chunk, a last chunk of one, one-element sigma arrays", () => {
  const values = fixture();
  for (const n of [1, 2, 4095, 4096, 4097, 8192, 8193]) {
    const p = Float64Array.from({ length: n }, (_, i) => values[i % values.length][0]);
    const s = Float64Array.from({ length: n }, (_, i) => values[(i * 7) % values.length][1]);
    for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
      const got = [fn(p, s), fn(p, s[n - 1]), fn(Array.from(p), Array.from(s))];
      for (let i = 0; i < n; ++i) {
        const want = fn(p[i], s[i]);
        assert.ok(same(got[0][i], want) && same(got[2][i], want), `${fn.name}, n = ${n}, element ${i}`);
        assert.ok(same(got[1][i], fn(p[i], s[n - 1])), `${fn.name}, n = ${n}, element ${i}, one sigma`);
      }
    }
  }
  for (const [p, sigma] of values.slice(0, 300)) {
    for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
      const want = fn(p, sigma);
      assert.ok(same(fn([p], [sigma])[0], want) && same(fn(Float64Array.of(p), Float64Array.of(sigma))[0], want),
        `${fn.name}([${p}], [${sigma}])`);
    }
  }
});

test("a number beside an array stands for each element, in either place", () => {
  const rows = fixture();
  const p = Float64Array.from(rows, (r) => r[0]);
  const s = Float64Array.from(rows, (r) => r[1]);
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    for (const q of [1e-6, 0, 1, 0.5, NaN, -0.25]) {
      const got = fn(q, s);
      assert.ok(got instanceof Float64Array && got.length === s.length);
      s.forEach((si, i) => assert.ok(same(got[i], fn(q, si)), `${fn.name}(${q}, [${si}])`));
      const into = new Float64Array(s.length);
      assert.equal(fn(q, Array.from(s), into), into);
      assert.deepEqual(Array.from(into, bits), Array.from(got, bits));
    }
    const sigma = s[17];
    assert.deepEqual(Array.from(fn(p, sigma), bits), Array.from(p, (pi) => bits(fn(pi, sigma))));
  }
});

test("an out sharing memory with an input, at any offset, as separate arrays", () => {
  const n = 2 * 4096 + 7;
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    for (const shift of [1, 3, 4096, -1, -5]) {
      const buffer = new Float64Array(n + 5 + Math.abs(shift));
      buffer.forEach((_, i) => { buffer[i] = ((i * 0.6180339887) % 1) || 0.5; });
      const from = Math.max(0, -shift);
      const p = buffer.subarray(from, from + n);
      const want = fn(Float64Array.from(p), 2);
      const out = buffer.subarray(from + shift, from + shift + n);
      fn(p, 2, out);
      assert.deepEqual(Array.from(out, bits), Array.from(want, bits), `${fn.name}, out shifted by ${shift}`);
      // sigma shares the out's memory too, as a Float32Array over its bytes
      const sigmas = Float64Array.from({ length: n }, (_, i) => 1 + (i % 5));
      const sigmaWant = fn(want.map((x) => Math.min(0.9, Math.abs(x) % 1) || 0.5), sigmas);
      const both = Float64Array.from(sigmas);
      fn(want.map((x) => Math.min(0.9, Math.abs(x) % 1) || 0.5), both, both);  // in place over sigma
      assert.deepEqual(Array.from(both, bits), Array.from(sigmaWant, bits));
    }
  }
});

test("an out over an input's memory, in every geometry, past a chunk: the bits of separate arrays", () => {
  const n = 4096 + 77;
  const source = Float64Array.from({ length: n + 8 }, (_, i) => ((i * 0.6180339887) % 1) || 0.5);
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    // A Float32Array p over out's bytes, at byte offsets 0 and 16.
    for (const bytes of [0, 16]) {
      const memory = new ArrayBuffer(8 * (n + 4));
      const p = new Float32Array(memory, bytes, n);
      p.set(source.subarray(0, n));
      const want = fn(Float32Array.from(p), 2);
      const out = new Float64Array(memory, 0, n);
      assert.equal(fn(p, 2, out), out);
      assert.deepEqual(Array.from(out, bits), Array.from(want, bits), `${fn.name}, float32 p at byte ${bytes}`);
    }
    // sigma over out shifted by one element, either way.
    for (const shift of [1, -1]) {
      const memory = Float64Array.from(source, (v) => 1 + v);
      const sigma = memory.subarray(1, 1 + n);
      const want = fn(0.25, Float64Array.from(sigma));
      const out = memory.subarray(1 + shift, 1 + shift + n);
      assert.equal(fn(0.25, sigma, out), out);
      assert.deepEqual(Array.from(out, bits), Array.from(want, bits), `${fn.name}, sigma shifted by ${shift}`);
    }
  }
});

test("shared memory seen through two SharedArrayBuffer objects counts as overlap", () => {
  const n = 4096 + 77;
  const memory = new WebAssembly.Memory({ initial: 1, maximum: 2, shared: true });
  const before = memory.buffer;
  memory.grow(1);
  const after = memory.buffer;  // another object over the same memory
  assert.notEqual(before, after);
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    for (const shift of [1, -1, 4000]) {
      const p = new Float64Array(before, 8 * 16, n);
      p.forEach((_, i) => { p[i] = ((i * 0.6180339887) % 1) || 0.5; });
      const want = fn(Float64Array.from(p), 2);
      const out = new Float64Array(after, 8 * (16 + shift), n);
      assert.equal(fn(p, 2, out), out);
      assert.deepEqual(Array.from(out, bits), Array.from(want, bits), `${fn.name}, shift ${shift}`);
    }
    const same = new Float64Array(after, 0, n).fill(0.5);
    fn(same, 2, same);  // in place: the very same view
    assert.ok(same.every((x) => x === fn(0.5, 2)));
  }
});

test("typed-array subclasses: no method of theirs runs inside a call, none sees the module's memory", () => {
  const calls = [];
  class Spy extends Float64Array {
    static get [Symbol.species]() { calls.push("species"); return Float64Array; }
    subarray(...args) { calls.push("subarray"); cdfRayleighPinv(new Float64Array(5000).fill(0.3), 7); return super.subarray(...args); }
    set(...args) { calls.push("set"); cdfRayleighQinv(new Float64Array(5000).fill(0.3), 7); return super.set(...args); }
    fill(...args) { calls.push("fill"); return super.fill(...args); }
    get length() { calls.push("length"); return 1; }
  }
  const n = 2 * 4096 + 3;
  const plain = Float64Array.from({ length: n }, (_, i) => (i + 0.5) / n);
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    const want = fn(plain, 2);
    const p = new Spy(n);
    Float64Array.prototype.set.call(p, plain);
    const out = new Spy(n);
    assert.equal(fn(p, new Spy(n).fill(2), out), out);
    assert.deepEqual(Array.from(Float64Array.from(plain, (_, i) => out[i]), bits), Array.from(want, bits));
    calls.length = 0;
    fn(p, 2, out);
    fn(0.5, p, out);
    assert.deepEqual(calls, []);
    assert.deepEqual(Array.from(fn(plain, 2), bits), Array.from(want, bits));  // later calls unharmed
  }
});

test("a view of a detached buffer is a TypeError, as input and as out", () => {
  const detached = (Kind) => {
    const buffer = new ArrayBuffer(64);
    const view = new Kind(buffer);
    structuredClone(buffer, { transfer: [buffer] });
    return view;
  };
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    assert.throws(() => fn(detached(Float64Array), 1), { name: "TypeError", message: /p|q/ });
    assert.throws(() => fn(0.5, detached(Float32Array)), TypeError);
    assert.throws(() => fn(new Float64Array(0), 1, detached(Float64Array)), TypeError);
    assert.throws(() => fn(0.5, [1], detached(Float64Array)), /out is a view of a detached ArrayBuffer/);
  }
});

test("a fixed-length view out of bounds of a shrunk resizable buffer is a TypeError, as for the built-ins",
  { skip: typeof ArrayBuffer.prototype.resize !== "function" }, () => {
    const shrunk = (Kind) => {
      const buffer = new ArrayBuffer(64, { maxByteLength: 128 });
      const view = new Kind(buffer, 8, 4);
      buffer.resize(16);
      assert.throws(() => view.at(0), TypeError);  // the built-ins' own rule
      return view;
    };
    for (const fn of [cdfRayleighPinv, cdfRayleighQinv, cdfRayleighPinvLog, cdfRayleighQinvLog]) {
      assert.throws(() => fn(shrunk(Float64Array), 1), { name: "TypeError", message: /out of its bounds/ });
      assert.throws(() => fn(0.5, shrunk(Float32Array)), TypeError);
      assert.throws(() => fn([0.5, 0.5, 0.5, 0.5], 1, shrunk(Float64Array)), /out is a view of a detached/);
    }
    // A length-tracking view follows the buffer, as the built-ins do.
    const buffer = new ArrayBuffer(64, { maxByteLength: 128 });
    const tracking = new Float64Array(buffer).fill(0.5);
    buffer.resize(16);
    assert.equal(cdfRayleighPinv(tracking, 1).length, 2);
  });

test("a getter that grows a plain array while it is read: the length the call began with", () => {
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    const p = [0.5, 0.5, 0.5];
    Object.defineProperty(p, 1, { get() { p.push(0.25); return 0.5; }, enumerable: true });
    const x = fn(p, 1);
    assert.equal(x.length, 3);
    assert.deepEqual(Array.from(x, bits), Array.from(fn(new Float64Array(3).fill(0.5), 1), bits));
  }
});

test("every typed-array kind the functions take, from this realm and another, and those refused", () => {
  const other = vm.createContext({});
  const p = [0, 1, 0, 1, 1];
  const sigma = [1, 2, 3, 4, 5];
  const kinds = ["Float64Array", "Float32Array", "Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array",
    "Uint16Array", "Int32Array", "Uint32Array"];
  for (const fn of [cdfRayleighPinv, cdfRayleighQinv]) {
    const want = Array.from(fn(p, sigma), bits);
    for (const kind of kinds) {
      for (const [realm, Kind] of [["this realm", globalThis[kind]], ["a vm context", vm.runInContext(kind, other)]]) {
        assert.deepEqual(Array.from(fn(Kind.from(p), Kind.from(sigma)), bits), want, `${kind} from ${realm}`);
      }
    }
    const foreignOut = vm.runInContext("new Float64Array(5)", other);
    assert.equal(fn(p, sigma, foreignOut), foreignOut);
    assert.deepEqual(Array.from(foreignOut, bits), want);
    const refused = [new BigInt64Array(5), new BigUint64Array(5), new DataView(new ArrayBuffer(40))];
    if (typeof Float16Array === "function") refused.push(new Float16Array(5));
    for (const array of refused) assert.throws(() => fn(array, 1), TypeError, describeKind(array));
  }
});

const describeKind = (x) => Object.prototype.toString.call(x);

const DISTRIBUTION = [cdfRayleighP, cdfRayleighQ, cdfRayleighPLog, cdfRayleighQLog, pdfRayleigh,
  pdfRayleighLog];

test("the distribution functions: the bits of distribution-values.txt, as numbers and arrays", () => {
  const rows = table("distribution-values.txt").map((r) => r.map(fromBits));
  assert.ok(rows.length >= 2000);
  const x = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  DISTRIBUTION.forEach((fn, k) => {
    const all = fn(x, sigma);
    const inPlace = Float64Array.from(x);
    fn(inPlace, sigma, inPlace);
    rows.forEach((row, i) => {
      assert.ok(same(fn(row[0], row[1]), row[2 + k]), `${fn.name}(${row[0]}, ${row[1]})`);
      assert.ok(same(all[i], row[2 + k]) && same(inPlace[i], row[2 + k]), `${fn.name} row ${i}`);
    });
    assert.ok(same(fn(Array.from(x.subarray(0, 10)), 2)[3], fn(x[3], 2)));
    assert.throws(() => fn("x", 1), TypeError);
  });
  assert.equal(cjs.cdfRayleighQLog(40, 1), -800);
  assert.ok(Math.abs(cdfRayleighQinvLog(cdfRayleighQLog(30, 1), 1) - 30) < 30 * 4e-16);
});

test("every function of the list: exported by each build and typed", { skip: !process.env.VRX_FUNCTION_LIST },
  async () => {
    const rows = readFileSync(process.env.VRX_FUNCTION_LIST, "utf8").split("\n")
      .filter((line) => line.startsWith("VRX_FUNCTION("))
      .map((line) => line.slice("VRX_FUNCTION(".length, -1).split(", "));
    const esm = await import("vrx");
    const types = readFileSync(new URL("../dist/vrx.d.mts", import.meta.url), "utf8");
    assert.ok(rows.length >= 10);
    for (const [, js, form] of rows) {
      const a = form.startsWith("Log") && form.endsWith("er") ? -0.25 : 0.25;
      assert.equal(typeof esm[js], "function", js);
      assert.equal(cjs[js], esm[js] === undefined ? undefined : cjs[js], js);
      assert.ok(same(cjs[js](a, 2), esm[js](a, 2)) && Number.isFinite(esm[js](a, 2)), js);
      assert.ok(same(esm[js]([a], 2)[0], esm[js](a, 2)), js);
      assert.ok(types.includes(`export declare function ${js}(`), `${js} in vrx.d.mts`);
    }
    assert.equal(Object.keys(esm).filter((k) => k !== "default").length, rows.length);
  });

test("import \"vrx/script\" defines globalThis.vrx", async () => {
  delete globalThis.vrx;
  await import("vrx/script");
  assert.ok(Object.isFrozen(globalThis.vrx));
  assert.equal(globalThis.vrx.cdfRayleighQinv(1e-12, 1), cdfRayleighQinv(1e-12, 1));
  assert.deepEqual(Object.keys(globalThis.vrx).sort(),
    ["cdfRayleighP", "cdfRayleighPLog", "cdfRayleighPinv", "cdfRayleighPinvLog", "cdfRayleighQ",
      "cdfRayleighQLog", "cdfRayleighQinv", "cdfRayleighQinvLog", "pdfRayleigh", "pdfRayleighLog"]);
});

test("a plain array's getters run before the call uses the module, even if they call vrx", () => {
  const n = 5000;
  const p = Array.from({ length: n }, (_, i) => (i + 0.5) / n);
  const tricky = p.slice();
  Object.defineProperty(tricky, 3, { get: () => { cdfRayleighPinv(new Float64Array(6000).fill(0.25), 9); return p[3]; } });
  const want = cdfRayleighPinv(p, 2);
  for (const fn of [cdfRayleighPinv]) {
    assert.deepEqual(Array.from(fn(tricky, 2), bits), Array.from(want, bits));
  }
  const sneaky = [0.5, 0.25];
  let reads = 0;
  Object.defineProperty(sneaky, 1, { get: () => (++reads === 1 ? 0.25 : "0.25") });
  assert.equal(bits(cdfRayleighPinv(sneaky, 1)[1]), bits(cdfRayleighPinv(0.25, 1)));  // read once
  assert.equal(reads, 1);
});

test("error messages read as sentences", () => {
  const messages = [
    [() => cdfRayleighPinv(undefined, 1), /p must be a number or an array of numbers, not undefined$/],
    [() => cdfRayleighPinv({}, 1), /not an object$/],
    [() => cdfRayleighPinv(new Map(), 1), /not a Map$/],
    [() => cdfRayleighQinv([0.5], new DataView(new ArrayBuffer(8))), /sigma must be .*, not a DataView$/],
    [() => cdfRayleighPinv([0.1, 0.2], [1]), /sigma has 1 element and p 2$/],
    [() => cdfRayleighPinv([0.1], 1, new Float64Array(2)), /out has 2 elements and the result 1$/],
    [() => cdfRayleighPinv(0.5), /not 1 argument$/],
    [() => cdfRayleighPinv(), /not 0 arguments$/],
    [() => cdfRayleighPinv([0.5, null], 1), /p\[1\] is null, not a number$/],
  ];
  for (const [call, message] of messages) assert.throws(call, message, call.toString());
  if (typeof Float16Array === "function") {
    assert.throws(() => cdfRayleighPinv(new Float16Array(2), 1), /not a Float16Array$/);
  }
});

test("the classic script defines the global vrx; no build awaits at the top level", () => {
  const dist = new URL("../dist/", import.meta.url);
  for (const file of ["vrx.mjs", "vrx.cjs", "vrx.js"]) {
    assert.doesNotMatch(readFileSync(new URL(file, dist), "utf8"), /\bawait\b/, file);
  }
  const context = vm.createContext({});  // another realm: its own typed arrays
  vm.runInContext(readFileSync(new URL("vrx.js", dist), "utf8"), context);
  const rows = fixture().slice(0, 300);
  for (const [p, sigma, P, Q] of rows) {
    assert.ok(same(context.vrx.cdfRayleighPinv(p, sigma), P) && same(context.vrx.cdfRayleighQinv(p, sigma), Q));
  }
  const p = Float64Array.from(rows, (r) => r[0]);
  assert.deepEqual(Array.from(context.vrx.cdfRayleighPinv(p, 2), bits), Array.from(cdfRayleighPinv(p, 2), bits));
  assert.ok(Object.isFrozen(context.vrx));
});

test("the CommonJS and ES modules give the same bits", () => {
  const rows = fixture().slice(0, 500);
  for (const [p, sigma] of rows) {
    assert.ok(same(cjs.cdfRayleighPinv(p, sigma), cdfRayleighPinv(p, sigma)));
    assert.ok(same(cjs.cdfRayleighQinv(p, sigma), cdfRayleighQinv(p, sigma)));
  }
  assert.notEqual(cjs.cdfRayleighPinv, cdfRayleighPinv);  // two instances, each its own
});

test("bad input: TypeError and RangeError, never a coerced string", () => {
  const typeErrors = [
    () => cdfRayleighPinv("0.5", 1), () => cdfRayleighPinv(0.5, "1"), () => cdfRayleighQinv(1n, 1),
    () => cdfRayleighQinv(0.5, 1n), () => cdfRayleighPinv(null, 1), () => cdfRayleighPinv(undefined, 1),
    () => cdfRayleighPinv({ length: 1, 0: 0.5 }, 1), () => cdfRayleighPinv(0.5), () => cdfRayleighPinv(),
    () => cdfRayleighPinv(0.5, 1, new Float64Array(1)), () => cdfRayleighPinv(0.5, 1, 2, 3),
    () => cdfRayleighPinv([0.5, "0.25"], 1), () => cdfRayleighPinv([0.5, null], 1),
    () => cdfRayleighPinv([0.5], ["1"]), () => cdfRayleighPinv(new BigInt64Array(1), 1),
    () => cdfRayleighPinv([0.5], 1, [0]), () => cdfRayleighPinv([0.5], 1, new Float32Array(1)),
    () => cdfRayleighPinv(new DataView(new ArrayBuffer(8)), 1), () => cdfRayleighQinv([0.5], null),
  ];
  for (const call of typeErrors) {
    assert.throws(call, TypeError, call.toString());
  }
  const rangeErrors = [
    () => cdfRayleighPinv([0.1, 0.2], [1]), () => cdfRayleighQinv(new Float64Array(3), new Float32Array(2)),
    () => cdfRayleighPinv([0.1, 0.2], 1, new Float64Array(3)),
  ];
  for (const call of rangeErrors) {
    assert.throws(call, RangeError, call.toString());
  }
  assert.throws(() => cdfRayleighPinv("0.5", 1), /cdfRayleighPinv: p must be a number or an array of numbers, not a string/);
  // Every function by its own name and its own argument's; the argument
  // count and the lengths checked for each.
  const own = [[cdfRayleighPinv, "p"], [cdfRayleighQinv, "q"], [cdfRayleighPinvLog, "lp"],
    [cdfRayleighQinvLog, "lp"]];
  for (const [fn, arg] of own) {
    const named = (what) => new RegExp(`^${fn.name}: ${what}`);
    assert.throws(() => fn("0.5", 1), { name: "TypeError", message: named(`${arg} must be a number`) });
    assert.throws(() => fn([0.5, "x"], 1), { name: "TypeError", message: named(`${arg}\\[1\\] is a string`) });
    assert.throws(() => fn(0.5, "1"), { name: "TypeError", message: named("sigma must be a number") });
    assert.throws(() => fn([0.5], [1, 2]), { name: "RangeError", message: named(`sigma has 2 elements and ${arg} 1`) });
    assert.throws(() => fn([0.5, 0.5], [1]), RangeError);
    const takes = new RegExp(`^${fn.name} takes \\(${arg}, sigma\\) or \\(${arg}, sigma, out\\)`);
    assert.throws(() => fn([0.5], 1, new Float64Array(1), 4), { name: "TypeError", message: takes });
    assert.throws(() => fn(0.5), { name: "TypeError", message: takes });
    assert.throws(() => fn([0.5], 1, new Float64Array(2)), { name: "RangeError", message: named("out has 2") });
  }
});

test("each worker thread has an instance of its own, with the same bits, messaged at once", async () => {
  const rows = fixture().slice(0, 1000);
  const worker = new Worker(new URL("worker.mjs", import.meta.url));
  const answer = new Promise((resolve, reject) => {
    worker.once("message", resolve);
    worker.once("error", reject);
  });
  worker.postMessage(rows);  // before the worker can have loaded the package
  const [pinv, qinv] = await answer;
  await worker.terminate();
  rows.forEach(([, , P, Q], i) => assert.ok(same(pinv[i], P) && same(qinv[i], Q), `row ${i}`));
});

test("the module imports nothing, exports what it should, and its memory cannot grow",
  { skip: !process.env.VRX_WASM }, () => {
    const module = new WebAssembly.Module(readFileSync(process.env.VRX_WASM));
    assert.deepEqual(WebAssembly.Module.imports(module), []);
    const names = ["cdf_rayleigh_P", "cdf_rayleigh_P_log", "cdf_rayleigh_Pinv", "cdf_rayleigh_Pinv_log",
      "cdf_rayleigh_Q", "cdf_rayleigh_Q_log", "cdf_rayleigh_Qinv", "cdf_rayleigh_Qinv_log", "pdf_rayleigh",
      "pdf_rayleigh_log"];
    assert.deepEqual(WebAssembly.Module.exports(module).map((e) => e.name).sort(), [
      "_initialize", "memory", ...names.flatMap((n) => [`vrx_${n}_chunk`, `vrx_${n}_one`]),
      "vrx_chunk", "vrx_scratch"].sort());
    const { exports } = new WebAssembly.Instance(module, {});
    assert.throws(() => exports.memory.grow(1), RangeError);
    // Each build embeds exactly the module's bytes, as padded base64.
    for (const file of ["vrx.mjs", "vrx.cjs", "vrx.js"]) {
      const text = readFileSync(new URL(`../dist/${file}`, import.meta.url), "utf8");
      const embedded = /const wasmBase64 = "([A-Za-z0-9+/]*={0,2})";/.exec(text)[1];
      assert.ok(Buffer.from(embedded, "base64").equals(readFileSync(process.env.VRX_WASM)), file);
    }
  });

// Where the JavaScript peer (stdlib-js's Rayleigh quantile) goes wrong: vrx
// is right there and the peer is not, and both values are printed.
test("the inputs where stdlib-js's quantile fails: vrx gets them right", async () => {
  const { default: peer } = await import("@stdlib/stats-base-dists-rayleigh-quantile");
  const cases = [
    ["Pinv(-0, 1)", cdfRayleighPinv(-0, 1), peer(-0, 1), (x) => bits(x) === bits(0)],
    ["Pinv(0.5, 1e154)", cdfRayleighPinv(0.5, 1e154), peer(0.5, 1e154), (x) => Math.abs(x / 1.1774100225154748e154 - 1) < 1e-15],
    ["Pinv(0.5, 1.5e308)", cdfRayleighPinv(0.5, 1.5e308), peer(0.5, 1.5e308), Number.isFinite],
    ["Pinv(0.5, 1e-162)", cdfRayleighPinv(0.5, 1e-162), peer(0.5, 1e-162), (x) => Math.abs(x / 1.1774100225154747e-162 - 1) < 1e-15],
    ["Pinv(0.5, 5e-324)", cdfRayleighPinv(0.5, 5e-324), peer(0.5, 5e-324), (x) => x === Number.MIN_VALUE],
    ["Qinv(1e-12, 1) against quantile(1 - 1e-12)", cdfRayleighQinv(1e-12, 1), peer(1 - 1e-12, 1), (x) => Math.abs(x - 7.433844377699677) <= 2e-15],
    ["Pinv(0.5, -1)", cdfRayleighPinv(0.5, -1), peer(0.5, -1), (x) => x === -cdfRayleighPinv(0.5, 1)],
    ["Qinv(1e-16, 1) against quantile(1 - 1e-16)", cdfRayleighQinv(1e-16, 1), peer(1 - 1e-16, 1), (x) => Math.abs(x - 8.58386410515739) <= 2e-15],
    ["Qinv(1e-300, 1) against quantile(1 - 1e-300)", cdfRayleighQinv(1e-300, 1), peer(1 - 1e-300, 1), (x) => Math.abs(x - 37.169221888498384) <= 1e-14],
  ];
  for (const [call, ours, theirs, right] of cases) {
    assert.ok(right(ours), `${call} = ${ours}`);
    assert.ok(!right(theirs), `${call}: stdlib-js now gives ${theirs}, right as well`);
    console.log(`${call}: vrx ${Object.is(ours, -0) ? "-0" : ours}, stdlib-js ${Object.is(theirs, -0) ? "-0" : theirs}`);
  }
});
