// The shared places, cast and bursts. To see them, set VORBY_SHOTS to a folder and run these tests.
#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/palette.h"
#include "pilot/inspection.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

using kit::Move;

constexpr const char* kPlanets[] = {"Space",    "Heim",    "Phobia",   "Rurore",    "Daverod",   "Meso",
                                    "Mechanus", "Radazoz", "Vodovadi", "Reravezud", "Zudezodez", "Vevuzi"};

TEST(Look, EveryPlaceIsCheapToDrawAndLeavesTheQuestionsAlone) {
  for (const char* planet : kPlanets) {
    SCOPED_TRACE(planet);
    Pilot pilot;
    if (!ZavadSave::save) ZavadSave::Create();
    const auto drawsBefore = Random().state();
    kit::PlaceOn({}, planet);
    kit::Vorby({}, {16, kit::kPlaceGround}, 4.5f);
    pilot.Wait(4);
    EXPECT_EQ(Random().state(), drawsBefore);
    FrameStats stats;
    CaptureFrame(640, 360, &stats);
    // A place keeps to half of a frame's forty draw calls, leaving the rest to its game.
    EXPECT_LE(stats.drawCalls, 20);
    KeepShot(pilot, planet);
  }
}

TEST(Look, ASkyDrawnOnlyWhereItShowsHasTheColoursThereThatTheWholeOneHas) {
  const auto shoot = [](Vec2 shown) {
    Pilot pilot;
    kit::Sky({}, kit::kSpaceColours.sky, kit::kSpaceColours.horizon, shown);
    return CaptureFrame(320, 180);
  };
  const Image whole = shoot(kit::kEveryHeight), band = shoot({6, 16});
  // Ten pixels a unit, rows counted from the top: the band lies from row 20 to row 120, and nothing is drawn outside.
  const auto row = [](const Image& image, int y) {
    return std::vector<uint8_t>(image.pixels.begin() + y * image.width * 4,
                                image.pixels.begin() + (y + 1) * image.width * 4);
  };
  for (const int y : {21, 60, 119}) {
    const std::vector<uint8_t> a = row(whole, y), b = row(band, y);
    for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1) << y;
  }
  for (const int y : {10, 150}) EXPECT_NE(row(whole, y), row(band, y)) << y;
}

TEST(Look, WithAnimationsOffEveryPlaceAndACheeringCharacterComeToRest) {
  for (const char* planet : kPlanets) {
    Pilot pilot;
    if (!ZavadSave::save) ZavadSave::Create();
    ZavadSave::save->disableAnimations = true;
    kit::PlaceOn({}, planet);
    kit::Vorby({}, {16, kit::kPlaceGround}, 4.5f)->Loop(Move::Cheer);
    pilot.Wait(4);
    CaptureFrame(320, 180);  // The very first frame can differ a little from those that follow.
    const Image before = CaptureFrame(320, 180);
    pilot.Wait(1.3f);
    EXPECT_TRUE(CaptureFrame(320, 180).pixels == before.pixels) << planet;
  }
}

TEST(Look, LeftAloneTheSceneryComesToRestAndATouchSetsItGoingAgain) {
  Pilot pilot;
  if (!ZavadSave::save) ZavadSave::Create();
  kit::Sky({}, kit::kSpaceColours);
  kit::Stars({});
  kit::Mist({}, 8);
  kit::ScrollLand(kit::Hills({}, 5, kWhite), 3, Clock::Real);
  kit::Smoke({}, {25, 6});
  for (const auto motion : {kit::Motion::Sway, kit::Motion::Bob, kit::Motion::Spin, kit::Motion::Twinkle})
    kit::Prop({}, "stock/star", {4 + 4 * static_cast<float>(motion), 12}, 2, motion);
  kit::Vorby({}, {16, 2}, 5, {.clock = Clock::Real});
  pilot.Wait(kSceneryRestSeconds + 4);  // the last puffs of smoke die away
  CaptureFrame(320, 180);               // The very first frame can differ a little from those that follow.
  const Image resting = CaptureFrame(320, 180);
  pilot.Wait(1.3f);
  EXPECT_TRUE(CaptureFrame(320, 180).pixels == resting.pixels);

  pilot.MoveTo({5, 5});
  pilot.Wait(1.3f);
  EXPECT_FALSE(CaptureFrame(320, 180).pixels == resting.pixels);
}

/// Where the corners of what a renderer draws lie on the screen, in pixels.
std::array<Vec2, 4> CornersOnScreen(const Renderer& renderer) {
  std::array<Vec2, 4> corners = CornersOf(renderer.localBounds());
  for (Vec2& corner : corners) corner = renderer.ToWorld({corner, 0}).xy() * PixelsPerStageUnit();
  return corners;
}

/// The farthest that any corner has moved, in pixels.
float Moved(const std::array<Vec2, 4>& before, const std::array<Vec2, 4>& after) {
  float most = 0;
  for (size_t i = 0; i < before.size(); ++i) most = std::max(most, Length(after[i] - before[i]));
  return most;
}

TEST(Look, SceneryMovesOnByAboutAPixelAtATimeOnAnyScreenAndKeepsItsPace) {
  constexpr int kFrames = 300;
  int stepsOnTheSmallerScreen = 0;
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(width);
    Pilot pilot({.width = width, .height = height});
    if (!ZavadSave::save) ZavadSave::Create();
    const auto palm = kit::Prop({}, "stock/star", {8, 2}, 9, kit::Motion::Sway);
    const auto star = kit::Prop({}, "stock/star", {20, 12}, 1, kit::Motion::Twinkle);
    const Ref<Object> cloud = kit::Clouds({}, 1)->Child(0);
    pilot.Step();
    const float start = cloud->localPosition().x;
    auto corners = CornersOnScreen(*palm);
    float biggest = 0, faintest = 1, brightest = 0;
    int steps = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const float opacity = star->object()->opacity();
      StirScenery();  // as a child's touches do, so that it never comes to rest
      pilot.Step();
      // A large star brightens by a sixty-fourth at a time, or by a frame's worth where that is more, and on a finer
      // screen, which waits for the frames in which a laptop's shows a step, by up to a third more.
      EXPECT_LE(std::abs(star->object()->opacity() - opacity), width == 1280 ? 0.03f : 0.04f);
      faintest = std::min(faintest, star->object()->opacity());
      brightest = std::max(brightest, star->object()->opacity());
      const auto now = CornersOnScreen(*palm);
      const float moved = Moved(corners, now);
      biggest = std::max(biggest, moved);
      steps += moved > 0;
      corners = now;
    }
    // The tip never jumps by more than about a laptop's pixel, the same share of any screen, and waits in the frames
    // where it has moved by less: a finer screen is drawn no more often for it, only with more pixels. There a step
    // comes only as a laptop's would show one, after a frame or two of less than a pixel, so it may be a third more.
    const float laptopPixel = static_cast<float>(height) / 720;
    EXPECT_LE(biggest, (width == 1280 ? 1.2f : 1.4f) * laptopPixel);
    EXPECT_GT(biggest, 0.5f * laptopPixel);
    EXPECT_LT(steps, kFrames * 3 / 4);
    // So the finer screen takes no more steps than the laptop, and no fewer than its steps of up to a third more
    // allow.
    if (width == 1280) {
      stepsOnTheSmallerScreen = steps;
    } else {
      EXPECT_LE(steps, stepsOnTheSmallerScreen + stepsOnTheSmallerScreen / 10);
      EXPECT_GE(steps, stepsOnTheSmallerScreen * 3 / 4);
    }
    EXPECT_LT(faintest, 0.65f);
    EXPECT_GT(brightest, 0.95f);
    // A high cloud drifts at 0.21 to 0.31 units a second, however seldom it takes a step.
    EXPECT_GT(cloud->localPosition().x - start, 0.19f * kFrames / 60);
    EXPECT_LT(cloud->localPosition().x - start, 0.32f * kFrames / 60);
  }
}

TEST(Look, WordsOnABobbingSignAndASpinningWheelMoveInEveryFrame) {
  Pilot pilot;
  if (!ZavadSave::save) ZavadSave::Create();
  const auto wheel = kit::Prop({}, "stock/star", {8, 8}, 6, kit::Motion::Spin);
  AddLabel(wheel, "7", {}, {.size = 5});
  const auto sign = kit::Prop({}, "stock/star", {20, 8}, 2, kit::Motion::Bob);
  AddLabel(sign, "12", {}, {.size = 5});
  pilot.Step();
  for (int frame = 0; frame < 60; ++frame) {
    const float angle = wheel->localAngle(), height = sign->localPosition().y;
    pilot.Step();
    EXPECT_NE(wheel->localAngle(), angle) << frame;
    EXPECT_NE(sign->localPosition().y, height) << frame;
  }
}

// A bobbing prop's first phase is drawn at random: it is built at the middle of its bob, so that what is laid out round
// it keeps clear of it whatever the phase.
TEST(Look, ABobbingPropReachesAsFarUpAsDownFromWhereItWasBuilt) {
  constexpr int kProps = 8;
  constexpr float kBuiltAt = 8;
  Pilot pilot;
  if (!ZavadSave::save) ZavadSave::Create();
  std::vector<Ref<Sprite>> props;
  std::vector<float> lowest(kProps, kBuiltAt), highest(kProps, kBuiltAt);
  for (int i = 0; i < kProps; ++i) {
    props.push_back(kit::Prop({}, "stock/star", {2 + 3.5f * static_cast<float>(i), kBuiltAt}, 2, kit::Motion::Bob));
  }
  for (int frame = 0; frame < 10 * 60; ++frame) {
    if (frame % 60 == 0) pilot.MoveTo({5 + static_cast<float>(frame % 120) / 60, 5});  // the screen is in use
    pilot.Step();
    for (int i = 0; i < kProps; ++i) {
      lowest[i] = std::min(lowest[i], props[i]->localPosition().y);
      highest[i] = std::max(highest[i], props[i]->localPosition().y);
    }
  }
  for (int i = 0; i < kProps; ++i) {
    EXPECT_GT(highest[i] - lowest[i], 0.2f) << i;
    EXPECT_NEAR(highest[i] - kBuiltAt, kBuiltAt - lowest[i], 0.02f) << i;
  }
}

TEST(Look, ASmallWheelTurnsOnByAboutAPixelAtATimeAndKeepsItsPace) {
  constexpr int kFrames = 180;
  Pilot pilot;
  if (!ZavadSave::save) ZavadSave::Create();
  const auto gear = kit::Prop({}, "stock/star", {8, 8}, 2, kit::Motion::Spin);
  pilot.Step();
  const float start = gear->localAngle();
  auto corners = CornersOnScreen(*gear);
  float biggest = 0;
  int steps = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    StirScenery();
    pilot.Step();
    const auto now = CornersOnScreen(*gear);
    biggest = std::max(biggest, Moved(corners, now));
    steps += Moved(corners, now) > 0;
    corners = now;
  }
  EXPECT_LT(steps, kFrames / 2);
  EXPECT_LE(biggest, 1.2f);
  // 14 degrees a second, however seldom it is shown, to within the step that it has yet to show.
  EXPECT_NEAR(std::remainder(start - gear->localAngle(), 360.f), 14.f * kFrames / 60, 2);
}

TEST(Look, ALargeGearTurnsAsSlowlyAtItsRimAsASmallOneAndStepsAsSeldomOnAWideScreen) {
  // A gear a third of the screen high, which once turned as fast as a small one and so in nearly every frame.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(width);
    Pilot pilot({.width = width, .height = height});
    if (!ZavadSave::save) ZavadSave::Create();
    const auto gear = kit::Prop({}, "stock/star", {16, 9}, 6, kit::Motion::Spin);
    pilot.Step();
    auto corners = CornersOnScreen(*gear);
    int steps = 0;
    for (int frame = 0; frame < 120; ++frame) {
      StirScenery();
      pilot.Step();
      const auto now = CornersOnScreen(*gear);
      steps += Moved(corners, now) > 0;
      corners = now;
    }
    EXPECT_LT(steps, 60);
    EXPECT_GT(steps, 10);
  }
}

TEST(Look, CloudsKeepUnderTheTopBarUnlessASceneLetsThemRise) {
  Pilot pilot;
  for (const bool underTopBar : {true, false}) {
    const auto clouds = kit::Clouds({}, 6, 15, 17.4f, kWhite, underTopBar);
    float highest = 0;
    for (int i = 0; i < 6; ++i) {
      const auto cloud = clouds->Child(i);
      highest = std::max(highest, cloud->localPosition().y + cloud->Get<Sprite>()->size.y / 2);
    }
    if (underTopBar)
      EXPECT_LE(highest, kit::kTopBarFoot + 1e-4f);
    else
      EXPECT_GT(highest, kit::kTopBarFoot);
  }
}

TEST(Look, TheScoresPillHoldsOnlyTheGemsUntilThereIsAScore) {
  Pilot pilot;
  const Ref<TopBar> bar = kit::AddTopBar({});
  pilot.Wait(0.05f);
  const float left = bar->scorePill->bounds().min.x, gemsAt = bar->gems->position().x;
  const auto fits = [&](bool bare) {
    const Rect pill = bar->scorePill->bounds(), gems = Rect::Around(bar->gems->position().xy(), {3.3f, 1});
    EXPECT_NEAR(pill.min.x, left, 1e-3f);
    EXPECT_NEAR(bar->gems->position().x, gemsAt, 1e-3f);
    // Bare, the pill ends as far beyond the gems as it starts before them; with a score, the score has room.
    EXPECT_NEAR(pill.max.x - gems.max.x, bare ? gems.min.x - pill.min.x : 3.8f, 0.05f);
  };
  fits(true);
  bar->score->text = ScoreText(350);
  pilot.Wait(0.05f);
  fits(false);
  bar->score->text = ScoreText(0);
  pilot.Wait(0.05f);
  fits(true);
}

TEST(Look, ScrollingLandNeverRunsOut) {
  Pilot pilot;
  kit::Sky({}, kBlack, kBlack);
  kit::ScrollLand(kit::Hills({}, 9, kWhite, {.shift = 20}), 25);
  for (int look = 0; look < 8; ++look) {
    pilot.Wait(0.4f);
    const Image frame = CaptureFrame(320, 180);
    for (int x = 0; x < frame.width; ++x) ASSERT_GT(frame.At(x, 112).r, 0.95f) << "look " << look << ", x " << x;
  }
}

TEST(Look, LandReachesBothSidesOfTheWidestScreenHoweverFarItIsShifted) {
  constexpr int kWidest = 420, kHeight = 180;  // 21:9
  constexpr int kBelowTheLowestDip = 112;
  for (const float shift : {0.f, 3.f, -3.f, 11.f, 29.f}) {
    Pilot pilot;
    kit::Sky({}, kBlack, kBlack);
    kit::Hills({}, 9, kWhite, {.shift = shift});
    pilot.Step();
    const Image frame = CaptureFrame(kWidest, kHeight);
    for (int x = 0; x < frame.width; ++x)
      ASSERT_GT(frame.At(x, kBelowTheLowestDip).r, 0.95f) << "shift " << shift << ", x " << x;
  }
}

TEST(Look, WavesReachTheEdgeOfTheWidestScreenAllTheWayRound) {
  constexpr int kWidest = 420, kHeight = 180;  // 21:9
  constexpr int kRowsFromTheTop[] = {110, 130, 160};
  Pilot pilot;
  kit::Sky({}, kBlack, kBlack);
  kit::Water({}, 9, kWhite);
  // The rows take about 90 seconds to slide a stage's width.
  for (int look = 0; look < 12; ++look) {
    pilot.MoveTo({5.f + look % 2, 5});  // keeps the scenery moving
    pilot.Wait(8);
    const Image frame = CaptureFrame(kWidest, kHeight);
    for (const int y : kRowsFromTheTop) {
      for (const int x : {0, kWidest - 1})
        ASSERT_GT(frame.At(x, y).r, 0.5f) << "look " << look << ", " << x << ", " << y;
    }
  }
}

TEST(Look, OneOffMovesReturnToIdleAndTheOthersGoOn) {
  const std::pair<Move, Move> kMovesAndOutcomes[] = {
      {Move::Idle, Move::Idle},  {Move::Walk, Move::Walk}, {Move::Jump, Move::Idle}, {Move::Fall, Move::Fall},
      {Move::Cheer, Move::Idle}, {Move::Sad, Move::Idle},  {Move::Wave, Move::Idle}};
  Pilot pilot;
  kit::Sky({}, kit::kHeimColours);
  std::vector<std::pair<Ref<kit::Character>, Move>> expected;
  Vec2 feet{0, 13.4f};
  for (const auto make : {kit::Vorby, kit::Yunna, kit::Vezizodav, kit::Vezling}) {
    feet.x = 2.5f;
    for (const auto& [move, outcome] : kMovesAndOutcomes) {
      expected.emplace_back(make({}, feet, 3.8f, {}), outcome);
      expected.back().first->Play(move);
      feet.x += 4.5f;
    }
    feet.y -= 4.4f;
  }
  pilot.Wait(0.15f);
  KeepShot(pilot, "Cast");
  pilot.Wait(2);
  for (const auto& [character, outcome] : expected) EXPECT_EQ(character->move(), outcome) << character->name();
}

TEST(Look, OnlyACharacterOnRealTimeActsWhileTheGameIsFrozen) {
  Pilot pilot;
  SetTimeScale(0);
  const auto inGame = kit::Vorby({}, {}, 4);
  const auto inMenu = Instantiate(kit::Vorby({}, {}, 4, {.clock = Clock::Real}));
  inGame->Play(Move::Wave);
  inMenu->Play(Move::Wave);
  pilot.Wait(2);
  EXPECT_EQ(inGame->move(), Move::Wave);
  EXPECT_EQ(inMenu->move(), Move::Idle);
}

TEST(Look, BurstsClearUpEvenWhileTheGameIsFrozen) {
  Pilot pilot;
  SetTimeScale(0);
  kit::Sky({}, kit::kHeimColours);
  kit::StoneWall({}, {{0, 4}, {16, 18}}, Hex(0x6F6A99));
  kit::BrickWall({}, {{16, 4}, kStage.max});
  kit::PlankFloor({}, {{0, 0}, {11, 4}});
  kit::Water({}, 3.6f, kit::kHeimColours.water, {.left = 11, .right = 21});
  kit::TileFloor({}, {{21, 0}, {32, 4}});
  kit::CaveFrame({});
  std::vector<Ref<Object>> bursts;
  for (const auto burst : {kit::Confetti, kit::Sparkles, kit::Puff, kit::Explosion, kit::Splash}) {
    bursts.push_back(burst({6 + 5 * bursts.size(), 9}, {}));
  }
  pilot.Wait(0.22f);
  KeepShot(pilot, "Bursts");
  pilot.Wait(2);
  for (const auto& burst : bursts) EXPECT_FALSE(burst);
}

}  // namespace

TEST(Look, FarLandInLongerStepsStepsLessOftenButKeepsPace) {
  constexpr float kSpeed = 0.5f, kLaptopPixelsPerUnit = 40;
  struct Steps {
    int count = 0;
    float largest = 0, at = 0;
  };
  const auto scroll = [&](float times, int bobbing = 0) {
    Pilot pilot;
    const Ref<Object> land = kit::Hills({}, 5, kWhite);
    kit::ScrollLand(land, kSpeed)->StepInLongerSteps(times);
    for (int i = 0; i < bobbing; ++i) kit::Prop({}, "art/effects/dot", {2.f * i, 3, 0}, 1, kit::Motion::Bob);
    pilot.Step();
    Steps steps;
    float was = land->localPosition().x;
    for (int frame = 0; frame < 120; ++frame) {
      pilot.Step();
      const float now = land->localPosition().x;
      if (now != was) ++steps.count;
      steps.largest = std::max(steps.largest, (was - now) * kLaptopPixelsPerUnit);
      was = now;
    }
    steps.at = was;
    return steps;
  };
  const Steps usual = scroll(1);
  // Steps more than twice as long start from where the land was built, too.
  for (const float times : {1.5f, 3.f}) {
    SCOPED_TRACE(times);
    const Steps longer = scroll(times);
    EXPECT_GT(longer.count, 0);
    EXPECT_LT(longer.count, usual.count * 0.8f);
    EXPECT_GT(longer.largest, usual.largest);
    EXPECT_LE(longer.largest, times * usual.largest + 0.1f);
    EXPECT_NEAR(longer.at, usual.at, times / kLaptopPixelsPerUnit);
    // Props that bob beside it, one or another due in nearly every frame, do not take it along half a step at a time.
    EXPECT_LE(scroll(times, 12).count, longer.count + 1);
  }
}

}  // namespace vorby
