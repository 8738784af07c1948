// SPDX-License-Identifier: MIT
// In the browser, on the page or in a worker: the package's results against
// the musl fixture ("p sigma Pinv Qinv" as bits), scalar and array calls.
import { cdfRayleighPinv, cdfRayleighQinv } from "../dist/vrx.mjs";

const view = new DataView(new ArrayBuffer(8));
const fromBits = (hex) => (view.setBigUint64(0, BigInt(`0x${hex}`)), view.getFloat64(0));
const bitsOf = (x) => (view.setFloat64(0, x), view.getBigUint64(0));
const same = (a, b) => (Number.isNaN(a) ? Number.isNaN(b) : bitsOf(a) === bitsOf(b));

export async function compare(text) {
  const rows = text.split("\n").filter((l) => l).map((l) => l.split(" ").map(fromBits));
  const p = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  const pinv = cdfRayleighPinv(p, sigma);
  const qinv = cdfRayleighQinv(p, sigma);
  const differ = [];
  rows.forEach(([pi, si, P, Q], i) => {
    if (!same(cdfRayleighPinv(pi, si), P) || !same(pinv[i], P)) differ.push(`Pinv row ${i}`);
    if (!same(cdfRayleighQinv(pi, si), Q) || !same(qinv[i], Q)) differ.push(`Qinv row ${i}`);
  });
  return { rows: rows.length, differ };
}
