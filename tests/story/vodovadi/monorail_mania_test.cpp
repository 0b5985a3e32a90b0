#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/monorail.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::monorail_mania {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/MonorailMania/Stage1";
constexpr float kTile = 2.4f;

/// "68/100" as 68 when it is over 100; nothing for another bottom number.
std::optional<int> Hundredths(const std::string& text) {
  const std::vector<std::string> parts = Split(text, "/");
  if (parts.size() != 2 || parts[1] != "100") return std::nullopt;
  return std::stoi(parts[0]);
}

struct Seen {
  std::string text;
  Vec2 at;
};

/// The numbers on the objects of that name: the run's blocks ("Track"), the loose pieces ("Piece"), the cans ("Fuel").
std::vector<Seen> Numbers(const Pilot& pilot, std::string_view holder) {
  std::vector<Seen> seen;
  for (const SeenText& text : pilot.Texts()) {
    const Ref<Object> object = text.label->object();
    const bool named = object->name() == holder || (object->parent() && object->parent()->name() == holder);
    if (named && !text.text.empty()) seen.push_back({text.text, text.area.centre()});
  }
  return seen;
}

/// What belongs in the gap at `gap`: the run counts on by one hundredth a block from the nearest block beside it.
std::optional<int> GapValue(const Pilot& pilot, Vec2 gap) {
  std::optional<Seen> nearest;
  for (const Seen& block : Numbers(pilot, "Track")) {
    if (std::abs(block.at.y - gap.y) > 0.5f || !Hundredths(block.text)) continue;
    if (!nearest || std::abs(block.at.x - gap.x) < std::abs(nearest->at.x - gap.x)) nearest = block;
  }
  if (!nearest) return std::nullopt;
  return *Hundredths(nearest->text) + static_cast<int>(std::lround((gap.x - nearest->at.x) / kTile));
}

/// Drags the piece with the missing number into the leftmost open gap on screen; false when there is none to fill.
bool MendABridge(Pilot& pilot) {
  std::vector<Seen> gaps = Numbers(pilot, "GapMark");
  std::sort(gaps.begin(), gaps.end(), [](const Seen& a, const Seen& b) { return a.at.x < b.at.x; });
  for (const Seen& gap : gaps) {
    if (gap.text != "?" || gap.at.x < 8 || gap.at.x > 31) continue;
    const std::optional<int> wanted = GapValue(pilot, gap.at);
    if (!wanted) continue;
    for (const Seen& piece : Numbers(pilot, "Piece")) {
      if (Hundredths(piece.text) != wanted || piece.at.x < 1 || piece.at.x > 31) continue;
      pilot.Drag(piece.at, gap.at, 0.25f);
      return true;
    }
  }
  return false;
}

/// At a station: reads how much fuel is wanted and drags the can that holds it onto the train.
bool Refuel(Pilot& pilot) {
  const std::vector<Seen> question = Numbers(pilot, "FuelQuestion");
  if (question.empty()) return false;
  const std::vector<std::string> words = Split(question[0].text, " ");
  const auto divide = std::find(words.begin(), words.end(), "÷");
  if (divide == words.begin() || divide == words.end()) return false;
  const int wanted = std::stoi(*(divide - 1));
  const Vec2 train = pilot.Where(Find("Vorby")) + Vec2{0, 1.5f};
  for (const Seen& can : Numbers(pilot, "Fuel")) {
    if (Hundredths(can.text) == wanted) {
      pilot.Drag(can.at, train, 0.3f);
      return true;
    }
  }
  return false;
}

/// Taps the sky a little ahead of the first robot or rubble that is in reach, clear of the loose pieces.
void Shoot(Pilot& pilot) {
  const std::vector<Seen> pieces = Numbers(pilot, "Piece");
  const auto clear = [&](Vec2 point) {
    return std::none_of(pieces.begin(), pieces.end(),
                        [&](const Seen& piece) { return Distance(piece.at, point) < 2.2f; });
  };
  for (const Ref<story::TGRobot>& robot : FindAll<story::TGRobot>()) {
    const Vec2 at = pilot.Where(robot) - Vec2{2.2f, 0};
    if (at.x > 15 && at.x < 30 && clear(at)) return pilot.TapAt(at);
  }
  for (const Ref<story::TGRubble>& rubble : FindAll<story::TGRubble>()) {
    const Vec2 at = pilot.Where(rubble) - Vec2{0.6f, 0};
    if (at.x > 15 && at.x < 30 && clear(at)) return pilot.TapAt(at);
  }
}

TEST(MonorailMania, MendingEveryBridgeAndRefuellingEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // Three hearts say the lives left, with no count written beside them.
  EXPECT_THAT(pilot.TextsOn("Lives"), testing::IsEmpty());
  EXPECT_EQ(Find("Lives/Hearts")->children().size(), 3u);
  int refuelled = 0;
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    if (Refuel(pilot)) {
      ++refuelled;
    } else if (!MendABridge(pilot)) {
      Shoot(pilot);
    }
    pilot.Wait(0.15f);
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_GE(refuelled, 1);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f12")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f12"));
}

/// The open gaps of the first bridge, left to right, with the values that they want.
std::vector<std::pair<Seen, int>> OpenGaps(const Pilot& pilot) {
  std::vector<std::pair<Seen, int>> gaps;
  for (const Seen& gap : Numbers(pilot, "GapMark")) {
    if (const std::optional<int> wanted = GapValue(pilot, gap.at)) gaps.push_back({gap, *wanted});
  }
  std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first.at.x < b.first.at.x; });
  return gaps;
}

std::optional<Seen> PieceShowing(const Pilot& pilot, std::string_view text) {
  for (const Seen& piece : Numbers(pilot, "Piece")) {
    if (piece.text == text) return piece;
  }
  return std::nullopt;
}

/// Waits without answering, touching the sky behind the turret now and then, where a tap fires nothing, so that the
/// game does not pause itself.
void WaitWithoutAnswering(Pilot& pilot, const std::function<bool()>& until) {
  for (int tenth = 0; !until(); ++tenth) {
    ASSERT_LT(tenth, 600) << "a minute in vain";
    if (tenth % 50 == 0) pilot.TapAt({10, 12});
    pilot.Wait(0.1f);
  }
}

TEST(MonorailMania, AWrongPieceCostsSixAndTheSecondGapFilledFirstStillPaysTheBridge) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Until both gaps and both of their pieces are well on the screen.
  const auto onScreen = [&](int value) {
    const std::optional<Seen> piece = PieceShowing(pilot, std::to_string(value) + "/100");
    return piece && piece->at.x < 30;
  };
  pilot.WaitUntil([&] {
    const auto gaps = OpenGaps(pilot);
    return gaps.size() == 2 && gaps[1].first.at.x < 30 && onScreen(gaps[0].second) && onScreen(gaps[1].second);
  });
  const auto gaps = OpenGaps(pilot);
  const int first = gaps[0].second, second = gaps[1].second;
  ASSERT_EQ(second, first + 1);
  const Ref<story::TGVorby> train = FindFirst<story::TGVorby>();

  // The second gap's piece on the first gap is wrong, and it floats back up to its drone.
  const std::string secondText = std::to_string(second) + "/100";
  pilot.Drag(PieceShowing(pilot, secondText)->at, OpenGaps(pilot)[0].first.at, 0.25f);
  pilot.Step(2);
  EXPECT_EQ(pilot.Score(), -6);
  ASSERT_TRUE(PieceShowing(pilot, secondText));
  EXPECT_GT(PieceShowing(pilot, secondText)->at.y, OpenGaps(pilot)[0].first.at.y + 4);

  pilot.Drag(PieceShowing(pilot, secondText)->at, OpenGaps(pilot)[1].first.at, 0.25f);
  EXPECT_EQ(pilot.Score(), -6 + 25);
  ASSERT_EQ(OpenGaps(pilot).size(), 1u);
  const float before = train->multiplier;
  pilot.Drag(PieceShowing(pilot, std::to_string(first) + "/100")->at, OpenGaps(pilot)[0].first.at, 0.25f);
  EXPECT_EQ(pilot.Score(), -6 + 25 + 25 + 12);
  EXPECT_NEAR(train->multiplier - before, 0.12f, 0.006f);
  EXPECT_TRUE(OpenGaps(pilot).empty());
  EXPECT_TRUE(Numbers(pilot, "Piece").empty()) << "the drones take the pieces that were not needed away";
}

TEST(MonorailMania, AnUnmendedBridgeSlowsTheTrainAndDrainsItsEnergyOnEmergencyRailThatGoesOnceCrossed) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<story::TGVorby> train = FindFirst<story::TGVorby>();
  WaitWithoutAnswering(pilot, [&] { return train->slowedDown; });
  EXPECT_NEAR(train->speed, 1.5f * 0.28f, 1e-4f);
  WaitWithoutAnswering(pilot, [&] { return bool(Find("EmergencyRail(Clone)")); });
  const float full = pilot.Filled("EnergyMeter");
  EXPECT_TRUE(Numbers(pilot, "Piece").empty());
  EXPECT_EQ(Numbers(pilot, "GapMark").size(), 0u);
  pilot.Wait(0.5f);
  EXPECT_LT(pilot.Filled("EnergyMeter"), full - 0.04f) << "one or two a tenth of a second";
  EXPECT_FALSE(train->slowedDown);
  EXPECT_FLOAT_EQ(train->speed, 1.5f);
  WaitWithoutAnswering(pilot, [&] { return !Find("EmergencyRail(Clone)"); });
  EXPECT_EQ(pilot.Score(), 0);
}

// The first bridge's pieces drift across the sky towards the train as it comes in: the first hint lies over none of
// them, nor over anything else that a child must read or touch, until the train meets the gap.
TEST(MonorailMania, TheFirstHintLiesOverNoPieceAsTheFirstBridgeComesIn) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::set<std::string> found;
  WaitWithoutAnswering(pilot, [&] {
    for (const std::string& fault : PlayFaultsNow(pilot)) found.insert(fault);
    return static_cast<bool>(Find("EmergencyRail(Clone)"));
  });
  EXPECT_THAT(found, testing::IsEmpty());
}

TEST(MonorailManiaTexts, EveryLanguageAsksForFuelWithOneNumberAndNamesVorby) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> rows = TextReader("Vodovadi/MonorailMania").GetFile(0);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "");
    EXPECT_EQ(std::count(rows[7].begin(), rows[7].end(), '#'), 1);
    EXPECT_EQ(Replace(rows[7], "#", "15"), rows[14]);
    for (int row : {7, 14}) EXPECT_NE(rows[row].find("÷ 100"), std::string::npos) << row;
    for (const char* bound : {"1/100", "100/100"}) EXPECT_NE(rows[17].find(bound), std::string::npos);
    for (int row = 1; row <= 18; ++row) {
      EXPECT_FALSE(rows[row].empty()) << row;
      EXPECT_EQ(rows[row].find('\n'), std::string::npos) << row;
    }
    const bool arabic = language == 4, russian = language == 6;
    const char* hero = arabic ? "فوربي" : russian ? "Ворби" : "Vorby";
    for (int row : {1, 7, 14}) EXPECT_NE(rows[row].find(hero), std::string::npos) << row;
    EXPECT_EQ(rows[2] == "Vodovadi", !arabic && !russian);
  }
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_EQ(TextReader("Vodovadi/MonorailMania").GetFile(0)[7], "Drag the fuel that represents # ÷ 100 to Vorby.");
}

}  // namespace
}  // namespace vorby::vodovadi::monorail_mania
