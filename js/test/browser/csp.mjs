// SPDX-License-Identifier: MIT
// The page served under a Content-Security-Policy: the package compiles its
// module under 'wasm-unsafe-eval' alone.
import * as vrx from "../../dist/vrx.mjs";
import { run } from "./compare.mjs";

run(vrx);
