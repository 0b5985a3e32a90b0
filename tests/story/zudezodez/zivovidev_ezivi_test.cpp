#include <gmock/gmock.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/input/pointer.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/picture_facts.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/clock_reading.h"
#include "story/zudezodez/zivovidev_ezivi/controller.h"
#include "story/zudezodez/zivovidev_ezivi/times.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"

namespace vorby::zudezodez::zivovidev_ezivi {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/ZivovidevEzivi/Stage1";
/// What a child needs to read a clock before touching the kit.
constexpr float kThinkingSeconds = 2;
constexpr float kBetweenTaps = 0.2f;

/// Taps a digit's arrow until the digit reads as it should.
void SetDigit(Pilot& pilot, const std::string& column, int index, char wanted) {
  for (int taps = 0; taps < 10; ++taps) {
    const std::vector<SeenText> digits = pilot.TextsOn("DigitEntry");
    std::vector<std::string> shown;
    for (const SeenText& seen : digits) {
      if (seen.label->object()->name() == "Digit") shown.push_back(seen.text);
    }
    if (shown.at(index) == std::string(1, wanted) || pilot.GameOver()) return;
    pilot.Tap(column + "Up");
    pilot.Wait(kBetweenTaps);
  }
  FAIL() << column << " never showed " << wanted;
}

/// Reads the analogue bomb's face and its sun or moon, and types the time as the kit asks for it.
void TypeTheTime(Pilot& pilot) {
  const HandsRead hands = ReadHands(Find("Defusing/AnalogueClock/Face/Figure"));
  const bool pm = Shown("Defusing/AnalogueClock/Moon");
  const bool twelveHour = pilot.Read("EntryFormat") == TableLine("Zudezodez/Bombs", kWriteInTwelve, kOwn);
  const int hour = twelveHour ? hands.hour : hands.hour % 12 + (pm ? 12 : 0);
  const std::string digits = fmt::format("{:02}{:02}", hour, hands.minute);
  const char* kColumns[] = {"HourTens", "HourUnits", "MinuteTens", "MinuteUnits"};
  for (int i = 0; i < 4; ++i) SetDigit(pilot, kColumns[i], i, digits[i]);
  // The level's time may run out as the digits are set; the end page then takes the screen.
  if (pilot.GameOver()) return;
  // The half of the day by the words on its button, as the pupil's language names it.
  if (twelveHour) pilot.Tap(ClockHalfName(pm));
  pilot.Wait(kBetweenTaps);
  if (!pilot.GameOver()) pilot.Tap("Defuse");
}

/// Drags a hand of the answer clock round to point at an angle, as a finger does along its end.
void DragHand(Pilot& pilot, const char* name, float towards, float reach) {
  const Ref<Object> hand = Find(std::string("Defusing/HandEntry/AnswerClock/") + name);
  const Vec2 pivot = OnStage(hand, hand->position());
  const Vec2 from = pivot + Direction(90 + hand->angle()) * reach;
  const Vec2 to = pivot + Direction(90 + towards) * reach;
  pilot.Drag(from, to, 0.4f);
  pilot.Wait(0.6f);
}

/// Reads the digital bomb's 24-hour time and sets the hands to it on the 12-hour face.
void SetTheHands(Pilot& pilot) {
  const std::string time = pilot.Read("bombText");
  const int hour24 = std::stoi(time.substr(0, 2)), minute = std::stoi(time.substr(3, 2));
  const int hour = hour24 % 12 == 0 ? 12 : hour24 % 12;
  DragHand(pilot, "MinuteHand", -6.f * static_cast<float>(minute), 2.3f);
  DragHand(pilot, "HourHand", -30.f * static_cast<float>(hour) - 0.5f * static_cast<float>(minute), 1);
  if (pilot.GameOver()) return;
  const HandsRead set = ReadHands(Find("Defusing/HandEntry/AnswerClock"));
  EXPECT_EQ(set.hour, hour) << time;
  EXPECT_EQ(set.minute, minute) << time;
  pilot.Tap("DefuseHands");
}

/// Jumps a wall that is about to reach Vorby.
void JumpWalls(Pilot& pilot) {
  const Ref<Object> road = Find("TerrainGenerator");
  for (const Ref<Object>& thing : road->children()) {
    const Ref<Object> bricks = thing->FindChild("Bricks");
    if (bricks && bricks->active() && thing->position().x > 10 && thing->position().x < 10.8f) {
      pilot.Key("space");
      return;
    }
  }
}

/// Runs on, jumping walls, until a bomb is reached or the game ends.
void RunToABomb(Pilot& pilot) {
  for (int frames = 0; !pilot.GameOver() && !Shown("Defusing"); frames += 3) {
    ASSERT_LT(frames, 60 * 60) << "no bomb for a minute";
    JumpWalls(pilot);
    pilot.Step(3);
  }
}

void DefuseOne(Pilot& pilot) {
  RunToABomb(pilot);
  if (pilot.GameOver()) return;
  pilot.Wait(kThinkingSeconds);
  if (pilot.GameOver()) return;
  if (Shown("Defusing/AnalogueClock")) {
    TypeTheTime(pilot);
  } else {
    SetTheHands(pilot);
  }
  pilot.WaitUntil([&] { return !Shown("Defusing") || pilot.GameOver(); }, 3);
}

class ZivovidevEziviIn : public testing::TestWithParam<int> {};

TEST_P(ZivovidevEziviIn, DefusingEveryBombEarnsThreeGemsAndTheTrophy) {
  Pilot pilot({.pupil = school::kNewPupil.username});
  pilot.Open(kScene, [] { prefs::SetInt("UserLanguage", GetParam()); });
  pilot.Tap("Play");
  int bombs = 0;
  while (!pilot.GameOver()) {
    const int before = pilot.Score();
    DefuseOne(pilot);
    if (pilot.GameOver()) break;
    ++bombs;
    ASSERT_EQ(pilot.Score(), before + 75) << "bomb " << bombs;
  }
  EXPECT_GE(bombs, 11);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees(MenuText(MenuWord::YouWin)));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c02")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c02"));
}

// In English, and in Turkish, whose buttons for the halves of the day read "ÖÖ" and "ÖS".
INSTANTIATE_TEST_SUITE_P(Languages, ZivovidevEziviIn, testing::Values(kEnglish, kTurkish),
                         [](const testing::TestParamInfo<int>& info) { return kLanguages[info.param].id; });

/// The bomb's time in 24 hours, as its digits, or its face with the sun or the moon, show it.
ClockTime BombTime(Pilot& pilot) {
  if (Shown("Defusing/AnalogueClock")) {
    const HandsRead hands = ReadHands(Find("Defusing/AnalogueClock/Face/Figure"));
    return {hands.hour % 12 + (Shown("Defusing/AnalogueClock/Moon") ? 12 : 0), hands.minute};
  }
  const std::string time = pilot.Read("bombText");
  return {std::stoi(time.substr(0, 2)), std::stoi(time.substr(3, 2))};
}

/// Stage 2: taps the digits that read as the bomb's face, or the face that shows the bomb's digits.
void PickTheTime(Pilot& pilot) {
  const ClockTime time = BombTime(pilot);
  const int faceHour = time.hour % 12 == 0 ? 12 : time.hour % 12;
  for (int i = 1; i <= 3; ++i) {
    const std::string choice = fmt::format("Defusing/PickKit/Choice{}", i);
    const std::string face = fmt::format("Defusing/PickKit/FaceChoice{}", i);
    if (Shown(choice) && pilot.Read(fmt::format("Choice{}", i)) == fmt::format("{:02}:{:02}", faceHour, time.minute))
      return pilot.Tap(Find(choice));
    if (Shown(face)) {
      const HandsRead hands = ReadHands(Find(face + "/Face/Figure"));
      if (hands.hour == faceHour && hands.minute == time.minute) return pilot.Tap(Find(face));
    }
  }
  ADD_FAILURE() << "no choice shows " << time.hour << ":" << time.minute;
}

/// Stage 3: whether the time beside the bomb, the other way round, is the bomb's.
void JudgeTheTime(Pilot& pilot) {
  const ClockTime time = BombTime(pilot);
  ClockTime shown;
  if (Shown("Defusing/JudgeKit/ShownDigits")) {
    const std::string digits = pilot.Read("ShownTime");
    shown = {std::stoi(digits.substr(0, 2)), std::stoi(digits.substr(3, 2))};
  } else {
    const HandsRead hands = ReadHands(Find("Defusing/JudgeKit/ShownFace/Face/Figure"));
    shown = {hands.hour % 12 + (Shown("Defusing/JudgeKit/ShownFace/Moon") ? 12 : 0), hands.minute};
  }
  pilot.Tap(shown.hour == time.hour && shown.minute == time.minute ? "Same" : "NotSame");
}

TEST(ZivovidevEzivi, PickingAndJudgingEveryTimeEarnsThreeGemsAndTheTrophyInTheLaterStages) {
  for (const int stage : {2, 3}) {
    SCOPED_TRACE(stage);
    const std::string level = fmt::format("Lvl_c02_{}", stage);
    Pilot pilot(fmt::format("Levels/Zudezodez/ZivovidevEzivi/Stage{}", stage), {.pupil = school::kNewPupil.username});
    pilot.Tap("Play");
    int bombs = 0;
    while (!pilot.GameOver()) {
      RunToABomb(pilot);
      if (pilot.GameOver()) break;
      const int before = pilot.Score();
      pilot.Wait(kThinkingSeconds);
      if (pilot.GameOver()) break;
      EXPECT_FALSE(Shown("Defusing/DigitEntry") || Shown("Defusing/HandEntry"));
      stage == 2 ? PickTheTime(pilot) : JudgeTheTime(pilot);
      pilot.WaitUntil([&] { return !Shown("Defusing") || pilot.GameOver(); }, 3);
      if (pilot.GameOver()) break;
      ++bombs;
      ASSERT_EQ(pilot.Score(), before + 75) << "bomb " << bombs;
    }
    EXPECT_GE(pilot.Score(), 800);
    EXPECT_EQ(ZavadSave::save->FindLevel(level)->score, pilot.Score());
    EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("T" + level));
  }
}

TEST(ZivovidevEzivi, ANearMissIsNeverTheTimeAndKeepsToItsHalfOfTheDayWhenAsked) {
  RandomSource random(9);
  for (int draw = 0; draw < 500; ++draw) {
    const ClockTime time = RandomTime(random);
    const ClockTime anyMiss = NearMiss(time, false, random), faceMiss = NearMiss(time, true, random);
    EXPECT_FALSE(anyMiss.hour == time.hour && anyMiss.minute == time.minute);
    EXPECT_FALSE(SameOnAFace(faceMiss, time));
    EXPECT_EQ(faceMiss.hour / 12, time.hour / 12);
  }
  EXPECT_EQ(FaceReading({19, 45}), "07:45");
  EXPECT_EQ(FaceReading({0, 25}), "12:25");
}

/// The hearts in the top bar that are not yet lost; the pill writes no count beside them.
int HeartsLit(Pilot& pilot) {
  EXPECT_THAT(pilot.TextsOn("Lives"), testing::IsEmpty());
  int lit = 0;
  for (const Ref<Object>& heart : Find("Lives/Hearts")->children()) lit += heart->opacity() >= 1 ? 1 : 0;
  return lit;
}

TEST(ZivovidevEzivi, AWrongTimeCostsFiftyPointsAndALifeAndABurntFuseTen) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  EXPECT_EQ(HeartsLit(pilot), 5);
  RunToABomb(pilot);
  // Nothing set at all is 12:00 on the hands and 00:00 in digits, which this bomb is not.
  pilot.Tap(Shown("Defusing/AnalogueClock") ? "Defuse" : "DefuseHands");
  pilot.WaitUntil([] { return !Shown("Defusing"); }, 3);
  EXPECT_EQ(pilot.Score(), -50);
  EXPECT_EQ(HeartsLit(pilot), 4);

  RunToABomb(pilot);
  // Fiddling with the kit, without defusing, until the fuse has burnt down.
  // A tap every five seconds, stopping as soon as the bomb goes, before Vorby can run on to the next.
  for (int tenths = 1; Shown("Defusing"); ++tenths) {
    pilot.Wait(0.1f);
    if (Shown("Defusing") && tenths % 50 == 0) {
      pilot.Tap(Shown("Defusing/AnalogueClock") ? "MinuteTensUp" : "MinuteUp");
    }
  }
  EXPECT_EQ(pilot.Score(), -60);
  EXPECT_EQ(HeartsLit(pilot), 3);
}

TEST(ZivovidevEzivi, EachTwelveHourBombStartsAtAmWhateverTheLastOneWasSetTo) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int twelveHourBombs = 0;
  while (twelveHourBombs < 2 && !pilot.GameOver()) {
    DefuseOne(pilot);
    RunToABomb(pilot);
    if (!Shown("Defusing/DigitEntry/Period")) continue;
    ++twelveHourBombs;
    EXPECT_TRUE(Find("AM")->Get<GenericMenus>()->IsToggled());
    EXPECT_FALSE(Find("PM")->Get<GenericMenus>()->IsToggled());
    pilot.Tap("PM");
  }
  EXPECT_EQ(twelveHourBombs, 2);
}

TEST(ZivovidevEzivi, TimesAreWrittenWithMidnightAndNoonAsTwelve) {
  struct Case {
    ClockTime time;
    const char *twelve, *twentyFour;
  };
  for (const Case& c :
       {Case{{19, 45}, "07:45PM", "19:45"}, Case{{0, 25}, "12:25AM", "00:25"}, Case{{12, 25}, "12:25PM", "12:25"},
        Case{{0, 0}, "12:00AM", "00:00"}, Case{{23, 5}, "11:05PM", "23:05"}, Case{{9, 30}, "09:30AM", "09:30"}}) {
    EXPECT_EQ(TwelveHourAnswer(c.time), c.twelve);
    EXPECT_EQ(TwentyFourHourAnswer(c.time), c.twentyFour);
  }
  EXPECT_EQ(DialHour(0), 12);
  EXPECT_EQ(DialHour(15), 3);
  EXPECT_EQ(DialHour(12), 12);
}

TEST(ZivovidevEzivi, TheArrowsStepEachDigitRoundAsAClockDoes) {
  std::string time = BlankEntry(Entry::TwelveHour);
  StepDigit(time, 4, true, Entry::TwelveHour);
  StepDigit(time, 4, true, Entry::TwelveHour);
  EXPECT_EQ(time, "00:00AM");  // minute units go 0, 5, 0
  StepDigit(time, 3, false, Entry::TwelveHour);
  EXPECT_EQ(time, "00:50AM");  // minute tens wrap below 0 to 5
  for (int i = 0; i < 5; ++i) StepDigit(time, 1, true, Entry::TwelveHour);
  StepDigit(time, 0, true, Entry::TwelveHour);
  EXPECT_EQ(time, "10:50AM");  // 15 o'clock is no 12-hour time
  StepDigit(time, 1, false, Entry::TwelveHour);
  EXPECT_EQ(time, "12:50AM");
  StepDigit(time, 1, true, Entry::TwelveHour);
  EXPECT_EQ(time, "10:50AM");
  StepDigit(time, 0, true, Entry::TwelveHour);
  EXPECT_EQ(time, "00:50AM");

  std::string day = BlankEntry(Entry::TwentyFourHour);
  StepDigit(day, 0, false, Entry::TwentyFourHour);
  StepDigit(day, 1, false, Entry::TwentyFourHour);
  EXPECT_EQ(day, "29:00");  // the 24-hour entry does not stop at 23
  EXPECT_TRUE(PutDigit(day, 0, '1', Entry::TwentyFourHour));
  EXPECT_FALSE(PutDigit(day, 4, '3', Entry::TwentyFourHour));
  EXPECT_FALSE(PutDigit(day, 3, '6', Entry::TwentyFourHour));
  EXPECT_EQ(day, "19:00");
}

TEST(ZivovidevEzivi, EveryDigitOfTheEntryKeepsAMarginOfItsTileOnEitherSide) {
  // A quarter of its letters' height, as a card's words keep.
  constexpr float kLeastMarginInEms = 0.25f;
  Pilot pilot("Levels/Zudezodez/ZivovidevEzivi/Stage1");
  pilot.Tap("Play");
  RunToABomb(pilot);
  // The entry of digits, though the bomb may ask for the hands.
  const Ref<Object> entry = Find("Defusing")->FindChild("DigitEntry");
  entry->SetActive(true);
  ASSERT_TRUE(entry);
  int looked = 0;
  for (const Ref<Label>& digit : entry->GetAllInChildren<Label>()) {
    if (digit->object()->name() != "Digit") continue;
    Rect tile;
    for (const Ref<Panel>& panel : entry->GetAllInChildren<Panel>()) {
      if (panel->bounds().Contains(digit->position().xy()) && panel->bounds().size().x < 3) tile = panel->bounds();
    }
    ASSERT_GT(tile.size().x, 0);
    for (const char figure : std::string("0123456789")) {
      digit->text = std::string(1, figure);
      const Rect local = digit->CharacterBounds(0);
      const float left = digit->ToWorld({local.min, 0}).x, right = digit->ToWorld({local.max, 0}).x;
      const float margin = kLeastMarginInEms * digit->shownFontSize() / 10;
      EXPECT_GE(left - tile.min.x, margin) << figure;
      EXPECT_GE(tile.max.x - right, margin) << figure;
      ++looked;
    }
  }
  EXPECT_EQ(looked, 40);
}

TEST(ZivovidevEzivi, LaterTimesAndLowerScoresGiveLongerFuses) {
  const float base = kBaseSecondsToDefuse;
  EXPECT_EQ(DefuseSeconds(base, 400, {23, 55}), 15 + 14);
  EXPECT_EQ(DefuseSeconds(base, 401, {23, 55}), 5 + 14);
  EXPECT_EQ(DefuseSeconds(base, 0, {1, 39}), 15);
  EXPECT_EQ(NearestMark(44, 12), 1);
  EXPECT_EQ(NearestMark(45, 12), 1);
  EXPECT_EQ(NearestMark(46, 12), 2);
  EXPECT_EQ(NearestMark(350, 12), 0);
  EXPECT_EQ(NearestMark(-30, 12), 11);
  RandomSource random(5);
  std::array<int, 12> minutes{};
  for (int i = 0; i < 6000; ++i) {
    const ClockTime time = RandomTime(random);
    ASSERT_EQ(time.minute % 5, 0);
    ++minutes.at(time.minute / 5);
  }
  for (const int count : minutes) EXPECT_NEAR(count, 500, 90);
  EXPECT_EQ(KindFor(0.1f), BombKind::Analogue);
  EXPECT_EQ(KindFor(0.6f), BombKind::Analogue);
  EXPECT_EQ(KindFor(0.45f), BombKind::Digital);
  EXPECT_EQ(KindFor(0.61f), BombKind::Wall);
}

// The chase begins at a bomb a little way ahead, so that a time to write and the keys to write it with are in sight at
// once; while its card is up, each building it would cut shows whole or not at all.
TEST(ZivovidevEzivi, TheChaseBeginsAtABombSoTheFirstTimeAndItsKeysAreSoonInSight) {
  for (const int stage : {1, 2, 3}) {
    SCOPED_TRACE(stage);
    Pilot pilot(fmt::format("Levels/Zudezodez/ZivovidevEzivi/Stage{}", stage));
    pilot.Tap("Play");
    pilot.WaitUntil([] { return Shown("Defusing"); }, 2);
    ASSERT_TRUE(Shown("Defusing")) << "no bomb within two seconds of the start";
    pilot.Wait(0.5f);
    EXPECT_FALSE(Shown("Timer")) << "the game's clock stands aside while the bomb's time is read";
    const Rect card = Find("Defusing/Card")->Get<Renderer>()->bounds();
    for (const Ref<Sprite>& standing : FindAll<Sprite>()) {
      if (standing->object()->name() != "Standing" || !standing->active()) continue;
      const Rect building = standing->bounds();
      EXPECT_LE(building.max.y, card.min.y) << "a building cut by the card at x " << building.centre().x;
    }
    // Vorby waits beside the bomb, not inside it: his body, the largest of his parts, is clear of it. A picture has
    // a margin round what it draws, so each is taken at four fifths of its box.
    const auto drawn = [](Rect box) { return Rect::Around(box.centre(), box.size() * 0.8f); };
    Rect body{};
    for (const Ref<Sprite>& part : Find("Vorby")->GetAllInChildren<Sprite>()) {
      const Vec2 size = part->bounds().size();
      if (part->active() && size.x * size.y > body.size().x * body.size().y) body = part->bounds();
    }
    body = drawn(body);
    for (const Ref<Bomb>& bomb : FindAll<Bomb>()) {
      const Ref<Object> look = bomb->object()->FindChild("Body");
      if (!look || !look->active()) continue;
      const Rect shown = drawn(look->GetAllInChildren<Sprite>().at(0)->bounds());
      EXPECT_TRUE(shown.min.x >= body.max.x || shown.max.x <= body.min.x)
          << "a bomb at x " << shown.centre().x << " over Vorby, who stands from " << body.min.x << " to "
          << body.max.x;
    }
    // In the first stage the card asks for the hands or the digits in a sentence of its own.
    if (stage == 1) {
      const std::string asked = Shown("Defusing/DigitalClock") ? pilot.Read("Format") : pilot.Read("EntryFormat");
      EXPECT_EQ(asked.back(), '.') << asked;
    }
    // A late bomb's fuse burns for longer than the game waits on a child who touches nothing, and pauses; the child
    // then taps Continue.
    for (int waited = 0; Shown("Defusing") && waited < 90; ++waited) {
      if (pilot.CanTap("Continue")) pilot.Tap("Continue");
      pilot.Wait(1);
    }
    EXPECT_FALSE(Shown("Defusing"));
    EXPECT_TRUE(Shown("Timer")) << "and comes back once the bomb is gone";
  }
}

TEST(ZivovidevEzivi, JumpKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  // Looked at as the chase begins, before the first bomb puts the key away.
  ExpectKeptToTheSides(kScene, {{"Jump", 1, 32 - 28.6f}}, [](Pilot& pilot) { pilot.Tap("Play"); });
}

}  // namespace
}  // namespace vorby::zudezodez::zivovidev_ezivi
