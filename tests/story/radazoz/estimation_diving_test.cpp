#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/radazoz/estimation_diving/controller.h"
#include "story/radazoz/estimation_diving/diving.h"
#include "story/radazoz/estimation_diving/estimates.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr char kScene[] = "Levels/Radazoz/EstimationDiving/Stage1";
/// How near the diver must be to a bubble, sideways, before the stick is let go.
constexpr float kCloseEnough = 0.3f;

/// The sum on the card, as the pupil reads it, while Vorby dives.
struct SeenSum {
  int a = 0, b = 0;
  bool addition = true;
  /// To the nearest ten, halves up, worked out here.
  int Estimate() const {
    const int exact = addition ? a + b : a - b;
    return (exact + 5) / 10 * 10;
  }
};

std::optional<SeenSum> SumOnTheCard(const Pilot& pilot) {
  const std::vector<SeenText> first = pilot.TextsOn("First"), second = pilot.TextsOn("Second"),
                              sign = pilot.TextsOn("Operator");
  if (first.empty() || second.empty() || sign.empty() || first[0].text.empty()) return {};
  return SeenSum{std::stoi(first[0].text), std::stoi(second[0].text), sign[0].text == "+"};
}

/// The board's three boxes, left to right, and its sign; empty while it is not up.
std::vector<SeenText> Boxes(const Pilot& pilot) {
  std::vector<SeenText> boxes = pilot.TextsOn("Box");
  std::sort(boxes.begin(), boxes.end(),
            [](const SeenText& a, const SeenText& b) { return a.area.centre().x < b.area.centre().x; });
  return boxes;
}

bool Holds(int x, const std::string& sign, int y, int z) { return sign == "+" ? x + y == z : x - y == z; }

/// Finds the swap of two boxes after which the board reads a true sum, and drags one onto the other.
bool TurnTheSumRound(Pilot& pilot) {
  const std::vector<SeenText> boxes = Boxes(pilot);
  if (boxes.size() != 3) return false;
  const std::string sign = pilot.TextsOn("Operator").at(0).text;
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      int shown[] = {std::stoi(boxes[0].text), std::stoi(boxes[1].text), std::stoi(boxes[2].text)};
      std::swap(shown[i], shown[j]);
      if (!Holds(shown[0], sign == "+" ? "+" : "-", shown[1], shown[2])) continue;
      pilot.Drag(boxes[i].area.centre(), boxes[j].area.centre(), 0.4f);
      pilot.Wait(0.6f);
      return true;
    }
  }
  throw std::runtime_error("no swap makes a true sum of the board");
}

/// The lowest bubble still below the diver that carries that number.
std::optional<SeenText> BubbleBelow(const Pilot& pilot, int number) {
  const float diver = pilot.Where(Find("Diver")).y;
  std::optional<SeenText> found;
  for (const SeenText& bubble : pilot.TextsOn("Estimate")) {
    if (bubble.text != std::to_string(number) || bubble.area.centre().y > diver) continue;
    if (!found || bubble.area.centre().y > found->area.centre().y) found = bubble;
  }
  return found;
}

/// What the pupil sees of the dive to steer by: the sea rises past Vorby by about 2 units a second, twice as fast while
/// the stick is held level, and goes back down while it is held up; he swims up to 7.5 units a second sideways, and the
/// fish about 3, turning at the edges of the sea.
constexpr float kDrift = 2, kSwim = 7.5f, kFishSwim = 3, kStickRing = 1.4f;
constexpr float kLeftOfSea = 4, kRightOfSea = 28, kFishTurns[] = {2, 30};
/// How far from a fish or a wrong bubble he keeps, and how far ahead he looks.
constexpr float kClear = 2, kLookAhead = 0.8f;

/// A way to hold the stick: where the finger is from its middle, or none to let go.
using Hold = std::optional<Vec2>;

/// The nearest that a fish, or a bubble with another number than `estimate`, comes to the diver over the next moment
/// while the stick is held so.
float Clearance(const Pilot& pilot, Hold hold, std::optional<int> estimate) {
  const Vec2 diver = pilot.Where(Find("Diver"));
  const Vec2 steer = hold ? *hold / std::max(kStickRing, Length(*hold)) : Vec2{};
  // Held up he may have risen as far as he can, when the sea stands still: both are looked at.
  std::vector<float> rises{!hold ? kDrift : steer.y > 0.3f ? -kDrift : 2 * kDrift};
  if (rises[0] < 0) rises.push_back(0);
  std::vector<std::pair<Vec2, float>> things;  // where, and which way along x at fish speed
  for (const Ref<DivingEntity>& fish : FindAll<DivingEntity>()) {
    if (fish->kind == DivingEntity::Kind::Creature) things.push_back({pilot.Where(fish->object()), fish->direction});
  }
  for (const SeenText& bubble : pilot.TextsOn("Estimate")) {
    if (!estimate || bubble.text != std::to_string(*estimate)) things.push_back({bubble.area.centre(), 0});
  }
  float nearest = 100;
  for (const float rise : rises) {
    for (float t = 0; t <= kLookAhead; t += 0.05f) {
      const Vec2 me{std::clamp(diver.x + steer.x * kSwim * t, kLeftOfSea, kRightOfSea), diver.y};
      for (const auto& [at, way] : things) {
        float x = at.x + way * kFishSwim * t;
        if (x > kFishTurns[1]) x = 2 * kFishTurns[1] - x;
        if (x < kFishTurns[0]) x = 2 * kFishTurns[0] - x;
        nearest = std::min(nearest, Length(Vec2{x, at.y + rise * t} - me));
      }
    }
  }
  return nearest;
}

/// Catches the bubble with the estimate of the sum on the card, looking again while the sum changes, and keeps clear
/// of the fish and of the other bubbles; false when the game ends or no estimate is caught in a few minutes. Each
/// moment he swims towards the bubble if that keeps him clear, else waits, else rises, else swims away: whichever
/// keeps him clearest when none is clear.
bool CatchAnEstimate(Pilot& pilot) {
  const Vec2 stick = pilot.Where(Find("Joystick"));
  bool held = false;
  const auto release = [&] {
    if (held) pilot.Release();
    held = false;
  };
  for (int frame = 0; frame < 60 * 120 && !pilot.GameOver(); ++frame) {
    if (Boxes(pilot).size() == 3) {
      release();
      return true;
    }
    const std::optional<SeenSum> sum = SumOnTheCard(pilot);
    const std::optional<int> estimate = sum ? std::optional(sum->Estimate()) : std::nullopt;
    const std::optional<SeenText> bubble = estimate ? BubbleBelow(pilot, *estimate) : std::nullopt;
    const float apart = bubble ? bubble->area.centre().x - pilot.Where(Find("Diver")).x : 0;
    const float toward = apart > 0 ? 1 : -1;
    std::vector<Hold> choices;
    // Held level he dives twice as fast, so a bubble far to the side can rise past him before he is there: then he
    // swims across and up, which holds the sea still once he has risen as far as he may.
    const Hold across = Vec2{toward * std::min(1.2f, 0.4f + std::abs(apart)), 0}, acrossAndUp = Vec2{toward * 0.9f, 1};
    if (bubble && std::abs(apart) >= kCloseEnough) {
      const float below = pilot.Where(Find("Diver")).y - bubble->area.centre().y;
      const float swim = kSwim * Length(*across) / std::max(kStickRing, Length(*across));
      if ((std::abs(apart) - kCloseEnough) / swim > below / (2 * kDrift)) choices.push_back(acrossAndUp);
    }
    if (std::abs(apart) >= kCloseEnough) choices.push_back(across);
    choices.push_back(std::nullopt);
    for (const float side : {0.f, toward, -toward}) choices.push_back(Vec2{side * 0.9f, 1.0f});
    choices.push_back(Vec2{-toward * 1.2f, 0});
    Hold best;
    float clearest = -1;
    for (const Hold& hold : choices) {
      const float clearance = Clearance(pilot, hold, estimate);
      if (clearance >= kClear) {
        best = hold;
        clearest = clearance;
        break;
      }
      if (clearance > clearest) {
        best = hold;
        clearest = clearance;
      }
    }
    if (best) {
      if (!held) pilot.Press(stick);
      held = true;
      pilot.MoveTo(stick + *best);
    } else {
      release();
    }
    pilot.Step();
  }
  release();
  return false;
}

/// Dives to the end, catching the bubble with each estimate and turning each sum round; returns the sums tested.
int PlayEstimatingEverySum(Pilot& pilot) {
  int tested = 0;
  for (int looks = 0; !pilot.GameOver(); ++looks) {
    if (looks > 200) throw std::runtime_error("the game does not end");
    if (CatchAnEstimate(pilot) && TurnTheSumRound(pilot)) ++tested;
  }
  return tested;
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  PlayEstimatingEverySum(pilot);
});

TEST(EstimationDiving, CatchingEachEstimateAndTestingItEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene);
  EXPECT_TRUE(pilot.Sees("swim to the right estimate"));
  pilot.Tap("Play");
  const int tested = PlayEstimatingEverySum(pilot);
  EXPECT_GE(tested, 8);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_t03")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_t03"));
}

// The hints lie along the foot of the sea, where the bubbles and the creatures come up from below: they are there to
// read before anything rises, and they give way to the first that comes up to them, in both stages (the second
// stage's first words come once the child has touched the sea).
TEST(EstimationDiving, TheHintsAlongTheFootOfTheSeaNeverLieOverWhatRises) {
  for (const char* scene : {kScene, "Levels/Radazoz/EstimationDiving/Stage2"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    if (scene != kScene) {
      pilot.Wait(0.5f);
      pilot.TapAt(pilot.Where(Find("Diver")) + Vec2{0, 2});
    }
    bool read = false;
    for (float seconds = 0; seconds < 20; seconds += 0.1f) {
      pilot.Wait(0.1f);
      std::vector<Rect> risers;
      for (const Ref<DivingEntity>& entity : FindAll<DivingEntity>()) {
        if (entity->object()->active()) risers.push_back(Rect::Around(entity->position().xy(), {2.2f, 2.2f}));
      }
      for (const Ref<DivingItems>& item : FindAll<DivingItems>()) {
        if (item->object()->active()) risers.push_back(Rect::Around(item->position().xy(), {2.2f, 2.2f}));
      }
      for (const Ref<Panel>& box : FindAll<Panel>()) {
        if (!box->live() || box->name() != "TextBox") continue;
        read = true;
        const Rect hint = Rect::Around(box->position().xy(), box->size);
        for (const Rect& riser : risers) EXPECT_FALSE(hint.Overlaps(riser)) << seconds << " s in";
      }
    }
    EXPECT_TRUE(read);
  }
}

/// Nothing that grows on the rocks or lies on the sea bed shows through the stick's see-through ring as the sea goes by
/// it, on any screen; nor does a rising bubble's number.
TEST(EstimationDiving, NoGrowthOrBubbleShowsThroughTheSticksRing) {
  for (const auto& [width, height, dive] : {std::tuple{1024, 768, 0u},
                                            {1280, 720, 1u},
                                            {2400, 1080, 2u},
                                            {1280, 720, 3u},
                                            {1280, 720, 4u},
                                            {1280, 720, 5u}}) {
    // Each dive brings its own bubbles.
    Pilot pilot(kScene, {.seed = UsualSeed() + dive, .width = width, .height = height});
    pilot.Tap("Play");
    const Ref<Object> stick = Find("Joystick");
    ASSERT_TRUE(stick);
    int looked = 0;
    for (float seconds = 0; seconds < 40 && !pilot.GameOver(); seconds += 0.1f) {
      pilot.Wait(0.1f);
      // Once the dive is over the stick and its ring are put away, and the sea shows whole behind the end page.
      if (!stick->active()) break;
      const Vec2 middle = stick->position().xy();
      // The sea's own props; what swims by is in play.
      for (const Ref<Sprite>& prop : Find("Sea")->GetAllInChildren<Sprite>()) {
        if (!prop->live() || prop->object()->opacity() < 0.05f || prop->object()->parent()->name() != "Sea") continue;
        ++looked;
        const Rect area = prop->bounds();
        const Vec2 nearest{std::clamp(middle.x, area.min.x, area.max.x), std::clamp(middle.y, area.min.y, area.max.y)};
        EXPECT_GT(Length(nearest - middle), 2.5f)
            << prop->path() << " at " << seconds << " s, " << width << "x" << height;
      }
      for (const SeenText& number : pilot.TextsOn("Estimate")) {
        const Rect area = number.label->bounds();
        const Vec2 nearest{std::clamp(middle.x, area.min.x, area.max.x), std::clamp(middle.y, area.min.y, area.max.y)};
        EXPECT_GT(Length(nearest - middle), kStickRingRadius)
            << number.text << " at " << seconds << " s, " << width << "x" << height;
      }
    }
    EXPECT_GT(looked, 0);
  }
}

TEST(EstimationDiving, EstimatesAreToTheNearestTenWithHalvesUp) {
  const struct {
    DivingSum sum;
    int estimate;
  } cases[] = {{{23, 19, true}, 40},  {{25, 20, true}, 50},  {{300, 47, true}, 350}, {{302, 42, true}, 340},
               {{94, 49, false}, 50}, {{500, 1, true}, 500}, {{995, 5, true}, 1000}, {{61, 57, false}, 0}};
  for (const auto& [sum, estimate] : cases) EXPECT_EQ(sum.estimate(), estimate) << sum.a << " " << sum.b;
}

TEST(EstimationDiving, SumsAndWrongBubblesAreFairAtEveryDifficulty) {
  RandomSource random(7);
  for (float difficulty = 2; difficulty <= 6; difficulty += 0.5f) {
    for (int i = 0; i < 200; ++i) {
      const DivingSum sum = GenerateTheNumbers(difficulty, 100, i % 2 == 0, random);
      EXPECT_GE(std::min(sum.a, sum.b), static_cast<int>(difficulty * 10));
      EXPECT_GT(sum.estimate(), 0) << sum.a << " - " << sum.b;
      const int wrong = Distractor(sum, difficulty, 100, random);
      EXPECT_NE(wrong, sum.estimate());
      EXPECT_EQ(wrong % (sum.a > 100 && sum.b > 100 ? 100 : 10), 0) << wrong;
    }
  }
}

TEST(EstimationDiving, OnlyTheTurnedRoundSumTestsTheEstimate) {
  const DivingSum addition{30, 12, true}, subtraction{50, 20, false};
  const struct {
    const DivingSum& sum;
    int x, y, z;
    bool tests;
  } cases[] = {{addition, 42, 12, 30, true},     {addition, 30, 42, 12, false},   {addition, 30, 12, 42, false},
               {addition, 12, 30, 42, false},    {subtraction, 30, 20, 50, true}, {subtraction, 50, 30, 20, false},
               {subtraction, 50, 20, 30, false}, {subtraction, 20, 50, 30, false}};
  for (const auto& [sum, x, y, z, tests] : cases)
    EXPECT_EQ(IsInverse(sum, x, y, z), tests) << x << " " << y << " " << z;
}

TEST(EstimationDiving, TheBoardShowsTheInverseSignAndTakesOnlyATrueSum) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  ASSERT_TRUE(CatchAnEstimate(pilot));
  // The first sum is an addition: the board asks for a subtraction, from the same numbers.
  EXPECT_EQ(pilot.TextsOn("Operator").at(0).text, "−");
  const int score = pilot.Score();
  std::vector<SeenText> boxes = Boxes(pilot);
  const std::string a = boxes[0].text, b = boxes[1].text, c = boxes[2].text;
  pilot.Drag(boxes[1].area.centre(), boxes[2].area.centre(), 0.4f);  // a − c = b cannot hold
  pilot.Wait(0.6f);
  boxes = Boxes(pilot);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].text, c);
  EXPECT_EQ(pilot.Score(), score);
  pilot.Tap("Reset");
  pilot.Wait(0.2f);
  EXPECT_EQ(Boxes(pilot)[1].text, b);
  pilot.Drag(boxes[0].area.centre(), boxes[2].area.centre(), 0.4f);  // c − b = a
  pilot.Wait(1);
  EXPECT_TRUE(Boxes(pilot).empty());
  EXPECT_EQ(pilot.Score(), score + 50);
  EXPECT_EQ(pilot.TextsOn("Operator").at(0).text, "−");  // the next sum is a subtraction
}

// A diver who rises and dives back down meets the waves that he passed again, and no new ones among them: the fish
// stay a wave apart, and never bunch round him.
TEST(EstimationDiving, RisingAndDivingAgainBringsNoWavesCloserTogether) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<L3AltSettings> game = FindAll<L3AltSettings>().at(0);
  // A long dive that nothing touches, so that it goes on however the waves come.
  game->ReducePerSecond = 0;
  game->Reach = 0;
  const Vec2 stick = pilot.Where(Find("Joystick"));
  pilot.Press(stick);
  std::vector<float> waves;
  for (int turn = 0; turn < 8; ++turn) {
    pilot.MoveTo(stick + Vec2{0, -1.2f});
    pilot.Wait(2.5f);
    pilot.MoveTo(stick + Vec2{0, 1.2f});
    pilot.Wait(2);
    for (const Ref<DivingEntity>& fish : FindAll<DivingEntity>()) {
      const float y = fish->object()->localPosition().y;
      const bool seen = std::ranges::any_of(waves, [&](float wave) { return std::abs(wave - y) < 0.01f; });
      if (fish->kind == DivingEntity::Kind::Creature && !seen) waves.push_back(y);
    }
  }
  pilot.Release();
  std::ranges::sort(waves);
  ASSERT_GE(waves.size(), 5u);
  for (size_t i = 1; i < waves.size(); ++i) EXPECT_GE(waves[i] - waves[i - 1], game->WaveSpacing - 0.01f) << i;
}

TEST(EstimationDiving, ADiverLeftAloneRunsOutOfOxygenAndIsPulledUp) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.KeyDown("shift");
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_LE(pilot.Score(), 0);
}

TEST(EstimationDiving, TheDiveAndItsBoardReadInArabicAndTurkish) {
  const struct {
    int language;
    const char *title, *estimate, *invert;
  } cases[] = {{kArabic, "غوص التخمين", "قرّب كل عدد إلى أقرب عشرة:", "اسحب الصناديق أدناه"},
               {kTurkish, "Tahmin Dalışı", "Her sayıyı en yakın onluğa yuvarla:", "aşağıdaki kutuları sürükle"}};
  for (const auto& c : cases) {
    Pilot pilot;
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(c.language); });
    EXPECT_TRUE(pilot.Sees(c.title));
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
    pilot.Tap("Play");
    pilot.KeyDown("shift");
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees(c.estimate));  // bubbles rise into sight from below the screen, so only the board is checked
    ASSERT_TRUE(CatchAnEstimate(pilot));
    EXPECT_TRUE(pilot.Sees(c.invert));
    EXPECT_THAT(LabelFaults(pilot), testing::IsEmpty());
  }
}

TEST(EstimationDiving, EachListedAnswerIsItsSumToTheNearestTen) {
  Pilot pilot;
  for (const ListedQuestion& question : QuestionLister::For("Lvl_t03")(pilot, "Lvl_t03", "practice", 40)) {
    int a = 0, b = 0;
    char sign[4] = {};
    // "Round each number to the nearest 10:", then the sum.
    const std::string written = question.text.substr(question.text.find('\n') + 1);
    ASSERT_EQ(std::sscanf(written.c_str(), "%d %3s %d", &a, sign, &b), 3) << question.text;
    const SeenSum sum{a, b, std::string(sign) == "+"};
    EXPECT_EQ(question.answer, std::to_string(sum.Estimate())) << question.text;
    EXPECT_EQ(std::count(question.options.begin(), question.options.end(), question.answer), 1) << question.text;
  }
}

}  // namespace
}  // namespace vorby::radazoz::estimation_diving
