#include <gmock/gmock.h>

#include <set>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "story/vodovadi/moving_metal/controller.h"
#include "story/vodovadi/moving_metal/fractions.h"
#include "texts/number_words.h"

namespace vorby::vodovadi::moving_metal {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/MovingMetal/Stage1";
/// How close over its target a child brings the magnet, in units.
constexpr float kAim = 0.2f;
/// How high the magnet goes to carry a hanging piece over the end of the track.
constexpr float kCarryHeight = 12.3f;

/// A fraction that the pupil can see, and where.
struct Seen {
  MetalFraction fraction;
  Vec2 at;
  Ref<Label> label;
};

/// The fractions on the screen: the pieces', and the bins' one halves to one fifths.
std::vector<Seen> Fractions(const Pilot& pilot) {
  std::vector<Seen> seen;
  for (const SeenText& text : pilot.Texts()) {
    const std::vector<std::string> parts = Split(text.text, "/");
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) continue;
    if (!std::isdigit(static_cast<unsigned char>(parts[0][0]))) continue;
    seen.push_back({{std::stoi(parts[0]), std::stoi(parts[1])}, text.area.centre(), text.label});
  }
  return seen;
}

/// Drives the crane with the arrow keys, as a child at a keyboard does.
class Driver {
 public:
  explicit Driver(Pilot& pilot) : pilot_(pilot) {}

  Vec2 magnet() const { return pilot_.Where(Find("Magnet")); }
  Vec2 crane() const { return pilot_.Where(Find("Crane")); }

  /// Holds an arrow key until the condition holds, or for at most that long.
  void Hold(const char* key, const std::function<bool()>& done, float mostSeconds = 8) {
    pilot_.KeyDown(key);
    for (float waited = 0; !done() && waited < mostSeconds; waited += 1.f / 60) pilot_.Step();
    pilot_.KeyUp(key);
  }

  /// Brings the magnet over that x, and waits for it to stop swinging.
  void Over(float x) {
    for (int tries = 0; tries < 6; ++tries) {
      if (magnet().x < x - kAim) Hold("right", [&] { return crane().x >= x; });
      if (magnet().x > x + kAim) Hold("left", [&] { return crane().x <= x; });
      Settle();
      if (std::abs(magnet().x - x) <= kAim) return;
    }
  }

  /// Waits for the magnet, and the piece that hangs from it, to hang still: a magnet that rocks on its chain swings
  /// the piece below it, though its own middle hardly moves.
  void Settle() {
    const auto hanging = [&] { return held_ ? pilot_.Where(held_->object()) : magnet(); };
    for (int frame = 0; frame < 300; ++frame) {
      const Vec2 before = magnet(), below = hanging();
      pilot_.Step();
      if (Distance(before, magnet()) < 0.005f && Distance(below, hanging()) < 0.005f &&
          std::abs(magnet().x - crane().x) < 0.15f)
        return;
    }
  }

  void Raise() {
    Hold("up", [&] { return magnet().y > kCarryHeight; });
  }

  /// Picks up the piece nearest below the magnet at that place, and returns its fraction; none if it missed.
  std::optional<MetalFraction> PickUp(Vec2 piece) {
    Raise();
    Over(piece.x);
    Hold("down", [&] { return magnet().y < piece.y + 2.6f; });
    pilot_.Wait(0.5f);
    if (!pilot_.TapIfThere("Grab")) return std::nullopt;
    pilot_.Wait(0.2f);
    if (!pilot_.Sees("Wait") && !pilot_.CanTap("Drop")) return std::nullopt;
    for (int frame = 0; frame < 180 && !pilot_.CanTap("Drop"); ++frame) pilot_.Step();
    if (!pilot_.CanTap("Drop")) return std::nullopt;
    // The one that flew up is the one that hangs from the magnet; another piece of a tumbled pile may lie as near
    // it, just below.
    for (const Seen& now : Fractions(pilot_)) {
      const Ref<Object> piece = now.label->object()->parent();
      if (now.fraction.numerator == 1 || !piece || !piece->Get<FixedJoint>()) continue;
      held_ = now.label;
      return now.fraction;
    }
    return std::nullopt;
  }

  /// Carries the held piece over the bin of that unit fraction and drops it; returns the points that it made.
  int DropInto(int unit) {
    Raise();
    const auto bins = Fractions(pilot_);
    const auto bin = std::find_if(bins.begin(), bins.end(), [&](const Seen& seen) {
      return seen.fraction.numerator == 1 && seen.fraction.denominator == unit;
    });
    Over(bin->at.x);
    const int before = pilot_.Score();
    held_ = {};
    if (!pilot_.TapIfThere("Drop")) return 0;
    for (int frame = 0; frame < 240 && pilot_.Score() == before; ++frame) pilot_.Step();
    return pilot_.Score() - before;
  }

  /// Taps the bin choice of that unit fraction, for the crane to carry the held piece there; the points that it made.
  int ChooseBin(int unit) {
    const int before = pilot_.Score();
    const std::string choice = "Choose" + std::to_string(unit);
    pilot_.WaitUntil([&] { return pilot_.CanTap(choice) || pilot_.GameOver(); }, 5);
    if (!pilot_.TapIfThere(choice)) return 0;
    for (int frame = 0; frame < 600 && pilot_.Score() == before; ++frame) pilot_.Step();
    pilot_.WaitUntil([&] { return pilot_.CanTap("Grab") || pilot_.GameOver(); }, 5);
    return pilot_.Score() - before;
  }

  /// The piece on top of the others.
  std::optional<Vec2> NextPiece() const {
    std::optional<Vec2> next;
    for (const Seen& seen : Fractions(pilot_)) {
      if (seen.fraction.numerator != 1 && (!next || seen.at.y > next->y)) next = seen.at;
    }
    return next;
  }

 private:
  Pilot& pilot_;
  Ref<Label> held_;  ///< the fraction of the piece on the magnet
};

TEST(MovingMetal, SortingEveryPieceRightEarnsThreeGemsAndTheTrophyInEveryStage) {
  const struct {
    const char *scene, *level;
    int points;
    bool choosing, spoken;
  } stages[] = {{kScene, "Lvl_f01", 75, false, false},
                {"Levels/Vodovadi/MovingMetal/Stage2", "Lvl_f01_2", 75, true, false},
                {"Levels/Vodovadi/MovingMetal/Stage3", "Lvl_f01_3", 125, true, false},
                {"Levels/Vodovadi/MovingMetal/Stage4", "Lvl_f01_4", 75, false, true}};
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.scene);
    Pilot pilot(stage.scene, {.pupil = school::kNewPupil.username});
    pilot.Tap("Play");
    // Which bin a piece goes to stays in sight all through the game.
    EXPECT_EQ(pilot.Read("BinRule"), "Drop each piece in the bin that it is equal to.");
    Driver crane(pilot);
    while (!pilot.GameOver()) {
      pilot.Wait(1);
      const auto piece = crane.NextPiece();
      if (!piece) continue;
      // The spoken stage writes its pieces on one line, "3 / 12"; the others stack them as the bins are.
      for (const Seen& seen : Fractions(pilot)) {
        if (seen.fraction.numerator != 1) EXPECT_EQ(seen.label->text.starts_with("<frac="), !stage.spoken);
      }
      const auto fraction = crane.PickUp(*piece);
      // The level's time may run out as the piece flies up to the magnet.
      if (!fraction || pilot.GameOver()) continue;
      const int unit = fraction->denominator / fraction->numerator;
      if (stage.spoken) {
        // The piece says what it is as it is picked up, in words.
        pilot.Wait(0.3f);
        const std::string said = Lower(story::WordHeard());
        EXPECT_NE(said.find(Lower(NumberInWords(0, fraction->numerator)) + " over " +
                            Lower(NumberInWords(0, fraction->denominator))),
                  std::string::npos)
            << said;
      }
      // In the stages that choose, the arrows give way to a button for each bin.
      if (pilot.GameOver()) continue;
      EXPECT_EQ(pilot.CanTap("Right"), !stage.choosing);
      const int points = stage.choosing ? crane.ChooseBin(unit) : crane.DropInto(unit);
      if (!pilot.GameOver()) EXPECT_EQ(points, stage.points);
    }
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel(stage.level)->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy(std::string("T") + stage.level));
  }
}

// However the piece swings on the magnet as the crane stops over the bin chosen, it falls into that bin.
TEST(MovingMetal, APieceThatTheCraneCarriesToTheBinChosenFallsIntoItThoughItSwings) {
  Pilot pilot("Levels/Vodovadi/MovingMetal/Stage2");
  pilot.Tap("Play");
  Driver crane(pilot);
  int dropped = 0;
  for (int tries = 0; dropped < 4 && tries < 20 && !pilot.GameOver(); ++tries) {
    pilot.Wait(1);
    const auto piece = crane.NextPiece();
    if (!piece) continue;
    const auto fraction = crane.PickUp(*piece);
    if (!fraction || pilot.GameOver()) continue;
    Ref<Object> held;
    for (const Seen& seen : Fractions(pilot)) {
      if (seen.fraction.numerator == fraction->numerator && seen.fraction.denominator == fraction->denominator &&
          seen.label->object()->parent()->Get<FixedJoint>())
        held = seen.label->object()->parent();
    }
    ASSERT_TRUE(held);
    const int before = pilot.Score(), unit = fraction->denominator / fraction->numerator;
    pilot.Tap("Choose" + std::to_string(unit));
    float binX = 0;
    for (const Seen& seen : Fractions(pilot)) {
      if (seen.fraction.numerator == 1 && seen.fraction.denominator == unit) binX = seen.at.x;
    }
    // Over the bin, the piece is set swinging on the magnet every half second until it is let go: to the left, and
    // the other way on the next try.
    const float swing = dropped % 2 ? 2.5f : -2.5f;
    pilot.WaitUntil([&] { return std::abs(crane.crane().x - binX) < 0.01f; }, 10);
    for (int frame = 0; frame < 900 && held && held->Get<FixedJoint>(); ++frame) {
      if (frame % 30 == 0) {
        held->Get<Body>()->velocity.x = swing;
        held->Get<Body>()->angularVelocity = {0, 0, -20 * swing};
      }
      pilot.Step();
    }
    pilot.WaitUntil([&] { return pilot.Score() != before || pilot.GameOver(); }, 5);
    if (pilot.GameOver()) break;
    EXPECT_EQ(pilot.Score() - before, 75) << fraction->numerator << "/" << fraction->denominator;
    ++dropped;
  }
  EXPECT_EQ(dropped, 4);
}

TEST(MovingMetal, EveryKindOfPieceCanBeDroppedIntoEveryBin) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Driver crane(pilot);
  std::set<std::pair<int, int>> tried;  // the piece's unit fraction, and the bin
  int games = 1;
  while (tried.size() < 16 && games <= 3) {
    if (pilot.GameOver()) {
      // The kinds come at random, so it may take more than one game.
      ++games;
      pilot.Tap("Restart");
      pilot.StartPlaying();
    }
    pilot.Wait(1);
    const auto piece = crane.NextPiece();
    if (!piece) continue;
    const auto fraction = crane.PickUp(*piece);
    if (!fraction) continue;
    const int unit = fraction->denominator / fraction->numerator;
    int bin = unit;
    for (int other = kFirstBin; other <= kLastBin; ++other) {
      if (!tried.count({unit, other})) bin = other;
    }
    const int points = crane.DropInto(bin);
    if (pilot.GameOver()) continue;
    EXPECT_EQ(points, bin == unit ? 75 : -75) << fraction->numerator << "/" << fraction->denominator << " into " << bin;
    tried.insert({unit, bin});
  }
  EXPECT_EQ(tried.size(), 16u);
}

// The pusher may shove a piece from the top of a high pile over the end of the track: the pupil never dropped it, so
// it scores nothing and goes back on the track to be sorted.
TEST(MovingMetal, APieceThatSpillsIntoABinFromTheTrackScoresNothingAndGoesBack) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  const Ref<Node> track = Find("Player")->Get<LevelOneSettings_Vodovadi>()->spawner;
  ASSERT_FALSE(track->children().empty());
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) {
    SCOPED_TRACE(unit);
    const Ref<Object> piece = track->children().front(), bin = Find("Bin" + std::to_string(unit));
    piece->SetPosition(bin->position() + Vec3{0, 2.5f});
    pilot.Wait(1.5f);
    EXPECT_EQ(pilot.Score(), 0);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->parent(), track);
    EXPECT_GT(piece->position().x, 14.7f) << "on the track's side of its end";
  }
}

TEST(MovingMetal, TheRopeChangesALinkAtATimeAndStopsAtItsShortestAndLongest) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Driver crane(pilot);
  const auto hold = [&](const char* key, float seconds) {
    const float before = crane.magnet().y;
    crane.Hold(
        key, [] { return false; }, seconds);
    pilot.Wait(2);
    return crane.magnet().y - before;
  };
  constexpr float kLink = 0.5f;
  // Twelve frames of the key are time for three links, and no more.
  EXPECT_NEAR(hold("down", 0.2f), -3 * kLink, 0.15);
  hold("up", 4);
  EXPECT_NEAR(hold("up", 1), 0, 0.05) << "a link and the magnet are left";
  EXPECT_NEAR(crane.crane().y - crane.magnet().y, 0.2 + kLink + 0.45, 0.1);
  hold("down", 4);
  EXPECT_NEAR(crane.crane().y - crane.magnet().y, 0.2 + 17 * kLink + 0.45, 0.2) << "at most eighteen";
}

TEST(MovingMetal, PiecesShowFractionsThatEqualTheirUnitFraction) {
  RandomSource random;
  std::set<int> numerators;
  for (int unit = kFirstBin; unit <= kLastBin; ++unit) {
    for (int i = 0; i < 40; ++i) {
      const MetalFraction fraction = EquivalentOf(unit, random);
      EXPECT_EQ(fraction.denominator, fraction.numerator * unit);
      EXPECT_EQ(BinOf(fraction), unit);
      numerators.insert(fraction.numerator);
    }
  }
  EXPECT_EQ(numerators, (std::set{2, 3, 4, 5}));
  EXPECT_EQ(MetalLabel({3, 12}), "<frac=3/12>");
  EXPECT_EQ(BinOf({2, 7}), 0);
  EXPECT_EQ(BinOf({1, 6}), 0);
  EXPECT_EQ(PointsFor(true, 3), 125);
  EXPECT_EQ(PointsFor(true, 1), 75);
  EXPECT_EQ(PointsFor(false, 3), -75);
}

TEST(MovingMetal, TheMagnetPullsOnlyWhatLiesNearlyBelowIt) {
  const Vec3 magnet{10, 10}, down{0, -1};
  const float twenty = 20 * kRadiansPerDegree, ten = 10 * kRadiansPerDegree;
  const struct {
    Vec3 piece;
    bool pulled;
  } cases[] = {
      {{10, 4}, true},                                                  // six straight below
      {{10, 10}, true},                                                 // at the magnet itself
      {{10 + 5 * std::sin(twenty), 10 - 5 * std::cos(twenty)}, false},  // five away at 20 degrees
      {{10 + 5 * std::sin(ten), 10 - 5 * std::cos(ten)}, true},         // five away at 10 degrees
      {{10, 2.4f}, false},                                              // beyond reach
      {{10, 14}, false},                                                // above
  };
  for (const auto& each : cases) EXPECT_EQ(WithinPull(magnet, down, each.piece), each.pulled) << each.piece.y;
  EXPECT_TRUE(WithinPull(magnet, Vec3{1, -1}, {13, 7})) << "along a tilted magnet";
}

TEST(MovingMetal, EachFirstHintLiesOnTheFloorOutOfTheMagnetsWay) {
  // The pieces lie on the floor, so the magnet comes down to it and no lower.
  constexpr float kFloorTop = 3;
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(1);
  const auto hint = [&pilot](std::string_view words) {
    for (const SeenText& text : pilot.Texts())
      if (text.text.find(words) != std::string::npos) return std::optional<Rect>(text.area);
    return std::optional<Rect>();
  };
  const std::optional<Rect> move = hint("move the magnet");
  ASSERT_TRUE(move) << "no hint to move the magnet";
  EXPECT_LT(move->max.y, kFloorTop);
  pilot.Tap("ArrowPad/Right");
  pilot.WaitUntil([&] { return hint("'Grab'").has_value(); }, 5);
  EXPECT_LT(hint("'Grab'")->max.y, kFloorTop);
  EXPECT_FALSE(hint("move the magnet")) << "two hints at once";
}

TEST(MovingMetal, TheArrowsKeepToTheScreensBottomRightCornerAndGrabToItsLeftOnAWideScreen) {
  ExpectKeptToTheSides(kScene,
                       {{"GrabArea", -1, 4.2f}, {"ArrowPad/Right", 1, 32 - 30.1f}, {"ArrowPad/Left", 1, 32 - 28.1f}});
}

}  // namespace
}  // namespace vorby::vodovadi::moving_metal
