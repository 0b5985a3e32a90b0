// What a homework's card says: its title and how the pupil has done so far.
#pragma once

#include <string>

#include "service/records/homework.h"

namespace vorby::hub {

inline constexpr char kDayPattern[] = "dd/MM/yyyy";

enum class Grade { NotTried, Incomplete, Weak, Middling, Good };

struct HomeworkSummary {
  Grade grade = Grade::NotTried;
  std::string title;    ///< the teacher's name for it, or else `TitleOf` with the grade
  std::string results;  ///< the best result and the number of attempts
};

/// `appName` is the full name of the homework's app, and empty when it has none.
std::string TitleOf(const Homework& homework, const std::string& appName);
HomeworkSummary Summarise(const Homework& homework, const std::string& appName);

}  // namespace vorby::hub
