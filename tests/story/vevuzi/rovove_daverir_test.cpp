#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/minigame/tutorial.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/vevuzi/rovove_daverir/controller.h"
#include "story/vevuzi/rovove_daverir/place_values.h"
#include "story/vevuzi/sheet_answers.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::rovove_daverir {
namespace {

/// A child who plays as well as these tests stays short of this.
constexpr int kFarPastTheTopBand = 1400;

constexpr char kDigits[] = "Levels/Vevuzi/NumberNursery/Stage1", kSheet[] = "Levels/Vevuzi/NumberNursery/Stage2";
/// The stump's opening, and how far above a baby's feet its tag stands.
constexpr Vec2 kStump{18.5f, 10.2f};
constexpr float kTagAboveFeet = 2.1f;

TEST(RovoveDaverirPlaces, ABabysNumberHasFourDigitsAndAnyBabyWithTheAskedDigitInThePlaceAnswers) {
  for (int i = 0; i < 200; ++i) {
    const int number = NewDinoNumber({}, Random());
    ASSERT_GE(number, 1000);
    ASSERT_LE(number, 9999);
  }
  EXPECT_EQ(DigitIn(4075, Place::Thousands), 4);
  EXPECT_EQ(DigitIn(4075, Place::Hundreds), 0);
  EXPECT_EQ(DigitIn(4075, Place::Tens), 7);
  EXPECT_EQ(DigitIn(4075, Place::Ones), 5);
  // Three in the tens: not only the baby that the request was made from.
  EXPECT_TRUE(Answers(1234, {3, Place::Tens}));
  EXPECT_TRUE(Answers(9930, {3, Place::Tens}));
  EXPECT_FALSE(Answers(3333 - 30, {3, Place::Tens}));
  for (int i = 0; i < 200; ++i) {
    const Request request = DrawRequest({1234, 5608}, Random());
    EXPECT_TRUE(Answers(1234, request) || Answers(5608, request));
    if (request.place == Place::Thousands) EXPECT_NE(request.digit, 0);
  }
}

struct Baby {
  std::string text;
  Vec2 feet;
};

Vec2 VorbyAt(const Pilot& pilot) { return pilot.Where(Find("Vorby")); }

/// The number or answer of the baby that Vorby carries, as the bottom of the screen shows it; empty when he has none.
std::string Held(const Pilot& pilot) {
  if (!pilot.Sees("Drop")) return "";
  return Replace(pilot.Read("Held value"), "This dinosaur's value is ", "");
}

/// The babies that walk or roll in the pen, by their tags; not the one that Vorby carries above his head.
std::vector<Baby> Babies(const Pilot& pilot) {
  std::vector<Baby> babies;
  const std::string held = Held(pilot);
  for (const SeenText& seen : pilot.TextsOn("Dinosaur number")) {
    if (seen.text != held) babies.push_back({seen.text, seen.area.centre() - Vec2{0, kTagAboveFeet}});
  }
  return babies;
}

std::optional<Vec2> Feet(const Pilot& pilot, const std::string& text) {
  for (const Baby& baby : Babies(pilot)) {
    if (baby.text == text) return baby.feet;
  }
  return std::nullopt;
}

/// Holds a finger on the pen where `target` is, following it as it moves, until Vorby is within `near` of it.
void WalkTo(Pilot& pilot, const std::function<std::optional<Vec2>()>& target, float near) {
  std::optional<Vec2> at = target();
  // A finger on the end page would press its keys.
  if (!at || pilot.GameOver()) return;
  pilot.Press(*at);
  for (int frame = 0; frame < 900 && at && !pilot.GameOver(); ++frame) {
    pilot.MoveTo(*at);
    if (Length(VorbyAt(pilot) - *at) < near) break;
    pilot.Step();
    at = target();
  }
  pilot.Release();
}

/// Walks up to the baby with that tag, grabs it and carries it to the stump, then drops it in. The score's change.
int CatchAndDrop(Pilot& pilot, const std::string& tag) {
  const int before = pilot.Score();
  for (int attempt = 0; attempt < 6 && Held(pilot) != tag && !pilot.GameOver(); ++attempt) {
    if (!Held(pilot).empty()) {
      // Another baby was in the way: let it go down and away from the stump, clear of the button.
      const Vec2 vorby = VorbyAt(pilot);
      const Vec2 away{std::clamp(vorby.x < 16 ? vorby.x - 4 : vorby.x + 4, 3.f, 24.f), 2.5f};
      WalkTo(
          pilot, [&] { return std::optional<Vec2>(away); }, 2);
      if (pilot.GameOver()) return 0;
      pilot.Tap("Drop");
      pilot.Wait(1.2f);
    }
    WalkTo(
        pilot, [&] { return Feet(pilot, tag); }, 2.4f);
    if (pilot.GameOver()) return 0;
    pilot.Tap("Grab");
    pilot.Wait(0.6f);
  }
  if (pilot.GameOver() || Held(pilot) != tag) return 0;
  WalkTo(
      pilot, [] { return std::optional<Vec2>(kStump); }, 3.2f);
  pilot.Wait(0.2f);
  // The clock can end the game on the way; the end page has no Drop.
  if (pilot.GameOver()) return 0;
  pilot.Tap("Drop");
  pilot.WaitUntil([&] { return pilot.Score() != before || pilot.GameOver(); }, 2);
  return pilot.Score() - before;
}

/// The request's digit and place, as the child reads them.
std::optional<Request> ReadRequest(const Pilot& pilot) {
  std::smatch m;
  const std::string text = pilot.Read("Request");
  if (!std::regex_search(text, m, std::regex(R"(value of (\d) (one|ten|hundred|thousand)(s?)\.)"))) return {};
  // "1 ten", but "3 tens".
  EXPECT_EQ(m[3] == "s", m[1] != "1") << text;
  const std::vector<std::string> places{"one", "ten", "hundred", "thousand"};
  return Request{std::stoi(m[1]), static_cast<Place>(std::find(places.begin(), places.end(), m[2]) - places.begin())};
}

/// A baby's number as its label writes it, "6,762".
int NumberOf(const std::string& label) {
  EXPECT_TRUE(std::regex_match(label, std::regex(R"(\d,\d{3})"))) << label;
  return std::stoi(Replace(label, ",", ""));
}

TEST(RovoveDaverir, CatchingTheBabiesWithTheAskedDigitInTheAskedPlaceReachesTheTopBand) {
  Pilot pilot(kDigits);
  pilot.Tap("Play");
  int caught = 0;
  while (!pilot.GameOver()) {
    pilot.Wait(3);
    const std::optional<Request> request = ReadRequest(pilot);
    ASSERT_TRUE(request) << pilot.Read("Request");
    std::optional<Baby> right;
    for (const Baby& baby : Babies(pilot)) {
      if (Answers(NumberOf(baby.text), *request) &&
          (!right || Length(baby.feet - VorbyAt(pilot)) < Length(right->feet - VorbyAt(pilot)))) {
        right = baby;
      }
    }
    ASSERT_TRUE(right) << pilot.Read("Request");
    const int change = CatchAndDrop(pilot, right->text);
    if (pilot.GameOver()) break;
    EXPECT_EQ(change, 50) << right->text << " for " << pilot.Read("Request");
    if (change == 50) ++caught;
  }
  EXPECT_GE(caught, 16);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_LE(pilot.Score(), kFarPastTheTopBand) << "the run is too long for its top band";
}

TEST(RovoveDaverir, AWrongBabyInTheStumpCostsTwentyFiveAndWandersOnWithTheRequestUnchanged) {
  Pilot pilot(kDigits);
  pilot.Tap("Play");
  // Every baby in the pen may answer the request: the child then takes one to the stump, and looks at the next.
  std::optional<Baby> wrong;
  for (int request = 0; request < 5 && !wrong; ++request) {
    std::optional<Baby> right;
    pilot.WaitUntil(
        [&] {
          const std::optional<Request> asked = ReadRequest(pilot);
          if (!asked) return false;
          const std::vector<Baby> babies = Babies(pilot);
          for (const Baby& baby : babies) (Answers(NumberOf(baby.text), *asked) ? right : wrong) = baby;
          return wrong.has_value() || babies.size() >= 3;
        },
        10);
    if (wrong) break;
    const std::string answered = pilot.Read("Request");
    ASSERT_GT(CatchAndDrop(pilot, right->text), 0) << right->text;
    // The next request comes a moment later, and may read as the last did.
    for (int look = 0; look < 30 && pilot.Read("Request") == answered; ++look) pilot.Wait(0.1f);
  }
  ASSERT_TRUE(wrong);
  const std::string asked = pilot.Read("Request");
  EXPECT_EQ(CatchAndDrop(pilot, wrong->text), -25);
  pilot.Wait(2);
  EXPECT_EQ(pilot.Read("Request"), asked);
  EXPECT_TRUE(Feet(pilot, wrong->text));
  EXPECT_FALSE(pilot.Sees("Drop"));
}

/// The grab hint alone skipped the first step: the first steps show walking, then the grab button, each with a hand;
/// and once a baby is caught they are done, so that the hint never lies over the number that Vorby carries.
TEST(RovoveDaverir, TheFirstStepsShowWalkingBeforeGrabbingAndEndWithTheFirstCatch) {
  Pilot pilot(kSheet);
  pilot.Tap("Play");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("Touch and hold anywhere on the screen to make Vorby walk there."));
  EXPECT_FALSE(pilot.Sees("Keep holding")) << "one step at a time";
  EXPECT_FALSE(pilot.Sees("tap the grab button"));
  EXPECT_FALSE(RestingHands(FindFirst<GennericTutorial>()).empty());
  WalkTo(
      pilot,
      [] {
        return std::optional<Vec2>(Vec2{12, 2});
      },
      0.3f);
  pilot.Wait(0.5f);
  EXPECT_FALSE(pilot.Sees("make Vorby walk there"));
  EXPECT_TRUE(pilot.Sees("Whilst facing a baby dinosaur, tap the grab button to grab it."));
  const std::string tag = Babies(pilot).front().text;
  WalkTo(
      pilot, [&] { return Feet(pilot, tag); }, 2.4f);
  pilot.Tap("Grab");
  pilot.Wait(0.8f);
  ASSERT_TRUE(pilot.Sees("Drop"));
  EXPECT_FALSE(pilot.Sees("tap the grab button"));
}

TEST(RovoveDaverir, ATongueThatMissesLeavesTheGrabButtonAndGrabbingShowsTheHeldValue) {
  Pilot pilot(kDigits);
  pilot.Tap("Play");
  // Out to the empty corner, facing away from the pen.
  WalkTo(
      pilot,
      [] {
        return std::optional<Vec2>(Vec2{2, 1.2f});
      },
      0.3f);
  pilot.Tap("Grab");
  pilot.Wait(0.8f);
  EXPECT_TRUE(pilot.Sees("Grab"));
  EXPECT_FALSE(pilot.Sees("This dinosaur's value is"));
  const std::string tag = Babies(pilot).front().text;
  WalkTo(
      pilot, [&] { return Feet(pilot, tag); }, 2.4f);
  pilot.Tap("Grab");
  pilot.Wait(0.8f);
  // The tongue takes whichever baby is nearest, which may have wandered in front of the one walked to: the value shown
  // is the tag of the one carried.
  const std::vector<Ref<BabyDino>> babies = FindAll<BabyDino>();
  const auto carried = std::find_if(babies.begin(), babies.end(), [](const Ref<BabyDino>& baby) { return baby->held; });
  ASSERT_NE(carried, babies.end());
  EXPECT_EQ(pilot.Read("Held value"), "This dinosaur's value is " + (*carried)->label->text);
}

TEST(RovoveDaverir, CatchingTheBabyThatCarriesEachSheetAnswerReachesTheTopBand) {
  Pilot pilot(kSheet);
  pilot.Tap("Play");
  int caught = 0;
  while (!pilot.GameOver()) {
    pilot.Wait(4);
    const std::string question = pilot.Read("Request");
    const double answer = SolveSheetQuestion(question);
    std::optional<Baby> right;
    const std::vector<Baby> babies = Babies(pilot);
    ASSERT_LE(babies.size(), 4u) << question;
    for (const Baby& baby : babies) {
      if (std::abs(SheetNumber(baby.text) - answer) < 1e-6) right = baby;
    }
    ASSERT_TRUE(right) << question;
    const int change = CatchAndDrop(pilot, right->text);
    if (pilot.GameOver()) break;
    EXPECT_EQ(change, 50) << question;
    if (change == 50) ++caught;
  }
  EXPECT_GE(caught, 16);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_LE(pilot.Score(), kFarPastTheTopBand) << "the run is too long for its top band";
}

// Nor under the first hints, in the far corner, as they come in or wander; in Spanish the hint takes two lines.
TEST(RovoveDaverir, NoBabysTagLiesOverAnotherBabyOrItsTagOrUnderTheHintAsTheyWander) {
  // A baby's picture, from its feet.
  constexpr Rect kBody{{-0.8f, 0}, {0.8f, 1.6f}};
  // They come in at the pen's edges, and part before the first question has been read.
  constexpr int kLooksWhileComingIn = 10;
  // Where they come in is drawn at random: each stage is opened a few times.
  constexpr int kOpenings = 4;
  Pilot pilot;
  TextReader::ChangeLanguage(kSpanish);
  for (int opening = 0; opening < 2 * kOpenings; ++opening) {
    const char* scene = opening % 2 == 0 ? kDigits : kSheet;
    pilot.Open(scene);
    pilot.Tap("Play");
    for (int look = 0; look < 60 + kLooksWhileComingIn; ++look) {
      const std::vector<SeenText> tags = pilot.TextsOn("Dinosaur number");
      const Ref<Object> hint = Find("Tutorial/TextBox");
      for (const SeenText& tag : tags) {
        if (hint && hint->active())
          EXPECT_FALSE(tag.area.Overlaps(hint->Get<Panel>()->bounds())) << scene << ": " << tag.text << " at " << look;
      }
      if (look < kLooksWhileComingIn) {
        pilot.Wait(0.25f);
        continue;
      }
      for (const SeenText& tag : tags) {
        for (const SeenText& other : tags) {
          if (&tag == &other) continue;
          const Vec2 feet = other.area.centre() - Vec2{0, kTagAboveFeet};
          EXPECT_FALSE(tag.area.Overlaps(other.area)) << scene << ": " << tag.text << " on " << other.text;
          EXPECT_FALSE(tag.area.Overlaps({feet + kBody.min, feet + kBody.max}))
              << scene << ": " << tag.text << " on the baby of " << other.text;
        }
      }
      pilot.Wait(0.25f);
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(RovoveDaverir, GrabKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  for (const char* scene : {kDigits, kSheet}) ExpectKeptToTheSides(scene, {{"Grab", 1, 32 - 28.3f}});
}

}  // namespace
}  // namespace vorby::vevuzi::rovove_daverir
