// SPDX-License-Identifier: MIT
// tsc --strict accepts the typed uses (ES module and CommonJS), and refuses
// each marked line of wrong.mts, and no other.
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const tsc = createRequire(import.meta.url).resolve("typescript/bin/tsc");
const here = new URL(".", import.meta.url).pathname;
execFileSync(process.execPath, [tsc, "-p", `${here}tsconfig.json`], { stdio: "inherit" });
const wrong = spawnSync(process.execPath, [tsc, "-p", `${here}wrong.json`], { encoding: "utf8" });
const marked = readFileSync(`${here}wrong.mts`, "utf8").split("\n")
  .flatMap((line, i) => (/\/\/ error:/.test(line) ? [i + 1] : []));
const flagged = [...new Set([...wrong.stdout.matchAll(/wrong\.mts\((\d+),\d+\): error/g)].map((m) => Number(m[1])))];
if (wrong.status === 0 || JSON.stringify(flagged) !== JSON.stringify(marked)) {
  console.error(wrong.stdout);
  console.error(`expected errors on lines ${marked}, tsc reported ${flagged}`);
  process.exit(1);
}
console.log(`tsc --strict: the typed uses pass; wrong.mts fails on its ${marked.length} marked lines`);
