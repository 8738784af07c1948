// SPDX-License-Identifier: MIT
// In the browser, on a page or in a worker: the package's results against
// the musl fixture ("p sigma Pinv Qinv" as bits), scalar and array calls,
// and a number beside an array. VRX is the package however it was loaded.
const view = new DataView(new ArrayBuffer(8));
const fromBits = (hex) => (view.setBigUint64(0, BigInt(`0x${hex}`)), view.getFloat64(0));
const bitsOf = (x) => (view.setFloat64(0, x), view.getBigUint64(0));
const same = (a, b) => (Number.isNaN(a) ? Number.isNaN(b) : bitsOf(a) === bitsOf(b));

export function compare(text, vrx) {
  const rows = text.split("\n").filter((l) => l).map((l) => l.split(" ").map(fromBits));
  const p = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  const pinv = vrx.cdfRayleighPinv(p, sigma);
  const qinv = vrx.cdfRayleighQinv(p, sigma);
  const onePerCell = vrx.cdfRayleighQinv(rows[0][0], sigma);
  const differ = [];
  rows.forEach(([pi, si, P, Q], i) => {
    if (!same(vrx.cdfRayleighPinv(pi, si), P) || !same(pinv[i], P)) differ.push(`Pinv row ${i}`);
    if (!same(vrx.cdfRayleighQinv(pi, si), Q) || !same(qinv[i], Q)) differ.push(`Qinv row ${i}`);
    if (!same(onePerCell[i], vrx.cdfRayleighQinv(rows[0][0], si))) differ.push(`broadcast row ${i}`);
  });
  return { rows: rows.length, differ };
}

// Posts the page's own result and that of a module worker (worker.mjs),
// which is sent the fixture at once, before it could have loaded anything.
export async function run(vrx) {
  try {
    const text = await (await fetch("../data/kernel-values.txt")).text();
    const page = compare(text, vrx);
    const worker = new Worker("worker.mjs", { type: "module" });
    const inWorker = new Promise((resolve, reject) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.onerror = (event) => reject(new Error(event.message ?? "the worker failed"));
    });
    worker.postMessage(text);
    const differ = (await inWorker).differ;
    window.vrxResult = { rows: page.rows, page: page.differ, worker: differ, userAgent: navigator.userAgent };
  } catch (error) {
    window.vrxResult = { error: String(error) };
  }
}
