/* SPDX-License-Identifier: MIT */
/*
 * The rows of the reference tables that tools/gen_reference writes
 * (tests/data/reference.txt and logp-reference.txt), for the C tests:
 * "tail p sigma exact", a tail letter and three hex-float numbers (p is a
 * log-probability in the second table); '#' starts a comment line.
 */
#ifndef VRX_TOOLS_TABLE_H
#define VRX_TOOLS_TABLE_H

/* NOLINTBEGIN(modernize-deprecated-headers): also included from C */
#include <stdio.h>
#include <stdlib.h>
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

#endif /* VRX_TOOLS_TABLE_H */
