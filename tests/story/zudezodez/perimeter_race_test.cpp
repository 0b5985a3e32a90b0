#include <gmock/gmock.h>

#include <iostream>
#include <regex>

#include "engine/core/strings.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/perimeter_race/controller.h"
#include "story/zudezodez/perimeter_race/tracks.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::perimeter_race {
namespace {

constexpr char kIrregular[] = "Levels/Zudezodez/IrregularPerimeterRace/Stage1";
constexpr char kRegular[] = "Levels/Zudezodez/RegularPerimeterRace/Stage1";
constexpr float kThinkingSeconds = 2;
/// A child taps the carrot about five times a second.
constexpr float kBetweenCarrots = 0.2f;

/// The lengths written on the sides of Vorby's lane, in the order in which he drives them.
std::vector<int> SidesOnScreen(Pilot& pilot) {
  std::vector<int> sides;
  for (int k = 0; Find("Lane0")->FindChild("Side" + std::to_string(k)); ++k) {
    sides.push_back(std::stoi(pilot.Read("Side" + std::to_string(k))));
  }
  return sides;
}

/// A tap on the carrot, which may have gone by the time the finger lands, when the chariot reaches its corner.
void Feed(Pilot& pilot) {
  if (const Ref<Object> carrot = Find("Feed")) pilot.TapAt(pilot.Where(carrot));
}

/// Types a number on the keypad and submits it.
void Answer(Pilot& pilot, int number) {
  // Found once: the clock may end the race between two digits, and the keypad goes with the rest of the controls.
  const Ref<Object> keypad = Find("Keypad");
  for (const char digit : std::to_string(number)) pilot.Tap(keypad->FindChild(std::string(1, digit)));
  pilot.Tap("Submit");
}

/// Drives Vorby's chariot round its three laps as a child does: at each corner adds the next side to what it has
/// travelled since the lap's start, and feeds the horse while it runs. Returns at the podium or the end.
void RaceOnce(Pilot& pilot) {
  int corner = 0, travelled = 0;
  while (!pilot.GameOver() && !pilot.CanTap("NextRace")) {
    if (pilot.CanTap("Submit")) {
      const std::vector<int> sides = SidesOnScreen(pilot);
      pilot.Wait(kThinkingSeconds);
      Answer(pilot, travelled + sides.at(corner));
      travelled += sides.at(corner);
      if (++corner == std::ssize(sides)) {
        corner = travelled = 0;
        pilot.WaitUntil([&] { return !pilot.CanTap("Submit"); }, 5);
      }
      pilot.Wait(0.3f);
    } else if (pilot.CanTap("Feed")) {
      Feed(pilot);
      pilot.Wait(kBetweenCarrots);
    } else {
      pilot.Wait(0.1f);
    }
  }
}

void PlaysToTheTopBand(const char* scene, const std::string& level) {
  Pilot pilot(scene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    RaceOnce(pilot);
    if (pilot.GameOver()) break;
    EXPECT_TRUE(pilot.Sees("Finished!"));
    pilot.Wait(1.5f);
    pilot.Tap("NextRace");
    pilot.Wait(0.5f);
  }
  EXPECT_GE(pilot.Score(), 800);
  std::cout << level << " scored " << pilot.Score() << "\n";
  EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("T" + level));
}

TEST(PerimeterRace, RacingEveryIrregularTrackEarnsThreeGemsAndTheTrophy) { PlaysToTheTopBand(kIrregular, "Lvl_c04"); }

TEST(PerimeterRace, RacingEveryRegularTrackEarnsThreeGemsAndTheTrophy) { PlaysToTheTopBand(kRegular, "Lvl_c08"); }

TEST(PerimeterRace, AWrongDistanceCostsPointsAndTheChariotWaitsForTheRightOne) {
  Pilot pilot(kIrregular);
  pilot.Tap("Play");
  const int first = SidesOnScreen(pilot).at(0);
  Answer(pilot, first + 1);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), -8);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  Answer(pilot, first);
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Score(), 12);
  EXPECT_TRUE(pilot.CanTap("Feed"));
  EXPECT_FALSE(pilot.CanTap("Submit"));
}

TEST(PerimeterRace, ThePerimeterTypedAgainWhileTheLapChangesCountsForNothing) {
  Pilot pilot(kRegular);
  pilot.Tap("Play");
  int travelled = 0, corner = 0, score = 0;
  std::vector<int> sides = SidesOnScreen(pilot);
  while (corner < std::ssize(sides)) {
    pilot.WaitUntil([&] {
      Feed(pilot);
      return pilot.CanTap("Submit");
    });
    travelled += sides[corner++];
    Answer(pilot, travelled);
    score += 20;
    pilot.Wait(0.2f);
  }
  // The lap's perimeter again, and again, while its labels change.
  Answer(pilot, travelled);
  Answer(pilot, travelled);
  pilot.Wait(2);
  EXPECT_EQ(pilot.Score(), score);
  // The next lap has a factor of its own.
  const int first = SidesOnScreen(pilot).at(0);
  EXPECT_NE(first, sides.at(0));
  EXPECT_FALSE(pilot.Sees("Distance Travelled")) << "nothing travelled on the new lap yet";
  pilot.WaitUntil([&] {
    Feed(pilot);
    return pilot.CanTap("Submit");
  });
  Answer(pilot, first);
  pilot.Wait(0.2f);
  EXPECT_TRUE(pilot.Sees("Distance Travelled"));
}

TEST(PerimeterRace, MidRaceTheCardAsksForTheDistanceToTheNextCornerThatTheKeypadWants) {
  Pilot pilot(kIrregular);
  pilot.Tap("Play");
  const std::string question = TableText("Zudezodez/IrregularPerimeter", 0, Rework_Race::kNextCorner);
  EXPECT_EQ(pilot.Read("Question"), question) << "asked from the first corner, before anything is travelled";
  const std::vector<int> sides = SidesOnScreen(pilot);
  Answer(pilot, sides[0]);
  pilot.WaitUntil([&] {
    EXPECT_EQ(pilot.Read("Question"), question) << "and while the chariot drives on to the next";
    Feed(pilot);
    return pilot.CanTap("Submit");
  });
  EXPECT_EQ(pilot.Read("perimeter value"),
            "Distance Travelled: " + NumberInWords(kEnglish, sides[0], NumberForm::Lower) +
                (FindFirst<Rework_Race>()->playerTrack->isCentimetres ? " centimetres" : " metres"));
  EXPECT_EQ(FindFirst<Rework_Race>()->answerWanted, std::to_string(sides[0] + sides[1]));
}

/// What a node draws, all of it, on the stage.
Rect Drawn(Ref<Node> node) {
  Rect all{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const Ref<Renderer>& part : node->GetAllInChildren<Renderer>()) {
    const Rect box = part->bounds();
    all = {{std::min(all.min.x, box.min.x), std::min(all.min.y, box.min.y)},
           {std::max(all.max.x, box.max.x), std::max(all.max.y, box.max.y)}};
  }
  return all;
}

TEST(PerimeterRace, EachChariotRacesOnATrackOfItsOwnClearOfTheOthersAndOfVorbysLabels) {
  for (const char* scene : {kIrregular, kRegular}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    pilot.Tap("Play");
    const Ref<Rework_Race> race = FindFirst<Rework_Race>();
    for (const Ref<Object>& track : race->tracks) {
      SCOPED_TRACE(track->name());
      std::vector<Rect> grounds;
      for (int lane = 0; lane < 3; ++lane) {
        grounds.push_back(track->FindChild("Lane" + std::to_string(lane))->GetAllInChildren<Drawing>().at(0)->bounds());
        // Left of the keypad and inside the screen, under the hint's strip.
        EXPECT_GE(grounds.back().min.x, 0.f);
        EXPECT_LE(grounds.back().max.x, 23.5f);
        EXPECT_LE(grounds.back().max.y, 10.f);
      }
      for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) EXPECT_FALSE(grounds[a].Overlaps(grounds[b])) << "lanes " << a << " and " << b;
      }
      const std::vector<Ref<Edge>>& edges = track->FindChild("Lane0")->Get<Rework_Track>()->edges;
      for (const Ref<Edge>& edge : edges) {
        const Rect label = edge->back->bounds();
        EXPECT_GE(label.min.x, 0.f) << edge->label->text;
        for (int rival = 1; rival < 3; ++rival) EXPECT_FALSE(label.Overlaps(grounds[rival])) << edge->label->text;
      }
      // Nor do two of them lie on each other, as those of an inner corner's two sides could, even as one grows while
      // its side is asked.
      const auto asked = [](const Ref<Edge>& edge) {
        return Rect::Around(edge->object()->position().xy(), edge->back->size * 1.2f);
      };
      for (size_t a = 0; a < edges.size(); ++a) {
        for (size_t b = a + 1; b < edges.size(); ++b)
          EXPECT_FALSE(asked(edges[a]).Overlaps(asked(edges[b]))) << "sides " << a << " and " << b;
      }
    }
    // However they drive, no two chariots are ever drawn over one another.
    const std::vector<Ref<Chariot>> chariots{race->playerChariot, race->vezizodavChariot, race->potatoChariot};
    for (int step = 0; step < 40; ++step) {
      for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
          EXPECT_FALSE(Drawn(chariots[a]->look).Overlaps(Drawn(chariots[b]->look)))
              << chariots[a]->object()->name() << " over " << chariots[b]->object()->name() << " at step " << step;
        }
      }
      if (pilot.CanTap("Submit")) Answer(pilot, std::stoi(race->answerWanted));
      Feed(pilot);
      pilot.Wait(0.25f);
    }
  }
}

/// The Russian noun after a number: один метр, два метра, пять метров, двадцать один метр.
std::string RussianEnding(int number) {
  if (number % 10 == 1 && number % 100 != 11) return "";
  if (number % 10 >= 2 && number % 10 <= 4 && (number % 100 < 12 || number % 100 > 14)) return "а";
  return "ов";
}

TEST(PerimeterRace, TheRegularRaceSaysItsLapAndDistanceInTheRaceWordsWithTheUnitThatFollowsTheNumber) {
  for (const int language : {kEnglish, kFrench, kRussian}) {
    Pilot pilot(kRegular);
    TextReader::ChangeLanguage(language);
    pilot.Open(kRegular);
    pilot.Tap(language == kEnglish ? "Play" : MenuText(MenuWord::PlayGame));
    const std::string lap = TableText("Zudezodez/IrregularPerimeter", 0, Rework_Race::kLap) + " 1/3";
    EXPECT_EQ(pilot.Read("Lap"), lap);
    EXPECT_FALSE(pilot.Sees(TableText("Zudezodez/IrregularPerimeter", 0, Rework_Race::kDistanceTravelled)))
        << "nothing travelled yet";
    const int first = SidesOnScreen(pilot).at(0);
    Answer(pilot, first);
    pilot.Wait(0.5f);
    const std::string heading =
        Labelled(TableText("Zudezodez/IrregularPerimeter", 0, Rework_Race::kDistanceTravelled), "");
    const std::string shown = pilot.Read("perimeter value");
    ASSERT_TRUE(shown.starts_with(heading)) << shown;
    const std::string words = shown.substr(heading.size());
    const std::string number = NumberInWords(language, first, NumberForm::Lower);
    ASSERT_TRUE(words.starts_with(number + " ")) << words;
    const std::string unit = words.substr(number.size() + 1);
    if (language == kEnglish) EXPECT_THAT(unit, testing::AnyOf("metres", "centimetres")) << words;
    if (language == kFrench) EXPECT_THAT(unit, testing::AnyOf("mètres", "centimètres")) << words;
    if (language == kRussian) {
      EXPECT_THAT(unit, testing::AnyOf("метр" + RussianEnding(first), "сантиметр" + RussianEnding(first))) << words;
    }
    TextReader::ChangeLanguage(kEnglish);
  }
}

TEST(PerimeterRace, EachCornerAsksForTheSidesSoFarAndEachLapHasItsOwnFactor) {
  const std::vector<int> sides{4, 6, 4, 6};
  const int expected[] = {4, 10, 14, 20};
  for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(DistanceTo(sides, corner), expected[corner]);
  RandomSource random(3);
  for (int race = 0; race < 20; ++race) {
    std::vector<int> used;
    for (int lap = 0; lap < kLaps; ++lap) NextFactor(random, used);
    std::sort(used.begin(), used.end());
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(NextFactor(random, used), 0);
  }
  EXPECT_EQ(SideLabel(12, false), "12m");
  EXPECT_EQ(SideLabel(7, true, true), "?cm");
}

TEST(PerimeterRace, EveryTrackClosesAndItsThirdLapCanBeSaidInWords) {
  for (const auto* tracks : {&IrregularTracks(), &RegularTracks()}) {
    for (const TrackShape& shape : *tracks) {
      SCOPED_TRACE(shape.name);
      const std::vector<int> sides = SideLengths(shape);
      EXPECT_LT(Perimeter(shape) * kLargestFactor, 100);
      EXPECT_LE(std::to_string(Perimeter(shape) * kLargestFactor).size(), 4u);
      // The drawn lengths are the labelled ones.
      for (int k = 0; k < std::ssize(sides); ++k) {
        const Vec2 from = shape.corners[k], to = shape.corners[(k + 1) % sides.size()];
        EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), sides[k], 0.01) << k;
      }
    }
  }
  for (const TrackShape& shape : RegularTracks()) {
    const std::vector<int> sides = SideLengths(shape);
    EXPECT_EQ(std::count(sides.begin(), sides.end(), sides[0]), std::ssize(sides)) << shape.name;
  }
}

}  // namespace
}  // namespace vorby::zudezodez::perimeter_race
