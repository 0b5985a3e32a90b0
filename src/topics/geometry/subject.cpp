// Geometry. Every row is a fixed question with a named picture, and two to four options that are texts or pictures.
#include "topics/common/subject.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "topics/geometry/named_pictures.h"

namespace vorby::topics::geometry {
namespace {

// The values run on from 5, so the picture is column 6, the right answer 7 and the wrong ones 8 to
// 10.
enum Column { kQuestion = 5, kPicture, kRight, kWrong1, kWrong2, kWrong3 };

/// The first option is the right one. When it ends in ".jpg", they all name pictures.
Question Made(const std::string& text, const std::string& picture, std::vector<std::string> texts, Asking& asking) {
  // The right answer is copied before the blanks are erased. Otherwise an empty one would vanish,
  // and the first wrong option would take its place unnoticed.
  const std::string right = texts.front();
  std::erase(texts, "");
  if (right.empty() || texts.size() < 2) throw std::invalid_argument("it needs a right answer and a wrong one");
  std::vector<Option> options;
  for (const std::string& option : texts) {
    // The list is still empty when the first option is made, so that one alone is marked right.
    // Whether the options are pictures is decided by the right answer for all of them.
    options.push_back({.text = option,
                       .picture = Contains(right, ".jpg") ? NamedPicture(option) : Figure(),
                       .right = options.empty()});
  }
  // The question and right answer go along because some pictures take their points or lengths from
  // them.
  return {.text = text, .picture = NamedPicture(picture, text, right), .answer = Shuffled(options, asking.random)};
}

Question Make(const Row& row, Asking& asking) {
  return Made(row[kQuestion], row[kPicture], {row[kRight], row[kWrong1], row[kWrong2], row[kWrong3]}, asking);
}

Question MakeExtra(const ExtraTopicQuestionAdditions& extra, Asking& asking) {
  return Made(extra.questionline1, extra.value_for_images,
              {extra.correct_answer, extra.incorrect_answer_1, extra.incorrect_answer_2, extra.incorrect_answer_3},
              asking);
}

std::string Fault(const Row& row) {
  // The question is built on trial and thrown away, so a bad number or picture name shows up as
  // the text of its exception. std::invalid_argument is a std::logic_error, so it is caught here.
  try {
    Asking trial;
    const Question question = row.extra ? MakeExtra(*row.extra, trial) : Make(row, trial);
    return question.text.empty() ? "it has no question" : "";
  } catch (const std::logic_error& fault) {
    return fault.what();
  }
}

const SubjectEntry kSubject({
    .name = "geometry",
    .app = kGeometryApp,
    .stem = "Geometry",
    .extras = true,
    .make = Make,
    .makeExtra = MakeExtra,
    .fault = Fault,
    .dealing = Dealing::ByTopic,
    .recycles = false,
    .speech = TextType::Algebra,
    .howToAnswer = "Read the question, then tap the right answer.",
    .props = {.aloft = {"stock/kite", "stock/butterfly", "stock/dove"},
              .onTables = {"stock/triangular-ruler", "stock/straight-ruler"},
              .aside = {"stock/package", "stock/game-die"}},
});

}  // namespace
}  // namespace vorby::topics::geometry
