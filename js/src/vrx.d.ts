// SPDX-License-Identifier: MIT
/** Arrays of numbers that the functions take: typed arrays other than the BigInt ones, and plain arrays. */
export type NumberArray =
  | Float64Array
  | Float32Array
  | Int8Array
  | Uint8Array
  | Uint8ClampedArray
  | Int16Array
  | Uint16Array
  | Int32Array
  | Uint32Array
  | readonly number[];

/**
 * Lower-tail quantile of the Rayleigh distribution with scale sigma: the x
 * with Pr(X <= x) = p, x = sigma * sqrt(2) * sqrt(-log1p(-p)), with the bits
 * of the C function vrx_cdf_rayleigh_Pinv. p = 1 gives Infinity and p = 0
 * (or -0) gives +0 for every sigma; p outside [0, 1] or NaN gives NaN. An
 * upper-tail probability belongs to cdfRayleighQinv: cdfRayleighPinv(1 - q)
 * loses every digit of q below 1e-16.
 */
export declare function cdfRayleighPinv(p: number, sigma: number): number;
/** Element by element, into a new Float64Array, or into `out` (returned). */
export declare function cdfRayleighPinv(
  p: NumberArray,
  sigma: number | NumberArray,
  out?: Float64Array,
): Float64Array;

/**
 * Upper-tail quantile of the Rayleigh distribution with scale sigma: the x
 * with Pr(X > x) = q, x = sigma * sqrt(2) * sqrt(-log(q)), with the bits of
 * the C function vrx_cdf_rayleigh_Qinv. q = 0 (or -0) gives Infinity and
 * q = 1 gives +0 for every sigma; q outside [0, 1] or NaN gives NaN.
 */
export declare function cdfRayleighQinv(q: number, sigma: number): number;
/** Element by element, into a new Float64Array, or into `out` (returned). */
export declare function cdfRayleighQinv(
  q: NumberArray,
  sigma: number | NumberArray,
  out?: Float64Array,
): Float64Array;
