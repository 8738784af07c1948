// SPDX-License-Identifier: MIT
// The small app that each bundler builds with its default configuration: a
// few quantiles, scalar, array and broadcast calls, as the bits of each
// result. In a page it shows them and sets window.vrxResult; in Node it
// prints them.
import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

const view = new DataView(new ArrayBuffer(8));
const bits = (x) => (view.setFloat64(0, x), view.getBigUint64(0).toString(16).padStart(16, "0"));
const results = [
  cdfRayleighQinv(1e-12, 1),
  cdfRayleighQinv(1e-300, 2),
  cdfRayleighPinv(0.5, 1),
  cdfRayleighPinv(1, 1),
  ...cdfRayleighPinv(new Float64Array([0.25, 0.5, 0.75]), 2),
  ...cdfRayleighQinv(1e-6, [0.5, 1, 1.5]),
].map(bits);
if (typeof document === "undefined") {
  console.log(JSON.stringify(results));
} else {
  document.body.textContent = results.join(" ");
  window.vrxResult = { bits: results };
}
