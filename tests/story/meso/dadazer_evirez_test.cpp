#include <gmock/gmock.h>

#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/minigame/generic_settings.h"
#include "pilot/look_faults.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/common/whole_in_sight.h"
#include "story/meso/action_games.h"
#include "story/meso/dadazer_evirez/puzzles.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::meso::dadazer_evirez {
namespace {

constexpr char kScene[] = "Levels/Meso/DadazerEvirez/Stage1";

int AnswerTo(const std::string& question) {
  const std::vector<int> numbers = NumbersIn(question);
  const bool divides = Contains(question, "hold") ? Contains(question, "needed") : !Contains(question, "needed");
  return divides ? numbers.at(1) / numbers.at(0) : numbers.at(0) * numbers.at(1);
}

/// Jumps the tar on the way. False when the time runs out first.
bool RunToTheDoor(Pilot& pilot) {
  for (; !pilot.GameOver() && !Find("Question"); pilot.Wait(0.1f)) {
    for (const Ref<Object>& item : Find("Track")->children()) {
      const float ahead = pilot.Where(item).x - pilot.Where(Find("Runner")).x;
      if (item->name() == "Tar(Clone)" && ahead > 2 && ahead < 4.5f) pilot.TapAt(kStageCentre);
    }
    pilot.Key("shift");  // keeps the idle pause away
  }
  return !pilot.GameOver();
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  while (RunToTheDoor(pilot)) {
    const std::string question = pilot.Read("Question");
    pilot.Wait(15);
    const std::string answer = std::to_string(Find("Keypad") ? AnswerTo(question) : 0);
    if (Find("Option")) pilot.Tap(std::to_string(ValueOf(question)));
    for (const std::string& digit : Characters(answer)) {
      if (Find("Keypad")) pilot.Tap("Keypad/" + digit);
    }
    pilot.Wait(2);
  }
});

TEST(DadazerEvirez, OpeningDoorAfterDoorEarnsThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

/// The sun masks on the wall that slides past fade away whole at the sides of a wide screen, so none is seen cut.
TEST(DadazerEvirez, NoSunMaskIsSeenCutByASideOfTheScreen) {
  Pilot pilot(kScene, {.width = 2400, .height = 1080});
  pilot.Tap("Play");
  int faded = 0;
  for (int look = 0; look < 50 && !Find("Question"); ++look, pilot.Wait(0.2f)) {
    for (const Ref<story::FadeAtSides>& mask : Find("Hall")->GetAllInChildren<story::FadeAtSides>()) {
      if (!mask->active()) continue;
      // Its fade is set a frame before the wall's slide is shown, so a mask at the side may still be drawn at the
      // share of its fade that one frame's slide covers: too faint to be seen.
      constexpr float kTooFaintToSee = 0.1f;
      if (mask->object()->opacity() < kTooFaintToSee) {
        ++faded;
        continue;
      }
      const Rect drawn = mask->object()->Get<Sprite>()->bounds();
      EXPECT_TRUE(drawn.min.x >= Screen().min.x && drawn.max.x <= Screen().max.x) << drawn.min.x << " " << drawn.max.x;
    }
    pilot.Key("shift");
  }
  EXPECT_GT(faded, 0) << "the masks slide out of sight and in";
}

/// Of the masonry along the foot of the screen, beyond the lantern's glow: only bricks lie there, whatever has slid by.
float FloorBrightness() {
  const Image shot = CaptureFrame(320, 180);
  int sum = 0;
  const size_t row = static_cast<size_t>(shot.height - 3) * shot.width * 4;
  for (int x = shot.width / 2; x < shot.width; ++x) {
    for (int channel = 0; channel < 3; ++channel) sum += shot.pixels[row + x * 4 + channel];
  }
  return static_cast<float>(sum) / (3 * 255 * (shot.width / 2));
}

// At the first door, the advice to type the answer lies left of the tablet in every language, clear of its keys.
TEST(DadazerEvirez, TheKeypadAdviceLeavesTheTabletClearInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.StartPlaying();
    pilot.WaitUntil([] { return Find("Controls/Card") && Find("Controls/Card")->active(); }, 60);
    pilot.Wait(1.5f);
    EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(DadazerEvirez, TheTempleDarkensAsTheLanternBurnsDown) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const float lit = FloorBrightness();
  // He jumps the oil as well as the tar on his way to the door.
  for (; !Find("Question"); pilot.Wait(0.1f)) {
    for (const Ref<Object>& item : Find("Track")->children()) {
      const float ahead = pilot.Where(item).x - pilot.Where(Find("Runner")).x;
      if (ahead > 2 && ahead < 4.5f) pilot.TapAt(kStageCentre);
    }
    pilot.Key("shift");
  }
  EXPECT_LT(FloorBrightness(), 0.95f * lit);
}

TEST(DadazerEvirez, ADoorPaysOnlyOnce) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  RunToTheDoor(pilot);
  const std::string answer = std::to_string(AnswerTo(pilot.Read("Question")));
  for (int i = 0; i < 8; ++i) {
    pilot.Type(answer);
    pilot.Wait(0.3f);
    for (size_t digit = 0; digit < answer.size(); ++digit) pilot.Key("backspace");
  }
  EXPECT_EQ(pilot.Score(), 90);
}

TEST(DadazerEvirez, OnTheWayACardAsksTheNextDoorsQuestionWhichTheDoorThenJudges) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(3);
  const std::string ahead = pilot.Read("NextQuestion");
  ASSERT_THAT(ahead, testing::EndsWith("?"));
  RunToTheDoor(pilot);
  EXPECT_EQ(pilot.Read("Question"), ahead);
  EXPECT_FALSE(Find("NextQuestion")) << "at the door the tablet has it";
  EXPECT_FALSE(Find("Distance")->Get<Label>()->enabled()) << "and the distance pill, at 0 m, shows nothing";
  pilot.Type(std::to_string(AnswerTo(ahead)));
  pilot.WaitUntil([&] { return !Find("Question"); }, 10);
  EXPECT_EQ(pilot.Score(), 90);
  pilot.WaitUntil([&] { return static_cast<bool>(Find("NextQuestion")); }, 10);
  EXPECT_THAT(pilot.Read("NextQuestion"), testing::EndsWith("?")) << "and the way on asks the door after";
}

TEST(DadazerEvirez, HomeworkHandsInWrongAnswersToo) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, "an unknown topic", "1");
  RunToTheDoor(pilot);
  pilot.Wait(1);
  const std::string question = pilot.Read("Question"), answer = std::to_string(ValueOf(question));
  const std::vector<SeenText> options = pilot.TextsOn("Option");
  pilot.Tap(options[options[0].text == answer].label);
  pilot.Wait(3);
  EXPECT_EQ(pilot.Read("Question"), question);
  pilot.Tap(answer);

  while (!pilot.GameOver()) {
    pilot.TapAt({16, 17});  // the clock, which only keeps the game from pausing itself
    pilot.Wait(20);
  }
  ASSERT_THAT(edition.results, testing::SizeIs(1));
  const TopicInfoHolder tally = edition.results.at(0).answers.value().topics.at(0);
  EXPECT_EQ(tally.topic_key, "mult1");
  EXPECT_EQ(tally.num_asked, 2);
  EXPECT_EQ(tally.num_correct, 1);
}

TEST(DadazerEvirez, PuzzlesReadAsEnglish) {
  Pilot pilot;
  EXPECT_EQ(WordPuzzle(Asks::Items, 0, 0, 1, 1).text, "A box can hold 1 apple. How many apples can 1 box hold?");
  EXPECT_EQ(WordPuzzle(Asks::Carriers, 0, 3, 5, 1).text,
            "5 rollers can transport an engine. How many rollers are needed to transport 1 engine?");
  EXPECT_EQ(WordPuzzle(Asks::Objects, 2, 0, 4, 3).text,
            "4 people can transport a statue. How many statues can 12 people transport?");
}

TEST(DadazerEvirez, PuzzlesAreInThePupilsLanguage) {
  Pilot pilot;
  for (int language = 1; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    for (int i = 0; i < 60; ++i) {
      const std::string text = GenQuestion(Random()).text;
      EXPECT_FALSE(Contains(text, "ow many") || Contains(text, "/") || Contains(text, "Y1")) << text;
    }
  }
  constexpr int kVietnamese = 7, kRussian = 6, kArabic = 4;
  TextReader::ChangeLanguage(kVietnamese);
  EXPECT_TRUE(WordPuzzle(Asks::Items, 1, 0, 2, 1).text.starts_with("Một xe đẩy mang được 1 quả táo"));
  // Each count takes the form that follows it in the language.
  TextReader::ChangeLanguage(kRussian);
  EXPECT_EQ(WordPuzzle(Asks::Items, 0, 0, 3, 2).text, "Коробка вмещает 2 яблока. Сколько яблок вместят 3 коробки?");
  EXPECT_THAT(WordPuzzle(Asks::Items, 0, 0, 5, 21).text, testing::HasSubstr("21 яблоко"));
  // French drops the e of "de" before a vowel.
  TextReader::ChangeLanguage(kFrench);
  EXPECT_THAT(WordPuzzle(Asks::Objects, 1, 2, 7, 5).text, testing::HasSubstr("combien d'arbres"));
  EXPECT_THAT(WordPuzzle(Asks::Items, 0, 1, 3, 2).text, testing::HasSubstr("combien d'œufs"));
  TextReader::ChangeLanguage(kArabic);
  const std::string arabic = WordPuzzle(Asks::Items, 0, 0, 3, 11).text;
  EXPECT_THAT(arabic, testing::HasSubstr("11 تفاحة"));
  EXPECT_THAT(arabic, testing::HasSubstr("3 صناديق"));
  TextReader::ChangeLanguage(0);
}

}  // namespace
}  // namespace vorby::meso::dadazer_evirez
