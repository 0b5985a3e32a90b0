/*
 * Plays the Sneaky Vezlings scene through a Pilot and checks its questions, signs, scoring, texts
 * and layout. The helpers work out the right answer independently of the game: QuestionLine reads
 * the question shown, MarkedPart and Length read an animal's sign, and Answers compares the two.
 * The tests then hold that result against the game's own fake flag and score. Walkers builds its
 * list afresh at each call, so a loop that steps the game has to ask again to see which animals
 * can still be zapped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "story/common/whole_in_sight.h"
#include "story/reravezud/sneaky_vezlings/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::sneaky_vezlings {
namespace {

constexpr char kScene[] = "Levels/Reravezud/SneakyVezlings/Stage1";
// Game time that passes between recognising the right sign and tapping it, so the winning run does
// not depend on instant reactions.
constexpr float kThinkingSeconds = 0.6f;
/// The paragraphs of the questions: the three parts, then the radius of a diameter.
constexpr int kFirstQuestion = 2, kHalfQuestion = 5;

// Takes the last text found on the question board, or an empty string when there is none.
std::string QuestionLine(Pilot& pilot) {
  const std::vector<SeenText> seen = pilot.TextsOn("Question");
  return seen.empty() ? "" : seen.back().text;
}

// An animal counts only while it can still be zapped, so one that has been zapped drops out of the
// list even if its object lives on.
std::vector<Ref<SneakyVezlingsAnimal>> Walkers() {
  std::vector<Ref<SneakyVezlingsAnimal>> walkers;
  for (const Ref<SneakyVezlingsAnimal>& animal : FindAll<SneakyVezlingsAnimal>()) {
    if (!IsDoomed(animal) && animal->canBeZapped) walkers.push_back(animal);
  }
  return walkers;
}

/// The part of a circle that a sign marks, measured from its lines; -1 for a sign with a length.
int MarkedPart(const Ref<SneakyVezlingsAnimal>& animal) {
  const Ref<Object> picture = animal->object()->Child("Sign/Picture");
  const Ref<Object> rim = picture->FindChild("Rim"), part = picture->FindChild("Part");
  if (!rim || !part) return -1;
  // The centre is taken as the mean of the rim's points, and the radius as the distance from it to
  // the first of them.
  Vec3 centre{};
  const std::vector<Vec3>& round = rim->Get<Line>()->points;
  for (const Vec3& point : round) centre = centre + point / static_cast<float>(round.size());
  const float radius = Distance(round.front(), centre);
  const Ref<Line> marked = part->Get<Line>();
  // A closed line is the whole way round, so it is settled before any end points are measured.
  if (marked->loop) return kCircumference;
  const float a = Distance(marked->points.at(0), centre), b = Distance(marked->points.at(1), centre);
  const float along = Distance(marked->points.at(0), marked->points.at(1));
  // With a radius of 1, a mark from (-1, 0) to (1, 0) has length 2 and an end 1 from the centre: a
  // diameter. One from (0, 0) to (1, 0) has distances 0 and 1: a radius. Taking the smaller and
  // larger distance lets either end be the one at the centre.
  if (std::abs(along - 2 * radius) < 1e-3f && std::abs(a - radius) < 1e-3f) return kDiameter;
  if (std::min(a, b) < 1e-3f && std::abs(std::max(a, b) - radius) < 1e-3f) return kRadius;
  ADD_FAILURE() << "a mark that is no part of the circle";
  return -1;
}

std::string Length(const Ref<SneakyVezlingsAnimal>& animal) {
  return animal->object()->Child("Sign")->GetInChildren<Label>()->text;
}

/// Whether a sign answers the question, worked out from its picture or its length.
bool Answers(Pilot& pilot, const Ref<SneakyVezlingsAnimal>& animal) {
  const std::string question = QuestionLine(pilot);
  for (int part = 0; part < kParts; ++part) {
    if (question == SceneText(0, kFirstQuestion + part)) return MarkedPart(animal) == part;
  }
  const std::string half = SceneText(0, kHalfQuestion);
  const size_t at = half.find("XXX");
  // The sizes are unsigned, so a question shorter than the template without its XXX, such as an
  // empty one, must leave here before the subtraction below wraps round.
  if (question.size() < half.size() - 3) return false;
  // The number may have fewer digits than the XXX it replaces, so its length comes from the
  // difference. With a template of 43 characters, 40 are fixed, and a question of 42 holds 2
  // digits: 14 there calls for a sign of 7cm.
  const std::string digits = question.substr(at, question.size() - (half.size() - 3));
  // The circle is ruled out first, so Length is asked only of signs without one.
  return MarkedPart(animal) < 0 && Length(animal) == std::to_string(std::stoi(digits) / 2) + "cm";
}

// Looks at the animal's own position alone; its sign may still reach past the edge.
bool OnScreen(const Ref<SneakyVezlingsAnimal>& animal) { return animal->position().x > 1 && animal->position().x < 24; }

TEST(SneakyVezlings, EachQuestionHasOneRightSignAndTheRadiusIsHalfTheDiameter) {
  RandomSource random(9);
  // Single letters are enough for the three picture questions; only the last line needs its XXX,
  // where the diameter goes.
  const std::array<std::string, 4> lines{"c", "d", "r", "What is the radius if the diameter is XXXcm"};
  for (int i = 0; i < 300; ++i) {
    const Question question = NewQuestion(random, lines);
    ASSERT_EQ(question.answers.size(), 4u);
    int right = 0;
    for (const SneakyVezlingAnimal& answer : question.answers) right += answer.correct;
    EXPECT_EQ(right, 1);
    if (question.line.starts_with("What")) {
      // Position 37 is the space before the number. stoi skips it and stops at the "cm".
      const int diameter = std::stoi(question.line.substr(37));
      EXPECT_EQ(question.answers[0].radOrDia, std::to_string(diameter / 2) + "cm");
      for (int k = 1; k < 4; ++k) EXPECT_NE(question.answers[k].radOrDia, question.answers[0].radOrDia);
    } else {
      // The length among the pictures is never right.
      EXPECT_GE(question.answers[0].circle, 0);
      EXPECT_TRUE(question.answers[3].circle < 0 && !question.answers[3].correct);
    }
  }
}

TEST(SneakyVezlings, ZappingEveryDisguisedVezlingEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int zapped = 0;
  while (!pilot.GameOver()) {
    pilot.Step();
    for (const Ref<SneakyVezlingsAnimal>& animal : Walkers()) {
      if (!OnScreen(animal) || !Answers(pilot, animal)) continue;
      // The one that answers is the Vezling in disguise.
      EXPECT_TRUE(animal->fake);
      pilot.Wait(kThinkingSeconds);
      // The game ran on during the wait, so it may have ended or the animal may be gone.
      if (pilot.GameOver() || !animal) break;
      pilot.Tap(animal);
      ++zapped;
      // The list dates from before the wait and the tap, so the search starts again from a new
      // one.
      break;
    }
  }
  EXPECT_GE(pilot.Score(), 800) << zapped << " zapped";
}

TEST(SneakyVezlings, EveryLanguageAsksEachQuestion) {
  constexpr int kLanguages = 9, kArabic = 4, kRussian = 6;
  Pilot pilot;
  for (int language = 0; language < kLanguages; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/SneakyVezlings").GetFile(0);
    ASSERT_EQ(words.size(), 19u) << language;
    for (const std::string& text : words) EXPECT_FALSE(text.empty()) << language;
    EXPECT_NE(words[kHalfQuestion].find("XXX"), std::string::npos) << language;
  }
  for (const int language : {kArabic, kRussian}) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    // The question is asked in the pupil's language.
    const std::string line = QuestionLine(pilot), half = SceneText(0, kHalfQuestion);
    // The diameter varies, so only the words before it can be compared.
    bool asked = line.starts_with(half.substr(0, half.find("XXX")));
    for (int part = 0; part < kParts; ++part) asked |= line == SceneText(0, kFirstQuestion + part);
    EXPECT_TRUE(asked) << language << " " << line;
  }
  // The language is shared by the whole process, so it is put back for the tests that follow.
  TextReader::ChangeLanguage(0);
}

Ref<SneakyVezlingsSettings> Game() { return Find("Player")->Get<SneakyVezlingsSettings>(); }

TEST(SneakyVezlings, TappingARealAnimalCostsAndAVezlingAboardCostsMore) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // From the start of a question to its end: one real animal tapped, and the Vezling let through.
  pilot.WaitUntil([&] { return Game()->animalCount == 0; }, 20);
  // Waits for a full set of four, so that the score is followed from before any of them is tapped
  // or gets through.
  pilot.WaitUntil([&] { return Walkers().size() == 4 && OnScreen(Walkers().back()); }, 10);
  const int before = pilot.Score();
  Ref<SneakyVezlingsAnimal> real;
  for (const Ref<SneakyVezlingsAnimal>& animal : Walkers()) {
    if (!Answers(pilot, animal) && OnScreen(animal)) real = animal;
  }
  ASSERT_TRUE(real);
  pilot.Tap(real);
  pilot.Wait(0.1f);
  EXPECT_EQ(pilot.Score(), before - 10);
  pilot.Tap(real);  // a second tap changes nothing
  EXPECT_EQ(pilot.Score(), before - 10);
  pilot.WaitUntil([&] { return Game()->animalCount == 0; }, 20);
  // 10 lost for the tapped animal, 50 for the Vezling let through, and 10 gained for each of the
  // two others: 40 below the start in all.
  EXPECT_EQ(pilot.Score(), before - 10 - 50 + 2 * 10);
}

/// Half a sign's width, and a little more, so that a sign is seen with room beside it.
constexpr float kSignHalfWidth = 1.6f;

TEST(SneakyVezlings, EachQuestionShowsAllFourSignsAtOnceAndTheNextWaitsUntilThePathIsEmpty) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Game()->inactiveTime = 1e6f;  // it watches for a long while without a touch
  for (int questions = 0; questions < 3 && !pilot.GameOver(); ++questions) {
    pilot.WaitUntil([&] { return Game()->animalCount == 0; }, 20);
    // Waiting for an empty path and then for the first count above zero catches a question as it
    // begins, so the signs are measured where they first appear.
    pilot.WaitUntil([&] { return Game()->animalCount > 0; }, 2);
    // The four are on the path together, every sign whole on the screen, one of them the Vezling.
    const std::vector<Ref<SneakyVezlingsAnimal>> four = Walkers();
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(std::count_if(four.begin(), four.end(), [](const auto& animal) { return animal->fake; }), 1);
    for (const Ref<SneakyVezlingsAnimal>& animal : four) {
      EXPECT_TRUE(story::WhollyInSight(animal->position().x, kSignHalfWidth)) << animal->position().x;
    }
    // Once the Vezling is zapped, the question stays while the other three walk on.
    const std::string question = QuestionLine(pilot);
    for (const Ref<SneakyVezlingsAnimal>& animal : four) {
      // Pressed directly rather than through a tap on the screen, so nothing drawn in front can
      // take the touch.
      if (animal->fake) animal->OnPress();
    }
    for (int frame = 0; frame < 60; ++frame) {
      pilot.Step();
      EXPECT_EQ(QuestionLine(pilot), question);
      for (const Ref<SneakyVezlingsAnimal>& animal : Walkers()) EXPECT_FALSE(animal->fake);
    }
    // The zapped Vezling has left the count, and no real animal has left the path within these 60
    // frames.
    EXPECT_EQ(Game()->animalCount, 3);
  }
}

TEST(SneakyVezlings, TheFirstHintLiesAlongTheFootClearOfTheWalkingAnimalsAndTheQuestion) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int walkersSeen = 0;
  for (int look = 0; look < 40; ++look) {
    pilot.Wait(0.25f);
    std::optional<Rect> hint;
    for (const SeenText& seen : pilot.Texts()) {
      // Found by its English opening words, so this relies on language 0 being set.
      if (seen.text.starts_with("Read the question")) hint = seen.area;
    }
    // Has to stop the test on failure, as the checks below read the hint's area.
    ASSERT_TRUE(hint) << "the hint stays until the first animal is tapped";
    for (const SeenText& seen : pilot.TextsOn("Question")) EXPECT_FALSE(seen.area.Overlaps(*hint));
    for (const Ref<SneakyVezlingsAnimal>& walker : Walkers()) {
      for (const Ref<Renderer>& part : walker->object()->GetAllInChildren<Renderer>()) {
        // Parts that are switched off are not drawn, so their bounds cannot cover the hint.
        if (!part->enabled() || !part->active()) continue;
        ++walkersSeen;
        EXPECT_FALSE(part->bounds().Overlaps(*hint)) << walker->object()->name() << " at " << look;
      }
    }
  }
  // Without at least one part compared, the overlap checks above would pass on an empty path. The
  // count is of drawn parts, not of animals.
  EXPECT_GT(walkersSeen, 0);
}

}  // namespace
}  // namespace vorby::reravezud::sneaky_vezlings
