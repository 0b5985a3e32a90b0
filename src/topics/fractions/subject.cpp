// Fractions, decimals and percentages as a subject of the topic games.
#include "engine/core/strings.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/fraction_shapes.h"
#include "topics/common/pictures/ink.h"
#include "topics/fractions/extra_questions.h"
#include "topics/fractions/problems.h"

namespace vorby::topics::fractions {
namespace {

// The shape is picked once for both fractions, so they are two bars or two circles, never one of
// each.
Figure HelpPicture(const Problem::LikeFractions& like, RandomSource& random) {
  const auto shape = random.Pick({pictures::FractionBar, pictures::FractionCircle});
  return SideBySide({shape(like.first, like.denominator, pictures::kOrange), pictures::Sign({like.sign}),
                     shape(like.second, like.denominator, pictures::kPurple)});
}

Choice Buttons(const Problem& problem, RandomSource& random) {
  std::vector<std::string> labels;
  for (const NumberOption& number : OptionsFor(problem, random)) labels.push_back(number.label);
  // OptionsFor puts the right label first, so labels[0] is right and the others are wrong. That
  // order must hold until Shuffled mixes them.
  const std::vector<std::string> wrong =
      WithALookAlike(labels[0], {labels.begin() + 1, labels.end()}, problem.scale > 1 ? problem.scale : 0);
  std::vector<Option> options{{.text = labels[0], .right = true}};
  for (const std::string& label : wrong) options.push_back({.text = label});
  Choice choice = Shuffled(std::move(options), random);
  // A numerator or denominator is labelled with bare digits, "3" for "#/8", so the form has to go
  // along with the choice. Other labels, such as "0.3", already have theirs filled in.
  if (problem.FindsPartOfAFraction()) choice.form = problem.form;
  return choice;
}

// The recorded text writes a mixed number with a space: "2|1/2" becomes "2 1/2".
Question Worded(const Problem& problem) {
  return {.text = StackFractions(problem.text), .spoken = Spoken(problem), .recorded = Replace(problem.text, "|", " ")};
}

// The kind comes from the row's key here, not its position, and value() throws if the key is
// unknown.
Question MakeForPractice(const Row& row, Asking& asking) {
  const Problem problem = DrawProblem(KindOfKey(row.key).value(), Host::Practice, asking);
  Question question = Worded(problem);
  question.answer = Typed(problem.digits, problem.form);
  if (problem.like && asking.helped) question.picture = HelpPicture(*problem.like, asking.random);
  return question;
}

/// Outside practice the kind of question is the row's place in the sheet, whatever its key.
Question MakeWithOptions(const Row& row, Asking& asking) {
  const bool rating = asking.mode == Mode::Rating;
  const Problem problem = DrawProblem(row.position, rating ? Host::Rating : Host::CatchUp, asking);
  Question question = Worded(problem);
  question.secondLine = problem.instruction;
  question.answer = Buttons(problem, asking.random);
  // In rating the picture belongs to the question itself; in the other modes it is kept as the
  // help picture.
  if (problem.like) (rating ? question.picture : question.helpPicture) = HelpPicture(*problem.like, asking.random);
  return question;
}

Question Make(const Row& row, Asking& asking) {
  return asking.mode == Mode::Practice ? MakeForPractice(row, asking) : MakeWithOptions(row, asking);
}

// An empty result means no fault. The position is checked because MakeWithOptions uses it as an
// index into the table of kinds, and the key because MakeForPractice looks it up. An extra
// question has its own check instead.
std::string Fault(const Row& row) {
  if (row.extra) return ExtraFault(*row.extra);
  if (row.position >= kKinds) return fmt::format("there are only {} kinds of question", kKinds);
  return KindOfKey(row.key) ? "" : "its topic key is not known";
}

const SubjectEntry kSubject({
    .name = "fractions",
    .app = kFractionsApp,
    .stem = "Fractions",
    .extras = true,
    .practiceSeconds = 120,
    .make = Make,
    .makeExtra = MakeExtra,
    .fault = Fault,
    .howToAnswer = "Type the answer, then tap the green tick.",
    .props = {.aloft = {"stock/balloon", "stock/honeybee"},
              .onTables = {"stock/pizza", "stock/pie"},
              .aside = {"stock/robot", "stock/toolbox"}},
});

}  // namespace
}  // namespace vorby::topics::fractions
