#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/palette.h"
#include "framework/widgets/health.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/common/story_mode.h"
#include "story/radazoz/radazoz_conclusion/cave.h"
#include "story/radazoz/radazoz_conclusion/controller.h"
#include "story/radazoz/radazoz_sums.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::radazoz_conclusion {
namespace {

constexpr char kScene[] = "Levels/Radazoz/RadazozConclusion/Stage1";
constexpr char kAtYourLevel[] = "Levels/Radazoz/RadazozConclusion/Stage2";

/// Works out a word problem from its words, as a child does: which two numbers, and whether to put them together,
/// take one from the other, multiply or share.
int Solve(const std::string& problem) {
  std::vector<int> numbers;
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(problem.begin(), problem.end(), number); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stoi(it->str()));
  }
  if (numbers.size() != 2) throw std::runtime_error("a word problem without two numbers: " + problem);
  const int a = numbers[0], b = numbers[1];
  if (Contains(problem, "trips") || Contains(problem, "days")) return a / b;
  if (Contains(problem, "box") || Contains(problem, "cost")) return a * b;
  if (Contains(problem, "older") || Contains(problem, "more gems does")) return a - b;
  return a + b;
}

bool Standing() { return Find("Player")->Get<TCSettings>()->canJump; }

class Explorer {
 public:
  explicit Explorer(Pilot& pilot) : pilot_(pilot) {}

  /// Walks the cave to its end: to each star, answering it, across each pit on its raft, up each ledge by its jet,
  /// over the Vezlings.
  void PlayToTheEnd() {
    for (int look = 0; !pilot_.GameOver(); ++look) {
      if (look > 12000) throw std::runtime_error("the cave has no end");
      if (!pilot_.TextsOn("Word problem").empty()) {
        Hold(0);
        AnswerTheStar();
        continue;
      }
      Step();
      pilot_.Wait(0.05f);
    }
    Hold(0);
  }

 private:
  /// Types a word problem's answer, or taps the button that carries a sum's.
  void AnswerTheStar() {
    const std::string question = pilot_.Read("Word problem");
    if (pilot_.TextsOn("Answer 1").empty()) {
      pilot_.Type(std::to_string(Solve(question)));
      pilot_.Tap("Submit");
    } else {
      pilot_.Tap(AnswerTo(question));
    }
    pilot_.Wait(0.3f);
  }

  Vec3 Vorby() const { return Find("Player")->position(); }

  void Hold(int direction) {
    if (direction == held_) return;
    if (held_ != 0) pilot_.Release();
    held_ = direction;
    if (direction != 0) pilot_.Press(pilot_.Where(Find(direction > 0 ? "Right" : "Left")));
  }

  void Step() {
    const Vec3 vorby = Vorby();
    std::vector<Ref<TCQuestionPoint>> points = FindAll<TCQuestionPoint>();
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a->position().x < b->position().x; });
    for (const Ref<TCQuestionPoint>& point : points) {
      if (point->done()) continue;
      const float ahead = point->position().x - vorby.x;
      if (!Standing() || ahead > 1) break;
      if (ahead < -1) return Hold(-1);  // jumped past it
      Hold(0);
      pilot_.Tap(point->object());
      pilot_.Wait(0.3f);
      return;
    }
    // A pit ahead: wait at its edge for the raft, ride it across, and step off.
    for (const Ref<TCMovingPlatform>& raft : FindAll<TCMovingPlatform>()) {
      if (!raft->active) continue;
      const float start = raft->startPosition().x, far = raft->moveTo.x;
      const float edge = start - 1.5f;
      if (vorby.x < edge - 3 || vorby.x > far + 1) continue;
      const bool onIt = vorby.x > edge + 0.5f && std::abs(vorby.x - raft->position().x) < 1.5f;
      if (vorby.x < edge - 0.6f) return Hold(1);
      if (onIt) return Hold(raft->position().x >= far - 0.3f ? 1 : 0);
      // At the edge: on board while the raft lies against it.
      Hold(raft->position().x - 1.5f <= edge + 0.3f ? 1 : 0);
      return;
    }
    Hold(1);
    for (const Ref<TCEnemy>& enemy : FindAll<TCEnemy>()) {
      const Vec3 at = enemy->position();
      if (enemy->canMove() && at.x > vorby.x && at.x - vorby.x < 2.6f && std::abs(at.y - vorby.y) < 1) {
        pilot_.Key("space");
      }
    }
  }

  Pilot& pilot_;
  int held_ = 0;
};

/// Walks to the first star with the arrow key, jumping the Vezling on the way.
void WalkToTheFirstStar(Pilot& pilot) {
  pilot.KeyDown("right");
  for (int look = 0; look < 400; ++look) {
    const Vec3 vorby = Find("Player")->position();
    if (FindAll<TCQuestionPoint>()[0]->Contains(vorby) && Standing()) break;
    for (const Ref<TCEnemy>& enemy : FindAll<TCEnemy>()) {
      const float ahead = enemy->position().x - vorby.x;
      if (enemy->canMove() && ahead > 0 && ahead < 2.6f && std::abs(enemy->position().y - vorby.y) < 1) {
        pilot.Key("space");
      }
    }
    pilot.Wait(0.05f);
  }
  pilot.KeyUp("right");
  pilot.Wait(0.5f);
  ASSERT_TRUE(FindAll<TCQuestionPoint>()[0]->Contains(Find("Player")->position()));
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  Explorer(pilot).PlayToTheEnd();
});

TEST(RadazozConclusion, AnsweringEveryStarAndReachingTheTreasureEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene);
  EXPECT_TRUE(pilot.Sees("Tap each star"));
  pilot.Tap("Play");
  Explorer(pilot).PlayToTheEnd();
  const std::vector<Ref<TCQuestionPoint>> stars = FindAll<TCQuestionPoint>();
  EXPECT_TRUE(std::all_of(stars.begin(), stars.end(), [](const auto& point) { return point->done(); }));
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t09")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t09"));
}

const ScenePlayer kAtYourLevelPlayer(kAtYourLevel, [](Pilot& pilot) {
  pilot.Tap("Play");
  Explorer(pilot).PlayToTheEnd();
});

/// The words as the card shows them, where a number and the word after it are held together by a space that does not
/// break.
std::string Spaced(const std::string& shown) { return Replace(shown, "\u00A0", " "); }

// On the way the card shows the next star's question; the star then asks the same one, and judges its answer, which
// the top bar then counts among the cave's stars. A number is never parted from its word at the end of a line
// ("89 / gems").
TEST(RadazozConclusion, OnTheWayTheCardAsksTheNextStarsQuestionWhichTheStarThenJudges) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const size_t stars = FindAll<TCQuestionPoint>().size();
  EXPECT_THAT(pilot.TextsOn("Stars"), testing::IsEmpty()) << "no star answered yet";
  const std::string shown = pilot.Read("NextQuestion"), ahead = Spaced(shown);
  EXPECT_EQ(ahead, FindAll<TCQuestionPoint>()[0]->text);
  EXPECT_FALSE(std::regex_search(shown, std::regex("[0-9] [a-z]"))) << shown;
  WalkToTheFirstStar(pilot);
  pilot.Tap(FindAll<TCQuestionPoint>()[0]->object());
  pilot.Wait(0.3f);
  EXPECT_EQ(Spaced(pilot.Read("Word problem")), ahead);
  EXPECT_FALSE(Find("NextQuestion")) << "the open star has it";
  pilot.Type(std::to_string(Solve(ahead)));
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), 75);
  EXPECT_EQ(pilot.Read("Stars"), fmt::format("1/{}", stars));
  EXPECT_EQ(Spaced(pilot.Read("NextQuestion")), FindAll<TCQuestionPoint>()[1]->text) << "and then the next star's";
  EXPECT_EQ(Find("Next")->opacity(), 1);
  // Thrown up by a jet, Vorby shows through the card.
  const Ref<Object> vorby = Find("Player");
  for (int frame = 0; frame < 20; ++frame) {
    vorby->SetPosition({vorby->position().x, 12.5f, 0});
    pilot.Step();
  }
  EXPECT_LT(Find("Next")->opacity(), 0.5f);
}

TEST(RadazozConclusion, TheHealthGaugeSitsInTheTopBarsRowOnAnyScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    const Ref<Object> pill = Find("Health")->Child(0);
    EXPECT_NEAR(pill->position().y, SafeScreen().max.y - (18 - kit::kLivesPlace.y), 0.01f);
  }
}

// As the view moves along, the cave's crystals, bats, mushrooms and fish fade before the screen's edges would cut them.
// The cave's props, and the stars with their "?", fade before the screen's edges would cut them.
TEST(RadazozConclusion, TheCavesPropsAreNeverCutByTheScreensEdgesNorCrowdTheTopBar) {
  Pilot pilot(kAtYourLevel);
  pilot.Tap("Play");
  const auto inTheCave = [](Ref<Object> node) {
    for (; node; node = node->parent()) {
      if (node->name() == "Cave" || node->name() == "Marker") return true;
    }
    return false;
  };
  const auto opacity = [](Ref<Object> node) {
    float seen = 1;
    for (; node; node = node->parent()) seen *= node->opacity();
    return seen;
  };
  int faded = 0;
  pilot.Press(pilot.Where(Find("Right")));
  for (float waited = 0; waited < 8; waited += 0.1f) {
    pilot.Wait(0.1f);
    const Ref<Camera> camera = MainCamera();
    const Rect shown = ReachingEdges(camera->viewport);
    const Rect view{camera->StageToWorld(shown.min).xy(), camera->StageToWorld(shown.max).xy()};
    for (const Ref<Sprite>& prop : FindAll<Sprite>()) {
      // The soft glows and the water's waves run on past the edges as light and sea do.
      const std::string& name = prop->object()->name();
      if (name == "glow" || name == "waves") continue;
      if (!prop->live() || !inTheCave(prop->object()) || opacity(prop->object()) < 0.01f) continue;
      const Rect box = prop->bounds();
      if (!box.Overlaps(view)) continue;
      if (opacity(prop->object()) < 0.99f) ++faded;
      EXPECT_TRUE(box.min.x >= view.min.x && box.max.x <= view.max.x && box.min.y >= view.min.y &&
                  box.max.y <= view.max.y)
          << prop->object()->name() << " cut by an edge " << waited << " s on";
      // What hangs from the ceiling keeps a gap below the top bar's keys.
      EXPECT_LE(box.max.y, kit::kTopBarFoot - 0.9f)
          << prop->object()->name() << " at the top bar " << waited << " s on";
    }
  }
  pilot.Release();
  EXPECT_GT(faded, 0) << "nothing came to an edge";
}

TEST(RadazozConclusion, TheSecondStageOnTheMapAsksTheSheetsSumsOnButtonsAndEarnsThreeGems) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Radazoz Conclusion: Stage 2", kAtYourLevel);
  pilot.Tap("Play");
  Explorer(pilot).PlayToTheEnd();
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t09_2")->score, pilot.Score());
}

TEST(RadazozConclusion, EachListedSumOfTheSecondStageHasItsAnswerOnceAmongFourAndNoneBelowNothing) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_t09_2")(pilot, "Lvl_t09_2", "practice", 60)) {
    EXPECT_EQ(question.answer, AnswerTo(question.text)) << question.text;
    ASSERT_EQ(question.options.size(), 4u);
    EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1) << question.text;
    for (const std::string& option : question.options) EXPECT_FALSE(option.starts_with("-")) << question.text;
  }
}

TEST(RadazozConclusion, WordProblemsComeOutWholeWithinTheirRanges) {
  const std::vector<std::string> templates(kProblemKinds, "XX YY");
  RandomSource random(11);
  for (int kind = 0; kind < kProblemKinds; ++kind) {
    for (int i = 0; i < 300; ++i) {
      const WordProblem problem = NewQuestion(kind, templates, random);
      EXPECT_EQ(problem.text, fmt::format("{} {}", problem.XX, problem.YY));
      if (kind == 2) EXPECT_TRUE(problem.answer >= 6 && problem.answer <= 94) << problem.answer;
      if (kind >= 6) {
        EXPECT_EQ(problem.answer * problem.YY, problem.XX);
        EXPECT_TRUE(problem.YY >= 10 && problem.YY <= 19 && problem.answer >= 2 && problem.answer <= 15);
      }
    }
  }
}

TEST(RadazozConclusion, TheThirdFallAfterAnAnswerMovesTheComingBackToItsCheckpoint) {
  Respawning respawning;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(respawning.Died(), -1);  // before the first answer nothing is counted
  respawning.Answered();
  EXPECT_EQ(respawning.Died(), -1);
  EXPECT_EQ(respawning.Died(), -1);
  EXPECT_EQ(respawning.Died(), 0);
  respawning.Answered();
  EXPECT_EQ(respawning.Died(), -1);
  EXPECT_EQ(respawning.Died(), -1);
  EXPECT_EQ(respawning.Died(), 1);
  EXPECT_EQ(EndBonus(12.9f, 47.5f), 59);
}

TEST(RadazozConclusion, AWrongAnswerCostsTenAndKeepsTheStarWhileAFallCostsHealth) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  WalkToTheFirstStar(pilot);
  pilot.Tap(Find("Star 1"));
  pilot.Wait(0.3f);
  const std::string answer = std::to_string(Solve(pilot.Read("Word problem")));
  const int score = pilot.Score();
  pilot.Type(answer == "1" ? "2" : "1");
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), score - 10);
  EXPECT_FALSE(pilot.TextsOn("Word problem").empty());
  pilot.Key("backspace");
  pilot.Type(answer + "9999");  // the calculator takes no more digits than the answer has
  EXPECT_EQ(pilot.Read("Typed answer"), answer);
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), score + 65);
  EXPECT_TRUE(pilot.TextsOn("Word problem").empty());
  // Into the sea before the raft comes: back at the start, a little hurt.
  const float health = pilot.Filled("Health");
  pilot.KeyDown("right");
  pilot.WaitUntil([&] { return Find("Player")->position().y < 0; }, 10);
  pilot.KeyUp("right");
  pilot.Wait(0.3f);
  EXPECT_LT(Find("Player")->position().x, 10);
  EXPECT_LT(pilot.Filled("Health"), health);
}

TEST(RadazozConclusion, EachListedAnswerIsItsWordProblemWorkedOut) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_t09")(pilot, "Lvl_t09", "practice", 40)) {
    EXPECT_EQ(question.answer, std::to_string(Solve(question.text))) << question.text;
  }
}

TEST(RadazozConclusion, TheCaveReadsInArabicAndTurkish) {
  for (const int language : {kArabic, kTurkish}) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
    pilot.Tap("Play");
    WalkToTheFirstStar(pilot);
    pilot.Tap(Find("Star 1"));
    pilot.Wait(0.3f);
    EXPECT_FALSE(pilot.Read("Word problem").empty());
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace vorby::radazoz::radazoz_conclusion
