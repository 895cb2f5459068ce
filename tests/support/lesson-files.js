import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const SUBTITLE = "Здравствуйте";

function testPattern(name, options) {
  const folder = mkdtempSync(join(tmpdir(), "lesson-"));
  try {
    execFileSync("ffmpeg", [
      ...`-v error -f lavfi -i testsrc=size=160x90:rate=5 ${options}`.split(" "),
      join(folder, name),
    ]);
    return [name, readFileSync(join(folder, name))];
  } finally {
    rmSync(folder, { recursive: true });
  }
}

/** A lesson's Russian video, poster and subtitles by their names on the media site. @returns {Map<string, Buffer>} */
export const lessonFiles = (id) =>
  new Map([
    testPattern(`${id}.mp4`, "-t 30 -pix_fmt yuv420p -movflags +faststart"),
    testPattern(`${id}.jpg`, "-frames:v 1"),
    [`${id}.ru.vtt`, Buffer.from(`WEBVTT\n\n00:00.000 --> 00:30.000\n${SUBTITLE}\n`)],
  ]);
