// SPDX-License-Identifier: MIT
/**
 * Arrays of numbers that the functions take: the typed arrays whose elements
 * widen to double exactly (not Float16Array, not the BigInt arrays), and
 * plain arrays.
 */
export type NumberArray =
  | Float64Array<ArrayBufferLike>
  | Float32Array<ArrayBufferLike>
  | Int8Array<ArrayBufferLike>
  | Uint8Array<ArrayBufferLike>
  | Uint8ClampedArray<ArrayBufferLike>
  | Int16Array<ArrayBufferLike>
  | Uint16Array<ArrayBufferLike>
  | Int32Array<ArrayBufferLike>
  | Uint32Array<ArrayBufferLike>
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
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighPinv(
  p: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighPinv(p: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighPinv<T extends Float64Array<ArrayBufferLike>>(
  p: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighPinv<T extends Float64Array<ArrayBufferLike>>(
  p: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighPinv(
  p: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Upper-tail quantile of the Rayleigh distribution with scale sigma: the x
 * with Pr(X > x) = q, x = sigma * sqrt(2) * sqrt(-log(q)), with the bits of
 * the C function vrx_cdf_rayleigh_Qinv. q = 0 (or -0) gives Infinity and
 * q = 1 gives +0 for every sigma; q outside [0, 1] or NaN gives NaN.
 */
export declare function cdfRayleighQinv(q: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighQinv(
  q: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighQinv(q: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighQinv<T extends Float64Array<ArrayBufferLike>>(
  q: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighQinv<T extends Float64Array<ArrayBufferLike>>(
  q: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighQinv(
  q: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Lower-tail quantile from the log-probability: the x with
 * log(Pr(X <= x)) = lp, x = sigma * sqrt(2) * sqrt(-log(1 - exp(lp))), so
 * that probabilities below the least double can be given, with the bits of
 * the C function vrx_cdf_rayleigh_Pinv_log. lp = 0 (or -0) gives Infinity and
 * lp = -Infinity gives +0 for every sigma; lp > 0 or NaN gives NaN.
 */
export declare function cdfRayleighPinvLog(lp: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighPinvLog(
  lp: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighPinvLog(lp: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighPinvLog<T extends Float64Array<ArrayBufferLike>>(
  lp: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighPinvLog<T extends Float64Array<ArrayBufferLike>>(
  lp: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighPinvLog(
  lp: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Upper-tail quantile from the log-probability: the x with
 * log(Pr(X > x)) = lp, x = sigma * sqrt(2) * sqrt(-lp), so that
 * probabilities below the least double can be given, with the bits of the C
 * function vrx_cdf_rayleigh_Qinv_log. lp = 0 (or -0) gives +0 and
 * lp = -Infinity gives Infinity for every sigma; lp > 0 or NaN gives NaN.
 */
export declare function cdfRayleighQinvLog(lp: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighQinvLog(
  lp: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighQinvLog(lp: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighQinvLog<T extends Float64Array<ArrayBufferLike>>(
  lp: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighQinvLog<T extends Float64Array<ArrayBufferLike>>(
  lp: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighQinvLog(
  lp: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Lower tail of the Rayleigh distribution with scale sigma, Pr(X <= x) =
 * 1 - exp(-x^2 / (2 sigma^2)), within 3 ulps for every x and sigma, with the
 * bits of the C function vrx_cdf_rayleigh_P. x <= 0 gives 0 and x = Infinity
 * gives 1 for every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function cdfRayleighP(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighP(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighP(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighP<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighP<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighP(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Upper tail of the Rayleigh distribution with scale sigma, Pr(X > x) =
 * exp(-x^2 / (2 sigma^2)), within 3 ulps for every x and sigma (into the
 * subnormal range by the absolute error there), with the bits of the C
 * function vrx_cdf_rayleigh_Q. x <= 0 gives 1 and x = Infinity gives 0 for
 * every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function cdfRayleighQ(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighQ(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighQ(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighQ<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighQ<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighQ(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Logarithm of the lower tail, log(1 - exp(-x^2 / (2 sigma^2))), without
 * cancellation on either side, with the bits of the C function
 * vrx_cdf_rayleigh_P_log. x <= 0 gives -Infinity and x = Infinity gives 0
 * for every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function cdfRayleighPLog(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighPLog(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighPLog(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighPLog<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighPLog<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighPLog(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Logarithm of the upper tail, -x^2 / (2 sigma^2), finite where the upper
 * tail underflows (cdfRayleighQinvLog of it gives x back), with the bits of
 * the C function vrx_cdf_rayleigh_Q_log. x <= 0 gives 0 and x = Infinity
 * gives -Infinity for every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function cdfRayleighQLog(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function cdfRayleighQLog(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function cdfRayleighQLog(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function cdfRayleighQLog<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function cdfRayleighQLog<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function cdfRayleighQLog(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Density of the Rayleigh distribution with scale sigma,
 * x / sigma^2 * exp(-x^2 / (2 sigma^2)), within 3 ulps for every x and sigma,
 * with the bits of the C function vrx_pdf_rayleigh. x <= 0 and x = Infinity
 * give 0 for every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function pdfRayleigh(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function pdfRayleigh(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function pdfRayleigh(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function pdfRayleigh<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function pdfRayleigh<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function pdfRayleigh(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;

/**
 * Logarithm of the density, log(x / sigma^2) - x^2 / (2 sigma^2), with the
 * bits of the C function vrx_pdf_rayleigh_log. x <= 0 and x = Infinity give
 * -Infinity for every sigma; NaN gives NaN. sigma is not validated: a negative
 * sigma gives what -sigma does.
 */
export declare function pdfRayleighLog(x: number, sigma: number): number;
/**
 * Element by element, into a new Float64Array; a number beside an array
 * stands for each of its elements.
 */
export declare function pdfRayleighLog(
  x: NumberArray,
  sigma: number | NumberArray,
): Float64Array<ArrayBuffer>;
export declare function pdfRayleighLog(x: number, sigma: NumberArray): Float64Array<ArrayBuffer>;
/** Element by element into `out`, which is returned; it may share memory with an input. */
export declare function pdfRayleighLog<T extends Float64Array<ArrayBufferLike>>(
  x: NumberArray,
  sigma: number | NumberArray,
  out: T,
): T;
export declare function pdfRayleighLog<T extends Float64Array<ArrayBufferLike>>(
  x: number,
  sigma: NumberArray,
  out: T,
): T;
/** Either form, for arguments typed as either. */
export declare function pdfRayleighLog(
  x: number | NumberArray,
  sigma: number | NumberArray,
): number | Float64Array<ArrayBuffer>;
