#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <regex>

#include "pilot/pilot.h"
#include "story/vevuzi/dadiro_vorov/controller.h"

namespace vorby::vevuzi::dadiro_vorov {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/MammothHeating/Stage1";
/// A point on a fire's flame, above its foot.
constexpr float kFireMiddle = 6.2f;

TEST(DadiroVorovTemperature, TargetsBlowsAndWaits) {
  EXPECT_TRUE(Meets({2, 18, 10}, 10));
  EXPECT_FALSE(Meets({2, 19, 10}, 10));
  EXPECT_TRUE(Meets({-26, -10}, Target{-18, Wording::Higher, 12}.wanted));
  EXPECT_EQ((Target{-18, Wording::Higher, 12}.reference()), -30);
  EXPECT_EQ((Target{-18, Wording::Lower, 12}.reference()), -6);
  for (const auto& [score, blows] : {std::pair{400, 1}, {401, 2}, {800, 2}, {801, 3}}) EXPECT_EQ(BlowsAt(score), blows);
  for (const auto& [score, wait] : {std::pair{299, 10.f}, {300, 9.f}, {2700, 1.f}, {9000, 1.f}, {-50, 10.f}}) {
    EXPECT_EQ(BlizzardWait(score, {1, 10}), wait) << score;
  }
  RandomSource random;
  for (int draw = 0; draw < 500; ++draw) {
    const Target target = NewTarget(random);
    EXPECT_GE(target.wanted, -50);
    EXPECT_LE(target.wanted, 19);
    if (target.wording != Wording::Direct) EXPECT_EQ(std::abs(target.reference() - target.wanted), target.degrees);
  }
}

/// Degrees as a child reads them, "−18°" or "+5°".
int Degrees(const std::string& shown) { return std::stoi(Replace(shown, "−", "-")); }

/// The temperature that the question asks for, worked out from its words.
int Wanted(const std::string& shown) {
  const std::string question = Replace(shown, "−", "-");
  std::smatch match;
  if (std::regex_search(question, match, std::regex("(-?\\d+)° lower than (-?\\d+)°"))) {
    return std::stoi(match[2]) - std::stoi(match[1]);
  }
  if (std::regex_search(question, match, std::regex("(-?\\d+)° higher than (-?\\d+)°"))) {
    return std::stoi(match[2]) + std::stoi(match[1]);
  }
  if (std::regex_search(question, match, std::regex("near (-?\\d+)°"))) return std::stoi(match[1]);
  throw std::runtime_error("no temperature in " + question);
}

struct Item {
  int change = 0;  ///< the degrees that it adds
  Vec2 centre;
};

std::vector<Item> Items(const Pilot& pilot) {
  std::vector<Item> items;
  for (const char* kind : {"Log", "Ice"}) {
    for (const SeenText& seen : pilot.TextsOn(kind)) items.push_back({Degrees(seen.text), seen.area.centre()});
  }
  return items;
}

/// Drags the item that brings one fire nearest the target onto it, as a child would, and says whether any needed it.
bool MendOneFire(Pilot& pilot, int wanted, int margin) {
  for (const SeenText& reading : pilot.TextsOn("Reading")) {
    const int temperature = Degrees(reading.text);
    if (std::abs(temperature - wanted) <= margin) continue;
    const std::vector<Item> items = Items(pilot);
    const Item best = *std::min_element(items.begin(), items.end(), [&](const Item& a, const Item& b) {
      return std::abs(temperature + a.change - wanted) < std::abs(temperature + b.change - wanted);
    });
    const Vec2 fire{reading.area.centre().x - 2.5f, kFireMiddle};
    pilot.Drag(best.centre + Vec2{0, 0.6f}, fire, 0.4f);
    pilot.Wait(0.3f);
    return true;
  }
  return false;
}

TEST(DadiroVorov, KeepingEveryFireNearEachTargetReachesThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    const std::string question = pilot.Read("Question");
    if (question.empty()) {
      pilot.Step();
      continue;
    }
    pilot.Wait(1);  // reads it
    // A fire at -50° is out, so a child keeps them a little warmer than the coldest targets.
    if (!MendOneFire(pilot, std::max(Wanted(question), -45), 4)) pilot.Step();
  }
  EXPECT_GE(pilot.Score(), 800);
}

// The question asks for the fires near a temperature, and the yellow band shows how near: from every start the game
// deals, the items on the sledge can bring each fire into the band of every target it may name, without putting it out.
TEST(DadiroVorov, EveryTargetIsReachableWithTheItemsOnTheSledgeFromEveryStart) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::vector<Item> items = Items(pilot);
  ASSERT_FALSE(items.empty());
  const int out = ConvertToTemp(0), hottest = ConvertToTemp(100);
  RandomSource random;
  for (int draw = 0; draw < 2000; ++draw) {
    const Target target = NewTarget(random);
    const int start = ConvertToTemp(random.Between(20, 89));
    std::vector<bool> seen(hottest - out + 1, false);
    std::vector<int> todo{start};
    seen[start - out] = true;
    bool reached = false;
    while (!todo.empty() && !reached) {
      const int now = todo.back();
      todo.pop_back();
      reached = std::abs(now - target.wanted) <= kReach;
      for (const Item& item : items) {
        const int next = std::min(hottest, now + item.change);
        if (next <= out || seen[next - out]) continue;
        seen[next - out] = true;
        todo.push_back(next);
      }
    }
    EXPECT_TRUE(reached) << "from " << start << "° to near " << target.wanted << "°";
  }
}

TEST(DadiroVorov, TheFirstStepsShownByAHandWaitForAWarmingDropThenACoolingOneAndAMissedDropDoesNothing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<MammothHeatingSettings> game = dynamic_cast<MammothHeatingSettings*>(&*GenericSettings::Current());
  const auto item = [&](int change) {
    for (const Item& each : Items(pilot)) {
      if (each.change == change) return each.centre + Vec2{0, 0.6f};
    }
    throw std::runtime_error("no such item");
  };
  // A hand shows each step, with no box of words between the target's card and the fires' readings.
  pilot.Wait(0.5f);
  EXPECT_FALSE(Find("Tutorial/TextBox"));
  const std::vector<Ref<Sprite>> hands = Find("Tutorial")->GetAllInChildren<Sprite>();
  EXPECT_EQ(std::count_if(hands.begin(), hands.end(), [](const Ref<Sprite>& hand) { return hand->active(); }), 1);
  const Vec2 firstFire{7, kFireMiddle};
  const int before = game->fires[0].fireHP->health;
  pilot.Drag(item(-10), {16, 12}, 0.4f);
  EXPECT_EQ(game->fires[0].fireHP->health, before);
  pilot.Drag(item(-10), firstFire, 0.4f);
  EXPECT_EQ(game->tutorialCount, 0);
  EXPECT_EQ(game->fires[0].fireHP->health, std::max(0, before - 10));
  pilot.Drag(item(20), firstFire, 0.4f);
  EXPECT_EQ(game->tutorialCount, 1);
  EXPECT_LE(game->fires[0].fireHP->health, 100);
  pilot.Drag(item(5), firstFire, 0.4f);
  EXPECT_EQ(game->tutorialCount, 1);
  pilot.Drag(item(-5), firstFire, 0.4f);
  EXPECT_EQ(game->tutorialCount, 2);
}

TEST(DadiroVorov, ANewTargetIsNeverOneThatTheFiresMeetAlready) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<MammothHeatingSettings> game = dynamic_cast<MammothHeatingSettings*>(&*GenericSettings::Current());
  for (int question = 0; question < 40; ++question) {
    for (MammothFireStats& fire : game->fires) fire.fireHP->SetCurrentHealth(ConvertFromTemp(question % 2 ? -44 : 0));
    game->question.clear();
    pilot.Step(2);
    EXPECT_FALSE(game->question.empty());
    EXPECT_GT(std::abs(game->temperatureWanted - (question % 2 ? -44 : 0)), kReach) << game->question;
  }
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(DadiroVorov, WhenEveryFireIsOutTheGameEndsOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<MammothHeatingSettings> game = dynamic_cast<MammothHeatingSettings*>(&*GenericSettings::Current());
  for (MammothFireStats& fire : game->fires) fire.fireHP->TakeDamage(200);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 3);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(DadiroVorov, EveryMammothShowsWholeAndNoPebblePeepsOverTheSledgeOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    const Rect screen = Screen();
    int mammoths = 0;
    for (const Ref<Sprite>& picture : FindAll<Sprite>()) {
      if (!picture->live() || picture->object()->name() != "mammoth") continue;
      ++mammoths;
      const Rect drawn = picture->bounds();
      EXPECT_TRUE(drawn.min.x >= screen.min.x && drawn.max.x <= screen.max.x) << drawn.min.x << " to " << drawn.max.x;
    }
    EXPECT_EQ(mammoths, 3);
    // The sledge runs nearly the stage's width; the ground's own bands are land, and wider still.
    const Ref<Object> ground = Find("Ground");
    std::optional<Rect> sledge;
    for (const Ref<Panel>& panel : FindAll<Panel>()) {
      if (panel->live() && !panel->IsInside(ground) && panel->size.x > 30) sledge = panel->bounds();
    }
    ASSERT_TRUE(sledge);
    // No pebble lies against its edges, over its top or round its ends.
    const Rect near{sledge->min - Vec2{0.2f, 0.2f}, sledge->max + Vec2{0.2f, 0.2f}};
    for (const Ref<Panel>& pebble : ground->GetAllInChildren<Panel>()) {
      if (!pebble->live() || pebble->size.y >= 0.3f) continue;
      EXPECT_FALSE(pebble->bounds().Overlaps(near)) << pebble->path();
    }
  }
}

}  // namespace
}  // namespace vorby::vevuzi::dadiro_vorov
