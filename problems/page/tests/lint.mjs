// Lints the page's script and tests with the pinned ESLint (eslint.config.js).
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { pageDir, requirePackages } from "./installed.mjs";

requirePackages();
const eslint = join(pageDir, "node_modules", "eslint", "bin", "eslint.js");
const result = spawnSync(process.execPath, [eslint, "--max-warnings", "0", "."], {
    cwd: pageDir,
    stdio: "inherit",
});
if (result.status === 0) {
    console.log("lint: 1 passed, 0 failed");
}
process.exit(result.status === null ? 1 : result.status);
