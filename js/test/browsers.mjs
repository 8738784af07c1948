// SPDX-License-Identifier: MIT
// What the browser tests share: finding a browser, serving the package's
// files on 127.0.0.1 (an ephemeral port), starting a headless browser with a
// scratch profile through puppeteer-core, and reading a page's
// window.vrxResult.
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { delimiter, extname, join, normalize, sep } from "node:path";
import { fileURLToPath } from "node:url";

export function find(variable, names) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of names) {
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

export const root = fileURLToPath(new URL("..", import.meta.url));
const TYPES = { ".html": "text/html", ".mjs": "text/javascript", ".js": "text/javascript", ".txt": "text/plain" };
const CSP = "script-src 'self' 'wasm-unsafe-eval'";

// Serves the package's own files, and nothing outside it; csp.html with the
// policy.
export function serve(base = root) {
  const server = createServer((request, response) => {
    const path = normalize(join(base, decodeURIComponent(new URL(request.url, "http://x").pathname)));
    if (!path.startsWith(base.endsWith(sep) ? base : base + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = readFileSync(path);
      const headers = { "content-type": TYPES[extname(path)] ?? "application/octet-stream" };
      if (path.endsWith("csp.html")) headers["content-security-policy"] = CSP;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

export const BROWSERS = [
  { name: "Chromium", path: find("VRX_CHROMIUM", ["chromium", "chromium-browser", "google-chrome"]), agent: "Chrome" },
  { name: "Firefox", path: find("VRX_FIREFOX", ["firefox-esr", "firefox"]), agent: "Firefox" },
];

// Starts BROWSER headless with a scratch profile; returns it and a stop().
export async function launch(browser) {
  const { default: puppeteer } = await import("puppeteer-core");
  const profile = mkdtempSync(join(tmpdir(), `vrx-${browser.name}-`));
  const options = { executablePath: browser.path, headless: true, userDataDir: profile };
  if (browser.name === "Firefox") {
    options.browser = "firefox";
  } else {
    options.args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"];
    if (process.getuid?.() === 0) options.args.push("--no-sandbox");  // Chromium refuses root otherwise
  }
  const instance = await puppeteer.launch(options).catch((error) => {
    rmSync(profile, { recursive: true, force: true });
    throw error;
  });
  return {
    instance,
    stop: async () => {
      await instance.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens URL in a new page of INSTANCE and returns window.vrxResult.
export async function resultOf(instance, url) {
  const page = await instance.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  try {
    await page.goto(url);
    const result = await page.waitForFunction(() => window.vrxResult, { polling: 100, timeout: 60000 })
      .then((handle) => handle.jsonValue());
    return { ...result, errors };
  } finally {
    await page.close();
  }
}

