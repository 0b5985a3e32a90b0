/*
 * Plays the asteroid game through a Pilot and checks its numbers, texts, layout and scoring.
 * Asteroids turns the labels on the field into Seen records, ShootOne compares two such readings
 * to lead its target, and ClearTheField repeats that until the game ends, after which the score is
 * compared with the saved one. Where a label reads "?", Listen taps the asteroid and finds the
 * fraction from the spoken words. The language is state shared through TextReader, so the code
 * that reads rows sets it first. Other tests check the text tables row by row, and the places of
 * asteroids, rings and bars on screens of several shapes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/covering.h"
#include "pilot/inspection.h"
#include "pilot/label_faults.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/expected_texts.h"
#include "story/vodovadi/robotic_recycling/controller.h"
#include "story/vodovadi/robotic_recycling/fractions.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::robotic_recycling {
namespace {

using testing::IsEmpty;

constexpr char kScene[] = "Levels/Vodovadi/RoboticRecycling/Stage1";
// In this stage labels read "?" wherever speech can be heard, so Asteroids reports unit 0 and
// ShootOne has to call Listen before it can choose a beam.
constexpr char kListening[] = "Levels/Vodovadi/RoboticRecycling/Stage4";

TEST(RoboticRecycling, EveryAsteroidEqualsAUnitFractionAndMoreComeAsTheScoreGrows) {
  RandomSource random(2);
  for (int draw = 0; draw < 300; ++draw) {
    const AsteroidFraction fraction = NewAsteroidFraction(random);
    EXPECT_TRUE(fraction.unit >= 2 && fraction.unit <= 5);
    EXPECT_TRUE(fraction.top >= 6 && fraction.top <= 9);
    // A bottom that the top divides reduces to a unit fraction, as 7/21 is 1/3.
    EXPECT_EQ(fraction.bottom() % fraction.top, 0);
  }
  // The scores stand on both sides of each band's edge: 200 still expects 3 meteors and 201
  // expects 4, so an edge moved by a single point fails.
  const struct {
    int score, meteors;
  } bands[] = {{0, 3}, {200, 3}, {201, 4}, {400, 4}, {401, 5}, {600, 5}, {601, 6}, {800, 6}, {801, 7}};
  for (const auto& c : bands) EXPECT_EQ(MinMeteors(c.score), c.meteors) << c.score;
  // Full health has a message to itself; 99 down to 51 share one, 50 down to 21 the next, and 20
  // or less the last. Row 51 of the English texts, checked further down, is the one for critical
  // health.
  const struct {
    int health, paragraph;
  } messages[] = {{100, 48}, {99, 49}, {51, 49}, {50, 50}, {21, 50}, {20, 51}, {1, 51}};
  for (const auto& c : messages) EXPECT_EQ(HealthParagraph(c.health), c.paragraph) << c.health;
}

// One reading of an asteroid: the centre of its label, and the bottom of the unit fraction, so 3
// stands for 1/3. It keeps no link to the object, so two readings have to be matched by position
// and unit.
struct Seen {
  Vec2 at;
  int unit;  ///< 0 while it is only heard
};

/// The asteroids on the field, each with the unit fraction that its label equals, worked out from the label.
std::vector<Seen> Asteroids(const Pilot& pilot) {
  std::vector<Seen> seen;
  for (const SeenText& text : pilot.TextsOn("asteroid")) {
    if (text.text == "?") {
      seen.push_back({text.area.centre(), 0});
      continue;
    }
    const std::vector<std::string> parts = Split(text.text, "/");
    // Text that doesn't split in two has no parts[1] to convert, so it is passed over.
    if (parts.size() != 2) continue;
    const int top = std::stoi(parts[0]), bottom = std::stoi(parts[1]);
    // The division below drops any remainder, so it has to be checked here: 8/24 gives unit 3, and
    // 8/25 would give 3 as well.
    EXPECT_EQ(bottom % top, 0) << text.text;
    seen.push_back({text.area.centre(), bottom / top});
  }
  return seen;
}

float Apart(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Taps an asteroid and hears its fraction; the unit fraction it equals is worked out from the words, found in the
/// level's own list of fractions in words.
int Listen(Pilot& pilot, Vec2 rock) {
  pilot.TapAt(rock);
  const std::string said = Find("Player")->Get<GenericSpeechHandler>()->messageToRead;
  EXPECT_TRUE(pilot.Heard(said)) << said;
  // The cards are compared in English, so the language is switched before the rows are read. It
  // stays English after the call.
  TextReader::ChangeLanguage(kEnglish);
  const std::vector<std::string> rows = TextReader("Vodovadi/RoboticRecycling").GetFile(0);
  for (int row = 19; row <= 38; ++row) {
    std::vector<std::string> lines = Split(rows[row], "\n");
    // Row 19 is "1\n2\nOne Half": a card with top 1 is a unit fraction itself, while asteroids
    // have tops from 6 to 9. A card needs a third line, or there are no words to compare.
    if (lines.size() < 3 || lines[0] == "1") continue;
    const std::string words = Join(std::vector<std::string>(lines.begin() + 2, lines.end()), " ");
    // Row 21, "7\n14\nSeven over\nFourteen", becomes "Seven over Fourteen" and gives 14 / 7 = 2.
    // The space in front makes the match begin at a whole word.
    if (said.ends_with(" " + words)) return std::stoi(lines[1]) / std::stoi(lines[0]);
  }
  ADD_FAILURE() << "no fraction in " << said;
  // No beam has unit 0, and ShootOne takes it as a sign that there is nothing to fire.
  return 0;
}

/// Turns the robot towards a well placed asteroid, leading it by where it will be when the beam arrives, and fires
/// the beam of its unit fraction.
bool ShootOne(Pilot& pilot) {
  // The result is true after a shot or once the game is over, and false when there is no target to
  // fire at, which tells ClearTheField to move the robot instead.
  const std::vector<Seen> before = Asteroids(pilot);
  // These six steps are the tenth of a second that the factor 10 below turns into units per
  // second, so the two must change together.
  pilot.Step(6);
  if (pilot.GameOver()) return true;
  const std::vector<Seen> after = Asteroids(pilot);
  const Vec2 ship = pilot.Where(Find("Ship"));
  std::optional<std::pair<Seen, Vec2>> best;
  for (const Seen& rock : after) {
    // An asteroid nearer than 4 units, further than 12 or outside the box is passed over, so the
    // function can return false while the field is far from empty.
    const float distance = Apart(rock.at, ship);
    if (rock.at.x < 1 || rock.at.x > 31 || rock.at.y < 4 || rock.at.y > 12.5f || distance < 4 || distance > 12)
      continue;
    // Its velocity, from the nearest asteroid of the same sum a tenth of a second before.
    Vec2 velocity{};
    // A match has the same unit and has moved less than half a unit, which allows speeds up to 5
    // units a second. If several match, the last in the list counts; if none does, the velocity
    // stays zero and the aim is the asteroid's present place.
    for (const Seen& earlier : before) {
      if (earlier.unit == rock.unit && Apart(earlier.at, rock.at) < 0.5f) velocity = (rock.at - earlier.at) * 10.f;
    }
    // The bracket is a time in seconds: distance / 16 for the flight and 0.1 on top. At distance 8
    // that is 0.6 s, so an asteroid moving 1 unit a second is aimed at 0.6 units ahead.
    const Vec2 aim = rock.at + velocity * (distance / 16 + 0.1f);
    if (!best || distance < Apart(best->first.at, ship)) best = {{rock, aim}};
  }
  if (!best) return false;
  if (best->first.unit == 0) {
    // Heard, then aimed afresh from where it has drifted meanwhile.
    best->first.unit = Listen(pilot, best->first.at);
    // The velocity worked out below divides by this same 0.8 s.
    pilot.Wait(0.8f);
    if (pilot.GameOver()) return true;
    const std::vector<Seen> now = Asteroids(pilot);
    // The asteroid has moved during the wait, so it is sought nearest to where it was predicted to
    // go, not to where it was tapped.
    const auto drifted = std::min_element(now.begin(), now.end(), [&](const Seen& a, const Seen& b) {
      return Apart(a.at, best->second) < Apart(b.at, best->second);
    });
    // On an empty field min_element returns end(), which must not be dereferenced below.
    if (drifted == now.end() || best->first.unit == 0) return false;
    const float distance = Apart(drifted->at, ship);
    // A drift of 0.4 units in 0.8 s is 0.5 units a second; at distance 8, with 0.6 s to go, the
    // aim lies 0.3 units ahead.
    best->second = drifted->at + (drifted->at - best->first.at) * (1.f / 0.8f) * (distance / 16 + 0.1f);
  }
  pilot.Press(best->second);
  pilot.Step(2);
  pilot.Release();
  if (pilot.GameOver()) return true;
  // The unit is part of the key's name, so 1/3 is fired with Beam3.
  pilot.Tap(fmt::format("Beam{}", best->first.unit));
  pilot.Wait(0.6f);
  return true;
}

void ClearTheField(Pilot& pilot) {
  pilot.Tap("Play");
  pilot.Wait(3);
  // The loop has no limit of its own and relies on the game ending. ShootOne returns true when
  // that happens during its waits, so the robot isn't steered after the end.
  while (!pilot.GameOver()) {
    EXPECT_LE(BoxesShowing().size(), 1u) << "one box at a time";
    if (!ShootOne(pilot)) {
      // Nothing well placed: fly back towards the middle.
      pilot.Press({16, 8});
      pilot.Wait(0.3f);
      pilot.Release();
    }
  }
}

TEST(RoboticRecycling, BeamingEveryAsteroidWithItsUnitFractionEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  ClearTheField(pilot);
  RecordProperty("score", pilot.Score());
  EXPECT_GE(pilot.Score(), 800);
  // The score on the screen and the one in the save are separate, so a result that was shown but
  // not stored fails here.
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f06")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f06"));
}

TEST(RoboticRecycling, TheListeningStageSaysEachAsteroidOrWritesItWhereNothingCanBeHeardAndEarnsThreeGemsToo) {
  {
    // With no sound the asteroids show their fractions written, each still says the same when tapped, and no notice
    // says the stage can't be played.
    Pilot first(kListening);
    first.Tap("Play");
    first.WaitUntil([&] { return !Asteroids(first).empty(); });
    for (const Seen& rock : Asteroids(first)) {
      // A "?" gives unit 0, so labels must be hidden exactly when speech can be heard.
      EXPECT_EQ(rock.unit == 0, CanBeHeard());
      if (rock.unit != 0) EXPECT_EQ(Listen(first, rock.at), rock.unit);
    }
    EXPECT_FALSE(first.Sees(kNothingHeard));
  }
  // The first pilot has left its scope by now, so the two games don't overlap.
  Pilot pilot(kListening, {.pupil = school::kNewPupil.username});
  // The start page speaks of hidden fractions only where they are hidden.
  EXPECT_EQ(pilot.Sees("The asteroids hide their fractions"), CanBeHeard());
  ClearTheField(pilot);
  RecordProperty("score", pilot.Score());
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f06_4")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f06_4"));
}

TEST(RoboticRecycling, AWrongBeamScoresNothingAndTheHealthSaysHowTheRobotIs) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(3);
  EXPECT_EQ(pilot.Read("HealthText"), "You have full health");
  // Fire, at one asteroid after another, a beam that no asteroid on the field equals, until one is blown up.
  for (int tries = 0; tries < 40 && !Find("Blast(Clone)"); ++tries) {
    const std::vector<Seen> rocks = Asteroids(pilot);
    // Counts up past the units in use: with 2 and 3 on the field it stops at 4. With all four
    // present it reaches 6, for which there is no key, and the loop below then skips every
    // asteroid until the next try.
    int unused = 2;
    while (std::any_of(rocks.begin(), rocks.end(), [&](const Seen& rock) { return rock.unit == unused; })) ++unused;
    const Vec2 ship = pilot.Where(Find("Ship"));
    for (const Seen& rock : rocks) {
      if (Apart(rock.at, ship) < 4 || rock.at.y > 12.5f || unused > 5) continue;
      pilot.Press(rock.at);
      pilot.Step(2);
      pilot.Release();
      pilot.Tap(fmt::format("Beam{}", unused));
      // One beam for each try, since the field has changed by the next.
      break;
    }
    pilot.Wait(0.6f);
  }
  // A score of 0 proves nothing unless a beam has hit, so the blast is checked first.
  EXPECT_TRUE(Find("Blast(Clone)"));
  EXPECT_EQ(pilot.Score(), 0);
  // Flown into an asteroid, the robot is damaged, and says so.
  for (int tries = 0; tries < 200 && pilot.Read("HealthText") == "You have full health"; ++tries) {
    const std::vector<Seen> rocks = Asteroids(pilot);
    // The target drifts, so the robot is steered at it afresh every 0.3 s.
    if (!rocks.empty()) pilot.Press(rocks.front().at);
    pilot.Wait(0.3f);
    pilot.Release();
  }
  EXPECT_EQ(pilot.Read("HealthText"), "You have minor damage");
}

TEST(RoboticRecycling, TheTextsHaveEveryRowInEveryLanguage) {
  Pilot pilot;
  const auto rows = [](int language) {
    TextReader::ChangeLanguage(language);
    return TextReader("Vodovadi/RoboticRecycling").GetFile(0);
  };
  const std::vector<std::string> english = rows(kEnglish);
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].id);
    const std::vector<std::string> texts = rows(language);
    // The fixed row numbers below are used without a check, so the count has to stop the test
    // first.
    ASSERT_EQ(texts.size(), 59u);
    for (const int blank : {0, 2, 17, 18, 39, 40, 41}) EXPECT_EQ(texts[blank], "") << blank;
    for (int beam = 0; beam < 4; ++beam) EXPECT_EQ(texts[43 + beam], fmt::format("1\n{}", beam + 2));
    for (int card = 19; card <= 38; ++card) {
      // Only the top and bottom are compared, since the words after them are translated.
      const std::vector<std::string> lines = Split(texts[card], "\n"), inEnglish = Split(english[card], "\n");
      EXPECT_EQ(lines.at(0) + "/" + lines.at(1), inEnglish.at(0) + "/" + inEnglish.at(1)) << card;
    }
    // Comparing the two conditions checks both ways at once: these four languages keep the name in
    // Latin letters, and every other must differ.
    EXPECT_EQ(texts[4] == "Vodovadi",
              language == kEnglish || language == kTurkish || language == kFrench || language == kVietnamese);
    if (language != kEnglish) {
      for (const int row : {1, 3, 5, 10, 14, 15, 48, 49, 50, 51, 52, 53, 54, 55}) {
        EXPECT_NE(texts[row], english[row]) << row;
      }
    }
  }
  EXPECT_EQ(english[51], "Your health is critical!");
  // This is the layout that Listen depends on: top, bottom, then the words, which may take several
  // lines.
  EXPECT_EQ(english[21], "7\n14\nSeven over\nFourteen");
  EXPECT_EQ(english[38], "9\n45\nNine over\nForty-Five");
  const std::vector<std::string> spanish = rows(kSpanish), riverPlate = rows(kRiverPlate);
  EXPECT_NE(spanish[12], riverPlate[12]);
  for (const int language : {kArabic, kTurkish}) {
    pilot.Open(kScene, [&] { TextReader::ChangeLanguage(language); });
    pilot.StartPlaying();
    pilot.Wait(1);
    std::vector<std::string> faults = LabelFaults(pilot);
    // The asteroids drift through everything and off the edges; the words of the game are what must read well.
    std::erase_if(faults, [](const std::string& fault) { return std::regex_search(fault, std::regex(R"(\d/\d)")); });
    EXPECT_THAT(faults, IsEmpty());
  }
}

TEST(RoboticRecycling, TheStageTableSpreadsTheLevelsRowsOverFiveFiles) {
  constexpr char kStage[] = "VodovadiRoboticRecyclingStage1";
  // Each entry gives language, table, file, paragraph and text. File 2 follows the 17 rows of file
  // 0, so its paragraph 21 is row 38 of the level's list; file 8 follows 17 + 23 rows, so its
  // paragraph 11 is row 51.
  story::ExpectTexts({{kEnglish, kStage, 0, 3, "Recognising equivalent fractions"},
                      {kEnglish, kStage, 2, 2, "1\n2\nOne Half"},
                      {kEnglish, kStage, 2, 21, "9\n45\nNine over\nForty-Five"},
                      {kEnglish, kStage, 8, 11, "Your health is critical!"},
                      {kRiverPlate, kStage, 8, 3, "1\n2"},
                      {kRiverPlate, kStage, 8, 8, "Tenés la salud completa"}});
  Pilot pilot;
  for (const int language : {kEnglish, kRiverPlate}) {
    TextReader::ChangeLanguage(language);
    const TextReader stage(kStage), level("Vodovadi/RoboticRecycling");
    const std::pair<int, size_t> files[] = {{0, 17}, {1, 0}, {2, 23}, {4, 1}, {6, 1}, {8, 12}, {9, 0}};
    for (const auto& [file, paragraphs] : files) EXPECT_EQ(stage.GetFile(file).size(), paragraphs) << file;
    std::vector<std::string> joined;
    for (const int file : {0, 2, 8}) {
      const std::vector<std::string> rows = stage.GetFile(file);
      joined.insert(joined.end(), rows.begin(), rows.end());
    }
    // The listening stage's own rows follow the ones that the stage table spreads.
    const std::vector<std::string> flat = level.GetFile(0);
    // The three files hold 17 + 23 + 12 = 52 rows, compared with the first 52 of the level's 59.
    // The min keeps the end iterator in range if the level's list is ever shorter, so that the
    // comparison fails instead.
    EXPECT_EQ(joined, std::vector<std::string>(flat.begin(), flat.begin() + std::min(flat.size(), joined.size())));
  }
}

TEST(RoboticRecycling, TheFirstAsteroidsAreInSightApartAndUncutOnEveryScreenAndTheCardAsksOfTheRingedOne) {
  for (const char* scene : {kScene, kListening}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", scene, width, height));
      Pilot pilot(scene, {.width = width, .height = height});
      pilot.StartPlaying();
      pilot.Wait(0.2f);
      const Rect screen = Screen();
      const std::vector<SeenText> rocks = pilot.TextsOn("asteroid");
      ASSERT_EQ(rocks.size(), 3u);
      for (const SeenText& rock : rocks) {
        EXPECT_TRUE(screen.Contains(rock.area.min) && screen.Contains(rock.area.max)) << rock.text;
        // The number's disc is about twice as wide as its words.
        const Rect disc = Rect::Around(rock.area.centre(), rock.area.size() * 2);
        for (const SeenText& other : rocks) {
          // Comparing addresses skips the asteroid itself, even when two labels read the same.
          // Each pair is met twice, once with either one's disc.
          if (&other != &rock) EXPECT_FALSE(disc.Overlaps(other.area)) << rock.text << " on " << other.text;
        }
      }
      // With its fraction written, the card under the bar asks of the asteroid in the ring, and lies over none.
      const std::vector<SeenText> card = pilot.TextsOn("Question");
      ASSERT_EQ(card.size(), 1u);
      for (const SeenText& rock : rocks) EXPECT_FALSE(card[0].area.Overlaps(rock.area)) << rock.text;
      const Vec2 ring = pilot.Where(Find("Target"));
      const auto ringed = std::find_if(rocks.begin(), rocks.end(),
                                       [&](const SeenText& rock) { return Apart(rock.area.centre(), ring) < 0.5f; });
      // Without a match, ringed is the end iterator, so the test has to stop before the next line
      // reads its text.
      ASSERT_NE(ringed, rocks.end()) << "no asteroid in the ring";
      EXPECT_EQ(card[0].text, "Which beam is equal to " + ringed->text + "?");
    }
  }
}

/// The keys, the health, the question card and the top bar's pills, as the screen shows them.
std::vector<std::pair<std::string, Rect>> Bars() {
  std::vector<std::pair<std::string, Rect>> bars;
  for (const char* name : {"Health", "Question", "Beam2", "Beam3", "Beam4", "Beam5"})
    bars.emplace_back(name, DrawnBounds(Find(name)));
  for (const Ref<Panel>& panel : FindAll<Panel>()) {
    if ((panel->name() == "Pill" || panel->tag() == "Pill") && panel->live())
      bars.emplace_back(panel->path(), panel->bounds());
  }
  return bars;
}

TEST(RoboticRecycling, NoAsteroidsRingMeetsABarFromAnyStartOnAnyScreen) {
  for (const char* scene : {kScene, kListening}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
      for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("{} at {}x{}, seed {}", scene, width, height, seed));
        Pilot pilot(scene, {.seed = seed, .width = width, .height = height});
        pilot.StartPlaying();
        // The bars are measured once and taken to stay put while the asteroids move.
        const std::vector<std::pair<std::string, Rect>> bars = Bars();
        // Six entries are there in any case, so a seventh shows that at least one pill was found;
        // otherwise the pills could go unchecked.
        ASSERT_GT(bars.size(), 6u);
        // The ring shown, and the one that each asteroid would have if the card asked of it.
        int met = 0;
        // The looks end at the first one that finds a meeting, so a bad start isn't reported
        // thirty times over.
        for (int look = 0; look < 30 && met == 0; ++look) {
          pilot.Step(12);
          std::vector<Rect> rings;
          if (Find("Target")->active()) rings.push_back(DrawnBounds(Find("Target")));
          for (const Ref<Meteor>& rock : FindAll<Meteor>()) {
            // The ring grows with its asteroid: at scale 0.5 it is half of kRingSize across.
            const float across = kRingSize * rock->object()->localScale().x;
            if (rock->live() && rock->age > 0) rings.push_back(Rect::Around(rock->position().xy(), {across, across}));
          }
          for (const Rect& ring : rings) {
            for (const auto& [name, bar] : bars) {
              if (!ring.Overlaps(bar)) continue;
              ADD_FAILURE() << "a ring meets " << name << " after " << look << " looks";
              ++met;
            }
          }
        }
      }
    }
  }
}

TEST(RoboticRecycling, TheHealthKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  // On a field 32 units wide, an x of 27.4 lies 4.6 units from the right edge, and that distance
  // is what has to hold.
  ExpectKeptToTheSides(kScene, {{"Health", 1, 32 - 27.4f}});
}

}  // namespace
}  // namespace vorby::vodovadi::robotic_recycling
