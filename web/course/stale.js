/**
 * Whether a fact checked on `date` may have gone out of date. Days are "YYYY-MM-DD" in UTC.
 * @param {string} date
 */
export function isStale(date, today = new Date().toISOString().slice(0, 10), months = 6) {
  const limit = new Date(`${date}T00:00:00Z`);
  limit.setUTCMonth(limit.getUTCMonth() + months);
  return today > limit.toISOString().slice(0, 10);
}
