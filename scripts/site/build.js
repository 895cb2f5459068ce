// Assembles build/site from web/, the compiled calculation layer and what is generated. Run by scripts/build.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { writeCourseData } from "./course-data.js";
import { copyFiles, filesBelow, mirror, ROOT } from "./files.js";
import { addFonts } from "./fonts.js";
import { addIcons } from "./icons.js";
import { addMeta } from "./meta.js";
import { stampVersion } from "./version.js";
import { addServiceWorker, markMoved } from "./web-edition.js";

const { values: options } = parseArgs({ options: { "moved-to": { type: "string" } } });
const [web, stage] = [join(ROOT, "web"), join(ROOT, "build/site-stage")];
await writeCourseData();
const servedFiles = filesBelow(web).filter((path) => !path.endsWith(".d.ts"));

rmSync(stage, { recursive: true, force: true });
copyFiles(web, stage, servedFiles);
copyFiles(join(ROOT, "build/wasm"), join(stage, "wasm"), ["layer.js", "layer.wasm"]);
addFonts(stage);
await addMeta(stage);
addIcons(stage);
markMoved(stage, options["moved-to"]);
addServiceWorker(stage, stampVersion(stage));
mirror(stage, join(ROOT, "build/site"));
