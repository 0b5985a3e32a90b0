// Number and place value. A row is a built-in topic, a template, or an extra question written out in full.
#include "topics/common/subject.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "topics/common/pictures/number_line.h"
#include "topics/common/question_template.h"
#include "topics/place_value/built_in.h"
#include "topics/place_value/extras.h"

namespace vorby::topics::place_value {
namespace {

// Indexes into a row's cells. They count on from 5, so kGeneration is 7 and kWrong3 is 11, and a
// name put in between would shift all those after it.
enum Column { kLine1 = 5, kLine2, kGeneration, kRight, kWrong1, kWrong2, kWrong3 };

// The right answer goes first among the options; FromTemplate counts on that when it takes option
// 0 as right and the rest as wrong.
templates::TemplateRow TemplateOf(const Row& row) {
  return {row[kGeneration], row[kLine1], row[kLine2], {row[kRight], row[kWrong1], row[kWrong2], row[kWrong3]}};
}

// Each mark gets an entry in the labels, empty between the tens, so that a label's index is its
// mark. A crossed number beyond the line is moved to the nearer end: -4 crosses 0.
Figure LineWithMarker(int marker, const std::string& label, std::optional<int> crossed = {}) {
  constexpr int kLabelEvery = 10;
  pictures::NumberLineParts line{.pointers = {{static_cast<float>(marker), label}}};
  for (int mark = 0; mark <= templates::kNumberLineEnd; ++mark) {
    line.labels.push_back(mark % kLabelEvery == 0 ? std::to_string(mark) : "");
  }
  if (crossed) line.crossed = std::clamp(*crossed, 0, templates::kNumberLineEnd);
  return pictures::NumberLine(line);
}

Question FromTemplate(const Row& row, Asking& asking) {
  const auto dialect = asking.mode == Mode::CatchUp ? templates::Dialect::Plain : templates::Dialect::NoRoundTens;
  const templates::TemplateQuestion made = templates::Evaluate(TemplateOf(row), asking.random, dialect);
  Question question{.text = made.line1, .secondLine = made.line2};
  const std::string& right = made.options.at(0);
  question.answer = OneOf(right, WithALookAlike(right, {made.options.begin() + 1, made.options.end()}), asking.random);
  if (made.marker) {
    question.picture = LineWithMarker(*made.marker, "?");
    // The marker is copied in, as made is gone by the time help is asked for. The help picture
    // puts the number in place of the question mark and crosses the mark that was given; an answer
    // that is no number crosses nothing.
    question.helpPictureFor = [marker = *made.marker](const std::string& given) {
      return LineWithMarker(marker, std::to_string(marker), ParseInt(given));
    };
  }
  return question;
}

Question Make(const Row& row, Asking& asking) {
  return IsCustomGenerated(row.key) ? BuiltInQuestion(row.key, asking) : FromTemplate(row, asking);
}

std::string Fault(const Row& row) {
  if (row.extra) return ExtraFault(*row.extra);
  return IsCustomGenerated(row.key) ? "" : templates::FaultOf(TemplateOf(row));
}

// Only catch-up turns rows away: there a built-in topic needs a catch-up key, while templates
// still suit.
bool Suits(const Row& row, Mode mode) {
  return mode != Mode::CatchUp || !IsCustomGenerated(row.key) || IsCatchUpKey(row.key);
}

const SubjectEntry kSubject({
    .name = "place-value",
    .app = kPlaceValueApp,
    .stem = "PlaceValue",
    .extras = true,
    .make = Make,
    .makeExtra = NewExtraQuestion,
    .fault = Fault,
    .suits = Suits,
    .dealing = Dealing::ByTopic,
    .secondLineApart = true,
    .howToAnswer = "Type the answer, then tap the green tick.",
    .props = {.aloft = {"stock/parachute", "stock/lady-beetle"},
              .onTables = {"stock/abacus", "stock/coin"},
              .aside = {"art/scenery/money-bag", "stock/package"}},
});

}  // namespace
}  // namespace vorby::topics::place_value
