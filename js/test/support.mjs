// SPDX-License-Identifier: MIT
// What the tests share: bits of doubles, the ulp error, and the tables.
import { readFileSync } from "node:fs";

const scratch = new DataView(new ArrayBuffer(8));

// The 16 hex digits of a double's bits.
export function bits(x) {
  scratch.setFloat64(0, x);
  return scratch.getBigUint64(0).toString(16).padStart(16, "0");
}

export function fromBits(hex) {
  scratch.setBigUint64(0, BigInt(`0x${hex}`));
  return scratch.getFloat64(0);
}

// Equal bits, or both NaN (a NaN's payload is the engine's business).
export function same(got, expected) {
  return Number.isNaN(got) ? Number.isNaN(expected) : bits(got) === bits(expected);
}

// |got - exact| in ulps of exact, the ulp fixed at 2^-1074 below 2^-1022.
export function ulps(got, exact) {
  if (got === exact) return 0;
  if (!Number.isFinite(got) || !Number.isFinite(exact)) return Infinity;
  const e = Math.max(Math.floor(Math.log2(Math.abs(exact))), -1022);
  return Math.abs(got - exact) / 2 ** (e - 52);
}

// Hex-float literals as tools/gen_reference writes them ("0x1.8p+1", "-0x0.8p-1022").
export function parseHexFloat(text) {
  const m = /^(-)?0x([01])\.?([0-9a-f]*)p([+-]\d+)$/.exec(text);
  if (!m) {
    if (text === "inf" || text === "-inf") return text[0] === "-" ? -Infinity : Infinity;
    throw new Error(`not a hex float: ${text}`);
  }
  const mantissa = BigInt(`0x${m[2]}${m[3]}`);
  let value = Number(mantissa) * 2 ** (Number(m[4]) - 4 * m[3].length);
  if (Number(mantissa) > Number.MAX_SAFE_INTEGER) throw new Error(`too long: ${text}`);
  // The scaling is exact unless the exponent leaves the range; split it.
  if (!Number.isFinite(value) || value === 0) {
    const half = Math.trunc((Number(m[4]) - 4 * m[3].length) / 2);
    value = Number(mantissa) * 2 ** half * 2 ** (Number(m[4]) - 4 * m[3].length - half);
  }
  return m[1] ? -value : value;
}

// tests/data/reference.txt: { tail, p, sigma, exact } rows.
export function referenceTable(path) {
  return readFileSync(path, "utf8").split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => {
      const [tail, p, sigma, exact] = line.split(/\s+/);
      return { tail, p: parseHexFloat(p), sigma: parseHexFloat(sigma), exact: parseHexFloat(exact) };
    });
}

// test/data/kernel-values.txt (the project's tests/data, staged): the bits
// every platform and every language gives, "p sigma Pinv Qinv"; with
// name = "logp-values.txt" those of the log-probability forms.
export function fixture(name = "kernel-values.txt") {
  return readFileSync(new URL(`data/${name}`, import.meta.url), "utf8").split("\n")
    .filter((line) => line)
    .map((line) => line.split(" ").map(fromBits));
}

// The rows of a table in test/data (the project's tests/data, staged), its
// comment lines left out.
export function table(name) {
  return readFileSync(new URL(`data/${name}`, import.meta.url), "utf8").split("\n")
    .filter((line) => line && !line.startsWith("#")).map((line) => line.split(" "));
}

export const ULP_BOUNDS = Object.fromEntries(table("ulp-bounds.txt").map(([name, v]) => [name, Number(v)]));
export const WORKED_VALUES = table("worked-values.txt").map(([tail, ...v]) => [tail, ...v.map(Number)]);
