// SPDX-License-Identifier: MIT
// The package in a real browser: headless Chromium (Debian's, found on PATH
// or named by VRX_CHROMIUM), driven by puppeteer-core, loads dist/vrx.mjs as
// a plain ES module from a server on 127.0.0.1 and checks the musl fixture
// bit for bit, on the page and in a module Web Worker. The server and the
// browser always stop. Skipped where there is no Chromium, unless
// VRX_REQUIRE_BROWSER is set.
import assert from "node:assert/strict";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { delimiter, extname, join, normalize, sep } from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

function findChromium() {
  if (process.env.VRX_CHROMIUM) return process.env.VRX_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {
        // not here
      }
    }
  }
  return null;
}

const chromium = findChromium();
const root = fileURLToPath(new URL("..", import.meta.url));
const TYPES = { ".html": "text/html", ".mjs": "text/javascript", ".js": "text/javascript", ".txt": "text/plain" };

// Serves the package's own files, and nothing outside it.
function serve() {
  const server = createServer((request, response) => {
    const path = normalize(join(root, decodeURIComponent(new URL(request.url, "http://x").pathname)));
    if (!path.startsWith(root.endsWith(sep) ? root : root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(path);
      response.writeHead(200, { "content-type": TYPES[extname(path)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

test("in headless Chromium, on the page and in a Web Worker: the musl fixture's bits",
  { skip: !chromium && !process.env.VRX_REQUIRE_BROWSER, timeout: 120000 }, async () => {
    assert.ok(chromium, "no Chromium: install Debian's chromium, or set VRX_CHROMIUM");
    const { default: puppeteer } = await import("puppeteer-core");
    const server = await serve();
    const profile = mkdtempSync(join(tmpdir(), "vrx-chromium-"));
    let browser = null;
    try {
      const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync"];
      if (process.getuid?.() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
      browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
      const page = await browser.newPage();
      const errors = [];
      page.on("pageerror", (error) => errors.push(String(error)));
      await page.goto(`http://127.0.0.1:${server.address().port}/test/page.html`);
      const result = await page.waitForFunction(() => window.vrxResult, { polling: 100, timeout: 60000 })
        .then((handle) => handle.jsonValue());
      assert.deepEqual(errors, []);
      assert.equal(result.error, undefined, result.error);
      assert.ok(result.rows >= 3000);
      assert.deepEqual(result.page, [], "elements that differ on the page");
      assert.deepEqual(result.worker, [], "elements that differ in the worker");
      assert.ok(result.userAgent.includes("Chrome"));
    } finally {
      await browser?.close();
      await new Promise((resolve) => server.close(resolve));
      rmSync(profile, { recursive: true, force: true });
    }
  });
