// SPDX-License-Identifier: MIT
// tsc --strict accepts the typed uses (ES module and CommonJS), and refuses
// each marked line of wrong.mts, and no other; and, given the list of
// functions (VRX_FUNCTION_LIST), a program that calls every function of it
// with numbers and with arrays, each result typed.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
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

if (process.env.VRX_FUNCTION_LIST) {
  const names = readFileSync(process.env.VRX_FUNCTION_LIST, "utf8").split("\n")
    .filter((line) => line.startsWith("VRX_FUNCTION(")).map((line) => line.split(", ")[1]);
  const dir = mkdtempSync(`${here}every-`);  // inside the package, where "vrx" resolves
  const calls = names.map((js) => `export const ${js}One: number = vrx.${js}(0.25, 2);
export const ${js}Many: Float64Array<ArrayBuffer> = vrx.${js}([0.25, 0.5], 2);
export const ${js}Into: Float64Array = vrx.${js}([0.25], [2], new Float64Array(1));`);
  writeFileSync(`${dir}/every.mts`, `import * as vrx from "vrx";\n${calls.join("\n")}\n`);
  writeFileSync(`${dir}/tsconfig.json`, JSON.stringify({
    extends: "../tsconfig.json", files: ["every.mts"],
  }));
  try {
    execFileSync(process.execPath, [tsc, "-p", `${dir}/tsconfig.json`], { stdio: "inherit", cwd: here });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  console.log(`tsc --strict: a program calling every function of the list (${names.length}) passes`);
}
