// SPDX-License-Identifier: MIT
// Calls that tsc --strict must refuse, one error on each line marked "error".
import { cdfRayleighPinv, cdfRayleighQinv } from "vrx";

cdfRayleighPinv("0.5", 1); // error: a string is no probability
cdfRayleighQinv(0.5); // error: sigma is missing
cdfRayleighQinv(0.5, 1n); // error: no BigInt
const n: number = cdfRayleighPinv([0.5], 1); // error: an array in gives a Float64Array
cdfRayleighPinv(0.5, 1, new Float64Array(1)); // error: out goes with an array
cdfRayleighPinv([0.5], 1, [0]); // error: out is a Float64Array
export { n };
