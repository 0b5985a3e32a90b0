#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/mechanus/bursting_blimps/controller.h"
#include "story/mechanus/bursting_blimps/craft.h"

namespace vorby::mechanus::bursting_blimps {
namespace {

constexpr char kScene[] = "Levels/Mechanus/BurstingBlimps/Stage1";
constexpr Rect kOpenSky{{1, 4}, {29, 15}};

bool Fits(const std::string& equation, int x, int y) {
  return (equation.starts_with("XY") ? x * y : x + y) == std::stoi(equation.substr(equation.find('=') + 1));
}

/// Lets time pass, backing away from any blimp that comes close: to whichever place near the tank in the open sky
/// lies furthest inside no blimp's reach, sideways when the edge of the sky is behind.
void Dodge(Pilot& pilot, float seconds) {
  constexpr float kTooClose = 4, kStep = 2;
  for (const float end = SceneTime() + seconds; SceneTime() < end && !pilot.GameOver(); pilot.Wait(0.1f)) {
    const Vec2 tank = pilot.Where(Find("Tank"));
    std::vector<Vec2> blimps;
    for (const Ref<Object>& blimp : Find("Blimps")->children()) blimps.push_back(pilot.Where(blimp));
    const auto danger = [&](Vec2 at) {
      float near = 0;
      for (const Vec2 blimp : blimps) near += std::max(0.f, kTooClose - Distance(at, blimp));
      return near;
    };
    if (danger(tank) == 0) continue;
    std::optional<Vec2> refuge;
    for (int way = 0; way < 16; ++way) {
      const Vec2 at = tank + Direction(22.5f * static_cast<float>(way)) * kStep;
      if (kOpenSky.Contains(at) && (!refuge || danger(at) < danger(*refuge))) refuge = at;
    }
    if (refuge && danger(*refuge) < danger(tank)) pilot.Drag(*refuge, *refuge, 0.15f);
  }
}

/// Shoots at a wanted blimp, if one is near and no other is in the way; else drives towards one.
void TryAShot(Pilot& pilot, const std::string& gun, const std::function<bool(int)>& wanted) {
  const Vec2 tank = pilot.Where(Find("Tank"));
  const std::vector<SeenText> blimps = pilot.TextsOn("Blimp(Clone)");
  std::optional<Vec2> nearest;
  for (const SeenText& blimp : blimps) {
    const Vec2 place = blimp.area.centre();
    const bool inTheWay = std::any_of(blimps.begin(), blimps.end(), [&](const SeenText& other) {
      const Vec2 at = other.area.centre();
      return at != place && Distance(at, MoveTowards(tank, place, Distance(tank, at))) < 2.6f;
    });
    if (inTheWay || !kOpenSky.Contains(place) || !wanted(std::stoi(blimp.text))) continue;
    if (!nearest || Distance(place, tank) < Distance(*nearest, tank)) nearest = place;
  }
  pilot.Key("shift");  // keeps the idle pause away
  if (!nearest) return Dodge(pilot, 0.3f);
  if (Distance(*nearest, tank) > 8) return pilot.Drag(*nearest, *nearest, 0.3f);
  pilot.TapAt(*nearest);
  if (!Find("stopbox")) pilot.Tap("Fire " + gun);
  Dodge(pilot, 1.5f);  // to see it burst, and think of the next
}

/// How many of the wave's blimps make the equation true with that number.
int PartnersOf(int x, const std::string& equation) {
  const std::vector<Ref<Label>> numbers = Find("Blimps")->GetAllInChildren<Label>();
  return std::count_if(numbers.begin(), numbers.end(), [&](auto& y) { return Fits(equation, x, std::stoi(y->text)); });
}

TEST(BurstingBlimps, PairingTheBlimpsOfEveryWaveEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver() && !Find("stopbox")) {
    const std::string equation = pilot.Read("Question");
    const int held = std::atoi(pilot.Read("HeldX").substr(4).c_str());
    if (held > 0 && PartnersOf(held, equation) > 0) {
      TryAShot(pilot, "Y", [&](int y) { return Fits(equation, held, y); });
    } else {
      TryAShot(pilot, "X", [&](int x) { return PartnersOf(x, equation) > Fits(equation, x, x); });
    }
  }
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(BurstingBlimps, AWaveEndsWhenOneGunHasTakenAllItsPairs) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string first = pilot.Read("Question");
  while (pilot.Read("Question") == first) TryAShot(pilot, "X", [](int) { return true; });
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_EQ(Find("Pairs")->Get<Label>()->text, "0/3");
  EXPECT_FALSE(pilot.Sees("0/3")) << "a tally at nothing shows nothing";
}

TEST(BurstingBlimps, OnAWideScreenEveryBlimpInTheOpenSkyShowsItsNumberAndNoneIsSeenCutByASide) {
  constexpr float kHalfWidth = 2.1f, kFinsBeyond = 0.2f;
  Pilot pilot(kScene, {.width = 2520, .height = 1080});
  pilot.Tap("Play");
  for (int glance = 0; glance < 30; ++glance, Dodge(pilot, 0.2f)) {
    // Between the desk and the top bar, and well inside the screen's sides.
    const Rect inSight{{Screen().min.x + 3.4f, 4.5f}, {Screen().max.x - 3.2f, 14.5f}};
    int shown = 0, inTheOpen = 0;
    for (const Ref<Object>& blimp : Find("Blimps")->children()) {
      inTheOpen += inSight.Contains(pilot.Where(blimp));
      if (blimp->opacity() == 0) continue;
      const float x = blimp->position().x;
      EXPECT_TRUE(x - kHalfWidth - kFinsBeyond >= Screen().min.x && x + kHalfWidth <= Screen().max.x)
          << "a blimp seen at " << x << " on a screen from " << Screen().min.x << " to " << Screen().max.x;
    }
    for (const SeenText& number : pilot.TextsOn("Blimp(Clone)")) shown += inSight.Contains(number.area.centre());
    EXPECT_EQ(shown, inTheOpen);
  }
}

TEST(BurstingBlimps, NoBlimpDriftsUnderTheFirstAdviceOrItsHandWhileAChildReadsThem) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.Sees("Touch the sky to steer."); }, 5);
  // One blimp is sent slantwise through the hand and the box; the others drift as they will.
  const Ref<Blimp> aimed = Find("Blimps")->children().front()->Get<Blimp>();
  aimed->SetPosition({29, 6, 0});
  aimed->velocity = {-1.6f, 1.6f};
  const Ref<Sprite> hand = Find("Tutorial/hand")->Get<Sprite>();
  for (int glance = 0; glance < 100; ++glance, pilot.Wait(0.1f)) {
    if (glance % 10 == 0) pilot.Key("shift");  // keeps the idle pause away
    std::vector<Rect> advice{hand->bounds()};
    for (const SeenText& words : pilot.TextsOn("Tutorial")) advice.push_back(words.area);
    for (const SeenText& number : pilot.TextsOn("Blimp(Clone)")) {
      for (const Rect& read : advice) EXPECT_FALSE(read.Overlaps(number.area)) << "\"" << number.text << "\"";
    }
  }
  EXPECT_TRUE(pilot.Sees("Touch the sky to steer."));
}

TEST(BurstingBlimps, TheDamageReportShowsOnlyOnceTheTankIsHurt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  EXPECT_FALSE(pilot.Sees("damage"));
  EXPECT_FALSE(Find("DamageReport"));
  // Steers into the nearest blimp in the open sky until one strikes the tank.
  pilot.WaitUntil(
      [&] {
        const Vec2 tank = pilot.Where(Find("Tank"));
        std::optional<Vec2> nearest;
        for (const SeenText& blimp : pilot.TextsOn("Blimp(Clone)")) {
          const Vec2 place = blimp.area.centre();
          if (kOpenSky.Contains(place) && (!nearest || Distance(place, tank) < Distance(*nearest, tank)))
            nearest = place;
        }
        if (nearest) pilot.Drag(*nearest, *nearest, 0.2f);
        return pilot.Sees("You have taken damage");
      },
      60);
  EXPECT_TRUE(Find("DamageReport"));
}

// A blimp rising from behind the desk shows none of itself, and can hurt no tank, until all of it is above the desk.
TEST(BurstingBlimps, ABlimpRisingFromBehindTheDeskShowsOnlyOnceClearOfIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  const std::vector<Ref<Blimp>> blimps = Find("Blimps")->GetAllInChildren<Blimp>();
  ASSERT_GE(blimps.size(), 2u);
  for (size_t i = 0; i < blimps.size(); ++i) {
    blimps[i]->velocity = {};
    blimps[i]->SetPosition({6 + 4.f * (i % 6), i < 6 ? 12.f : 8.f, 0});
  }
  // Its gondola still behind the desk, over the tank and beside the first gun's key.
  Find("Tank")->SetPosition({8, 3.2f, 0});
  blimps[0]->SetPosition({8, kSky.min.y + 0.8f, 0});
  blimps[1]->SetPosition({3.2f, kSky.min.y + 0.6f, 0});
  pilot.Step(2);
  std::vector<std::string> found;
  for (const LookFault& fault : LookFaults(pilot, CaptureFrame(1280, 720), TakeGlance(pilot)))
    found.push_back(fmt::format("{}: {}", fault.kind, fault.what));
  EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("Blimp"))));
  EXPECT_EQ(FindFirst<BurstingBlimps>()->health->GetHealth(), 100);
}

}  // namespace
}  // namespace vorby::mechanus::bursting_blimps
