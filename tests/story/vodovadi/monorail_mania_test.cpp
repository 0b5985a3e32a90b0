#include <gtest/gtest.h>

#include <optional>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/monorail.h"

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

}  // namespace
}  // namespace vorby::vodovadi::monorail_mania
