#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/rocking_rocks/controller.h"
#include "story/zudezodez/rocking_rocks/weights.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::rocking_rocks {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/RockingRocks/Stage1";
constexpr float kThinkingSeconds = 2;

/// The cart's sign: what is in it and what it wants.
struct Sign {
  Weight load, target;
};

Sign ReadCart(Pilot& pilot) {
  const std::string text = Replace(pilot.Read("Order"), "−", "-");
  std::smatch found;
  // An empty cart shows only the order.
  EXPECT_TRUE(std::regex_search(text, found, std::regex(R"((?:(-?\d+)kg/)?(\d+)kg\s+(?:(\d+)g/)?(\d+)g)"))) << text;
  if (found.empty()) return {};
  const auto loaded = [&](int k) { return found[k].matched ? std::stoi(found[k]) : 0; };
  return {{loaded(1), loaded(3)}, {std::stoi(found[2]), std::stoi(found[4])}};
}

struct SeenRock {
  Ref<Object> rock;
  Weight weight;
};

/// The rocks lying about, each with what its tag says.
std::vector<SeenRock> Rocks(Pilot& pilot) {
  std::vector<SeenRock> rocks;
  for (const SeenText& seen : pilot.TextsOn("Rocks")) {
    const Ref<Object> rock = seen.label->object()->parent();
    const int number = std::stoi(seen.text);
    const bool grams = seen.text.ends_with("g") && !seen.text.ends_with("kg");
    rocks.push_back({rock, grams ? Weight{0, number} : Weight{number, 0}});
  }
  return rocks;
}

/// Pulls the loaded rock back along the diagonal just far enough to drop it in the middle of the cart.
void Fling(Pilot& pilot, Ref<Object> rock) {
  pilot.Tap(rock);
  pilot.Wait(0.4f);
  const Vec2 seat = pilot.Where(Find("LaunchPad"));
  const Vec2 cart = pilot.Where(Find("Cart"));
  // At 45 degrees a rock that leaves at speed v comes down `across` further on, `drop` lower, when
  // drop = across - g across² / v².
  const float across = cart.x - seat.x, drop = seat.y - (cart.y + 0.4f);
  const float speed = std::sqrt(9.81f * across * across / (across + drop));
  const float pull = speed / std::sqrt(2.f) / W2L1S1Settings::kSlingSpeed;
  pilot.Press(seat);
  pilot.MoveTo(seat - Vec2{pull, pull}, 0.4f);
  pilot.Wait(0.2f);
  pilot.Release();
  pilot.Wait(2.2f);
}

/// Ties balloons on until `over` kilograms are off: threes while more than four are over, then twos.
void TieBalloons(Pilot& pilot, int over) {
  while (over > 0 && !pilot.GameOver()) {
    const int weight = over == 3 || over > 4 ? 3 : 2;
    pilot.Drag(pilot.Where(Find("Balloon" + std::to_string(weight))), pilot.Where(Find("Cart")) + Vec2{0, 3}, 0.4f);
    pilot.Wait(0.3f);
    over -= weight;
  }
}

/// Chooses rocks whose kilograms reach the order, and can then be brought down to it by balloons of two and three.
std::vector<SeenRock> Choose(const std::vector<SeenRock>& rocks, Weight wanted) {
  std::vector<SeenRock> kilograms, chosen;
  for (const SeenRock& rock : rocks) {
    if (rock.weight.grams > 0 && rock.weight.grams <= wanted.grams) chosen.push_back(rock);
    if (rock.weight.kilograms > 0) kilograms.push_back(rock);
  }
  int best = -1, bestMask = 0;
  for (int mask = 0; mask < (1 << kilograms.size()); ++mask) {
    int sum = 0;
    for (size_t i = 0; i < kilograms.size(); ++i) {
      if (mask & (1 << i)) sum += kilograms[i].weight.kilograms;
    }
    const int over = sum - wanted.kilograms;
    if (over == 0 || over >= 2) {
      if (best < 0 || over < best) {
        best = over;
        bestMask = mask;
      }
    }
  }
  for (size_t i = 0; i < kilograms.size(); ++i) {
    if (bestMask & (1 << i)) chosen.push_back(kilograms[i]);
  }
  return chosen;
}

/// Fills one cart to its order and sends it off.
void FillOne(Pilot& pilot) {
  pilot.WaitUntil([&] { return pilot.GameOver() || (Find("Order") && pilot.CanTap("Arrow")); }, 10);
  if (pilot.GameOver()) return;
  pilot.Wait(1.5f);  // while the cart rolls in
  const Sign order = ReadCart(pilot);
  pilot.Wait(kThinkingSeconds);
  for (int round = 0; round < 4 && !pilot.GameOver(); ++round) {
    const Sign now = ReadCart(pilot);
    const Weight missing{order.target.kilograms - now.load.kilograms, order.target.grams - now.load.grams};
    if (missing.kilograms <= 0 && missing.grams <= 0) break;
    for (const SeenRock& rock : Choose(Rocks(pilot), missing)) {
      if (pilot.GameOver()) return;
      if (rock.rock) Fling(pilot, rock.rock);
    }
  }
  if (pilot.GameOver()) return;
  const Sign loaded = ReadCart(pilot);
  TieBalloons(pilot, loaded.load.kilograms - loaded.target.kilograms);
  if (pilot.GameOver()) return;
  pilot.Tap("Arrow");
  pilot.Wait(2);
}

TEST(RockingRocks, FillingEveryCartToItsOrderEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) FillOne(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c09")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c09"));
}

TEST(RockingRocks, ABalloonTakesItsKilogramsOffWhileTiedAndOneLetGoElsewhereFloatsAway) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.CanTap("Arrow"); });
  pilot.Wait(1.5f);
  const Vec2 cart = pilot.Where(Find("Cart"));
  pilot.Drag(pilot.Where(Find("Balloon5")), cart + Vec2{0, 3}, 0.4f);
  pilot.Wait(0.2f);
  EXPECT_EQ(ReadCart(pilot).load.kilograms, -5);
  const Ref<Object> tied = Find("B5(Clone)");
  ASSERT_TRUE(tied);
  pilot.Drag(pilot.Where(tied), Vec2{8, 10}, 0.4f);
  pilot.Wait(0.2f);
  EXPECT_EQ(ReadCart(pilot).load.kilograms, 0);
  pilot.Wait(3);
  EXPECT_FALSE(tied);
}

TEST(RockingRocks, ATiedBalloonsTagStandsApartFromTheCartsSignAndItsBalloonUnderTheTagsStillToBeTaken) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.CanTap("Arrow"); });
  pilot.Wait(1.5f);
  pilot.Drag(pilot.Where(Find("Balloon3")), pilot.Where(Find("Cart")) + Vec2{0, 3}, 0.4f);
  pilot.Wait(0.2f);
  const Ref<Object> tied = Find("B3(Clone)");
  ASSERT_TRUE(tied);
  // Touching, the two signs read as one.
  constexpr float kApart = 0.1f;
  const Rect tag = tied->FindChild("Sign")->Get<Panel>()->bounds();
  const Rect order = Find("Order")->GetInParents<Panel>()->bounds();
  EXPECT_GT(tag.min.y - order.max.y, kApart);
  const Rect balloon = tied->GetInChildren<Sprite>()->bounds();
  for (const char* source : {"Balloon2", "Balloon3", "Balloon5"}) {
    const Rect theirs = Find(source)->FindChild("Sign")->Get<Panel>()->bounds();
    EXPECT_LT(balloon.max.y, theirs.min.y) << "the tied balloon lies under the tag of " << source;
  }
}

TEST(RockingRocks, ABalloonTakenOffAndTiedAgainFindsAPlaceOfItsOwn) {
  // Each went to the place after as many as were tied, so one tied again after another was taken off went where the
  // last one already was, and their tags lay on each other.
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.CanTap("Arrow"); });
  pilot.Wait(1.5f);
  const auto tie = [&](const char* source) {
    pilot.Drag(pilot.Where(Find(source)), pilot.Where(Find("Cart")) + Vec2{0, 3}, 0.4f);
    pilot.Wait(0.3f);
  };
  tie("Balloon2");
  tie("Balloon3");
  const Ref<Object> first = Find("B2(Clone)");
  ASSERT_TRUE(first);
  pilot.Drag(pilot.Where(first), Vec2{8, 10}, 0.4f);
  tie("Balloon5");
  tie("Balloon2");
  std::vector<std::pair<std::string, Rect>> tags;
  for (const Ref<Balloon>& balloon : Find("RockCart(Clone)")->GetAllInChildren<Balloon>()) {
    if (balloon->attached()) tags.emplace_back(balloon->path(), balloon->FindChild("Sign")->Get<Panel>()->bounds());
  }
  ASSERT_EQ(tags.size(), 3u);
  EXPECT_EQ(ReadCart(pilot).load.kilograms, -10);
  for (int a = 0; a < std::ssize(tags); ++a) {
    for (int b = a + 1; b < std::ssize(tags); ++b)
      EXPECT_FALSE(Rect::Around(tags[a].second.centre(), tags[a].second.size() * 0.9f).Overlaps(tags[b].second))
          << tags[a].first << " and " << tags[b].first;
  }
}

TEST(RockingRocks, ManyBalloonsTiedGatherInABunchForEachWeightThatCountsThemAndEnoughLiftTheCart) {
  // Tied in rows of three, the fourth row lay over the balloons still to be taken and the tags of the rows below.
  for (const int language : {kEnglish, kRussian}) {
    Pilot pilot({.width = 1024, .height = 768});
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    pilot.WaitUntil([&] { return pilot.CanTap("Arrow"); });
    pilot.Wait(1.5f);
    const Ref<Object> cart = Find("RockCart(Clone)");
    const float ground = cart->position().y;
    const auto load = [] { return GenericSettings::Current().As<W2L1S1Settings>()->cart()->load.kilograms; };
    float highest = ground;
    const auto tie = [&](int weight, int count) {
      for (int i = 0; i < count; ++i) {
        pilot.Drag(pilot.Where(Find(fmt::format("Balloon{}", weight))), pilot.Where(Find("Cart")) + Vec2{0, 3}, 0.3f);
        pilot.Wait(0.2f);
        highest = std::max(highest, cart->position().y);
      }
    };
    tie(2, 4);
    tie(3, 3);
    tie(5, 20);
    pilot.Wait(3);
    highest = std::max(highest, cart->position().y);
    const std::string name = kLanguages[language].id;
    EXPECT_EQ(load(), -8 - 9 - 100) << name;
    EXPECT_GT(highest, ground + 1) << name << ": a hundred kilograms of balloons lift the cart";
    // What shows: the tags of the three bunches and of the balloons still to be taken, the counts on the bunches, and
    // the balloons themselves.
    std::vector<std::pair<std::string, Rect>> tags, balloons;
    std::vector<std::string> counts;
    for (const Ref<Balloon>& balloon : FindAll<Balloon>()) {
      for (const char* part : {"Sign", "Count"}) {
        const Ref<Object> sign = balloon->FindChild(part);
        if (sign->active()) tags.emplace_back(sign->Get<Label>()->plainText(), sign->Get<Panel>()->bounds());
        if (sign->active() && part == std::string("Count")) counts.push_back(sign->Get<Label>()->plainText());
      }
      balloons.emplace_back(balloon->path(), balloon->GetInChildren<Sprite>()->bounds());
    }
    EXPECT_THAT(counts, testing::UnorderedElementsAre("×4", "×3", "×20")) << name;
    ASSERT_EQ(tags.size(), 9u) << name;
    for (int a = 0; a < std::ssize(tags); ++a) {
      const Rect inside = Rect::Around(tags[a].second.centre(), tags[a].second.size() - Vec2{0.1f, 0.1f});
      for (int b = a + 1; b < std::ssize(tags); ++b)
        EXPECT_FALSE(inside.Overlaps(tags[b].second)) << name << ": " << tags[a].first << " and " << tags[b].first;
      // A count lies on its own bunch, over those behind its front balloon.
      if (tags[a].first.starts_with("×")) continue;
      for (const auto& [which, area] : balloons)
        EXPECT_FALSE(inside.Overlaps(area)) << name << ": " << tags[a].first << " over " << which;
    }
    // Taken off its front, a bunch shows its next balloon's tag.
    Ref<Object> front;
    for (const Ref<Balloon>& balloon : cart->GetAllInChildren<Balloon>()) {
      if (balloon->weight == 5 && balloon->FindChild("Sign")->active()) front = balloon->object();
    }
    ASSERT_TRUE(front) << name;
    pilot.Drag(pilot.Where(front), Vec2{8, 10}, 0.3f);
    pilot.Wait(0.3f);
    EXPECT_EQ(load(), -112) << name;
    std::string next;
    for (const Ref<Balloon>& balloon : cart->GetAllInChildren<Balloon>()) {
      const Ref<Object> count = balloon->FindChild("Count");
      if (balloon->weight == 5 && count->active()) next = count->Get<Label>()->plainText();
    }
    EXPECT_EQ(next, "×19") << name;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(RockingRocks, EveryFirstStepLiesInTheSkyOrOnTheSandClearOfTheRocksTagsInEveryLanguage) {
  // Longer words widened a box in the sky onto the balloons, and it made way down into the air where the tags of rocks
  // in the sling or resting on others stand.
  for (int language = kEnglish; language < kLanguageCount; ++language) {
    Pilot pilot({.width = 1280, .height = 720});
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    pilot.Tap("Play");
    pilot.Wait(2);
    const Ref<GennericTutorial> tutorial = Find("Tutorial")->Get<GennericTutorial>();
    const float ground = GenericSettings::Current().As<W2L1S1Settings>()->groundHeight;
    for (int stage = 0; stage <= 4; ++stage) {
      tutorial->ChangeStage(stage);
      pilot.Wait(1);
      for (const Ref<Panel>& box : tutorial->GetAllInChildren<Panel>()) {
        if (box->name() != "TextBox" || !box->live()) continue;
        const Rect area = box->bounds();
        const Ref<Label> words = box->GetInChildren<Label>();
        EXPECT_TRUE(area.min.y >= kHintFoot || area.max.y <= ground)
            << kLanguages[language].englishName << ", from " << area.min.y << " to " << area.max.y << ": "
            << words->plainText();
        EXPECT_LE(words->lineCount(), 2) << kLanguages[language].englishName << ": " << words->plainText();
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(RockingRocks, ACartThatIsTooLightStaysAndOneThatIsTooHeavyGoesWithoutPoints) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.WaitUntil([&] { return pilot.CanTap("Arrow"); });
  pilot.Wait(1.5f);
  const Ref<Object> first = Find("RockCart(Clone)");
  pilot.Tap("Arrow");
  pilot.Wait(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(pilot.Score(), 0);
  const Weight target = ReadCart(pilot).target;
  for (const SeenRock& rock : Rocks(pilot)) {
    if (ReadCart(pilot).load.kilograms > target.kilograms) break;
    if (rock.weight.kilograms > 0) Fling(pilot, rock.rock);
  }
  ASSERT_GT(ReadCart(pilot).load.kilograms, target.kilograms);
  pilot.Tap("Arrow");
  pilot.Wait(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(pilot.Score(), 0);
  EXPECT_TRUE(Find("RockCart(Clone)"));
}

TEST(RockingRocks, JudgesKilogramsAndGramsApart) {
  const Weight target{17, 300};
  EXPECT_EQ(Judge({17, 300}, target), Verdict::Exact);
  EXPECT_EQ(Judge({18, 300}, target), Verdict::TooHeavy);
  EXPECT_EQ(Judge({18, 0}, target), Verdict::TooHeavy);
  EXPECT_EQ(Judge({12, 300}, target), Verdict::NeedsKilograms);
  EXPECT_EQ(Judge({17, 0}, target), Verdict::NeedsGrams);
  EXPECT_EQ(Judge({12, 0}, target), Verdict::NeedsBoth);
  EXPECT_EQ(CartLabel({12, 0}, target), "12kg/17kg\n0g/300g");
  EXPECT_EQ(CartLabel({}, target), "17kg\n300g");
}

TEST(RockingRocks, EveryOrderCanBeMetFromItsPileWithBalloonsToSpare) {
  for (int kind = 0; kind < kOrderKinds; ++kind) {
    int most = 0, grams = 0;
    for (const Rock rock : Pile(kind)) {
      most += WeightOf(rock, kind).kilograms;
      grams += WeightOf(rock, kind).grams;
    }
    RandomSource random(kind + 1);
    for (int draw = 0; draw < 50; ++draw) {
      const Order order = DrawOrder(random);
      if (order.kind != kind) continue;
      EXPECT_EQ(grams, order.target.grams);
      // All the rocks are at least two over, which balloons of two and three can always take back.
      EXPECT_GE(most - order.target.kilograms, 2) << kind;
    }
  }
}

/// Each weight stands on a stem over its own rock, and no two tags touch: a tenth of a unit at least lies between them.
void ExpectTagsApart(const std::string& when) {
  constexpr Vec2 kHalfGap{0.05f, 0.05f};
  std::vector<std::pair<std::string, Rect>> tags;
  for (const Ref<CarriedWeight>& rock : FindAll<CarriedWeight>()) {
    if (!rock->active() || !rock->Get<story::SlingRock>()) continue;
    const Ref<Label> tag = rock->GetInChildren<Label>();
    const Rect pill = tag->GetInChildren<Panel>()->bounds(), body = rock->GetInChildren<Sprite>()->bounds();
    EXPECT_TRUE(body.Contains({pill.centre().x, body.centre().y}))
        << when << ": " << tag->text << " is not over its rock";
    const std::vector<Ref<Panel>> parts = tag->GetAllInChildren<Panel>();
    if (pill.min.y - body.max.y > 0.3f)
      EXPECT_EQ(parts.size(), 2u) << when << ": " << tag->text << " stands high with no stem";
    tags.emplace_back(tag->text, Rect{pill.min - kHalfGap, pill.max + kHalfGap});
  }
  ASSERT_EQ(tags.size(), 9u) << when;
  for (int a = 0; a < std::ssize(tags); ++a) {
    for (int b = a + 1; b < std::ssize(tags); ++b)
      EXPECT_FALSE(tags[a].second.Overlaps(tags[b].second))
          << when << ": " << tags[a].first << " and " << tags[b].first;
  }
}

TEST(RockingRocks, EachWeightStandsOnAStemOverItsOwnRockAndNoTwoTagsTouch) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(2);
  ExpectTagsApart("as dealt");
}

/// Lays the dealt rocks, one by one and each by its place in the pile, where `lay` puts them, and expects their tags
/// apart once they have settled, in English and in Arabic, whose letters make the pills taller.
void ExpectTagsApartOnceLaid(const std::string& how, const std::function<void(const SeenRock&, int)>& lay) {
  for (const int language : {kEnglish, kArabic}) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    pilot.Wait(2);
    int place = 0;
    for (const SeenRock& seen : Rocks(pilot)) {
      lay(seen, place++);
      seen.rock->Get<Body2D>()->velocity = {};
    }
    pilot.Wait(3);
    ExpectTagsApart(fmt::format("{} in {}", how, kLanguages[language].id));
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(RockingRocks, TagsOfRocksComeToRestSideBySideStandApart) {
  // The pile rolled up close, each rock touching the next: the two heights of the tags stand apart, the more so where
  // the letters make the tags taller.
  // As a rock's solid is round, nine tenths of its picture across.
  constexpr float kSolidShare = 0.9f;
  float x = 0;
  ExpectTagsApartOnceLaid("side by side", [&](const SeenRock& seen, int place) {
    if (place == 0) x = 1;
    const float radius = seen.rock->GetInChildren<Sprite>()->localBounds().size().x * kSolidShare / 2;
    seen.rock->SetPosition({x + radius, 4 + radius, seen.rock->position().z});
    x += 2 * radius + 0.02f;
  });
}

TEST(RockingRocks, TagsOfRocksHeapedOnOneAnotherStandApart) {
  // A heap as at the foot of the slingshot, where a rock lies in the sling over another: each tag could stand at only a
  // few heights over its own rock, all of them crowded, and two stayed on each other. The heap is held still.
  constexpr std::array<Vec2, 9> kHeap{{{1.5f, 3.8f},
                                       {3.5f, 3.8f},
                                       {5.5f, 3.8f},
                                       {7.5f, 3.8f},
                                       {12, 3.8f},
                                       {13.1f, 3.8f},
                                       {16.5f, 3.8f},
                                       {12.5f, 4.55f},
                                       {13.6f, 5.3f}}};
  ExpectTagsApartOnceLaid("heaped", [&](const SeenRock& seen, int place) {
    const Vec2 at = kHeap.at(place);
    seen.rock->Get<Body2D>()->kinematic = true;
    seen.rock->SetPosition({at.x, at.y, seen.rock->position().z});
  });
}

TEST(RockingRocks, ATagRaisedOverAHeapComesDownWhenItsRockIsLifted) {
  // Its rock tapped into the sling, a tag raised over a heap kept its height over it, up in the first steps' strip.
  Pilot pilot;
  pilot.Open(kScene);
  pilot.Tap("Play");
  pilot.Wait(2);
  const std::vector<SeenRock> rocks = Rocks(pilot);
  ASSERT_EQ(rocks.size(), 9u);
  // Four in one place, so that two tags stand over the usual two.
  for (int i = 0; i < 4; ++i) {
    rocks[i].rock->Get<Body2D>()->kinematic = true;
    rocks[i].rock->Get<Body2D>()->velocity = {};
    rocks[i].rock->SetPosition({10, 3.8f, rocks[i].rock->position().z});
  }
  pilot.Wait(2);
  const auto tagTop = [&](const Ref<Object>& rock) {
    return rock->GetInChildren<Label>()->GetInChildren<Panel>()->bounds().max.y - rock->position().y;
  };
  Ref<Object> top = rocks[0].rock;
  for (int i = 1; i < 4; ++i) {
    if (tagTop(rocks[i].rock) > tagTop(top)) top = rocks[i].rock;
  }
  const float heaped = tagTop(top);
  top->SetPosition({17.1f, 6.5f, top->position().z});
  pilot.Wait(2);
  EXPECT_LE(top->GetInChildren<Label>()->GetInChildren<Panel>()->bounds().max.y, kHintFoot);
  // Down by two pills at least, to one of the two usual heights.
  EXPECT_LT(tagTop(top), heaped - 2 * kTagSize.y);
}

TEST(RockingRocks, TheArrowKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Arrow", 1, 2}});
}

}  // namespace
}  // namespace vorby::zudezodez::rocking_rocks
