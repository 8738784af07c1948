// SPDX-License-Identifier: MIT
// Times the package in Node on 10^6 uniform probabilities with sigma = 2, ns
// per element: the scalar call in a loop, the array call (copying in and
// out through the scratch area) and the module's own loop over the scratch
// area (no copying), against the native C call (bench/c_call.c, run between
// the rounds), stdlib-js's Rayleigh quantile (and, for the upper tail, its
// quantile(1 - q)), and the plain formula with Math.log1p. Each subject in
// rounds of 10 passes after an untimed one, the rounds of all subjects
// interleaved, the median round. Then the array calls against the native C
// loop at 10^6 and 10^7 elements. Writes the records (JSON lines, as
// tools/performance_tables.py reads them) to RECORDS, or prints them. Run
// it pinned to one CPU (bench/pinned.sh; the js-bench preset does); without
// C_CALL (npm run bench) it times the package against its peers alone.
//
//   node bench/bench.mjs [C_CALL [WASM [RECORDS]]]
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, writeFileSync } from "node:fs";

import quantile from "@stdlib/stats-base-dists-rayleigh-quantile";
import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

const [cCall, wasmPath, recordsPath] = process.argv.slice(2);
const n = 1_000_000;
const rounds = 9;
const passes = 10;
const u = new Float64Array(n);
let seed = 1;
for (let i = 0; i < n; ++i) {  // a fixed sequence, (0, 1)
  seed = (seed * 48271) % 2147483647;
  u[i] = seed / 2147483647;
}
const out = new Float64Array(n);

// The module's loop on the scratch area alone: the array call less its copies.
let raw = null;
if (wasmPath && existsSync(wasmPath)) {
  const { exports } = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(wasmPath)), {});
  exports._initialize();
  const chunk = exports.vrx_chunk();
  new Float64Array(exports.memory.buffer, exports.vrx_scratch(), chunk).set(u.subarray(0, chunk));
  raw = (f) => () => {
    for (let done = 0; done < n; done += chunk) f(chunk, 0, 2);
  };
  raw = { Pinv: raw(exports.vrx_Pinv_chunk), Qinv: raw(exports.vrx_Qinv_chunk) };
}

const SQRT2 = Math.SQRT2;
const subjects = {
  Pinv: {
    "vrx, scalar calls": () => { for (let i = 0; i < n; ++i) out[i] = cdfRayleighPinv(u[i], 2); },
    "vrx, array call": () => cdfRayleighPinv(u, 2, out),
    "vrx, the module's loop alone (no copies)": raw?.Pinv,
    "stdlib-js quantile(p)": () => { for (let i = 0; i < n; ++i) out[i] = quantile(u[i], 2); },
    "plain JS, 2·√2·√(−log1p(−p))": () => {
      for (let i = 0; i < n; ++i) out[i] = Math.sqrt(-Math.log1p(-u[i])) * (2 * SQRT2);
    },
  },
  Qinv: {
    "vrx, scalar calls": () => { for (let i = 0; i < n; ++i) out[i] = cdfRayleighQinv(u[i], 2); },
    "vrx, array call": () => cdfRayleighQinv(u, 2, out),
    "vrx, the module's loop alone (no copies)": raw?.Qinv,
    "stdlib-js quantile(1 − q)": () => { for (let i = 0; i < n; ++i) out[i] = quantile(1 - u[i], 2); },
    "plain JS, 2·√2·√(−log q)": () => {
      for (let i = 0; i < n; ++i) out[i] = Math.sqrt(-Math.log(u[i])) * (2 * SQRT2);
    },
  },
};

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];
const times = {};
const cTimes = { Pinv: [], Qinv: [] };
for (let r = 0; r < rounds; ++r) {
  if (cCall && existsSync(cCall)) {
    const text = execFileSync(cCall, ["1"], { encoding: "utf8" });
    for (const tail of ["Pinv", "Qinv"]) cTimes[tail].push(Number(new RegExp(`${tail} (\\S+)`).exec(text)[1]));
  }
  for (const [tail, list] of Object.entries(subjects)) {
    for (const [name, fn] of Object.entries(list)) {
      if (!fn) continue;
      fn();  // untimed: warm, and the result's pages touched
      const start = process.hrtime.bigint();
      for (let k = 0; k < passes; ++k) fn();
      const ns = Number(process.hrtime.bigint() - start) / (passes * n);
      ((times[tail] ??= {})[name] ??= []).push(ns);
    }
  }
}

const records = [];
const version = JSON.parse(readFileSync(new URL("../node_modules/@stdlib/stats-base-dists-rayleigh-quantile/package.json",
  import.meta.url), "utf8")).version;
records.push({ table: "run", front_end: "JavaScript",
  versions: `Node ${process.version}, stdlib-js rayleigh-quantile ${version}; the C loop native, in its own process` });
const loopCalls = {
  "vrx, scalar calls": (tail) => `out[i] = cdfRayleigh${tail}(u[i], 2)`,
  "vrx, the module's loop alone (no copies)": (tail) => `exports.vrx_${tail}_chunk(chunk, 0, 2)`,
};
for (const tail of ["Pinv", "Qinv"]) {
  const ns = Object.fromEntries(Object.entries(times[tail]).map(([k, v]) => [k, median(v)]));
  const c = cTimes[tail].length ? median(cTimes[tail]) : NaN;
  for (const [name, call] of Object.entries(loopCalls)) {
    if (name in ns && !Number.isNaN(c)) {
      records.push({ table: "loop", front_end: "JavaScript", elements: n, call: call(tail), sigma: "one",
        vrx: ns[name], c_loop: c });
    }
  }
  const array = ns["vrx, array call"];
  for (const name of Object.keys(ns).filter((k) => !k.startsWith("vrx"))) {
    records.push({ table: "peers", front_end: "JavaScript", tail, peer: name, peer_ns: ns[name],
      call: `cdfRayleigh${tail}(u, 2, out)`, vrx_ns: array });
  }
}

// The array calls against the native C loop over the exported functions
// (the C_CALL program, run between the rounds), at 10^6 and 10^7 elements,
// with one sigma and with an array of sigmas (out given: no allocation).
if (cCall && existsSync(cCall)) {
  for (const size of [1_000_000, 10_000_000]) {
    const p = new Float64Array(size);
    for (let i = 0; i < size; ++i) p[i] = u[i % n];
    const s = new Float64Array(size).fill(2);
    const x = new Float64Array(size);
    const calls = size < 10_000_000 ? passes : 2;
    const cases = [
      ["Pinv", "one", () => cdfRayleighPinv(p, 2, x)], ["Pinv", "array", () => cdfRayleighPinv(p, s, x)],
      ["Qinv", "one", () => cdfRayleighQinv(p, 2, x)], ["Qinv", "array", () => cdfRayleighQinv(p, s, x)],
    ];
    const ours = cases.map(() => []);
    const native = { Pinv: [], Qinv: [], Pinv_array: [], Qinv_array: [] };
    for (let r = 0; r < rounds; ++r) {
      const text = execFileSync(cCall, ["1", String(size)], { encoding: "utf8" });
      for (const key of Object.keys(native)) native[key].push(Number(new RegExp(`^${key} (\\S+)`, "m").exec(text)[1]));
      cases.forEach(([, , fn], k) => {
        fn();
        const start = process.hrtime.bigint();
        for (let c = 0; c < calls; ++c) fn();
        ours[k].push(Number(process.hrtime.bigint() - start) / (calls * size));
      });
    }
    cases.forEach(([tail, sigma], k) => {
      const a = median(ours[k]);
      const b = median(native[sigma === "one" ? tail : `${tail}_array`]);
      records.push({ table: "loop", front_end: "JavaScript", elements: size,
        call: `cdfRayleigh${tail}(p, ${sigma === "one" ? "2" : "s"}, out)`, sigma, vrx: a, c_loop: b });
    });
  }
}
const lines = records.map((r) => JSON.stringify(r)).join("\n") + "\n";
if (recordsPath) writeFileSync(recordsPath, lines);
else process.stdout.write(lines);
