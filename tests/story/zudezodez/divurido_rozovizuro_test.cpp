#include <gmock/gmock.h>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/minigame/tutorial.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/word_heard.h"
#include "story/zudezodez/catapult_play.h"
#include "story/zudezodez/divurido_rozovizuro/controller.h"
#include "story/zudezodez/divurido_rozovizuro/distances.h"
#include "texts/language.h"
#include "texts/number_words.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/DivuridoRozovizuro/Stage1";
/// What a child who can convert needs to read a sign and work out the other unit.
constexpr float kThinkingSeconds = 4;

struct Sign {
  int metres = 0;
  bool kilometres = false;
};

/// "3 km" or "2,500 m", as the sign shows it.
Sign ReadSign(const std::string& text) {
  const bool kilometres = text.ends_with("km");
  const double value = *ParseReal(Replace(text.substr(0, text.find(' ')), ",", ""));
  return {static_cast<int>(std::lround(kilometres ? value * 1000 : value)), kilometres};
}

std::vector<Sign> StandingBuildings(Pilot& pilot) {
  std::vector<Sign> signs;
  for (const SeenText& seen : pilot.TextsOn("Building(Clone)")) signs.push_back(ReadSign(seen.text));
  return signs;
}

/// Sets the counter to `metres` in one unit and fires, as a child does: the large steps, then the small ones.
void Shoot(Pilot& pilot, int metres, bool inKilometres) {
  TapTimes(pilot, inKilometres ? "Kilometres" : "Metres", 1);
  TapTimes(pilot, "BigStep", 1);
  TapTimes(pilot, "Plus", metres / 1000);
  TapTimes(pilot, "SmallStep", 1);
  TapTimes(pilot, "Plus", metres % 1000 / 100);
  if (!pilot.GameOver()) Fire(pilot);
}

/// Knocks down the nearest building that still stands, converting its distance to the other unit.
void KnockDownOne(Pilot& pilot) {
  const std::vector<Sign> signs = StandingBuildings(pilot);
  if (signs.empty() || pilot.GameOver()) return pilot.Wait(1);
  pilot.Wait(kThinkingSeconds);
  Shoot(pilot, signs.front().metres, !signs.front().kilometres);
}

TEST(DivuridoRozovizuro, ConvertingEveryDistanceEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  EXPECT_EQ(StandingBuildings(pilot).front().metres, 3000);
  EXPECT_TRUE(StandingBuildings(pilot).front().kilometres);
  while (!pilot.GameOver()) KnockDownOne(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c01")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c01"));
}

/// A distance heard aloud, such as "two point five kilometres" or "three thousand one hundred metres".
Sign HeardSign(const std::string& words) {
  const std::vector<std::string> heard = Split(words, " ");
  int whole = 0, part = 0, tenths = -1;
  for (const std::string& word : heard) {
    if (word == "thousand") {
      whole += part * 1000;
      part = 0;
    } else if (word == "hundred") {
      part *= 100;
    } else if (word == "point") {
      whole += part;
      part = 0;
      tenths = 0;
    } else if (word != "and" && !word.starts_with("kilometre") && !word.starts_with("metre")) {
      int value = -1;
      for (int n = 0; n < 100 && value < 0; ++n) {
        if (NumberInWords(0, n, NumberForm::Lower) == word) value = n;
      }
      EXPECT_GE(value, 0) << "a word that is no number: \"" << word << "\" in \"" << words << "\"";
      if (tenths >= 0) {
        tenths = value;
      } else {
        part += value;
      }
    }
  }
  const bool kilometres = words.ends_with("kilometres") || words.ends_with("kilometre");
  if (tenths < 0) whole += part;
  return {kilometres ? whole * 1000 + std::max(tenths, 0) * 100 : whole, kilometres};
}

/// Listens to the nearest building that stands, and knocks it down with its distance in the other unit.
void ListenAndKnockDownOne(Pilot& pilot) {
  std::vector<Ref<Building>> standing;
  for (const Ref<Building>& building : FindAll<Building>()) {
    if (!building->destroyed && building->speaker && building->speaker->object()->active())
      standing.push_back(building);
  }
  if (standing.empty() || pilot.GameOver()) return pilot.Wait(1);
  const auto nearest = std::min_element(standing.begin(), standing.end(),
                                        [](auto& a, auto& b) { return a->position().x < b->position().x; });
  EXPECT_EQ((*nearest)->label->text, "") << "the distance is written";
  // A moment to see where the buildings have sprung up, then a tap to hear the nearest.
  pilot.Wait(1);
  pilot.Tap((*nearest)->speaker->object());
  pilot.Wait(kThinkingSeconds);
  const Sign heard = HeardSign(story::WordHeard());
  Shoot(pilot, heard.metres, !heard.kilometres);
}

TEST(DivuridoRozovizuro, ListeningToEveryBuildingAndConvertingItsDistanceEarnsThreeGemsAndTheTrophy) {
  Pilot pilot("Levels/Zudezodez/DivuridoRozovizuro/Stage2", {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // Where nothing can be heard the signs show the distances written, with no speaker and no notice in the way.
  if (!CanBeHeard()) {
    EXPECT_FALSE(pilot.Sees(kNothingHeard));
    for (const Ref<Building>& building : FindAll<Building>()) {
      if (building->active()) EXPECT_NE(building->label->text, "");
    }
  }
  while (!pilot.GameOver()) CanBeHeard() ? ListenAndKnockDownOne(pilot) : KnockDownOne(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c01_2")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c01_2"));
  EXPECT_EQ(SpokenDistance(2500, true), "two point five kilometres");
  EXPECT_EQ(SpokenDistance(3100, false), "three thousand one hundred metres");
  EXPECT_EQ(SpokenDistance(1000, true), "one kilometre");
}

TEST(DivuridoRozovizuro, SaysEachDistanceInThePupilsLanguageWithTheUnitInItsFormAfterTheNumber) {
  const struct {
    int language;
    int metres;
    bool kilometres;
    const char* said;
  } kCases[] = {
      {kSpanish, 1000, true, "un kilómetro"},
      {kSpanish, 2500, true, "dos coma cinco kilómetros"},
      {kFrench, 1500, true, "un virgule cinq kilomètre"},
      {kFrench, 3100, false, "trois mille cent mètres"},
      {kRussian, 1000, true, "один километр"},
      {kRussian, 3000, true, "три километра"},
      {kRussian, 5000, true, "пять километров"},
      {kRussian, 2500, true, "две целых пять десятых километра"},
      {kRussian, 1100, true, "одна целая одна десятая километра"},
      {kRussian, 2100, false, "две тысячи сто метров"},
      {kArabic, 1000, true, "كيلومتر واحد"},
      {kArabic, 2000, true, "كيلومتران"},
      {kArabic, 3000, true, "ثلاثة كيلومترات"},
      {kTurkish, 4500, true, "dört virgül beş kilometre"},
      {kPortugueseBrazil, 7000, true, "sete quilômetros"},
  };
  for (const auto& [language, metres, kilometres, said] : kCases) {
    TextReader::ChangeLanguage(language);
    EXPECT_EQ(SpokenDistance(metres, kilometres), said) << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DivuridoRozovizuro, ShowsAndSaysItsWarningsOfAnUnconvertedShotAWrongDistanceAndAMiss) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Sign first = StandingBuildings(pilot).front();  // 3km
  Shoot(pilot, first.metres, /*inKilometres=*/true);
  EXPECT_EQ(pilot.Score(), -20);
  EXPECT_TRUE(pilot.Sees("Convert the distance to the opposite unit of measurement"));
  EXPECT_TRUE(pilot.Heard("speech:Convert the distance to the opposite unit of measurement"));

  Shoot(pilot, first.metres + 100, /*inKilometres=*/false);
  EXPECT_EQ(pilot.Score(), -20);
  EXPECT_TRUE(pilot.Sees("Incorrect distance"));
  EXPECT_TRUE(pilot.Heard("speech:Incorrect distance"));

  pilot.Tap("Metres");
  Fire(pilot);
  EXPECT_TRUE(pilot.Sees("Miss!"));
  EXPECT_TRUE(pilot.Heard("speech:Miss!"));
  EXPECT_EQ(pilot.Score(), -20);
}

TEST(DivuridoRozovizuro, TheFirstStepsEndAtTheFirstShotWhicheverStepItCameFrom) {
  // A child who switched units and fired without pressing plus once found "Press the plus and minus" there for good.
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<DRSettings> game = Find("Player")->Get<DRSettings>();
  TapTimes(pilot, "Kilometres", 1);
  ASSERT_FALSE(pilot.TextsOn(game->tut->name()).empty());
  Fire(pilot);
  // Nothing is left of the first steps whenever what went wrong with the shot is not being said (the box waits
  // meanwhile).
  pilot.WaitUntil([&] { return pilot.TextsOn("warning").empty(); }, 10);
  pilot.Wait(0.5f);
  EXPECT_THAT(pilot.TextsOn(game->tut->name()), testing::IsEmpty());
}

TEST(DivuridoRozovizuro, SaysWhatWentWrongWithAShotClearOfEveryRowOfSignsWhileTheFirstStepsWait) {
  // Misses until three rounds have been dealt: a crowded round raises its signs in three rows into the sky.
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int rounds = 0, looks = 0;
  std::string dealt;
  while (rounds < 3 && !pilot.GameOver()) {
    std::string signs;
    for (const Sign& sign : StandingBuildings(pilot)) signs += std::to_string(sign.metres) + " ";
    if (signs != dealt) ++rounds;
    dealt = signs;
    pilot.Tap("Metres");
    Fire(pilot);
    const std::vector<SeenText> warning = pilot.TextsOn("warning");
    if (warning.empty()) continue;
    ++looks;
    for (const Ref<KeepsClear>& box : FindAll<KeepsClear>())
      EXPECT_FALSE(box->active()) << box->path() << " shows beside the warning";
    for (const SeenText& sign : pilot.TextsOn("Building(Clone)")) {
      EXPECT_FALSE(sign.area.Overlaps(warning.front().area)) << "\"" << warning.front().text << "\" over " << sign.text;
    }
  }
  EXPECT_GE(looks, 5);
}

/// How far across the screen a sign reaches, post and all.
std::pair<float, float> Across(Ref<Object> sign) {
  float left = 1e9f, right = -1e9f;
  for (const Ref<Renderer>& part : sign->GetAllInChildren<Renderer>()) {
    left = std::min(left, part->bounds().min.x);
    right = std::max(right, part->bounds().max.x);
  }
  return {left, right};
}

TEST(DivuridoRozovizuro, AVezlingsSignNeverShowsUnderABuildingsSoThatEachNamesOnePlace) {
  // Watches the Vezlings a while in each round, knocking the buildings down so that new rounds come, until some have
  // been seen: a crowded round leaves them no room, and a game may deal only crowded rounds, when another is played.
  int shown = 0;
  for (uint32_t game = 0; game < 4 && shown < 80; ++game) {
    Pilot pilot(kScene, {.seed = UsualSeed() + game});
    pilot.Tap("Play");
    while (shown < 80 && !pilot.GameOver()) {
      for (int look = 0; look < 20; ++look) {
        for (const Ref<Wanderer>& vezling : FindAll<Wanderer>()) {
          if (!vezling->active() || vezling->hit) continue;
          // Each keeps where its sign can be read: one whose sign is put away is a Vezling that no child can aim at.
          const Ref<Object> sign = vezling->FindChild("Sign");
          EXPECT_TRUE(sign->active()) << vezling->label->text << " walks without its sign";
          if (!sign->active()) continue;
          ++shown;
          const auto [left, right] = Across(sign);
          for (const Ref<Building>& building : FindAll<Building>()) {
            if (!building->active() || building->destroyed) continue;
            const auto [from, to] = Across(building->sign);
            EXPECT_FALSE(left < to && from < right) << vezling->label->text << " under " << building->label->text;
          }
        }
        pilot.Wait(0.25f);
      }
      const std::vector<Sign> signs = StandingBuildings(pilot);
      if (!signs.empty() && !pilot.GameOver()) Shoot(pilot, signs.front().metres, !signs.front().kilometres);
    }
  }
  EXPECT_GE(shown, 80) << "the Vezlings were seen too little";
}

TEST(DivuridoRozovizuro, OnAWideScreenTheTwinklingSkyStaysOneStillPictureAndLittleIsDrawnAnew) {
  Pilot pilot(kScene, {.width = 2400, .height = 1080});
  pilot.Tap("Play");
  pilot.Wait(1);
  // With more stars twinkling than a still picture leaves out, the sky and the land took the one picture that a wide
  // screen keeps by turns, each drawn whole as it did: 7 % of the window in every frame.
  EXPECT_LT(pilot.DrawWhilePlaying(90).all, 0.045);
}

TEST(DivuridoRozovizuro, TheCounterStaysBetweenNothingAndNineKilometres) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  EXPECT_EQ(pilot.Read("Counter/Number"), "0 m");
  EXPECT_EQ(pilot.Read("Counter/Unit"), "Metres");
  TapTimes(pilot, "Minus", 1);
  EXPECT_EQ(pilot.Read("Counter/Number"), "0 m");
  TapTimes(pilot, "Plus", 12);
  EXPECT_EQ(pilot.Read("Counter/Number"), "9000 m");

  pilot.Tap("Kilometres");
  EXPECT_EQ(pilot.Read("Counter/Number"), "0 km");
  EXPECT_EQ(pilot.Read("Counter/Unit"), "Kilometres");
  EXPECT_EQ(pilot.Read("BigStep"), "± 1");
  EXPECT_EQ(pilot.Read("SmallStep"), "± 0.1");
  pilot.Tap("SmallStep");
  TapTimes(pilot, "Plus", 25);
  EXPECT_EQ(pilot.Read("Counter/Number"), "2.5 km");
}

TEST(DivuridoRozovizuro, ARoundWhoseLastShotFellsItsLastBuildingIsFollowedByOneRoundOnly) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Metres");
  for (int spare = 0; spare < 3; ++spare) {  // three misses at the catapult's foot use up the spare shots
    Fire(pilot);
  }
  while (pilot.Read("Remaining") != "Buildings remaining: 0") {
    ASSERT_FALSE(pilot.GameOver());
    KnockDownOne(pilot);
  }
  pilot.Wait(4);
  const int standing = static_cast<int>(StandingBuildings(pilot).size());
  ASSERT_GE(standing, 3);
  EXPECT_EQ(pilot.Read("Ammo"), fmt::format("Shots remaining: {}", standing + 3));
}

TEST(DivuridoRozovizuro, VezlingsWalkOnlyWhereNoBuildingStandsEachOnAStretchOfItsOwn) {
  constexpr float kClear = 1.6f, kNarrowest = 1, kGap = 3.1f;
  const struct {
    std::vector<float> buildings;
    int count;
    size_t lanes;
  } kCases[] = {
      {{}, 4, 4},                        // an empty road shares its room out
      {{10, 20}, 3, 3},                  // before, between and after the buildings
      {{6, 8.5f, 11, 13.5f, 16}, 2, 2},  // crowded: only the ends are left
      {{2, 4, 6, 8, 10, 12}, 4, 3},      // no room between them: all of them beyond
      {{4, 11, 18}, 1, 1},
  };
  for (const auto& [buildings, count, expected] : kCases) {
    SCOPED_TRACE(::testing::PrintToString(buildings));
    const std::vector<Lane> lanes = VezlingLanes(buildings, 1, 24, count, kClear, kNarrowest, kGap);
    EXPECT_EQ(lanes.size(), expected);
    for (size_t i = 0; i < lanes.size(); ++i) {
      EXPECT_GE(lanes[i].from, 1);
      EXPECT_LE(lanes[i].to, 24);
      EXPECT_GE(lanes[i].to - lanes[i].from, kNarrowest);
      if (i > 0) EXPECT_GE(lanes[i].from - lanes[i - 1].to, kGap - 0.001f);
      for (const float x : buildings) {
        EXPECT_FALSE(lanes[i].to > x - kClear + 0.001f && lanes[i].from < x + kClear - 0.001f) << "in front of " << x;
      }
    }
  }
}

TEST(DivuridoRozovizuro, PlacesBuildingsApartAndGivesUpWhenThereIsNoRoom) {
  RandomSource random(3);
  for (int round = 0; round < 200; ++round) {
    const std::vector<float> placed = SpreadDistances(random, 7, 6.f);
    EXPECT_EQ(placed.front(), 6.f);
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_GE(std::abs(placed[i] - placed[j]), kSpacing - 1e-4f);
    }
  }
  // Nine buildings two apart cannot all fit between 1 and 18 when drawn at random; the round keeps those that do.
  const std::vector<float> crowded = SpreadDistances(random, 30);
  EXPECT_LE(crowded.size(), 9u);
  EXPECT_GE(crowded.size(), 5u);
}

TEST(DivuridoRozovizuro, LabelsRoundDownToAHundredMetres) {
  struct Case {
    float distance;
    const char* metres;
    const char* kilometres;
  };
  for (const Case& c :
       {Case{6.0f, "3,000 m", "3 km"}, Case{6.2f, "3,100 m", "3.1 km"}, Case{6.3f, "3,100 m", "3.1 km"},
        Case{1.0f, "500 m", "0.5 km"}, Case{18.0f, "9,000 m", "9 km"}, Case{16.3f, "8,100 m", "8.1 km"}}) {
    EXPECT_EQ(LabelText(LabelMetres(c.distance), false), c.metres) << c.distance;
    EXPECT_EQ(LabelText(LabelMetres(c.distance), true), c.kilometres) << c.distance;
  }
  EXPECT_EQ(Judge(8100, false, 8100, true), Verdict::Right);
  EXPECT_EQ(Judge(2600, true, 2500, false), Verdict::WrongDistance);
  EXPECT_EQ(Judge(3000, true, 3000, true), Verdict::SameUnit);
}

}  // namespace
}  // namespace vorby::zudezodez::divurido_rozovizuro
