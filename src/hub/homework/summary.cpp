/*
 * Works out what a card says about a homework: its title, its results line and its grade.
 * Summarise adds up the submissions, while TitleOf builds a name from the assessment type, or from
 * the app or subject when the type gives none. The helpers for titles try the most particular
 * forms first and return an empty string when parts are missing, which lets AssessmentTitle fall
 * back to the plain name.
 */
#include "hub/homework/summary.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "hub/homework/assessment_type.h"
#include "service/records/app.h"
#include "texts/app_words.h"
#include "texts/text_reader.h"
#include "texts/wording.h"

namespace vorby::hub {
namespace {

constexpr float kGoodPercent = 75, kMiddlingPercent = 50;

std::string Important(const std::string& title, bool important) {
  return important ? AppText("Important {}", title) : title;
}

/// A fixed title, in the pupil's language.
struct Title {
  const char* key;
  const char* english;

  std::string Text(bool isImportant) const { return Important(AppText(english), isImportant); }
};

// Compared with the type's second part, ignoring case.
constexpr Title kInfantTests[] = {
    {"NB5", "Number Bonds to 5"},
    {"NB10", "Number Bonds to 10"},
    {"NB20", "Number Bonds to 20"},
    {"FA", "Foundational Assessment"},
    {"FA12", "Foundational Assessment (12s)"},
    {"FA20", "Foundational Assessment (20s)"},
    {"MTCFIXED", "MTC Fixed Test"},
};

// Compared with the whole first bar, in exact case.
constexpr Title kTablesChecks[] = {
    {"mtc6", "MTC Assessment"},
    {"mtcnet", "MTC Assessment"},
    {"mtcnetlimited", "MTC Type Assessment - 2, 3, 5 & 10 Times Tables"},
    {"mtcnetlimited2", "MTC Type Assessment - 2, 3, 4, 5, 8 & 10 Times Tables"},
    {"mtcnetlimited3", "MTC Type Assessment - 2, 5 & 10 Times Tables"},
};

bool IsCatchUp(const Homework& homework) {
  return homework.galaxy_id == galaxy::kMathsCatchUp || homework.galaxy_id == galaxy::kLiteracyCatchUp;
}

std::string InfantTestTitle(const AssessmentType& type, bool important) {
  // A test that is not in the table keeps the code from its type as its name.
  std::string name = type.Part(1);
  for (const Title& title : kInfantTests) {
    if (EqualIgnoringCase(type.Part(1), title.key)) name = title.Text(important);
  }
  return AppText("{} - Y{}, {} {}", {name, type.Part(2), AppText(type.Part(3)), type.Part(4)});
}

// These two are empty for a type with too few parts.

std::string FixedTablesTitle(const AssessmentType& type) {
  // "mtcfixed|3|autumn|1" gives "MTC Fixed Assessment Autumn Half Term 1". A disapply type needs
  // three bars, and the others need four.
  if (type.Bar(1) == "disapply" && !type.Bar(2).empty()) return AppText("MTC Disapply {}", type.Bar(2));
  if (type.Bar(2).empty() || type.Bar(3).empty()) return "";
  return AppText("MTC Fixed Assessment {} Half Term {}", {AppText(FirstCharToUpper(type.Bar(2))), type.Bar(3)});
}

// "3_term_autumn_ar" gives "Year 3 autumn arithmetic assessment", and "5_arithmetic_test_2" gives
// "Year 5 arithmetic test 2". A paper of a kind not known here is called a block assessment.
std::string PaperTitle(const AssessmentType& type, bool important) {
  if (!type.NamesAPaper()) return "";
  // A grammar paper's type begins with that word, where the others have their year.
  if (type.Part(0) == "grammar") {
    return AppText("Year {} {} grammar assessment", {type.Part(1), AppText(type.Part(2))});
  }
  const std::string year = type.Part(0), term = type.Part(2), paper = type.Part(3);
  if (type.Has("arithmetic")) return AppText("Year {} arithmetic test {}", {year, paper});
  if (term == "progress" && !important) return AppText("Year {} progress assessment {}", {year, paper});

  std::string kind = "block";
  if (paper == "ar") kind = "arithmetic";
  if (paper == "re") kind = "reasoning";
  if (paper == "spelling" || paper == "grammar") kind = paper;
  if (paper == "brennick" && !important) kind = "brennick spelling";
  // One row for each kind, as the words around the term differ from language to language.
  return AppText(fmt::format("Year {{}} {{}} {} assessment", kind), {year, AppText(term)});
}

/// Without "Important".
std::string ComposedTitle(const AssessmentType& type, bool important) {
  if (type.IsNumberBonds()) return AppText("Number Bonds 10 & 20 Assessment");
  if (type.Bar(0) == "mtcfixed") return FixedTablesTitle(type);
  if (type.Has("newspelling_") && !type.Has("arithmetic")) {
    const std::string paper = Replace(type.text(), "newspelling_", "");
    // "silent-letters__2" becomes "silent letters". Without a double underscore the whole text is
    // kept.
    return Replace(paper.substr(0, paper.find("__")), "-", " ");
  }
  return PaperTitle(type, important);
}

std::string AssessmentTitle(const AssessmentType& type, bool important, const std::string& fallback) {
  // This title and those of the tables checks deal with importance themselves, so they return at
  // once. Going on to the last line would say "Important" twice.
  if (EqualIgnoringCase(type.Part(0), "ks1fixed") && !type.Part(4).empty()) return InfantTestTitle(type, important);
  for (const Title& title : kTablesChecks) {
    if (type.Bar(0) == title.key) return title.Text(important);
  }
  const std::string title = ComposedTitle(type, important);
  return Important(title.empty() ? AppText(fallback) : title, important);
}

// Weak and NotTried differ only by whether anything was answered: 0 of 4 is Weak, 0 of 0 is
// NotTried. The percentage is not rounded first, so 74.6 is Middling although the title shows 75%.
Grade GradeOf(float percent, int answered) {
  if (percent >= kGoodPercent) return Grade::Good;
  if (percent >= kMiddlingPercent) return Grade::Middling;
  return answered > 0 ? Grade::Weak : Grade::NotTried;
}

}  // namespace

std::string TitleOf(const Homework& homework, const std::string& appName) {
  const AssessmentType type(homework.assessment_type);
  const bool important = homework.important != 0;
  // The subject stands in for the app's name only when there is no such name and the homework is
  // not important.
  const std::string& name = appName.empty() && !important ? homework.subject : appName;
  // Comes before the check for assessments, so an important learn task has this title in any
  // galaxy.
  if (important && type.Has("learn")) return AppText("Important Learn {} Task", AppText(name));
  if (homework.galaxy_id == galaxy::kAssessments) return AssessmentTitle(type, important, name);
  const std::string title = IsCatchUp(homework) ? AppText(name) : AppText("{} Task", AppText(name));
  return important ? AppText("Important {}", title) : title;
}

HomeworkSummary Summarise(const Homework& homework, const std::string& appName) {
  int answered = 0, correct = 0;
  // Starts true only if there are submissions, and a single one that is not incomplete makes it
  // false.
  bool allIncomplete = !homework.submissions.empty();
  for (const LeagueSubmission& submission : homework.submissions) {
    // All attempts count together: 6 of 10 and then 9 of 10 make 15 of 20, which is 75% and Good.
    answered += submission.totalAnswered;
    correct += submission.correctAmount;
    allIncomplete &= Contains(submission.platform, "incomplete");
  }
  // With nothing answered this stays 0 and avoids dividing by zero.
  const float percent = answered > 0 ? static_cast<float>(correct) / static_cast<float>(answered) * 100 : 0;
  const std::string mark = allIncomplete ? AppText("incomplete") : fmt::format("{}%", RoundHalfEven(percent));
  const bool onlyStarted = allIncomplete && answered == 0 && Contains(homework.assessment_type, "learn");
  // A count of nothing shows nothing: a task not yet tried says so instead.
  std::vector<std::string> results;
  // A score of 12 after two attempts reads "Highest Correct: 12 | Attempts: 2".
  if (homework.combinedScore > 0)
    results.push_back(AppText(IsCatchUp(homework) ? "Highest Level: {}" : "Highest Correct: {}",
                              std::to_string(homework.combinedScore)));
  if (onlyStarted || !homework.submissions.empty())
    results.push_back(
        AppText("Attempts: {}", onlyStarted ? AppText("started") : std::to_string(homework.submissions.size())));
  // Incomplete wins over any percentage. A homework with a name of its own shows just that name,
  // and the mark is added only to a built title once there is a submission.
  return {.grade = allIncomplete ? Grade::Incomplete : GradeOf(percent, answered),
          .title = !homework.homework_name.empty() ? homework.homework_name
                   : homework.submissions.empty()  ? TitleOf(homework, appName)
                                                   : Labelled(TitleOf(homework, appName), mark),
          .results = results.empty() ? AppText("Not tried yet") : Join(results, " | ")};
}

}  // namespace vorby::hub
