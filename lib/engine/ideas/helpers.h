// The words in which an idea file writes its rules, and the texts that several ideas share.
#pragma once

#include <utility>

#include "engine/idea.h"
#include "support/error.h"

namespace mv::ideas {

/// Parameters that are left out take the indicator's defaults.
inline IndicatorUse ind(const char* name, const char* id, Params params = {}) { return {name, id, std::move(params)}; }

inline Condition c(Operand left, const char* op, Operand right) { return {std::move(left), op, std::move(right)}; }
inline Block all(std::vector<Condition> conditions) { return {Match::All, std::move(conditions)}; }
inline Block any(std::vector<Condition> conditions) { return {Match::Any, std::move(conditions)}; }

inline constexpr std::string_view FAST_EMA_NOT_SHORTER = "Быстрая EMA должна быть короче медленной";
inline constexpr std::string_view THRESHOLDS_OUT_OF_ORDER = "Нижний порог должен быть меньше верхнего";

/// For a closed idea whose research figures are not on record.
inline constexpr IdeaVerdict CLOSED{
    IdeaVerdict::Status::Closed,
    "Закрыта: устойчивого преимущества у этого правила исследование проекта не нашло. Оно шло на других данных, периодах и издержках, поэтому ваша проверка может дать другие цифры."};

inline constexpr IdeaVerdict TEACHING{
    IdeaVerdict::Status::Teaching,
    "Учебный пример: в таком виде в проекте отдельно не проверялся. Известность правила ничего не говорит о его прибыльности — сравните результат с [[Удержание (buy&hold)|удержанием]]."};

/// The source and the verdict of the ideas taken from popular videos.
inline constexpr struct {
  std::string_view source;
  IdeaVerdict verdict;
} YT{
    "Популярная идея из роликов YouTube 2026; параметры по умолчанию — из ролика или классические, не подобраны по истории",
    {IdeaVerdict::Status::Teaching,
     "В проекте отдельно не проверялась. Проверьте сами и помните: каждая проверка поднимает [[Планка значимости|планку значимости]]."}};

}  // namespace mv::ideas
