#include <gtest/gtest.h>

#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/radazoz/didodevu_ridiriz/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::didodevu_ridiriz {
namespace {

constexpr char kScene[] = "Levels/Radazoz/DidodevuRidiriz/Stage1";
/// Below the roof's spikes, above the floor's, and between the kraken's arms.
constexpr float kCruising = 6.6f;

/// Works out a door's problem from its words, as a child who reads it carefully does.
int Solve(const std::string& problem) {
  const std::string text = Replace(problem, "50:50", "");
  std::vector<int> n;
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    n.push_back(std::stoi(it->str()));
  }
  if (Contains(text, "combined mass")) return n[0] - n[1] - (n[1] - n[2]);  // Vezizodav: the total less the others
  if (Contains(text, "combined")) return n[0] + n[1];
  if (Contains(text, "How many more gems")) return n[0] - n[1];
  if (Contains(text, "each receive")) return (n[0] + n[1]) / 2;  // both purses paid the price and got the change
  if (Contains(text, "owe")) return (n[0] - n[1]) / 2;           // her share less the change she gave back
  if (Contains(text, "thinking of a number")) return (n[2] - n[1]) / n[0];
  throw std::runtime_error("a problem that the test cannot read: " + problem);
}

/// Keeps to the cruising height, and climbs over a boulder that drifts in at it.
float SafeHeight() {
  for (const Ref<SSObstacle>& rock : FindAll<SSObstacle>()) {
    const Vec3 at = rock->position();
    if (rock->ownSpeed > 0 && at.x > 3 && at.x < 22 && std::abs(at.y - kCruising) < 2.6f) {
      return at.y < kCruising ? 10.2f : 3.2f;
    }
  }
  return kCruising;
}

void TypeOnTheKeypad(Pilot& pilot, const std::string& digits) {
  for (char digit : digits) pilot.Tap(Find(std::string("Door problem/Keypad/") + digit));
}

/// Steers to each door and answers its problem, until the game ends.
void DiveToTheVault(Pilot& pilot) {
  pilot.Press({10, kCruising});
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > 20000) throw std::runtime_error("the game does not end");
    if (Find("Door problem") && Find("Door problem/Keypad/Submit") && !pilot.TextsOn("Question").empty() &&
        pilot.TextsOn("Door problem/Answer").empty()) {
      pilot.Release();
      pilot.Wait(1.5f);  // reads it
      const std::string problem = pilot.Read("Door problem/Question");
      TypeOnTheKeypad(pilot, std::to_string(Solve(problem)));
      pilot.Tap(Find("Door problem/Keypad/Submit"));
      pilot.Wait(1.4f);
      if (!pilot.GameOver()) pilot.Press({10, kCruising});
      continue;
    }
    pilot.MoveTo({10, SafeHeight()});
    pilot.Wait(0.2f);
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  DiveToTheVault(pilot);
});

TEST(DidodevuRidiriz, OpeningAllSixDoorsQuicklyEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene);
  EXPECT_TRUE(pilot.Sees("steer the submarine"));
  pilot.Tap("Play");
  DiveToTheVault(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t08")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t08"));
}

/// Begins, at the first door, and waits for its problem.
std::string ToTheFirstDoor(Pilot& pilot) {
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return Find("Door problem") && !pilot.Read("Door problem/Question").empty(); }, 60);
  pilot.Wait(1);  // reads it
  return pilot.Read("Door problem/Question");
}

// Play begins at the first door, its problem and keypad in sight and no way left to count. On the way after it the
// card along the floor shows the next door's problem, in full in every language; that door then asks the same one and
// judges its answer.
TEST(DidodevuRidiriz, PlayBeginsAtTheFirstDoorAndOnTheWayTheCardShowsTheNextDoorsProblem) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1.5f);
  const std::string first = pilot.Read("Door problem/Question");
  EXPECT_NE(first, "");
  EXPECT_TRUE(Find("Door problem/Keypad/Submit"));
  EXPECT_TRUE(pilot.TextsOn("Distance").empty()) << "a counter at nothing is not shown";
  EXPECT_FALSE(Find("NextQuestion")) << "at the door the panel has it";
  TypeOnTheKeypad(pilot, std::to_string(Solve(first)));
  pilot.Tap(Find("Door problem/Keypad/Submit"));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 100);
  const std::string ahead = pilot.Read("NextQuestion");
  EXPECT_NE(ahead, "") << "the way on shows the door after";
  EXPECT_FALSE(pilot.TextsOn("Distance").empty());
  pilot.Press({10, kCruising});
  pilot.WaitUntil([&] { return Find("Door problem") && !pilot.Read("Door problem/Question").empty(); }, 60);
  pilot.Release();
  pilot.Wait(1);  // the panel pops in
  EXPECT_EQ(pilot.Read("Door problem/Question"), ahead);
  TypeOnTheKeypad(pilot, std::to_string(Solve(ahead)));
  pilot.Tap(Find("Door problem/Keypad/Submit"));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 200);

  const Ref<Label> card = Find("NextQuestion")->Get<Label>();
  RandomSource random(7);
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    for (int form = 0; form < kForms; ++form) {
      for (int draw = 0; draw < 20; ++draw) {
        card->text = Written(NewProblem(form, random), TableText(kTextTable, 0, kFirstStory + form));
        ASSERT_FALSE(card->overflows()) << kLanguages[language].id << ": " << card->text;
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DidodevuRidiriz, TheKeypadTakesNoMoreDigitsThanTheAnswerAndAShortAnswerCostsTen) {
  Pilot pilot(kScene);
  const std::string answer = std::to_string(Solve(ToTheFirstDoor(pilot)));
  TypeOnTheKeypad(pilot, answer + "9");
  EXPECT_EQ(pilot.Read("Door problem/Answer"), answer);
  pilot.Tap(Find("Door problem/Keypad/Delete"));
  EXPECT_EQ(pilot.Read("Door problem/Answer"), "");
  if (answer.size() > 1) {
    TypeOnTheKeypad(pilot, answer.substr(0, 1));
    pilot.Tap(Find("Door problem/Keypad/Submit"));
    pilot.Wait(0.5f);
    EXPECT_EQ(pilot.Score(), -10);
    EXPECT_EQ(pilot.Read("Door problem/Answer"), answer.substr(0, 1));
  }
}

TEST(DidodevuRidiriz, SubmittingWhileTheDoorOpensAfterARightAnswerCostsNothing) {
  Pilot pilot(kScene);
  const std::string answer = std::to_string(Solve(ToTheFirstDoor(pilot)));
  TypeOnTheKeypad(pilot, answer);
  pilot.Tap(Find("Door problem/Keypad/Submit"));
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), 100);
  pilot.Tap(Find("Door problem/Keypad/Submit"));
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), 100);
}

/// How far the submarine travels in a second, read from the counter.
int TravelledInASecond(Pilot& pilot) {
  const int before = std::stoi(pilot.Read("Distance"));
  pilot.Wait(1);
  return before - std::stoi(pilot.Read("Distance"));
}

TEST(DidodevuRidiriz, SteeringIntoARockSlowsTheSubmarineRightDown) {
  Pilot pilot(kScene);
  // The first stretch is clear of rocks; they come after the first door.
  TypeOnTheKeypad(pilot, std::to_string(Solve(ToTheFirstDoor(pilot))));
  pilot.Tap(Find("Door problem/Keypad/Submit"));
  pilot.Wait(1.5f);
  pilot.Press({10, kCruising});
  Ref<SSObstacle> rock;
  pilot.WaitUntil(
      [&] {
        const std::vector<Ref<SSObstacle>> rocks = FindAll<SSObstacle>();
        if (!rocks.empty()) rock = rocks.front();
        return static_cast<bool>(rock);
      },
      60);
  // Into it: level with a boulder, or up under the roof's spike, or down by the floor's.
  const float into = rock->ownSpeed > 0 ? rock->position().y : rock->position().y > 9 ? 13.5f : 3.5f;
  pilot.MoveTo({10, into});
  const int fast = TravelledInASecond(pilot);
  // It touches the submarine's nose from x 10 on, and then the whole sea slows down with it.
  pilot.WaitUntil([&] { return !rock || rock->position().x < 9.8f; }, 20);
  EXPECT_GE(fast, 4);
  EXPECT_LE(TravelledInASecond(pilot), 2);
}

TEST(DidodevuRidiriz, EveryListedProblemCanBeWorkedOutFromItsWords) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_t08")(pilot, "Lvl_t08", "practice", 300)) {
    EXPECT_EQ(std::to_string(Solve(question.text)), question.answer) << question.text;
  }
  RandomSource random(3);
  for (int form = 0; form < kForms; ++form) {
    for (int i = 0; i < 200; ++i) EXPECT_GT(NewProblem(form, random).answer, 0);
  }
  const std::string coins = TableText(kTextTable, 0, kFirstStory + 3);
  EXPECT_TRUE(Contains(coins, "lent him all her coins")) << coins;
  EXPECT_TRUE(Contains(TableText(kTextTable, 0, kFirstStory + 4), "lent her all his coins"));
}

}  // namespace
}  // namespace vorby::radazoz::didodevu_ridiriz
