// What the module imports from JavaScript; linked in by Emscripten. `Module.receive` is given by web/layer.js.
mergeInto(LibraryManager.library, {
  host_send: (id, table, count) => {
    var texts = [];
    for (var at = table >> 2; texts.length < count; at += 2) {
      texts.push(HEAPU8.subarray(HEAPU32[at], HEAPU32[at] + HEAPU32[at + 1]));
    }
    Module.receive(id, texts);
  },
  host_now: () => Date.now(),
  host_random: () => Math.random(),
});
