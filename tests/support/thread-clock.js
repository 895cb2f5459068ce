// The clock of a thread that plays the program: the test's clock where it is set, and no pause between pages or
// before retries. The long timers of cloud sync keep their length.

/** @param {Float64Array} clock unix seconds, shared among the threads; 0 for the real time */
export function dressClock(clock) {
  const realNow = Date.now;
  Date.now = () => clock[0] * 1000 || realNow();
  const realSetTimeout = setTimeout;
  globalThis.setTimeout = (action, ms) => realSetTimeout(action, ms <= 10_000 ? 0 : ms);
}
