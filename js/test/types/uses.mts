// SPDX-License-Identifier: MIT
// Typed use of the package as an ES module: tsc --strict accepts it.
import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

const threshold: number = cdfRayleighQinv(1e-12, 2);
const variates: Float64Array = cdfRayleighPinv(new Float64Array([0.1, 0.5]), 2);
const perSigma: Float64Array = cdfRayleighQinv([1e-3, 1e-6], new Float32Array([1, 2]));
const into: Float64Array = cdfRayleighPinv([0.25], 1, new Float64Array(1));
export { threshold, variates, perSigma, into };
