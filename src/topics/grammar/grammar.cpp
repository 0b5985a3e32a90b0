// Grammar: in practice the child selects every right option and submits; the other games ask only what has one answer.
#include "engine/animation/tween.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/palette.h"
#include "service/records/app.h"
#include "topics/common/subject.h"
#include "topics/words/grammar_questions.h"

namespace vorby::topics::grammar {
namespace {

using words::GrammarQuestion;

/// A row has a button for each filled cell among these; its later options are only spare wrong ones for practice.
constexpr int kFirstShownColumn = 7, kLastShownColumn = 10;

/// What the rabbit in the hat gains as the run of right answers grows, each with where it goes on her, in units
/// from her feet, its height and from which form on she has it.
struct Finery {
  const char* picture;  ///< named, not loaded: a table like this is made before the game's files are there
  Vec2 place;
  float height;
  int from;
};
const Finery kFinery[] = {
    {"art/grammar/wand", {1.3, 1.2}, 1.5f, 1},
    {"art/grammar/crown", {0, 2.35}, 0.75f, 2},
    {"art/grammar/bow", {-0.5, 3.1}, 0.4f, 3},
};
/// In the last form sparkles twinkle round her.
constexpr Vec2 kSparkles[] = {{-1.7, 1.9}, {1.9, 2.8}, {-1.3, 3.5}};
constexpr int kLastForm = 4;

std::vector<Option> OptionsOf(const GrammarQuestion& entry, int buttons, RandomSource& random) {
  std::vector<Option> options;
  for (const std::string& answer : entry.CorrectAnswers) options.push_back({.text = answer, .right = true});
  std::vector<std::string> wrong = entry.WrongOptions();
  do {
    options.push_back({.text = random.Take(wrong)});
  } while (std::ssize(options) < buttons && !wrong.empty());
  return options;
}

Question Make(const Row& row, Asking& asking) {
  const GrammarQuestion entry = GrammarQuestion::From(row.cells);
  const std::vector<std::string> shown = words::FilledCells(row.cells, kFirstShownColumn, kLastShownColumn);
  return {.text = entry.QuestionText,
          .secondLine = entry.QuestionLine,
          .answer = asking.mode == Mode::Practice ? Shuffled(OptionsOf(entry, std::ssize(shown), asking.random),
                                                             asking.random, Choice::Picking::PickAll)
                                                  : OneOf(entry.CorrectAnswers.front(), shown, asking.random)};
}

bool Suits(const Row& row, Mode mode) {
  return mode == Mode::Practice || GrammarQuestion::From(row.cells).CorrectAnswers.size() == 1;
}

/// Makes an animal grow out of the hat when it is first seen.
class GrammarFormChange : public Component {
  void Start() override {
    constexpr float kSeconds = 1;
    if (!AnimationsAllowed()) return;
    SetLocalScale(0);
    StartRoutine(ScaleTo(this, 1, kSeconds, Ease::Back));
  }
};

void DrawMascot(Ref<Node> parent, int form) {
  constexpr float kRabbitHeight = 3.4f;
  const auto animal = NewObject(parent, "Animal", {0, 2.2})->Add<GrammarFormChange>();
  const Ref<Sprite> rabbit = kit::Prop(animal, "art/grammar/rabbit", {}, kRabbitHeight, kit::Motion::Bob);
  for (const Finery& finery : kFinery) {
    if (form >= finery.from) AddSprite(rabbit, finery.picture, finery.place, finery.height)->SetOrder(2);
  }
  if (form >= kLastForm) {
    for (const Vec2 place : kSparkles) {
      const Ref<Sprite> sparkle = AddSprite(rabbit, "art/effects/sparkle", place, 0.7f);
      sparkle->colour = kit::kAttention;
      kit::KeepMoving(sparkle, kit::Motion::Twinkle);
    }
  }
  AddSprite(parent, "art/grammar/magic-hat", {0, 1.4}, 2.8f)->SetOrder(1);
}

const SubjectEntry kSubject({
    .name = "grammar",
    .app = kGrammarApp,
    .stem = "Grammar",
    .practiceSeconds = 120,
    .make = Make,
    .fault = [](const Row& row) { return GrammarQuestion::From(row.cells).Fault(); },
    .suits = Suits,
    .dealing = Dealing::FromBag,
    .speech = TextType::Literacy,
    .secondLineApart = true,
    .nothingStandsOnTheAnswers = true,
    .howToAnswer = "Tap every right answer, then tap Submit.",
    .mascot = DrawMascot,
});

}  // namespace
}  // namespace vorby::topics::grammar
