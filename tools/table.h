/* SPDX-License-Identifier: MIT */
/*
 * The rows of the reference tables that tools/gen_reference writes
 * (tests/data/reference.txt and logp-reference.txt), for the C tests:
 * "tail p sigma exact", a tail letter and three hex-float numbers (p is a
 * log-probability in the second table); '#' starts a comment line. And
 * the rows of the tables of the kernels' bits (tests/data/kernel-values.txt
 * and logp-values.txt, as tests/reference_values.c writes them): four
 * binary64 values as 16 hex digits each, the input, sigma, and the lower
 * and upper tail's results.
 */
#ifndef VRX_TOOLS_TABLE_H
#define VRX_TOOLS_TABLE_H

/* NOLINTBEGIN(modernize-deprecated-headers): also included from C */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
/* NOLINTEND(modernize-deprecated-headers) */

struct vrx_row {
  char tail; /* 'P' or 'Q' */
  double p;
  double sigma;
  double exact;
};

/* Reads the next row of `in` into *row: 1, or 0 at the end. */
static inline int vrx_read_row(FILE* in, struct vrx_row* row) {
  char line[256];
  char p[64];
  char sigma[64];
  char exact[64];
  while (fgets(line, sizeof line, in) != NULL) {
    if (line[0] != '#' && sscanf(line, " %c %63s %63s %63s", &row->tail, p, sigma, exact) == 4) {
      row->p = strtod(p, NULL);
      row->sigma = strtod(sigma, NULL);
      row->exact = strtod(exact, NULL);
      return 1;
    }
  }
  return 0;
}

/* Reads the next row of a table of bits into x[0..3]: 1, or 0 at the end. */
static inline int vrx_read_bits_row(FILE* in, double x[4]) {
  char fields[4][32];
  int k = 0;
  if (fscanf(in, "%31s %31s %31s %31s", fields[0], fields[1], fields[2], fields[3]) != 4) {
    return 0;
  }
  for (k = 0; k < 4; ++k) {
    const uint64_t u = (uint64_t)strtoull(fields[k], NULL, 16);
    memcpy(&x[k], &u, sizeof u);
  }
  return 1;
}

#endif /* VRX_TOOLS_TABLE_H */
