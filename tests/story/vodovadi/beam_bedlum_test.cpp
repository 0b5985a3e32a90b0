#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/beam_bedlum/controller.h"
#include "story/vodovadi/beam_bedlum/gems.h"

namespace vorby::vodovadi::beam_bedlum {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/BeamBedlum/Stage1";
/// How long a quick child takes to read the sum, work out the gem and choose where it goes: the bar rises by each
/// shot's whole time, so a slower player would lose stages that a quick one clears.
constexpr float kThinkingSeconds = 1.5f;

/// A gem that the pupil can see.
struct SeenGem {
  Vec2 at;
  int value;
};

/// The gems standing in the chamber: every "Value" label but the loaded gem's question mark.
std::vector<SeenGem> Gems(const Pilot& pilot) {
  std::vector<SeenGem> gems;
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() != "Value" || text.text.size() != 1 || !std::isdigit(text.text[0])) continue;
    gems.push_back({text.area.centre(), text.text[0] - '0'});
  }
  return gems;
}

/// The value of the loaded gem, worked out from the sum on the board: "1/4 × 12" is 3.
int LoadedValue(const Pilot& pilot) {
  const std::vector<std::string> parts = Split(pilot.Read("Sum"), " ");
  const std::vector<std::string> fraction = Split(parts.at(0), "/");
  return std::stoi(fraction.at(0)) * std::stoi(parts.at(2)) / std::stoi(fraction.at(1));
}

/// How a child aims: at an empty place beside gems of the loaded value, along a line that no other gem blocks.
class Aimer {
 public:
  explicit Aimer(Pilot& pilot) : pilot_(pilot) {
    const Ref<Object> grid = Find("Grid");
    const Vec2 size = grid->Get<BoxCollider>()->size.xy(), centre = pilot.Where(grid);
    chamber_ = {centre - size / 2, centre + size / 2};
    // The stage begins with gems along the top row, where a gem that joins nothing is out of the bar's way.
    for (const SeenGem& gem : Gems(pilot)) {
      if (gem.at.y > topRow_.y) topRow_ = gem.at;
    }
  }

  /// The place to tap, and how many gems it would join, itself included.
  std::pair<Vec2, int> Choose(int value) const {
    const std::vector<SeenGem> gems = Gems(pilot_);
    const Vec2 from = pilot_.Where(Find("Launcher"));
    float top = topRow_.y;
    for (const SeenGem& gem : gems) top = std::max(top, gem.at.y);
    std::pair<Vec2, int> best{{from.x, top}, 0};
    float bestHeight = -1;
    for (const Vec2& spot : EmptySpots(gems)) {
      if (Landing(gems, from, spot, top) != spot) continue;
      const int joined = Joined(gems, spot, value);
      if (joined > best.second || (joined == best.second && spot.y > bestHeight)) best = {spot, joined};
      if (best.first == spot) bestHeight = spot.y;
    }
    return best;
  }

 private:
  static constexpr float kPitch = 1.5f, kRowPitch = 1.3f, kContact = 1.35f;

  std::vector<Vec2> EmptySpots(const std::vector<SeenGem>& gems) const {
    std::vector<Vec2> spots;
    const Vec2 around[] = {{kPitch, 0},
                           {-kPitch, 0},
                           {kPitch / 2, -kRowPitch},
                           {-kPitch / 2, -kRowPitch},
                           {kPitch / 2, kRowPitch},
                           {-kPitch / 2, kRowPitch}};
    float top = 0;
    for (const SeenGem& gem : gems) top = std::max(top, gem.at.y);
    for (const SeenGem& gem : gems) {
      for (Vec2 step : around) {
        const Vec2 spot = gem.at + step;
        if (spot.x < chamber_.min.x + 0.6f || spot.x > chamber_.max.x - 0.6f || spot.y > top + 0.1f) continue;
        if (Taken(gems, spot) || Taken(spots, spot)) continue;
        spots.push_back(spot);
      }
    }
    for (float x = topRow_.x - kPitch * std::floor((topRow_.x - chamber_.min.x) / kPitch); x < chamber_.max.x;
         x += kPitch) {
      const Vec2 spot{x, topRow_.y};
      if (x < chamber_.min.x + 0.6f || x > chamber_.max.x - 0.6f || Taken(gems, spot) || Taken(spots, spot)) continue;
      spots.push_back(spot);
    }
    return spots;
  }

  static bool Taken(const std::vector<SeenGem>& gems, Vec2 spot) {
    return std::any_of(gems.begin(), gems.end(), [&](const SeenGem& gem) { return Distance(gem.at, spot) < 0.5f; });
  }
  static bool Taken(const std::vector<Vec2>& spots, Vec2 spot) {
    return std::any_of(spots.begin(), spots.end(), [&](Vec2 other) { return Distance(other, spot) < 0.5f; });
  }

  /// Where a gem fired straight at the spot would settle: it stops at the first gem it comes close to, or at the top
  /// row, and takes the nearest empty place.
  static Vec2 Landing(const std::vector<SeenGem>& gems, Vec2 from, Vec2 spot, float top) {
    const Vec2 direction = Normalised(spot - from);
    if (std::abs(std::atan2(direction.x, direction.y)) > 68 * kRadiansPerDegree) return {};
    for (Vec2 at = from;; at = at + direction * 0.04f) {
      const bool stops = at.y >= top || std::any_of(gems.begin(), gems.end(), [&](const SeenGem& gem) {
                           return Distance(gem.at, at) < kContact;
                         });
      if (stops) return Distance(at, spot) < kPitch / 2 ? spot : at;
    }
  }

  /// The gems of that value that a gem at the spot would touch, through one another, and itself.
  static int Joined(const std::vector<SeenGem>& gems, Vec2 spot, int value) {
    std::vector<Vec2> group{spot};
    for (size_t next = 0; next < group.size(); ++next) {
      for (const SeenGem& gem : gems) {
        if (gem.value == value && Distance(gem.at, group[next]) < kPitch + 0.1f && !Taken(group, gem.at)) {
          group.push_back(gem.at);
        }
      }
    }
    return static_cast<int>(group.size());
  }

  Pilot& pilot_;
  Rect chamber_;
  Vec2 topRow_{0, -1e9f};
};

/// Waits until the gem in flight has settled and nothing is vanishing.
void WaitForLanding(Pilot& pilot) {
  pilot.Wait(0.4f);
  std::vector<SeenGem> before;
  for (int tries = 0; tries < 40; ++tries) {
    const std::vector<SeenGem> now = Gems(pilot);
    const bool still =
        now.size() == before.size() &&
        std::equal(now.begin(), now.end(), before.begin(), [](auto a, auto b) { return Distance(a.at, b.at) < 0.01f; });
    if (still) return;
    before = now;
    pilot.Wait(0.2f);
  }
}

TEST(BeamBedlum, ClearingEveryStageByWorkingOutEachGemEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  const Aimer aimer(pilot);
  int shots = 0;
  for (int step = 0; step < 2000 && !pilot.GameOver() && shots < 200; ++step) {
    if (Gems(pilot).empty() || !pilot.CanTap("Fire")) {
      pilot.Wait(0.5f);
      continue;
    }
    // A child works the sum out and aims with care.
    pilot.Wait(kThinkingSeconds);
    // The level's time may run out while the child thinks; then the end page is up and there is nothing to fire.
    if (pilot.GameOver()) break;
    const auto chosen = aimer.Choose(LoadedValue(pilot));
    const Vec2 spot = chosen.first;
    pilot.TapAt(spot);
    pilot.Wait(0.5f);
    if (pilot.GameOver()) break;
    pilot.Tap("Fire");
    ++shots;
    WaitForLanding(pilot);
  }
  EXPECT_GE(pilot.Score(), 800) << shots << " shots";
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f09")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f09"));
}

// The widest sum of each fraction, its "= ?" with it, on one line inside the board with room to spare.
TEST(BeamBedlum, EverySumFitsItsBoardBesideItsQuestionMark) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);  // as the gems pop in
  const Ref<LevelNineSettings_Vodovadi> game = FindFirst<LevelNineSettings_Vodovadi>();
  for (const int denominator : kDenominators) {
    game->Ask({1, denominator, denominator * kValues});
    EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << pilot.Read("Sum");
  }
}

// The gems of a new stage swell a little past their size as they pop in, and keep apart from one another as they do.
TEST(BeamBedlum, TheGemsKeepApartAsTheyPopIn) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  std::set<std::string> overlaps;
  for (int glance = 0; glance < 6; ++glance) {
    for (const std::string& fault : PlayFaultsNow(pilot)) {
      if (fault.starts_with("overlap")) overlaps.insert(fault);
    }
  }
  EXPECT_THAT(overlaps, testing::IsEmpty());
}

TEST(BeamBedlum, TheBlueBarEndsTheGameWhenItReachesTheGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const int gems = static_cast<int>(Gems(pilot).size());
  float waited = 0;
  for (; !pilot.GameOver() && waited < 250; waited += 5) {
    // Aiming, but never firing, so that the game does not pause for want of a pupil.
    pilot.TapAt(pilot.Where(Find("Grid")));
    pilot.Wait(5);
  }
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_LT(waited, 200);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_EQ(gems, 7);
}

TEST(BeamBedlum, GroupsOfThreeVanishAndWhatTheyHeldFalls) {
  const auto grid = [](std::initializer_list<std::pair<int, int>> gems) {
    Grid cells{};
    for (auto [cell, value] : gems) cells[cell] = value;
    return cells;
  };
  const struct {
    const char* what;
    Grid before;
    size_t grouped, loose;
  } cases[] = {
      {"three in the top row", grid({{0, 1}, {1, 1}, {2, 1}}), 3, 0},
      {"two stay", grid({{0, 1}, {1, 1}, {3, 2}}), 0, 0},
      // Row 1 is shifted right, so cell 8 touches 0 and 1, and cell 16 hangs from 8 alone.
      {"a group that held a gem", grid({{0, 2}, {1, 2}, {8, 2}, {16, 3}}), 3, 1},
      {"a gem hanging from nothing", grid({{0, 1}, {17, 3}}), 0, 1},
      {"a group anywhere, not only by the last shot", grid({{5, 3}, {6, 3}, {7, 3}, {0, 1}}), 3, 0},
  };
  for (const auto& each : cases) {
    Grid cells = each.before;
    const Clearing clearing = Clear(cells);
    EXPECT_EQ(clearing.grouped.size(), each.grouped) << each.what;
    EXPECT_EQ(clearing.loose.size(), each.loose) << each.what;
    EXPECT_EQ(clearing.points(), static_cast<int>(10 * each.grouped + 5 * each.loose)) << each.what;
  }
  for (int stage = 0; stage < kStages; ++stage) {
    Grid cells = StageMap(stage);
    EXPECT_EQ(Clear(cells).points(), 0) << "stage " << stage + 1 << " clears itself";
  }
  EXPECT_EQ(Neighbours(0), (std::vector<int>{8, 1}));
  EXPECT_EQ(Neighbours(15), (std::vector<int>{7, 23, 14}));
}

TEST(BeamBedlum, ALandingGemTakesOnlyAnEmptyCellAndEachSumDealsTheValuesOfTheGrid) {
  const Vec3 first{10, 14};
  const Vec2 spacing{1.5f, 1.3f};
  Grid cells{};
  cells[0] = 1;
  EXPECT_EQ(NearestEmptyCell(cells, first, first, spacing), 1) << "cell 0 is taken";
  EXPECT_EQ(NearestEmptyCell(cells, CellCentre(9, first, spacing), first, spacing), 9);

  RandomSource random;
  cells = {};
  cells[3] = 2;
  cells[4] = 3;
  std::set<int> made;
  std::vector<int> dealt, asked;
  for (int i = 0; i < 60; ++i) {
    const Sum sum = NextSum(cells, random, dealt);
    EXPECT_EQ(sum.numerator, 1);
    EXPECT_EQ(sum.whole % sum.denominator, 0);
    made.insert(sum.product());
    asked.push_back(sum.product());
  }
  EXPECT_EQ(made, (std::set{2, 3}));
  // However the draw falls, the value that the pupil waits for comes within two shots.
  for (size_t i = 2; i < asked.size(); ++i) {
    EXPECT_FALSE(asked[i] == asked[i - 1] && asked[i] == asked[i - 2]) << "three of " << asked[i] << " at " << i;
  }
  cells[4] = 0;  // the last 3 has gone, though the deal has not yet given it
  dealt = {2};
  EXPECT_EQ(NextSum(cells, random, dealt).product(), 2);
}

}  // namespace
}  // namespace vorby::vodovadi::beam_bedlum
