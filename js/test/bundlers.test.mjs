// SPDX-License-Identifier: MIT
// The package through the bundlers users build with, each with its default
// configuration (no config file): esbuild's default iife, --format=esm
// --target=es2020, and --platform=node --format=cjs (run in Node); Vite 5, 6
// and the newest; webpack 5. Each builds bundlers/main.js, which imports
// "vrx", into a page that headless Chromium loads from a server on
// 127.0.0.1; the page's results must be the bits that Node gives. Skipped
// where there is no Chromium, unless VRX_REQUIRE_BROWSER is set.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { BROWSERS, launch, resultOf, root, serve } from "./browsers.mjs";

const bin = (path) => join(root, "node_modules", path);
const chromium = BROWSERS.find((browser) => browser.name === "Chromium");

// A scratch project inside the package (so that the bundlers find their own
// node_modules) whose node_modules/vrx is the package itself.
function project(name, html) {
  const dir = join(work, name);
  mkdirSync(join(dir, "src"), { recursive: true });
  mkdirSync(join(dir, "node_modules"));
  symlinkSync(root, join(dir, "node_modules", "vrx"), "dir");
  cpSync(join(root, "test", "bundlers", "main.js"), join(dir, "src", "index.js"));
  writeFileSync(join(dir, "package.json"), JSON.stringify({ name: `vrx-${name}`, private: true, type: "module" }));
  if (html) writeFileSync(join(dir, html.at), html.text);
  return dir;
}
const page = (script) => `<!doctype html><meta charset="utf-8"><title>vrx</title><body>${script}</body>`;
const run = (dir, command, args) => execFileSync(command, args, { cwd: dir, stdio: "pipe", timeout: 120000 });

const BUILDS = [
  ["esbuild, its default iife", (dir) => {
    run(dir, bin(".bin/esbuild"), ["src/index.js", "--bundle", "--outfile=dist/main.js"]);
    writeFileSync(join(dir, "dist", "index.html"), page('<script src="main.js"></script>'));
  }],
  ["esbuild --format=esm --target=es2020", (dir) => {
    run(dir, bin(".bin/esbuild"), ["src/index.js", "--bundle", "--format=esm", "--target=es2020",
      "--outfile=dist/main.mjs"]);
    writeFileSync(join(dir, "dist", "index.html"), page('<script type="module" src="main.mjs"></script>'));
  }],
  ...[["Vite 5", "vite5"], ["Vite 6", "vite6"], ["Vite, the newest", "vite"]].map(([name, pkg]) => [name, (dir) => {
    writeFileSync(join(dir, "index.html"), page('<script type="module" src="/src/index.js"></script>'));
    run(dir, process.execPath, [bin(`${pkg}/bin/vite.js`), "build", "--logLevel", "warn"]);
  }]),
  ["webpack 5", (dir) => {
    run(dir, process.execPath, [bin("webpack-cli/bin/cli.js"), "--mode", "production"]);
    writeFileSync(join(dir, "dist", "index.html"), page('<script src="main.js"></script>'));
  }],
];

let work = null;
let expected = null;
before(() => {
  work = mkdtempSync(join(root, "test", ".bundlers-"));
  const dir = project("node");
  expected = JSON.parse(run(dir, process.execPath, ["src/index.js"]).toString());
  assert.equal(expected.length, 10);
});
after(() => rmSync(work, { recursive: true, force: true }));

test("esbuild --platform=node --format=cjs, run in Node: Node's bits", () => {
  const dir = project("esbuild-cjs");
  run(dir, bin(".bin/esbuild"), ["src/index.js", "--bundle", "--platform=node", "--format=cjs",
    "--outfile=dist/main.cjs"]);
  assert.deepEqual(JSON.parse(run(dir, process.execPath, ["dist/main.cjs"]).toString()), expected);
});

describe("bundled pages in headless Chromium", { skip: !chromium.path && !process.env.VRX_REQUIRE_BROWSER }, () => {
  for (const [name, build] of BUILDS) {
    test(`${name}: the page shows Node's bits`, { timeout: 180000 }, async () => {
      assert.ok(chromium.path, "no Chromium: install Debian's, or set VRX_CHROMIUM");
      const dir = project(name.replace(/\W+/g, "-"));
      build(dir);
      const server = await serve(join(dir, "dist"));
      let running = null;
      try {
        running = await launch(chromium);
        const result = await resultOf(running.instance, `http://127.0.0.1:${server.address().port}/index.html`);
        assert.deepEqual(result.errors, []);
        assert.deepEqual(result.bits, expected);
      } finally {
        await running?.stop();
        await new Promise((resolve) => server.close(resolve));
      }
    });
  }
});
