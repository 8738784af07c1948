// SPDX-License-Identifier: MIT
// The package in real browsers: headless Debian Chromium and Firefox ESR
// (found on PATH, or named by VRX_CHROMIUM and VRX_FIREFOX), driven by
// puppeteer-core (Firefox through WebDriver BiDi), load it from a server on
// 127.0.0.1 in each way a page loads it: the ES module by import map, the
// classic script by <script src>, and the ES module on a page served with a
// Content-Security-Policy. On each page, and in a module Web Worker messaged
// at once, the musl fixture must come out bit for bit. The server and the
// browsers always stop. A browser that is missing is skipped, unless
// VRX_REQUIRE_BROWSER is set.
import assert from "node:assert/strict";
import { describe, test } from "node:test";

import { BROWSERS, launch, resultOf, serve } from "./browsers.mjs";

for (const browser of BROWSERS) {
  describe(`headless ${browser.name}`, { skip: !browser.path && !process.env.VRX_REQUIRE_BROWSER }, () => {
    for (const [what, file] of [["the ES module by import map", "importmap.html"],
      ["the classic script by <script src>", "script.html"], ["under a Content-Security-Policy", "csp.html"]]) {
      test(`${what}: the fixture's bits on the page and in a worker messaged at once`,
        { timeout: 120000 }, async () => {
          assert.ok(browser.path, `no ${browser.name}: install Debian's, or set VRX_${browser.name.toUpperCase()}`);
          const server = await serve();
          let running = null;
          try {
            running = await launch(browser);
            const result = await resultOf(running.instance,
              `http://127.0.0.1:${server.address().port}/test/browser/${file}`);
            assert.deepEqual(result.errors, []);
            assert.equal(result.error, undefined, result.error);
            assert.ok(result.rows >= 3000);
            assert.deepEqual(result.page, [], "elements that differ on the page");
            assert.deepEqual(result.worker, [], "elements that differ in the worker");
            assert.ok(result.userAgent.includes(browser.agent), result.userAgent);
          } finally {
            await running?.stop();
            await new Promise((resolve) => server.close(resolve));
          }
        });
    }
  });
}
