// A lesson's video: from disk when the desktop program has saved it, else from the media site.

import { fill, h } from "../../ui/dom.js";
import { richText } from "../../ui/markup.js";
import { filesOf } from "./lesson-video.js";

/** @typedef {import("./lesson-video.js").LessonVideo} LessonVideo */

const ignore = () => {};

/** Empty when the files lie next to the page. */
const mediaBase = () => document.querySelector('meta[name="quarvel-media"]')?.getAttribute("content") ?? "";

/** @param {string} path */
const onSite = (path) => `${mediaBase().replace(/[^/]$/, "$&/")}media/${path}`;

/** Not every web view turns a default track on by itself. @param {HTMLTrackElement} element @param {string} address */
function loadTrack(element, address) {
  element.src = address;
  if (element.default) element.track.mode = "showing";
}

/** @param {LessonVideo} video @param {(path: string) => string} addressOf */
function player({ src, poster, tracks }, addressOf, attributes = {}) {
  const names = globalThis.QuarvelI18n?.LANGS ?? {};
  const subtitles = tracks.map(({ lang }, i) =>
    h("track", {
      kind: "subtitles",
      srclang: lang,
      label: names[lang] ?? lang,
      class: "notr",
      default: i === tracks.length - 1,
    }),
  );
  const playback = { controls: true, playsinline: true, preload: "none" };
  return {
    subtitles,
    element: h("video", { ...attributes, ...playback, src: addressOf(src), poster: addressOf(poster) }, subtitles),
  };
}

/** @param {LessonVideo} video @param {import("../../media-cache.js").MediaCache} cache */
function savedPlayer(video, cache) {
  const { element, subtitles } = player(video, cache.url);
  // A subtitle track cannot be read from the asset address, so it is handed over as text.
  /** @param {HTMLTrackElement} track @param {number} i */
  const attach = async (track, i) => {
    const text = await cache.text(video.tracks[i].src);
    loadTrack(track, URL.createObjectURL(new Blob([text], { type: "text/vtt" })));
    track.addEventListener("load", () => URL.revokeObjectURL(track.src), { once: true });
  };
  Promise.allSettled(subtitles.map(attach));
  return element;
}

/**
 * The player stays hidden until the site has answered for the poster or, failing that, for the video itself;
 * otherwise it would look ready and break on the first click.
 * @param {LessonVideo} video
 * @param {import("../../media-cache.js").MediaCache} [cache]
 */
function streamingPlayer(video, cache) {
  const crossorigin = mediaBase() ? "anonymous" : null;
  const { element, subtitles } = player(video, onSite, { crossorigin, hidden: true });
  const reveal = () => {
    for (const [i, track] of subtitles.entries()) loadTrack(track, onSite(video.tracks[i].src));
    element.hidden = false;
  };
  const askForVideo = () => {
    element.addEventListener("loadedmetadata", reveal, { once: true });
    element.preload = "metadata";
    element.load();
  };
  h("img", { crossorigin, onload: reveal, onerror: askForVideo, src: onSite(video.poster) });

  const save = () =>
    cache?.fetch(filesOf(video)).then(() => window.dispatchEvent(new Event("quarvel-media-saved")), ignore);
  element.addEventListener("play", save, { once: true });
  return element;
}

/** @param {LessonVideo} video */
export function videoBlock(video) {
  const cache = window.quarvelMediaLocal;
  const element = cache?.has(filesOf(video)) ? savedPlayer(video, cache) : streamingPlayer(video, cache);
  const screen = h("div", null, element);
  element.onerror = () => fill(screen, h("p", { class: "help" }, "Ролик появится позже."));
  const transcript = h("details", null, h("summary", null, "Текст ролика"), richText(video.transcript));
  return h("div", { class: "box video" }, h("b", null, "Видео"), screen, transcript);
}
