// SPDX-License-Identifier: MIT
// Typed use of the package through require: tsc --strict accepts it.
import vrx = require("vrx");

const threshold: number = vrx.cdfRayleighQinv(1e-12, 2);
const variates: Float64Array = vrx.cdfRayleighPinv([0.1, 0.5], [1, 2]);
export = { threshold, variates };
