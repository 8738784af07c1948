// SPDX-License-Identifier: MIT
// Typed use of the package as an ES module: tsc --strict accepts it.
import { cdfRayleighPinv, cdfRayleighQ, cdfRayleighQinv, pdfRayleigh } from "vrx";

const threshold: number = cdfRayleighQinv(1e-12, 2);
const variates: Float64Array<ArrayBuffer> = cdfRayleighPinv(new Float64Array([0.1, 0.5]), 2);
const perSigma: Float64Array = cdfRayleighQinv([1e-3, 1e-6], new Float32Array([1, 2]));
const perCell: Float64Array<ArrayBuffer> = cdfRayleighQinv(1e-6, [1, 2, 3]); // one rate, many sigmas
const into: Float64Array = cdfRayleighPinv([0.25], 1, new Float64Array(1));
const blob = new Blob([variates, perCell]); // a result is a BlobPart
// A helper generic over either argument form.
function thresholds(q: number | Float64Array): number | Float64Array<ArrayBuffer> {
  return cdfRayleighQinv(q, 2);
}
const falseAlarm: number = cdfRayleighQ(7.4, 1);
const density: Float64Array<ArrayBuffer> = pdfRayleigh([0.5, 1, 2], 1);
export { falseAlarm, density, threshold, variates, perSigma, perCell, into, blob, thresholds };
