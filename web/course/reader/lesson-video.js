// A module's video is cut into lesson videos by its script. There is a Russian one and an English one; the other
// languages add their subtitles to the English.

/**
 * @typedef {{src: string, poster: string, tracks: {src: string, lang: string}[], transcript: string}} LessonVideo
 *   Paths are relative to the media folder, on the media site and on disk alike.
 * @typedef {{scenes: {t: string}[]}} Spoken
 */

/**
 * @param {string} lessonId
 * @param {number} number the lesson's place in its module, from 1
 * @param {string} lang the interface language
 * @param {{russian?: import("../videos.js").VideoScript, english?: Spoken, own?: Spoken}} scripts
 *   the module's script, and its translations into English and into the interface language
 * @returns {LessonVideo | null} null when no scene belongs to the lesson
 */
export function lessonVideo(lessonId, number, lang, { russian, english, own }) {
  if (!russian?.lessons.includes(number)) return null;
  /** @param {string} name @param {string[]} subtitles @param {Spoken} script @returns {LessonVideo} */
  const video = (name, subtitles, { scenes }) => ({
    src: `${name}.mp4`,
    poster: `${name}.jpg`,
    tracks: subtitles.map((code) => ({ src: `${name}.${code}.vtt`, lang: code })),
    transcript: scenes.flatMap(({ t }, i) => (russian.lessons[i] === number ? t : [])).join("\n\n"),
  });
  if (lang === "ru" || !english) return video(lessonId, ["ru"], russian);
  return video(`en/${lessonId}`, own && lang !== "en" ? ["en", lang] : ["en"], own ?? english);
}

/** The files that are saved, and played from disk, only together. @param {LessonVideo} video */
export const filesOf = ({ src, poster, tracks }) => [src, poster, ...tracks.map((track) => track.src)];
