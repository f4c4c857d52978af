// The document's schema (document.schema.json) compiled by the pinned Ajv:
// validate(document) gives its errors, one line each, [] for a valid one.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pageDir } from "./installed.mjs";

export const schema = JSON.parse(readFileSync(join(pageDir, "document.schema.json"), "utf8"));
export const pictureKinds = schema.$defs.pictureKind.enum;

const { default: Ajv2020 } = await import("ajv/dist/2020.js");
const check = new Ajv2020({ allErrors: true, strict: true }).compile(schema);

export function validate(document) {
    if (check(document)) {
        return [];
    }
    return check.errors.map((error) => `${error.instancePath || "/"} ${error.message}`);
}
