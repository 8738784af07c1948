// SPDX-License-Identifier: MIT
// A worker thread: loads the package in its own context and answers the
// rows it is sent (the test sends them as soon as it starts the worker).
import { parentPort } from "node:worker_threads";

import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

parentPort.once("message", (rows) => {
  const p = Float64Array.from(rows, (r) => r[0]);
  const sigma = Float64Array.from(rows, (r) => r[1]);
  parentPort.postMessage([cdfRayleighPinv(p, sigma), cdfRayleighQinv(p, sigma)]);
});
