// SPDX-License-Identifier: MIT
// A worker thread: loads the package in its own context and sends back the
// results for the rows it was given.
import { parentPort, workerData } from "node:worker_threads";

import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

const p = Float64Array.from(workerData, (r) => r[0]);
const sigma = Float64Array.from(workerData, (r) => r[1]);
parentPort.postMessage([cdfRayleighPinv(p, sigma), cdfRayleighQinv(p, sigma)]);
