#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/pattern.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/kit/backdrops.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/daverod/derara/boss.h"
#include "story/daverod/derara/controller.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::daverod::derara {
namespace {

constexpr char kScene[] = "Levels/Daverod/RottenReception/Stage1";
constexpr float kThinkingSeconds = 4, kQuickestTap = 0.22f;

int MissingNumber(const std::string& question) {
  static const Pattern kRatios(R"((?<a>\d+):(?<b>\d+) is equivalent to (?<c>\d+):\?)");
  const auto parts = kRatios.Find(question);
  return std::stoi(parts->Group("b")) * std::stoi(parts->Group("c")) / std::stoi(parts->Group("a"));
}

/// Watches the numbered bubbles as a child does, telling from where each has come since the last look where it will
/// cross Vorby's line.
class BubbleWatch {
 public:
  /// The height to keep: level with the wanted bubble once it flies, and else as far as can be from where the others
  /// will cross. `wanted` is 0 while the sum is still being worked out.
  float HeightToKeep(const Pilot& pilot, int wanted, float height) {
    constexpr float kLowest = 3, kHighest = 11, kPassed = 2.5f, kFlying = -5;
    std::vector<Seen> now;
    std::vector<float> crossings;
    std::optional<float> aim;
    for (const SeenText& bubble : pilot.TextsOn("AnswerWater(Clone)")) {
      const Vec2 place = bubble.area.centre();
      const auto before = std::ranges::find(seen_, bubble.label, &Seen::label);
      const Vec2 velocity = before == seen_.end() ? Vec2{} : (place - before->place) / (Now() - before->at);
      now.push_back({bubble.label, place, Now()});
      if (place.x < kStartPlace.x - kPassed) continue;
      // One still swelling at the cannon goes about level with it.
      const float crossing =
          velocity.x < kFlying ? place.y + velocity.y * (place.x - kStartPlace.x) / -velocity.x : place.y;
      if (std::stoi(bubble.text) == wanted) {
        aim = crossing;
      } else {
        crossings.push_back(crossing);
      }
    }
    seen_ = std::move(now);
    if (aim) return std::clamp(*aim, kLowest, kHighest);
    // The farthest from every wrong number, staying put where that is as good.
    float best = std::clamp(height, kLowest, kHighest), bestClearance = -1;
    for (float candidate = kLowest; candidate <= kHighest; candidate += 0.25f) {
      float clearance = 4;
      for (const float crossing : crossings) clearance = std::min(clearance, std::abs(candidate - crossing));
      clearance -= 0.05f * std::abs(candidate - height);
      if (clearance > bestClearance) std::tie(best, bestClearance) = std::pair{candidate, clearance};
    }
    return best;
  }

 private:
  struct Seen {
    Ref<Label> label;
    Vec2 place;
    double at;
  };
  std::vector<Seen> seen_;
};

TEST(Derara, CatchingTheMissingNumbersBeatsTheEggForThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.TapAt({12, 7});
  std::string question;
  double askedAt = 0;
  BubbleWatch watch;
  while (Find("EggBoss") && !pilot.GameOver()) {
    if (std::exchange(question, pilot.Read("Question")) != question) askedAt = Now();
    const int wanted = Now() - askedAt > kThinkingSeconds ? MissingNumber(question) : 0;
    const float height = Find("Player")->position().y;
    if (height < watch.HeightToKeep(pilot, wanted, height) - 0.7f) {
      pilot.TapAt({12, 7});
      pilot.Wait(kQuickestTap);
    }
    pilot.Step(3);
  }
  pilot.WaitFor("Health Bonus!");
  pilot.WaitUntil([&] { return pilot.GameOver(); });
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_daverod01")->score, pilot.Score());
}

/// The first numbered bubble swells at the egg's cannon as play begins, so there is a number to fly into at once.
TEST(Derara, TheFirstNumberedBubbleIsInSightAsPlayBegins) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  EXPECT_EQ(pilot.TextsOn("AnswerWater(Clone)").size(), 1u);
  pilot.Wait(1.5f);
  EXPECT_EQ(pilot.TextsOn("AnswerWater(Clone)").size(), 1u) << "it waits at the cannon a while";
}

/// The boss drifts only up and down, and at its lowest the first numbered bubble waits at the cannon level with the
/// first steps: each step's box ends short of it in every language.
TEST(Derara, TheFirstStepsEndShortOfTheBubbleAtTheCannonInEveryLanguage) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    const Ref<RottenReceptionBossWater> bubble = Find("AnswerWater(Clone)")->Get<RottenReceptionBossWater>();
    ASSERT_TRUE(bubble);
    for (int step = 0; step < 2; ++step) {
      pilot.Step();
      const Ref<Panel> box = Find("Tutorial/TextBox")->Get<Panel>();
      ASSERT_TRUE(box && box->live()) << kLanguages[language].id << ", step " << step;
      EXPECT_LT(box->position().x + box->size.x / 2, bubble->position().x - bubble->radius)
          << kLanguages[language].id << ", step " << step;
      pilot.TapAt({12, 7});
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(Derara, FallingOutOfTheSkyAgainAndAgainEndsTheGameWithNoBonus) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.TapAt({12, 7});
  pilot.Wait(2.5f);
  EXPECT_FLOAT_EQ(pilot.Filled("Health"), 0.9f);
  while (!pilot.GameOver()) {
    pilot.Key("a");
    pilot.Wait(1);
  }
  EXPECT_LT(SceneTime(), 40);
  EXPECT_LT(pilot.Score(), kSecondGemScore);
}

int MostApart(const Image& a, const Image& b) {
  int most = 0;
  for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
    most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
  }
  return most;
}

/// The city behind the air takes the stink's colour itself, and looks as it would under a see-through layer of it.
TEST(Derara, TheStinkLooksAsALayerOfItOverTheCityWould) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.Wait(12);  // a building has come
  const Ref<RottenReceptionStinkingAir> air = Find("Air")->Get<RottenReceptionStinkingAir>();
  air->secondsToThickest = 1;
  air->LateUpdate();
  const Image stinking = CaptureFrame(640, 288);
  air->thickest = 0;
  air->LateUpdate();
  const Image clean = CaptureFrame(640, 288);
  AddPanel(Find("Buildings"), kStageCentre, kFullestScreen.size(), kStink.WithAlpha(0.45f));
  const Image layered = CaptureFrame(640, 288);
  EXPECT_LE(MostApart(stinking, layered), 3);
  EXPECT_GT(MostApart(stinking, clean), 60);
}

/// A building that passes steps only where the skylines behind it step, since each step draws their band again, and it
/// still keeps its pace, leaves at the far side and is let go.
TEST(Derara, TheBuildingsStepWithTheSkylinesAndKeepTheirPace) {
  Pilot pilot(kScene, {.width = 2400, .height = 1080});
  pilot.StartPlaying();
  const Ref<Object> buildings = Find("Buildings");
  std::vector<Ref<Object>> skylines;
  for (const Ref<kit::LandScroller>& scroller : FindAll<kit::LandScroller>()) skylines.push_back(scroller->object());
  ASSERT_EQ(skylines.size(), 2u);
  const auto places = [](const std::vector<Ref<Object>>& objects) {
    std::vector<float> xs;
    for (const Ref<Object>& each : objects) xs.push_back(each->position().x);
    return xs;
  };
  std::vector<float> was = places(buildings->children()), skylinesWere = places(skylines);
  const float firstX = was.front();
  int buildingSteps = 0, alone = 0;
  constexpr int kFrames = 300;
  for (int frame = 0; frame < kFrames; ++frame) {
    pilot.Step();
    const std::vector<float> now = places(buildings->children()), skylinesNow = places(skylines);
    const bool stepped = now.size() == was.size() && now != was;
    buildingSteps += stepped;
    alone += stepped && skylinesNow == skylinesWere;
    was = now;
    skylinesWere = skylinesNow;
  }
  // Passing at a unit a second, in steps of a few pixels: about a quarter of the frames.
  EXPECT_GT(buildingSteps, kFrames / 8);
  EXPECT_LT(buildingSteps, kFrames / 3);
  EXPECT_LE(alone, buildingSteps / 10) << "of " << buildingSteps;
  EXPECT_NEAR(firstX - buildings->children().front()->position().x, kFrames * kFrameSeconds, 0.2f);
}

TEST(Derara, EveryRatioIsEquivalentAndItsAnswerComesWithinFourBubbles) {
  RandomSource random;
  BubbleNumbers numbers;
  for (int i = 0; i < 200; ++i) {
    const RatioQuestion question = NewRatioQuestion(random);
    ASSERT_EQ(question.given.first * question.answer(), question.given.second * question.equivalent.first);
    int bubbles = 1;
    while (numbers.Next(question.answer(), random) != question.answer()) ++bubbles;
    ASSERT_LE(bubbles, 4);
  }
}

}  // namespace
}  // namespace vorby::daverod::derara
