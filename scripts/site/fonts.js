// Puts the page's fonts, their licences and fonts.css into the site's "fonts" folder.

import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const FAMILIES = [
  { id: "jetbrains-mono", name: "JetBrains Mono", weights: [400, 500] },
  { id: "ibm-plex-sans", name: "IBM Plex Sans", weights: [400, 500] },
  { id: "pt-serif", name: "PT Serif", weights: [400, 700] },
];
const SUBSETS = ["cyrillic-ext", "cyrillic", "latin-ext", "latin"];

const fontFace = (name, weight, file, range) => `@font-face {
  font-family: "${name}";
  font-weight: ${weight};
  font-display: swap;
  src: url("${file}") format("woff2");
  unicode-range: ${range};
}
`;

export function addFonts(site) {
  const folder = join(site, "fonts");
  mkdirSync(folder, { recursive: true });

  const faces = FAMILIES.flatMap(({ id, name, weights }) => {
    const source = fileURLToPath(new URL(`../../node_modules/@fontsource/${id}`, import.meta.url));
    const ranges = JSON.parse(readFileSync(join(source, "unicode.json"), "utf8"));
    copyFileSync(join(source, "LICENSE"), join(folder, `OFL-${id}.txt`));
    return weights.flatMap((weight) =>
      SUBSETS.map((subset) => {
        const file = `${id}-${subset}-${weight}-normal.woff2`;
        copyFileSync(join(source, "files", file), join(folder, file));
        return fontFace(name, weight, file, ranges[subset]);
      }),
    );
  });
  writeFileSync(join(folder, "fonts.css"), faces.join("\n"));
}
