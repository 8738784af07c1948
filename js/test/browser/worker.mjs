// SPDX-License-Identifier: MIT
// A module Web Worker with its own instance of the package: it answers the
// fixture it is sent, which the page posts as soon as it creates the worker.
import * as vrx from "../../dist/vrx.mjs";
import { compare } from "./compare.mjs";

self.onmessage = (event) => self.postMessage(compare(event.data, vrx));
