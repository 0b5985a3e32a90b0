#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/health.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vevuzi/dino_dash/bridges.h"
#include "story/vevuzi/dino_dash/controller.h"
#include "story/vevuzi/sheet_answers.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::dino_dash {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/DinoDash/Stage1";
constexpr float kTile = 3;
const std::vector<std::string> kPlaceNames{
    "ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands", "millions"};

/// Seconds a child takes to compare the numbers before dragging one.
constexpr float kThinking = 2.5f;

bool Between(int value, int low, int high) { return value > low && value < high; }

TEST(DuraruvIvizavizBridges, OnlyTheTwoAnswersMakeTheBridgeRiseAndTheNumbersGrowWithTheScore) {
  RandomSource random;
  struct Band {
    int score, lowest, highest, spacing;
  };
  for (const Band& band : {Band{0, 100, 9998, 1}, Band{200, 100, 9998, 1}, Band{201, 100, 99998, 1},
                           Band{450, 100, 9999998, 1}, Band{501, 100000, 8999999, 10}}) {
    for (int draw = 0; draw < 300; ++draw) {
      const Bridge bridge = OrderingBridge(band.score, 4, random);
      ASSERT_GE(bridge.run[0], band.lowest);
      ASSERT_LE(bridge.run[0], band.highest);
      ASSERT_TRUE(Between(bridge.run[1] - bridge.run[0], 99 * band.spacing, 199 * band.spacing)) << band.score;
      for (int i = 1; i < kRunLength; ++i) ASSERT_LT(bridge.run[i - 1], bridge.run[i]);
      int fitting = 0;
      for (const int piece : bridge.pieces) fitting += Between(piece, bridge.run[1], bridge.run[4]);
      ASSERT_EQ(fitting, 2) << "a wrong piece that would make the bridge rise";
      ASSERT_EQ(std::count(bridge.pieces.begin(), bridge.pieces.end(), bridge.answer1()), 1);
      ASSERT_EQ(std::count(bridge.pieces.begin(), bridge.pieces.end(), bridge.answer2()), 1);
    }
  }
}

TEST(DuraruvIvizavizBridges, ShownNumbersThatStepEvenlyAreContinuedByTheAnswers) {
  RandomSource random;
  int even = 0;
  for (int draw = 0; draw < 20000; ++draw) {
    const Bridge bridge = OrderingBridge(0, 4, random);
    const int step = bridge.run[1] - bridge.run[0];
    if (bridge.run[4] - bridge.run[1] != 3 * step) continue;
    ++even;
    EXPECT_EQ(bridge.answer1(), bridge.run[1] + step);
    EXPECT_EQ(bridge.answer2(), bridge.run[1] + 2 * step);
  }
  EXPECT_GT(even, 0) << "draws enough bridges to meet an even one";
}

TEST(DuraruvIvizavizBridges, CountingStepsByLevelAndEnoughWrongNumbersEvenForFivePieces) {
  RandomSource random;
  for (const auto& [level, lowest, highest] : {std::tuple{0, 1, 1}, {4, 5, 5}, {8, 9, 9}, {9, 11, 12}, {15, 11, 12}}) {
    for (int draw = 0; draw < 200; ++draw) {
      const Bridge bridge = CountingBridge(level, kMostPieces, random);
      const int step = bridge.run[1] - bridge.run[0];
      ASSERT_GE(step, lowest);
      ASSERT_LE(step, highest);
      ASSERT_GE(bridge.run[0], 1);
      ASSERT_LE(bridge.run[0], 19);
      for (int i = 2; i < kRunLength; ++i) ASSERT_EQ(bridge.run[i] - bridge.run[i - 1], step);
      std::vector<int> wrong(bridge.pieces);
      std::sort(wrong.begin(), wrong.end());
      ASSERT_EQ(std::adjacent_find(wrong.begin(), wrong.end()), wrong.end()) << "two pieces alike";
      for (const int piece : bridge.pieces) {
        if (piece == bridge.answer1() || piece == bridge.answer2()) continue;
        ASSERT_FALSE(Between(piece, bridge.run[2], bridge.run[4])) << piece;
        ASSERT_GT(piece, bridge.run[0] + 5);
      }
    }
  }
}

TEST(DuraruvIvizavizVillages, TheMarkedDigitAndItsPlace) {
  EXPECT_EQ(PlaceOf(1234567, 0), 6);
  EXPECT_EQ(PlaceOf(1234567, 6), 0);
  EXPECT_EQ(PlaceOf(4385, 1), 2);
  EXPECT_EQ(Highlighted(1234567, 4), "1,234,<u><color=#E8413C><size=125%>5</size></color></u>67");
  EXPECT_EQ(Highlighted(1000, 0), "<u><color=#E8413C><size=125%>1</size></color></u>,000");
  // The thousands are marked as each language marks them, and the marked digit is still the one asked about.
  TextReader::ChangeLanguage(kSpanish);
  EXPECT_EQ(Highlighted(1234567, 4), "1.234.<u><color=#E8413C><size=125%>5</size></color></u>67");
  TextReader::ChangeLanguage(kFrench);
  EXPECT_EQ(Highlighted(1234567, 1), "1\u00A0<u><color=#E8413C><size=125%>2</size></color></u>34\u00A0567");
  TextReader::ChangeLanguage(kEnglish);
  RandomSource random;
  for (int draw = 0; draw < 100; ++draw) {
    const int number = VillageNumber(random);
    std::vector<int> asked;
    for (int question = 0; question < 3; ++question) NewDigit(number, asked, random);
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
    const std::vector<int> choices = PlaceChoices(PlaceOf(number, asked[0]), 4, random);
    EXPECT_EQ(choices.size(), 4u);
    EXPECT_EQ(std::count(choices.begin(), choices.end(), PlaceOf(number, asked[0])), 1);
  }
}

struct Seen {
  std::string text;
  Vec2 at;
};

/// The texts below the objects of that name: the bridge's planks ("Track", "Filled"), the loose ones ("Piece"), the
/// gaps ("GapMark").
std::vector<Seen> Numbers(const Pilot& pilot, std::string_view holder) {
  std::vector<Seen> seen;
  for (const SeenText& text : pilot.TextsOn(holder)) {
    if (!text.text.empty()) seen.push_back({text.text, text.area.centre()});
  }
  return seen;
}

int Value(const std::string& shown) { return std::stoi(Replace(shown, ",", "")); }

/// The number on the plank nearest `x` on the bridge's line, if one lies within half a plank.
std::optional<int> PlankAt(const Pilot& pilot, Vec2 gap, float x) {
  for (const char* holder : {"Track", "Filled"}) {
    for (const Seen& plank : Numbers(pilot, holder)) {
      if (std::abs(plank.at.y - gap.y) < 0.5f && std::abs(plank.at.x - x) < kTile / 2) return Value(plank.text);
    }
  }
  return std::nullopt;
}

/// What belongs in an open gap: on the first stage, of the loose numbers between the planks on either side of it, the
/// smallest, which keeps the bridge rising; on the second, the plank before it and the step on from the one before.
std::optional<int> Wanted(const Pilot& pilot, Vec2 gap, bool counting) {
  const std::optional<int> low = PlankAt(pilot, gap, gap.x - kTile);
  if (!low) return std::nullopt;
  if (counting) {
    const std::optional<int> before = PlankAt(pilot, gap, gap.x - 2 * kTile);
    if (!before) return std::nullopt;
    return *low + (*low - *before);
  }
  const std::optional<int> high =
      PlankAt(pilot, gap, gap.x + kTile) ? PlankAt(pilot, gap, gap.x + kTile) : PlankAt(pilot, gap, gap.x + 2 * kTile);
  if (!high) return std::nullopt;
  std::optional<int> best;
  for (const Seen& piece : Numbers(pilot, "Piece")) {
    const int value = Value(piece.text);
    if (Between(value, *low, *high) && (!best || value < *best)) best = value;
  }
  return best;
}

/// Drags what belongs in the leftmost open gap onto it; without `drag` it only looks. False when there is none to fill.
bool FindAPiece(Pilot& pilot, bool counting, bool drag) {
  std::vector<Seen> gaps = Numbers(pilot, "GapMark");
  std::sort(gaps.begin(), gaps.end(), [](const Seen& a, const Seen& b) { return a.at.x < b.at.x; });
  for (const Seen& gap : gaps) {
    if (gap.at.x < 8 || gap.at.x > 30) continue;
    const std::optional<int> wanted = Wanted(pilot, gap.at, counting);
    if (!wanted) continue;
    for (const Seen& piece : Numbers(pilot, "Piece")) {
      if (Value(piece.text) != *wanted || piece.at.x < 1 || piece.at.x > 31) continue;
      if (drag) pilot.Drag(piece.at, gap.at, 0.25f);
      return true;
    }
  }
  return false;
}

/// Thinks for as long as a child would, and mends.
bool MendABridge(Pilot& pilot, bool counting) {
  if (!FindAPiece(pilot, counting, false)) return false;
  pilot.Wait(kThinking);
  FindAPiece(pilot, counting, true);
  return true;
}

/// At a village: on the first stage finds the marked digit, counts the digits after it, and taps the name of its
/// place; on the second works out the villagers' question and taps its answer.
bool AnswerTheVillage(Pilot& pilot, bool fromSheet) {
  const std::vector<SeenText> number = pilot.TextsOn("VillageNumber");
  const std::vector<SeenText> question = pilot.TextsOn("VillageQuestion");
  if (question.empty() || question[0].text.empty()) return false;
  std::string answer;
  if (fromSheet) {
    const double wanted = SolveSheetQuestion(question[0].text);
    for (const SeenText& option : pilot.TextsOn("Answer")) {
      if (std::abs(SheetNumber(option.text) - wanted) < 1e-9) answer = option.text;
    }
  } else {
    std::smatch marked;
    if (number.empty() || !std::regex_search(number[0].label->text, marked, std::regex("</u>(.*)$"))) return false;
    answer = kPlaceNames.at(Replace(marked[1].str(), ",", "").size());
  }
  pilot.Wait(kThinking);  // reads it
  if (pilot.GameOver()) return false;
  if (answer.empty()) throw std::runtime_error("no answer is " + question[0].text);
  pilot.Tap(answer);
  return true;
}

/// Taps the sky a little ahead of the first pterodactyl that is in reach, clear of the loose planks.
void Shoot(Pilot& pilot) {
  const std::vector<Seen> pieces = Numbers(pilot, "Piece");
  const auto clear = [&](Vec2 point) {
    return std::none_of(pieces.begin(), pieces.end(),
                        [&](const Seen& piece) { return Distance(piece.at, point) < 2.4f; });
  };
  for (const Ref<DGEnemy>& flyer : FindAll<DGEnemy>()) {
    const Vec2 at = pilot.Where(flyer) - Vec2{1.8f, 0};
    if (!flyer->falling() && at.x > 15 && at.x < 30 && clear(at)) return pilot.TapAt(at);
  }
}

/// Plays a stage through as a child would, and says how many villages' questions it answered.
int PlayThrough(Pilot& pilot, bool secondStage) {
  pilot.Tap("Play");
  int answered = 0;
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    if (AnswerTheVillage(pilot, secondStage)) {
      ++answered;
    } else if (!MendABridge(pilot, secondStage)) {
      Shoot(pilot);
    }
    pilot.Wait(0.15f);
  }
  return answered;
}

TEST(DuraruvIvizaviz, EachStagePlayedThroughEarnsThreeGemsAndItsTrophy) {
  for (const auto& [scene, level, second] :
       {std::tuple{kScene, "Lvl_pr13", false}, {"Levels/Vevuzi/DinoDash/Stage2", "Lvl_pr13_2", true}}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene, {.pupil = school::kNewPupil.username});
    EXPECT_GE(PlayThrough(pilot, second), 3);
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(std::string("T") + level));
  }
}

/// The first hint lies in the earth left of the ravine: not across the way from the hanging numbers down to the gaps,
/// on every screen shape.
TEST(DuraruvIvizaviz, TheFirstHintLiesLeftOfTheNumbersAndTheGapsAndTheBridgeEndsClearOfTheEdge) {
  for (const char* scene : {kScene, "Levels/Vevuzi/DinoDash/Stage2"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.WaitUntil([&] { return !Numbers(pilot, "Piece").empty() && !Numbers(pilot, "GapMark").empty(); });
      const std::string where = fmt::format("{} at {}x{}", scene, width, height);
      const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
      ASSERT_TRUE(box && box->active()) << where;
      const Rect hint = Rect::Around(box->position().xy(), box->size);
      for (const char* holder : {"Piece", "GapMark"}) {
        for (const SeenText& number : pilot.TextsOn(holder)) {
          EXPECT_LT(hint.max.x, number.area.min.x) << where << ": " << holder << " " << number.text;
        }
      }
      // The bridge's last plank, and the far bank beyond it, are in sight as the first question is read.
      constexpr float kFarBank = 1.5f;
      for (const SeenText& number : pilot.TextsOn("Track")) {
        EXPECT_LT(number.area.max.x, Screen().max.x - kFarBank) << where << ": " << number.text;
      }
    }
  }
}

// The bridge slides in under the hint's first place: the hint moves beyond it where there is room, or waits.
TEST(DuraruvIvizaviz, TheFirstHintNeverLiesOverTheBridgeAsItComesUp) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
    ASSERT_TRUE(box);
    int shownBesideTheBridge = 0;
    for (int frame = 0; frame < 60 * 16; frame += 10) {
      pilot.Step(10);
      if (!box->active()) continue;
      const Rect hint = Rect::Around(box->position().xy(), box->size);
      for (const char* holder : {"Track", "GapMark"}) {
        for (const SeenText& number : pilot.TextsOn(holder)) {
          EXPECT_FALSE(hint.Overlaps(number.area))
              << width << "x" << height << ", frame " << frame << ": " << number.text;
          shownBesideTheBridge += number.area.max.x < hint.min.x;
        }
      }
    }
    if (width == 2400) EXPECT_GT(shownBesideTheBridge, 0) << "the hint moves beyond a bridge where there is room";
  }
}

TEST(DuraruvIvizaviz, AnUnmendedBridgeIsLeaptAndTheLandingCostsFortyEnergy) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<DinoRider> rider = FindFirst<DinoRider>();
  const Ref<HealthSystem> energy = FindFirst<story::TGVorby>()->health();
  for (int tenth = 0; !rider->inTheAir(); ++tenth) {
    ASSERT_LT(tenth, 600) << "a minute in vain";
    if (tenth % 50 == 0) pilot.TapAt({10, 12});  // behind the slingshot: nothing fires, and the game stays awake
    pilot.Wait(0.1f);
  }
  EXPECT_TRUE(Numbers(pilot, "Piece").empty());
  EXPECT_TRUE(Numbers(pilot, "GapMark").empty());
  // A pterodactyl's rock may strike him in the air; the landing is the frame on which he touches down, and a rock
  // that comes down on that very frame adds its own cost.
  int beforeLanding = energy->health;
  size_t rocksBefore = 0;
  for (int frame = 0; rider->inTheAir(); ++frame) {
    ASSERT_LT(frame, 600) << "ten seconds in the air";
    beforeLanding = energy->health;
    rocksBefore = FindAll<story::TGBomb>().size();
    pilot.Step();
  }
  const bool rockFell = FindAll<story::TGBomb>().size() < rocksBefore;
  const int leastRock = rockFell ? 15 : 0, mostRock = rockFell ? 29 : 0;
  EXPECT_LE(energy->health, beforeLanding - 40 - leastRock);
  EXPECT_GE(energy->health, beforeLanding - 41 - mostRock) << "and at most a tick of the drain";
  EXPECT_EQ(pilot.Score(), 0);
}

}  // namespace
}  // namespace vorby::vevuzi::dino_dash
