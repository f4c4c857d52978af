// Lint of the page's script and its tests.
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["node_modules/", "vendor/"] },
    js.configs.recommended,
    {
        files: ["model.js", "page.js"],
        languageOptions: { sourceType: "script", globals: { ...globals.browser } },
        rules: { "no-var": "error", "prefer-const": "error", eqeqeq: "error", strict: ["error", "global"] },
    },
    {
        files: ["tests/**/*.mjs", "*.mjs", "eslint.config.js"],
        languageOptions: { sourceType: "module", globals: { ...globals.node } },
        rules: { "no-var": "error", "prefer-const": "error", eqeqeq: "error" },
    },
    {
        // Their functions passed to page.evaluate run in the browser.
        files: ["tests/browser.test.mjs", "step_bench.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
