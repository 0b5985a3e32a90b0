#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/clock_reading.h"
#include "story/zudezodez/ruzirododu_rozizid/day.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"

namespace vorby::zudezodez::ruzirododu_rozizid {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/RuzirododuRozizid/Stage1";
constexpr float kBetweenTaps = 0.2f;
constexpr float kThinkingSeconds = 1.5f;

/// Sees Vezizodav in the room, and not busy with his gems, his bed or his sponge.
bool Danger() {
  return Shown("Vezizodav/Vezizodav") && !Shown("Vezizodav/Counting") && !Shown("Vezizodav/Sleeping") &&
         !Shown("Vezizodav/Scrubbing");
}

int CurrentRoom() {
  for (int room = 0; room < 3; ++room) {
    if (Shown("Rooms/Room" + std::to_string(room))) return room;
  }
  return -1;
}

/// The things of that name in the room that Vorby is in, nearest him first.
std::vector<Ref<Object>> InThisRoom(const std::string& name, float from) {
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& thing : Find("Rooms/Room" + std::to_string(CurrentRoom()))->children()) {
    if (thing->name() == name) found.push_back(thing);
  }
  std::sort(found.begin(), found.end(), [from](const Ref<Object>& a, const Ref<Object>& b) {
    return std::abs(a->position().x - from) < std::abs(b->position().x - from);
  });
  return found;
}

/// Chests whose lid stands open, in all the rooms.
int OpenedChests() {
  int opened = 0;
  for (const Ref<Object>& room : Find("Rooms")->children()) {
    for (const Ref<Object>& thing : room->children()) {
      if (thing->name() == "chest" && !thing->Child(0)->activeSelf()) ++opened;
    }
  }
  return opened;
}

float VorbyX() { return Find("Vorby") ? Find("Vorby")->position().x : 16; }

/// Taps a clock's button so many times; on a chest's clock, only while Vezizodav is not looking, as a child stops to
/// hide the moment he comes in.
void TapTimes(Pilot& pilot, const std::string& button, int times, bool watchful = false) {
  for (int i = 0; i < times && !pilot.GameOver() && !(watchful && Danger()); ++i) {
    pilot.Tap(button);
    pilot.Wait(kBetweenTaps);
  }
}

/// Into the nearest hiding place; waits till Vorby is inside it.
/// A chest's clock that opens as he comes, over the hiding place, is put away first; and if the tap came as Vorby
/// walked through a doorway, the nearest hiding place of the room he is in now is tapped.
void Hide(Pilot& pilot) {
  for (int tries = 0; tries < 3 && !Shown("HidePanel") && !pilot.GameOver(); ++tries) {
    if (Shown("Question")) pilot.Tap("Back");
    const int room = CurrentRoom();
    pilot.Tap(InThisRoom("hiding", VorbyX()).front());
    pilot.WaitUntil(
        [&] { return Shown("HidePanel") || Shown("Question") || CurrentRoom() != room || pilot.GameOver(); }, 10);
  }
}

void StopHiding(Pilot& pilot) {
  if (Shown("HidePanel")) pilot.Tap("StopHiding");
  pilot.Wait(kBetweenTaps);
}

void WaitWhileHeLooks(Pilot& pilot) {
  pilot.WaitUntil([&] { return !Danger() || pilot.GameOver(); }, 40);
}

/// Hides while Vezizodav looks round the room.
void KeepOutOfSight(Pilot& pilot) {
  Hide(pilot);
  WaitWhileHeLooks(pilot);
  StopHiding(pilot);
}

/// Whether the words under a chest's clock belong to the afternoon half of the day: the pupil's language may name
/// the part of the day rather than the half ("07:45 вечера"), but each of its words lies within one half.
bool AfternoonWords(const std::string& words) {
  bool morning = false, afternoon = false;
  for (int hour = 0; hour < 24; ++hour) (hour < 12 ? morning : afternoon) |= ClockHalf(hour) == words;
  EXPECT_NE(morning, afternoon) << "\"" << words << "\" does not say which half of the day it is";
  return afternoon;
}

/// Reads the chest's clock, as 12-hour time with the words for its half of the day.
std::pair<int, int> ReadChestClock(Pilot& pilot) {
  const Ref<Object> figure = Find("Question/Clock/Figure");
  const bool pm = AfternoonWords(pilot.Read("Period"));
  int hour = 0, minute = 0;
  if (figure->FindChild("MinuteHand")) {
    const HandsRead hands = ReadHands(figure);
    hour = hands.hour % 12;
    minute = hands.minute;
  } else {
    const std::string shown = pilot.TextsOn("Question/Clock").front().text;  // "01:45"
    hour = std::stoi(shown.substr(0, 2)) % 12;
    minute = std::stoi(shown.substr(3, 2));
  }
  return {hour + (pm ? 12 : 0), minute};
}

/// Enters the time in 24-hour form by the shorter way round, and submits it.
void AnswerChest(Pilot& pilot) {
  for (float thought = 0; thought < kThinkingSeconds && !Danger() && !pilot.GameOver(); thought += kFrameSeconds) {
    pilot.Step();
  }
  if (Danger()) return;  // he will have to be hidden from first
  const auto [hour, minute] = ReadChestClock(pilot);
  if (hour <= 12) {
    TapTimes(pilot, "HourUp", hour, true);
  } else {
    TapTimes(pilot, "HourDown", 24 - hour, true);
  }
  if (minute <= 30) {
    TapTimes(pilot, "MinuteUp", minute / 5, true);
  } else {
    TapTimes(pilot, "MinuteDown", (60 - minute) / 5, true);
  }
  if (Danger()) return;
  EXPECT_EQ(pilot.Read("Hour"), fmt::format("{:02}", hour));
  pilot.Tap("Submit");
  pilot.Wait(kBetweenTaps);
}

/// An hour in the part of the day that a chest's notice names, in the morning, the afternoon, the evening or at night.
int HourFor(const std::string& notice) {
  constexpr int kOnlyInTheMorning = 39, kHours[] = {8, 14, 18, 22};
  for (int part = 0; part < 4; ++part) {
    if (Replace(notice, "\n", " ") == TableLine("Zudezodez/VezizodavsHideout", kOnlyInTheMorning + part))
      return kHours[part];
  }
  ADD_FAILURE() << "no part of the day in \"" << notice << "\"";
  return 0;
}

/// Waits in a hiding place until the hour that the chest needs.
void WaitForTheHour(Pilot& pilot, int hour) {
  Hide(pilot);
  if (pilot.GameOver()) return;
  TapTimes(pilot, hour <= 12 ? "WaitHourUp" : "WaitHourDown", hour <= 12 ? hour : 24 - hour);
  pilot.Tap("Wait");
  pilot.Wait(kBetweenTaps);
  WaitWhileHeLooks(pilot);
  StopHiding(pilot);
}

void GoToTheNextRoom(Pilot& pilot, const std::set<int>& finished) {
  const int room = CurrentRoom();
  const bool right = room == 0 || (room == 1 && finished.count(0) > 0);
  pilot.Tap(right ? "ArrowRight" : "ArrowLeft");
  pilot.WaitUntil([&] { return CurrentRoom() != room || Danger() || pilot.GameOver(); }, 10);
}

/// Opens the nearest chest of the room, or goes on to another room.
void OpenOne(Pilot& pilot, std::set<int>& finished) {
  if (Danger()) return KeepOutOfSight(pilot);
  std::vector<Ref<Object>> chests;
  for (const Ref<Object>& chest : InThisRoom("chest", VorbyX())) {
    if (chest->Child(0)->activeSelf()) chests.push_back(chest);
  }
  if (chests.empty()) {
    finished.insert(CurrentRoom());
    return GoToTheNextRoom(pilot, finished);
  }
  pilot.Tap(chests.front());
  pilot.WaitUntil([&] { return Shown("Question") || Shown("Notice") || Danger() || pilot.GameOver(); }, 10);
  if (Shown("Question") && !Danger()) return AnswerChest(pilot);
  if (Shown("Notice")) WaitForTheHour(pilot, HourFor(pilot.Read("Notice")));
}

class RuzirododuRozizidIn : public testing::TestWithParam<int> {};

TEST_P(RuzirododuRozizidIn, OpeningEveryChestUnseenEarnsThreeGemsAndTheTrophy) {
  Pilot pilot({.pupil = school::kNewPupil.username});
  pilot.Open(kScene, [] { prefs::SetInt("UserLanguage", GetParam()); });
  pilot.Tap("Play");
  std::set<int> finished;
  for (int steps = 0; !pilot.GameOver() && OpenedChests() < 6; ++steps) {
    ASSERT_LT(steps, 400);
    OpenOne(pilot, finished);
  }
  ASSERT_FALSE(pilot.GameOver()) << "the game ended with " << pilot.Score() << " before the sixth chest";
  // While the time left is counted in, Vezizodav can no longer catch him.
  const float awareness = pilot.Filled("Awareness");
  pilot.WaitUntil(
      [&] {
        if (pilot.GameOver() || !Shown("Awareness")) return true;
        EXPECT_LE(pilot.Filled("Awareness"), awareness);
        return false;
      },
      60);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees(MenuText(MenuWord::YouWin)));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c15")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c15"));
}

// In English, and in Spanish, whose chest clocks read "a. m." and "p. m.", and in Russian, which names the part of the
// day: "утра", "дня", "вечера", "ночи".
INSTANTIATE_TEST_SUITE_P(Languages, RuzirododuRozizidIn, testing::Values(kEnglish, kSpanish, kRussian),
                         [](const testing::TestParamInfo<int>& info) { return kLanguages[info.param].id; });

TEST(RuzirododuRozizid, PlayBeginsBesideAChestWithItsClockToAnswer) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Step();
  ASSERT_TRUE(Shown("Question")) << "the first clock is in sight as play begins";
  EXPECT_TRUE(Find("Question/Clock/Figure"));
  EXPECT_TRUE(pilot.CanTap("Submit"));
  // The clock to read is the only time in sight; the game's clock and the house's hour come back after it.
  EXPECT_FALSE(Shown("Timer") || Shown("DayClock"));
  AnswerChest(pilot);
  EXPECT_EQ(OpenedChests(), 1);
  EXPECT_FALSE(Shown("Question"));
  EXPECT_TRUE(Shown("Timer") && Shown("DayClock"));
}

TEST(RuzirododuRozizid, TheHoursOfTheDayAndTheTwelveHourClock) {
  struct Case {
    int hour;
    const char* face;
    bool pm;
    DayPart part;
  };
  for (const Case& c : {Case{0, "12", false, DayPart::Night}, Case{4, "04", false, DayPart::Night},
                        Case{5, "05", false, DayPart::Morning}, Case{11, "11", false, DayPart::Morning},
                        Case{12, "12", true, DayPart::Afternoon}, Case{16, "04", true, DayPart::Afternoon},
                        Case{17, "05", true, DayPart::Evening}, Case{20, "08", true, DayPart::Evening},
                        Case{21, "09", true, DayPart::Night}, Case{23, "11", true, DayPart::Night}}) {
    EXPECT_EQ(TwelveHourDigits(c.hour), c.face) << c.hour;
    EXPECT_EQ(IsPm(c.hour), c.pm) << c.hour;
    for (const DayPart part : {DayPart::Morning, DayPart::Afternoon, DayPart::Evening, DayPart::Night}) {
      EXPECT_EQ(IsDuring(part, c.hour), part == c.part) << c.hour;
    }
    EXPECT_TRUE(IsDuring(DayPart::Any, c.hour));
  }
  EXPECT_EQ(StepHour(23, true), 0);
  EXPECT_EQ(StepHour(0, false), 23);
  EXPECT_EQ(StepMinute(55, true), 0);
  EXPECT_EQ(StepMinute(0, false), 55);
}

TEST(RuzirododuRozizid, TheCountdownSaysEachNumberOfSecondsAsTheLanguageDoes) {
  const SecondsWords english;
  const SecondsWords russian{"X секунд", "1 секунду", "2 секунды", "X секунды"};
  const SecondsWords arabic{"X ثانية", "ثانية واحدة", "ثانيتين", "X ثوانٍ"};
  const SecondsWords french{"X secondes", "1 seconde", "2 secondes", "X secondes"};
  struct Case {
    int language;
    const SecondsWords& words;
    const char* notice;
    int seconds;
    const char* shown;
  };
  for (const Case& c : {
           Case{kEnglish, english, "He returns in X seconds.", 1, "He returns in 1 second."},
           Case{kEnglish, english, "He returns in X seconds.", 2, "He returns in 2 seconds."},
           Case{kEnglish, english, "He returns in X seconds.", 14, "He returns in 14 seconds."},
           Case{kRussian, russian, "через X секунд!", 1, "через 1 секунду!"},
           Case{kRussian, russian, "через X секунд!", 3, "через 3 секунды!"},
           Case{kRussian, russian, "через X секунд!", 11, "через 11 секунд!"},
           Case{kRussian, russian, "через X секунд!", 12, "через 12 секунд!"},
           Case{kRussian, russian, "через X секунд!", 5, "через 5 секунд!"},
           Case{kRussian, russian, "через X секунд!", 21, "через 21 секунду!"},
           Case{kRussian, russian, "через X секунд!", 24, "через 24 секунды!"},
           Case{kArabic, arabic, "بعد X ثانية!", 1, "بعد ثانية واحدة!"},
           Case{kArabic, arabic, "بعد X ثانية!", 2, "بعد ثانيتين!"},
           Case{kArabic, arabic, "بعد X ثانية!", 10, "بعد 10 ثوانٍ!"},
           Case{kArabic, arabic, "بعد X ثانية!", 11, "بعد 11 ثانية!"},
           Case{kFrench, french, "dans X secondes !", 0, "dans 0 seconde !"},
       }) {
    EXPECT_EQ(WithSeconds(c.notice, c.seconds, c.words, c.language), c.shown) << c.seconds;
  }
}

}  // namespace
}  // namespace vorby::zudezodez::ruzirododu_rozizid
