#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/effects/flock.h"
#include "framework/kit/palette.h"
#include "pilot/label_faults.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/common/story_mode.h"
#include "story/radazoz/radazoz_sums.h"
#include "story/radazoz/stolen_schematics/controller.h"
#include "story/radazoz/stolen_schematics/ribbon_trail.h"
#include "story/radazoz/stolen_schematics/schematics.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::stolen_schematics {
namespace {

constexpr char kScene[] = "Levels/Radazoz/StolenSchematics/Stage1";
constexpr char kAtYourLevel[] = "Levels/Radazoz/StolenSchematics/Stage2";
/// Where the finger steers, between Vorby's ship and the small ships' lanes.
constexpr float kSteerY = 5.6f;
constexpr float kLeftmost = 9.5f, kRightmost = 30.5f;
/// How far below the ship a falling schematic still touches it: half the hull's height and half the page's, with a
/// little to spare. A page that has sunk only to the hull's foot is still in the way.
constexpr float kBelowTheHull = 0.8f + 1 + 0.3f;

/// To the nearest ten, halves up, as a child rounds.
int Rounded(int n) { return (n + 5) / 10 * 10; }

/// The number the right schematic carries, worked out from the card: both numbers rounded when the heading asks for
/// rounding, else the exact answer.
std::string Wanted(const Pilot& pilot) {
  const std::string heading = pilot.Read("Heading"), question = pilot.Read("Question");
  if (!heading.starts_with("Round each number")) return AnswerTo(question);
  int a = 0, b = 0;
  char sign[8] = {};
  if (std::sscanf(question.c_str(), "%d %7s %d", &a, sign, &b) != 3) return "";
  return std::to_string(std::string(sign) == "+" ? Rounded(a) + Rounded(b) : Rounded(a) - Rounded(b));
}

/// Drags the three numbers of the panel into the turned-round calculation.
void PlaceTheTurnedRoundSum(Pilot& pilot) {
  const std::string shown = pilot.Read("Inverse question");
  int a = 0, b = 0, c = 0;
  char sign[8] = {};
  ASSERT_EQ(std::sscanf(shown.substr(shown.find('\n') + 1).c_str(), "%d %7s %d = %d", &a, sign, &b, &c), 4) << shown;
  // a + b = c is checked by c − b = a, and a − b = c by c + b = a.
  const int order[] = {c, b, a};
  for (int slot = 0; slot < 3 && !pilot.GameOver(); ++slot) {
    for (const SeenText& box : pilot.TextsOn("Number")) {
      if (box.text != std::to_string(order[slot]) || box.area.centre().y > pilot.Where(Find("Slot 1")).y - 1) continue;
      pilot.Drag(box.area.centre(), pilot.Where(Find(fmt::format("Slot {}", slot + 1))), 0.4f);
      pilot.Wait(0.3f);
      break;
    }
  }
}

void TurnTheSumRound(Pilot& pilot) {
  PlaceTheTurnedRoundSum(pilot);
  // The clock can end the game while the numbers are dragged.
  if (pilot.GameOver()) return;
  pilot.Tap("Submit");
  pilot.Wait(0.5f);
}

/// Steers under the big ship to hit it, catches each schematic that carries the answer and sails clear of the others
/// and of the shells, and sends a torpedo at the big ship now and then.
void PlayCatchingEveryAnswer(Pilot& pilot) {
  bool pressed = false;
  const auto steer = [&](float x) {
    const Vec2 at{std::clamp(x, kLeftmost, kRightmost), kSteerY};
    pressed ? pilot.MoveTo(at) : pilot.Press(at);
    pressed = true;
  };
  for (int look = 0; !pilot.GameOver(); ++look) {
    if (look > 20000) throw std::runtime_error("the game does not end");
    if (!pilot.TextsOn("Inverse question").empty() && !pilot.Read("Inverse question").empty()) {
      if (pressed) pilot.Release();
      pressed = false;
      TurnTheSumRound(pilot);
      continue;
    }
    const std::string wanted = Wanted(pilot);
    const Vec2 ship = pilot.Where(Find("Player"));
    float x = pilot.Where(Find("Big ship")).x;
    // What falls toward the ship, and how far from it the ship must keep.
    std::vector<std::pair<float, float>> dangers;
    bool chasing = false;
    for (const SeenText& schematic : pilot.TextsOn("Schematic")) {
      const Vec2 at = schematic.area.centre();
      if (at.y < ship.y - kBelowTheHull) continue;
      if (schematic.text == wanted) {
        x = at.x;
        chasing = true;
      } else if (at.y < ship.y + 8) {
        dangers.push_back({at.x, 3.2f});
      }
    }
    for (const Ref<StolenSEnemyProjectile>& shell : FindAll<StolenSEnemyProjectile>()) {
      const Vec3 at = shell->position();
      if (at.y > ship.y - 0.5f && at.y < ship.y + 6) dangers.push_back({at.x, 1.8f});
    }
    const auto safe = [&](float place) {
      return std::all_of(dangers.begin(), dangers.end(),
                         [&](const auto& danger) { return std::abs(danger.first - place) >= danger.second; });
    };
    if (!safe(x)) {
      for (float away = 0.5f; away < 22; away += 0.5f) {
        if (x - away >= kLeftmost && safe(x - away)) {
          x -= away;
          break;
        }
        if (x + away <= kRightmost && safe(x + away)) {
          x += away;
          break;
        }
      }
    }
    if (!chasing && look % 40 == 0 && !pilot.TextsOn("Torpedoes").empty()) {
      if (pressed) pilot.Release();
      pressed = false;
      pilot.TapAt(pilot.Where(Find("Big ship")));
    }
    steer(x);
    pilot.Wait(0.05f);
  }
  if (pressed) pilot.Release();
}

// Both stages play alike.
const ScenePlayer kPlayer("Levels/Radazoz/StolenSchematics/", [](Pilot& pilot) {
  pilot.Tap("Play");
  PlayCatchingEveryAnswer(pilot);
});

TEST(StolenSchematics, CatchingEachEstimateAndTurningItRoundEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene);
  EXPECT_TRUE(pilot.Sees("check the sum with the inverse"));
  pilot.Tap("Play");
  PlayCatchingEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t07")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t07"));
}

TEST(StolenSchematics, TheSecondStageOnTheMapAsksTheSheetsSumsAndEarnsThreeGems) {
  Pilot pilot;
  story::OpenFromStoryMode(pilot, kAdditionApp, "Stolen Schematics: Stage 2", kAtYourLevel);
  pilot.Tap("Play");
  // A question in words has the whole card; a sum is headed to be worked out, not rounded.
  EXPECT_THAT(pilot.Read("Heading"), testing::AnyOf("Work out:", ""));
  PlayCatchingEveryAnswer(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t07_2")->score, pilot.Score());
}

TEST(StolenSchematics, TheFishAndDolphinsSwimUnderTheTopBarOnBothStages) {
  for (const char* scene : {kScene, kAtYourLevel}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    float highestFish = 0, highestDolphin = 0;
    for (int look = 0; look < 120; ++look) {
      pilot.Wait(0.25f);
      for (const Ref<Agent_New>& fish : FindAll<Agent_New>()) {
        highestFish = std::max(highestFish, fish->Get<Sprite>()->bounds().max.y);
      }
      for (const Ref<Sprite>& part : FindAll<Sprite>()) {
        if (part->path().starts_with("Dolphin(Clone)")) highestDolphin = std::max(highestDolphin, part->bounds().max.y);
      }
    }
    EXPECT_GT(highestFish, 0) << "no fish swam";
    EXPECT_GT(highestDolphin, 0) << "no dolphin came up";
    EXPECT_LT(highestFish, kit::kTopBarFoot - 1);
    EXPECT_LT(highestDolphin, kit::kTopBarFoot);
  }
}

// Once the boat is steered, the hint along the foot stays there, below its hull, in one line or two, however rockets
// and shells cross it: it never runs up onto the boat.
TEST(StolenSchematics, TheHintAlongTheFootStaysBelowTheBoatWhileItIsSteered) {
  constexpr int kEnglish = 0, kRussian = 6;
  for (const char* scene : {kScene, kAtYourLevel}) {
    for (const int language : {kEnglish, kRussian}) {
      for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        const std::string where = fmt::format("{} in language {} at {}x{}", scene, language, width, height);
        Pilot pilot({.width = width, .height = height});
        TextReader::ChangeLanguage(language);
        pilot.Open(scene);
        pilot.Tap("Play");
        pilot.Press({kLeftmost, kSteerY});
        pilot.Wait(0.5f);
        const Ref<Object> found = Find("Tutorial/TextBox");
        ASSERT_TRUE(found) << where;
        const Ref<Panel> box = found->Get<Panel>();
        const Vec3 laid = box->position();
        for (float waited = 0; waited < 20 && box->active(); waited += 0.25f) {
          pilot.MoveTo({waited < 10 ? kRightmost : kLeftmost, kSteerY});
          pilot.Wait(0.25f);
          ASSERT_EQ(box->position(), laid) << where << " after " << waited << " s";
          const Rect hint = Rect::Around(box->position().xy(), box->size);
          for (const Ref<Sprite>& part : Find("Player")->GetAllInChildren<Sprite>()) {
            if (part->live()) ASSERT_FALSE(hint.Overlaps(part->bounds())) << where << ": " << part->path();
          }
        }
        pilot.Release();
      }
    }
  }
}

// Each hint along the foot, in two lines of the tallest script, lies below the boat at its home, grown as it is by
// the first upgrades.
TEST(StolenSchematics, EveryHintAlongTheFootClearsTheBoatInArabic) {
  for (const char* scene : {kScene, kAtYourLevel}) {
    Pilot pilot;
    TextReader::ChangeLanguage(kArabic);
    pilot.Open(scene);
    pilot.Tap("Play");
    for (int upgrade = 0; upgrade < 4; ++upgrade) FindFirst<StolenSchematicSettings>()->Upgrade();
    const Ref<GennericTutorial> tutorial = FindFirst<GennericTutorial>();
    for (const int stage : {1, 2, 3, 4}) {
      tutorial->ChangeStage(stage);
      pilot.Wait(1);
      EXPECT_THAT(PlayFaultsNow(pilot), testing::Not(testing::Contains(testing::HasSubstr("covers Player"))))
          << scene << " " << stage;
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

// The first moment shows an answer to catch: the big ship drops its first schematic, with its number, as play begins;
// a Vezling ship is seen only once all of it is past the harbour wall and inside the screen's sides; and no two touch.
TEST(StolenSchematics, AnAnswerFallsAsPlayBeginsAndEveryVezlingShipSeenIsWhole) {
  for (const auto& [scene, width, height] :
       {std::tuple{kScene, 1280, 720}, {kAtYourLevel, 2400, 1080}, {kAtYourLevel, 1024, 768}}) {
    SCOPED_TRACE(fmt::format("{} {}x{}", scene, width, height));
    Pilot pilot(scene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Wait(1);
    const std::vector<SeenText> schematics = pilot.TextsOn("Schematic");
    ASSERT_FALSE(schematics.empty());
    EXPECT_FALSE(schematics.front().text.empty());
    int seen = 0;
    for (int look = 0; look < 60; ++look) {
      pilot.Wait(0.25f);
      std::vector<Rect> ships;
      for (const Ref<StolenSMiniEnemy>& ship : FindAll<StolenSMiniEnemy>()) {
        const Ref<Object> looks = ship->object()->FindChild("Looks");
        if (!ship->object()->active() || !looks || !looks->active()) continue;
        ++seen;
        std::optional<Rect> whole;
        for (const Ref<Sprite>& part : looks->GetAllInChildren<Sprite>()) {
          const Rect drawn = part->bounds();
          EXPECT_GE(drawn.min.x, ship->shore) << look;
          EXPECT_GE(drawn.min.x, Screen().min.x) << look;
          EXPECT_LE(drawn.max.x, Screen().max.x) << look;
          whole = whole ? Rect{{std::min(whole->min.x, drawn.min.x), std::min(whole->min.y, drawn.min.y)},
                               {std::max(whole->max.x, drawn.max.x), std::max(whole->max.y, drawn.max.y)}}
                        : drawn;
        }
        // The ships of a wave sail in single file and never touch.
        for (const Rect& other : ships) EXPECT_FALSE(whole && whole->Overlaps(other)) << look;
        if (whole) ships.push_back(*whole);
      }
    }
    EXPECT_GT(seen, 0);
  }
}

// A four-digit estimate is written at full size, and still leaves its paper a margin on either side; the sheet's
// longest, past ten million counted on in millions, widens the paper and is still written at a size a child reads.
TEST(StolenSchematics, ASchematicsNumberKeepsClearOfItsPapersEdgesAtASizeAChildReads) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    for (const char* number : {"1,780", "9,407,041", "10,999,998", "10 999 998"}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", width, height, number));
      Pilot pilot(kAtYourLevel, {.width = width, .height = height});
      pilot.Tap("Play");
      pilot.Wait(1);
      const std::vector<Ref<StolenSSchematicDrop>> schematics = FindAll<StolenSSchematicDrop>();
      ASSERT_FALSE(schematics.empty());
      for (const Ref<StolenSSchematicDrop>& schematic : schematics) schematic->paper.Write(number);
      pilot.Step(1);
      EXPECT_EQ(pilot.TextsOn("Schematic").at(0).text, number);
      std::vector<std::string> found;
      for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height), TakeGlance(pilot))) {
        const std::string_view kind = fault.kind;
        if ((kind == "cut-off" || kind == "small-text") && Contains(fault.what, "Schematic"))
          found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
      }
      EXPECT_THAT(found, testing::IsEmpty());
    }
  }
}

TEST(StolenSchematics, EstimatesRoundBothNumbersToTheNearestTenWithHalvesUp) {
  const struct {
    EstimationSum sum;
    int rounded, exact;
  } cases[] = {{{377, 234, true}, 610, 611}, {{125, 135, true}, 270, 260}, {{845, 312, false}, 540, 533}};
  for (const auto& [sum, rounded, exact] : cases) {
    EXPECT_EQ(sum.roundedAnswer(), rounded) << sum.num1;
    EXPECT_EQ(sum.answer(), exact) << sum.num1;
  }
  RandomSource random(3);
  for (int i = 0; i < 500; ++i) {
    const EstimationSum sum = RandomQuestion(random);
    EXPECT_GE(std::min(sum.num1, sum.num2), 100);
    EXPECT_GE(sum.answer(), sum.addition ? 200 : 101) << sum.num1 << " " << sum.num2;
  }
}

TEST(StolenSchematics, OnlyAFullTurnedRoundSumChecksTheEstimate) {
  const EstimationSum addition{377, 234, true}, subtraction{845, 312, false};
  const struct {
    const EstimationSum& sum;
    int first, second, third;
    bool checks;
  } cases[] = {{addition, 611, 377, 234, true},     {addition, 611, 234, 377, true},
               {addition, 377, 234, 611, false},    {addition, 0, 0, 0, false},
               {subtraction, 312, 533, 845, true},  {subtraction, 533, 312, 845, true},
               {subtraction, 845, 312, 533, false}, {subtraction, 0, 533, 533, false}};
  for (const auto& [sum, first, second, third, checks] : cases)
    EXPECT_EQ(IsInverse(sum, first, second, third), checks) << first << " " << second << " " << third;
}

TEST(StolenSchematics, DecoysAreNearTheAnswerAndAtMostThreeFallInARow) {
  RandomSource random(5);
  for (int i = 0; i < 200; ++i) {
    const int estimate = EstimateDecoy(610, random);
    EXPECT_TRUE(estimate == 600 || estimate == 620) << estimate;
    EXPECT_EQ(EstimateDecoy(3, random), 13);
  }
  SchematicDraw draw;
  int decoysInARow = 0;
  for (int i = 0; i < 2000; ++i) {
    if (draw.NextIsRight(random)) {
      EXPECT_EQ(draw.fakeChance(), 4);
      decoysInARow = 0;
    } else {
      EXPECT_LE(++decoysInARow, 3);
    }
  }
}

TEST(StolenSchematics, UpgradesComeInTheirOrderAndThenMendOrArm) {
  const Upgrade first[] = {Upgrade::TripleCannons, Upgrade::FasterSailing, Upgrade::RapidFire,
                           Upgrade::MultipleTorpedoes};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(NextUpgrade(i, 100), first[i]);
  EXPECT_EQ(NextUpgrade(4, 50), Upgrade::Health);
  EXPECT_EQ(NextUpgrade(7, 60), Upgrade::MoreTorpedoes);
}

TEST(StolenSchematics, AnEmptySlotMakesTheTurnedRoundSumWrongAlsoWhenItsBoxIsTakenOut) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const auto game = Find("Player")->Get<StolenSchematicSettings>();
  game->roundedAnswer = 610;
  game->Collect(610, {20, 4, 0});  // as the right schematic reaching the ship does
  pilot.Wait(0.5f);
  ASSERT_FALSE(pilot.Read("Inverse question").empty());
  const int score = pilot.Score();
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), score - 25);
  EXPECT_FALSE(pilot.Read("Inverse question").empty());
  // All three in place, then the first taken out again and let go on the panel: its slot is empty once more.
  PlaceTheTurnedRoundSum(pilot);
  pilot.Drag(pilot.Where(Find("Slot 1")), pilot.Where(Find("Slot 1")) + Vec2{0, 4.2f}, 0.4f);
  pilot.Wait(0.6f);
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), score - 50);
  TurnTheSumRound(pilot);
  EXPECT_EQ(pilot.Score(), score);
  EXPECT_TRUE(pilot.TextsOn("Inverse question").empty());
  EXPECT_TRUE(pilot.Sees("Triple cannons!"));
}

TEST(StolenSchematics, ATorpedoRibbonClosesFadesAndTakesItsTorpedoWithIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");
  pilot.TapAt(pilot.Where(Find("Big ship")));
  pilot.Wait(0.1f);
  const std::vector<Ref<StolenSTorpedo>> torpedoes = FindAll<StolenSTorpedo>();
  ASSERT_EQ(torpedoes.size(), 1u);
  EXPECT_EQ(pilot.Read("Torpedoes"), "×2");
  const Ref<RibbonTrail> trail = torpedoes[0]->Get<RibbonTrail>();
  pilot.WaitUntil([&] { return !trail || trail->shown() >= 2; }, 3);
  ASSERT_TRUE(trail);
  EXPECT_LT(trail->samples(), RibbonTrail::kMostSamples);
  pilot.WaitUntil([&] { return !torpedoes[0]; }, 16);
  EXPECT_FALSE(torpedoes[0]);
  EXPECT_TRUE(FindAll<RibbonTrail>().empty());
}

TEST(StolenSchematics, AnEndlessRibbonClosesBeforeItsSamplesRunOut) {
  Pilot pilot(kScene);
  const Ref<Object> carrier = NewObject({}, "Carrier", {0, 5, 0});
  const Ref<RibbonTrail> trail = carrier->Add<RibbonTrail>();
  pilot.Step();
  for (int frame = 0; frame < 200 && trail; ++frame) {
    carrier->Move({0.6f, 0, 0});  // a new sample every frame, with the game clock standing still
    pilot.Step();
  }
  ASSERT_TRUE(trail);
  EXPECT_FALSE(trail->emit());
  EXPECT_LE(trail->samples(), RibbonTrail::kMostSamples);
  EXPECT_EQ(trail->shown(), trail->curvePoints());
}

TEST(StolenSchematics, TheChaseReadsInArabicAndRussian) {
  for (const int language : {kArabic, kRussian}) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
    pilot.Tap("Play");
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees(language == kArabic ? "قرّب كل عدد إلى أقرب عشرة:" : "Округли числа до десятков:"));
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
  }
}

TEST(StolenSchematics, EachListedAnswerIsWhatTheRightSchematicCarries) {
  Pilot pilot;
  for (const std::string key : {"Lvl_t07", "Lvl_t07_2"}) {
    for (const ListedQuestion& question : QuestionLister::For(key)(pilot, key, "practice", 30)) {
      int a = 0, b = 0;
      char sign[8] = {};
      // The estimate comes under its heading, "Round each number to the nearest 10:".
      const std::string sum = question.text.substr(question.text.find('\n') + 1);
      const std::string worked =
          key == "Lvl_t07" && std::sscanf(sum.c_str(), "%d %7s %d", &a, sign, &b) == 3
              ? std::to_string(std::string(sign) == "+" ? Rounded(a) + Rounded(b) : Rounded(a) - Rounded(b))
              : AnswerTo(question.text);
      EXPECT_EQ(question.answer, worked) << question.text;
      EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1) << question.text;
    }
  }
}

}  // namespace
}  // namespace vorby::radazoz::stolen_schematics
