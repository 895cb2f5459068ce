/*
 * Merges course progress from two copies into one and keeps the result in the store. Reading and
 * saving share mergeProgress, which builds a fresh object lesson by lesson and so also filters
 * stored data. saveProgress checks the new part first, before anything is merged or written.
 */
#include "records/progress.h"

#include "support/error.h"

namespace mv {
namespace {

constexpr size_t kMaxLessonsPerRequest = 500;
constexpr size_t kMaxLessonIdLength = 40;

bool isLessonId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxLessonIdLength &&
         id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

// An answer without a numeric time counts as time 0, so one with a positive time replaces it.
double answeredAt(const Json& answer) {
  const Json& at = member(answer, "at");
  return at.is_number() ? toNumber(at) : 0;
}

void mergeLesson(Json& merged, const Json& lesson) {
  if (merged.is_null()) merged = {{"done", false}, {"doneAt", nullptr}, {"quiz", Json::object()}};
  if (truthy(member(lesson, "done"))) {
    merged["done"] = true;
    const Json& doneAt = member(lesson, "doneAt");
    Json& earliest = merged["doneAt"];
    // With 200 stored and 150 arriving, 150 is kept; a `doneAt` that is not a number leaves the
    // earlier value alone.
    if (doneAt.is_number() && (earliest.is_null() || toNumber(doneAt) < toNumber(earliest))) earliest = doneAt;
  }
  for (const auto& [question, answer] : members(member(lesson, "quiz"))) {
    if (!answer.is_object()) continue;
    Json& latest = merged["quiz"][question];
    // The strict comparison keeps the answer seen first on a tie, and mergeProgress visits `a`
    // before `b`.
    if (latest.is_null() || answeredAt(answer) > answeredAt(latest)) latest = answer;
  }
}

}  // namespace

// Merging with nothing drops malformed lessons and fills in missing members.
Json readProgress(const Store& store) { return mergeProgress(store.get(kProgressKey), absent()); }

void checkProgress(const Json& part) {
  const Json& lessons = member(part, "lessons");
  if (!lessons.is_object()) fail("Неверный формат прогресса");
  for (const auto& lesson : members(lessons)) {
    if (lessons.size() > kMaxLessonsPerRequest || !isLessonId(lesson.first)) fail("Неверный номер урока");
  }
}

Json saveProgress(Store& store, const Json& part) {
  checkProgress(part);
  Json merged = mergeProgress(store.get(kProgressKey), part);
  store.set(kProgressKey, merged);
  return merged;
}

Json mergeProgress(const Json& a, const Json& b) {
  Json lessons = Json::object();
  for (const Json* progress : {&a, &b}) {
    for (const auto& [id, lesson] : members(member(*progress, "lessons"))) {
      // A stored id that `saveProgress` refuses would make every later save of the whole progress fail.
      if (isLessonId(id) && lesson.is_object()) mergeLesson(lessons[id], lesson);
    }
  }
  return {{"lessons", std::move(lessons)}};
}

}  // namespace mv
