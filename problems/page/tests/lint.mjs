// Lints the page's script and tests with the pinned ESLint (eslint.config.js).
// It lints the project's own files, those git tracks in problems/page/, so
// that a script a user leaves there is not taken for the project's; outside
// a git work tree (an unpacked archive) it lints the folder.
import { spawnSync } from "node:child_process";
import { join } from "node:path";
import { pageDir, requirePackages } from "./installed.mjs";

requirePackages();
const eslint = join(pageDir, "node_modules", "eslint", "bin", "eslint.js");
const tracked = spawnSync("git", ["ls-files", "-z", "--", "*.js", "*.mjs", "*.cjs"], {
    cwd: pageDir,
    encoding: "utf8",
});
// The vendored libraries are tracked, and left out as the configuration
// leaves them out.
const listed = tracked.status === 0
    ? tracked.stdout.split("\0").filter((file) => file && !file.startsWith("vendor/"))
    : [];
const files = listed.length > 0 ? listed : ["."];
const result = spawnSync(process.execPath, [eslint, "--max-warnings", "0", "--no-warn-ignored", ...files], {
    cwd: pageDir,
    stdio: "inherit",
});
if (result.status === 0) {
    console.log(`lint: ${files.length === 1 && files[0] === "." ? "the folder" : `${files.length} files`} passed`);
}
process.exit(result.status === null ? 1 : result.status);
