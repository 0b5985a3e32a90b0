#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/snake/sum_snake.h"
#include "story/heim/speller.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::heim::snake {
namespace {

constexpr char kWords[] = "Levels/Heim/SpellingSnake/Stage1";
constexpr char kSums[] = "Levels/Heim/AdditionSnake/Stage1";

struct Way {
  const char* arrow;
  Cell step;
};
constexpr Way kWays[] = {{"Up", {0, 1}}, {"Right", {1, 0}}, {"Down", {0, -1}}, {"Left", {-1, 0}}};

std::string Solve(const std::string& question) {
  static const Pattern kNumber(R"((\d[\d.]*)(.*))");
  std::vector<double> n;
  for (auto found = kNumber.Find(Replace(question, ",", "")); found;
       found = kNumber.Find(std::string(found->groups[2]))) {
    n.push_back(*ParseReal(found->groups[1]));
  }
  double answer = n[0] + n[1] + (n.size() > 2 ? n[2] : 0);
  // "Start at 9 and count back 3." and "Complete this number bond: 2 and ? make 3.", in English or French.
  if (Contains(question, " - ") || Contains(question, " − ") || Contains(question, "back") ||
      Contains(question, "recule")) {
    answer = n[0] - n[1];
  }
  if (Contains(question, "bond") || Contains(question, "complément")) answer = n[1] - n[0];
  if (Contains(question, "+ ?")) answer = n[1] - n[0];
  if (Contains(question, "+ _")) answer = n[2] - n[1] - n[0];
  // As the fruits write a whole number, with its commas.
  return answer == std::round(answer) ? WithCommas(static_cast<long>(answer)) : FloatText(answer);
}

/// The first turn of the shortest way to the wanted fruit that meets nothing else; with no such fruit, a safe one.
const Way* WayTo(const Snake& snake, const std::string& wanted) {
  const std::vector<Ref<SpellingSnakeFood>> fruits = FindAll<SpellingSnakeFood>();
  std::deque<std::pair<Snake, const Way*>> paths{{snake, nullptr}};
  std::set<std::array<int, 4>> seen;
  const Way* safe = &kWays[0];
  for (; !paths.empty(); paths.pop_front()) {
    if (paths.front().second) safe = paths.front().second;
    for (const Way& way : kWays) {
      auto [next, first] = paths.front();
      next.Turn(way.step);
      if (next.direction() != way.step || !next.Step()) continue;
      const Cell head = next.head();
      if (!seen.insert({head.x, head.y, way.step.x, way.step.y}).second) continue;
      const auto fruit = std::find_if(fruits.begin(), fruits.end(), [&](auto& one) { return one->cell == head; });
      if (fruit == fruits.end()) paths.emplace_back(next, first ? first : &way);
      if (fruit != fruits.end() && (*fruit)->label->text == wanted) return first ? first : &way;
    }
  }
  return safe;
}

/// After each fruit it wanders for a few steps, as a child does while thinking.
void Steer(Pilot& pilot, const std::function<std::string()>& wanted) {
  const Snake& snake = FindFirst<SnakeSettings>()->snake();
  for (int thinking = 0, score = -1; !pilot.GameOver(); --thinking) {
    if (std::exchange(score, pilot.Score()) != pilot.Score()) thinking = 3;
    const Cell head = snake.head();
    for (const Ref<SpellingSnakeFood>& fruit : FindAll<SpellingSnakeFood>()) {
      const auto body = std::next(snake.cells().begin());
      ASSERT_EQ(std::find(body, snake.cells().end(), fruit->cell), snake.cells().end()) << "a fruit under the snake";
    }
    pilot.TapAt(pilot.Where(Find(std::string("ArrowPad/") + WayTo(snake, thinking > 0 ? "" : wanted())->arrow)));
    PlayingWhen(pilot, [&] { return snake.head() != head; });
  }
}

void SpellWords(Pilot& pilot) {
  Steer(pilot, [&] { return ReadWordCard(pilot).NextLetter(); });
}

const ScenePlayer kPlayer(kWords, [](Pilot& pilot) {
  pilot.Tap("Play");
  SpellWords(pilot);
});

TEST(HeimSnake, SpellingEarnsThreeGemsEvenAtATopicsSlowPace) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kWords, " Y3-TURE ");
  SpellWords(pilot);
  EXPECT_GE(pilot.Score(), 800);
  const std::vector<TopicInfoHolder>& topics = edition.answers().topics;
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_EQ(topics[0].topic_key, "y3-ture");
}

TEST(HeimSnake, SolvingSumsEarnsThreeGems) {
  Pilot pilot(kSums);
  pilot.Tap("Play");
  Steer(pilot, [&] { return Solve(pilot.Read("Question")); });
  EXPECT_GE(pilot.Score(), 800);
}

TEST(HeimSnake, AnAppleSwellsSoThatAMillionCanBeRead) {
  Pilot pilot(kSums);
  pilot.Tap("Play");
  const auto fruit = FindFirst<SpellingSnakeFood>();
  fruit->SetText("8888888");
  EXPECT_TRUE(fruit->widerThanItsCell());
  EXPECT_FALSE(fruit->label->overflows());
  EXPECT_GE(fruit->label->shownFontSize(), 5.5f);
}

/// The sums are read, not typed, so a French child reads "0,35 + 1,2" and "12 500": played in French to three gems,
/// with the marks read back as the child reads them.
TEST(HeimSnake, SumsInFrenchAreWrittenWithFrenchMarksAndEarnThreeGems) {
  Pilot pilot;
  pilot.Open(kSums, [] { TextReader::ChangeLanguage(kFrench); });
  pilot.Tap("Play");
  std::set<std::string> marked;
  const auto play = [&] {
    Steer(pilot, [&] {
      const std::string question = pilot.Read("Question");
      EXPECT_FALSE(Pattern(R"(\d[.]\d)").Matches(question)) << question;
      if (Pattern(R"(\d,\d)").Matches(question) || Contains(question, "\u00A0")) marked.insert(question);
      const std::string english = Replace(Replace(question, ",", "."), "\u00A0", ",");
      return NumberMarksIn(kFrench, Solve(english));
    });
  };
  play();
  EXPECT_GE(pilot.Score(), 800);
  // Whether a game's sums have a decimal or a large number in them is luck: another game or two brings one.
  for (int game = 2; game <= 3 && marked.empty(); ++game) {
    pilot.Tap("Restart");
    pilot.StartPlaying();
    play();
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_FALSE(marked.empty());
}

/// A fruit can lie in the snake's way before the child first steers: the first steps then go as it is eaten, clear of
/// the mark and Vorby's cheer below them.
TEST(HeimSnake, TheFirstStepsGoOnceAFruitIsEatenBeforeAnySteering) {
  for (const char* scene : {kWords, kSums}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    const auto hintShows = [] {
      const Ref<Object> box = Find("Tutorial/TextBox");
      return box && box->active();
    };
    ASSERT_TRUE(hintShows());
    const Snake& snake = FindFirst<SnakeSettings>()->snake();
    const Ref<SpellingSnakeFood> fruit = FindFirst<SpellingSnakeFood>();
    fruit->cell = {snake.head().x + snake.direction().x, snake.head().y + snake.direction().y};
    const int score = pilot.Score();
    PlayingWhen(pilot, [&] { return pilot.Score() != score; });
    EXPECT_FALSE(hintShows());
  }
}

TEST(HeimSnake, TenCrashesEndTheGame) {
  Pilot pilot;
  PlayTopic(pilot, kWords, "no such topic");
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 10 * 5 * 1.75f + 1);
}

TEST(HeimSnake, ItCannotReverseButCanBiteItself) {
  Snake snake;
  for (int i = 0; i < 4; ++i) snake.Grow();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(snake.Step());
  snake.Turn({0, -1});
  EXPECT_EQ(snake.direction(), (Cell{0, 1}));
  for (Cell turn : {Cell{1, 0}, Cell{0, -1}, Cell{-1, 0}}) {
    snake.Turn(turn);
    EXPECT_EQ(snake.Step(), turn.x != -1);
  }
}

TEST(HeimSnake, EveryKeysFirstFruitIsItsAnswerAlsoWhenTheKeyRepeats) {
  Pilot pilot;
  const FFQuestions sheet;
  topics::Asking asking;
  size_t keys = 0;
  for (const AdditionGameDifficulty& level : sheet.iad()) {
    EXPECT_FALSE(level.TopicKey.empty());
    keys += level.TopicKey.size();
    for (size_t draw = 0; draw < 50 * level.TopicKey.size(); ++draw) {
      const SnakeSum sum = MakeSnakeSum(level.TopicKey[draw / 50], asking);
      ASSERT_EQ(sum.fruits[0], Solve(sum.text)) << sum.text;
      for (const std::string& fruit : sum.fruits) ASSERT_NE(fruit[0], '-') << sum.text;
      ASSERT_EQ(std::set(sum.fruits.begin(), sum.fruits.end()).size(), 3u) << sum.text;
    }
  }
  EXPECT_EQ(keys, 83u);
}

}  // namespace
}  // namespace vorby::heim::snake
