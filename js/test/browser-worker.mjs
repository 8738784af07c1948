// SPDX-License-Identifier: MIT
// A module Web Worker: its own instance of the package, the same comparison.
// It fetches the fixture itself and posts the result once, so that no message
// to it can arrive before the module's top-level await has finished.
import { compare } from "./compare.mjs";

self.postMessage(await compare(await (await fetch("fixture.txt")).text()));
