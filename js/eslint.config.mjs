// SPDX-License-Identifier: MIT
// ESLint's recommended rules for the package's JavaScript: the three builds
// (src/vrx.core.js is a fragment of them, linted there), the tests and the
// benchmark, in Node and in the browser.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["node_modules/", "src/vrx.core.js", "test/.bundlers-*/"] },
  js.configs.recommended,
  {
    languageOptions: {
      ecmaVersion: 2022,
      globals: { ...globals.node, ...globals.browser, ...globals.worker, Float16Array: "readonly" },
    },
  },
];
