#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/scene/scene.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/zezozire_zavud/controller.h"
#include "story/zudezodez/zezozire_zavud/day.h"
#include "texts/language.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"

namespace vorby::zudezodez::zezozire_zavud {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/ZezozireZavud/Stage1";
constexpr float kThinkingSeconds = 2;

/// The cards still on the mat, by name, with what each face said when it was seen.
struct Memory {
  std::map<std::string, std::string> seen;  ///< card name to its activity
};

std::vector<Ref<Object>> CardsLeft() {
  std::vector<Ref<Object>> cards;
  for (const Ref<Object>& card : Find("Cards")->children()) {
    if (!IsDoomed(card)) cards.push_back(card);
  }
  return cards;
}

std::string ActivityOn(Pilot& pilot, Ref<Object> card) {
  for (const SeenText& seen : pilot.TextsOn(card->name())) {
    if (seen.label->name() == "Activity") return seen.text;
  }
  return "";
}

void Turn(Pilot& pilot, Ref<Object> card, Memory& memory) {
  pilot.Tap(card);
  pilot.Wait(0.5f);
  memory.seen[card->name()] = ActivityOn(pilot, card);
}

/// What the child works out from a question: how many hours, or the hour of the day from 0 to 23.
struct Worked {
  bool time = false;
  int answer = 0;
};

/// Works the answer out from the question's words and its two numbers, as the child would: its times of day as the
/// language writes them ("5pm", "5 م", "17:00"), and the number of hours that is no time.
Worked Work(const std::string& question) {
  static const std::regex kNumber(R"((\d+)(:00|am|pm| ص(?=[\s.]|$)| م(?=[\s.]|$))?)");
  std::vector<int> times;
  int hours = 0;
  for (std::sregex_iterator it(question.begin(), question.end(), kNumber), end; it != end; ++it) {
    const int number = std::stoi((*it)[1]);
    const std::string half = (*it)[2];
    if (half.empty()) {
      hours = number;
    } else if (half == ":00") {
      times.push_back(number);
    } else {
      times.push_back(number % 12 + (half == "pm" || half == " م" ? 12 : 0));
    }
  }
  if (times.size() == 2) return {false, times[1] - times[0]};
  const bool ends = question.ends_with(TableText("Zudezodez/ComparingCards", 0, 65));
  return {true, ((times.at(0) + (ends ? hours : -hours)) % 24 + 24) % 24};
}

void Tap(Pilot& pilot, const char* button, int times) {
  for (int i = 0; i < times; ++i) {
    pilot.Tap(button);
    pilot.Wait(0.15f);
  }
}

/// Sets the panel by its arrows, from 1 o'clock for hours and on the 12-hour clock, from midday on the 24-hour one.
void Answer(Pilot& pilot, const Worked& worked) {
  if (worked.time && !WritesTwelveHourClock()) {
    Tap(pilot, worked.answer >= 12 ? "HourUp" : "HourDown", std::abs(worked.answer - 12));
    EXPECT_EQ(pilot.Read("Hour"), std::to_string(worked.answer) + ":00");
    EXPECT_FALSE(pilot.CanTap("HalfUp"));
  } else if (worked.time) {
    const TwelveHour time = ToTwelveHour(worked.answer);
    Tap(pilot, "HourUp", time.hour - 1);
    if (time.afternoon) pilot.Tap("HalfUp");
    EXPECT_EQ(pilot.Read("Half"), HalfOfDay(time.afternoon));
  } else {
    Tap(pilot, "HourUp", worked.answer - 1);
  }
  pilot.Wait(0.3f);
  pilot.Tap("Submit");
}

/// Turns cards until a pair is found, remembering every face it sees, then answers the pair's question.
void FindAPair(Pilot& pilot, Memory& memory) {
  pilot.WaitUntil(
      [&] {
        return pilot.GameOver() || CardsLeft().empty() ||
               (pilot.CanTap(CardsLeft().front()->name()) && !pilot.CanTap("Submit"));
      },
      10);
  if (pilot.GameOver() || CardsLeft().empty()) return;
  const std::vector<Ref<Object>> cards = CardsLeft();
  // A pair already seen, or else the first card not yet seen.
  Ref<Object> first, second;
  for (const Ref<Object>& a : cards) {
    for (const Ref<Object>& b : cards) {
      if (a != b && memory.seen.count(a->name()) && memory.seen.count(b->name()) &&
          memory.seen[a->name()] == memory.seen[b->name()]) {
        first = a, second = b;
      }
    }
  }
  if (!first) {
    for (const Ref<Object>& card : cards) {
      if (!memory.seen.count(card->name())) {
        first = card;
        break;
      }
    }
  }
  Turn(pilot, first, memory);
  if (!second) {
    for (const Ref<Object>& card : cards) {
      if (card != first && memory.seen.count(card->name()) && memory.seen[card->name()] == memory.seen[first->name()])
        second = card;
    }
  }
  if (!second) {
    for (const Ref<Object>& card : cards) {
      if (card != first && !memory.seen.count(card->name())) {
        second = card;
        break;
      }
    }
  }
  Turn(pilot, second, memory);
  const std::string names[] = {first->name(), second->name()};
  pilot.Wait(1);
  if (!pilot.CanTap("Submit")) {
    pilot.Wait(1.5f);
    return;
  }
  pilot.Wait(kThinkingSeconds);
  const std::string question = pilot.Read("Question");
  if (TextReader::getLang() == kEnglish) {
    EXPECT_TRUE(std::regex_search(question, std::regex(R"(^Vorby [^,]+\. The time is now \d+[ap]m\.\n)"))) << question;
  } else {
    EXPECT_FALSE(std::regex_search(question, std::regex("[A-Za-z]{2,}"))) << question;
  }
  Answer(pilot, Work(question));
  pilot.Wait(1.5f);
  for (const std::string& name : names) memory.seen.erase(name);
}

void PlayThrough(Pilot& pilot) {
  pilot.Tap(MenuText(MenuWord::PlayGame));
  Memory memory;
  for (int turn = 0; turn < 40 && !pilot.GameOver() && !CardsLeft().empty(); ++turn) FindAPair(pilot, memory);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees(MenuText(MenuWord::YouWin)));
}

TEST(ZezozireZavud, FindingEveryPairAndWorkingOutItsHourEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  PlayThrough(pilot);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c03")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c03"));
}

// Russian sets its answers on the 24-hour clock, "17:00", and Arabic on the 12-hour clock with "ص" and "م".
TEST(ZezozireZavud, InRussianAndArabicEveryTimeIsReadAndSetAsTheLanguageWritesIt) {
  for (const int language : {kRussian, kArabic}) {
    Pilot pilot(kScene);
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    PlayThrough(pilot);
    TextReader::ChangeLanguage(kEnglish);
  }
}

TEST(ZezozireZavud, ADurationCardSaysItsHoursInTheFormThatFollowsTheNumber) {
  for (const int language : {kEnglish, kRussian}) {
    Pilot pilot(kScene);
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap(language == kEnglish ? "Play" : MenuText(MenuWord::PlayGame));
    int durations = 0;
    for (const Ref<Cards1>& card : FindAll<Cards1>()) {
      if (card->cardValue != CardKind::Duration) continue;
      ++durations;
      const int n = card->cardTimeDuration;
      const char* english = n == 1 ? "hour" : "hours";
      const char* russian = n % 10 == 1 && n % 100 != 11                                   ? "час"
                            : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14) ? "часа"
                                                                                           : "часов";
      EXPECT_EQ(card->faceText->text, std::to_string(n) + " " + (language == kEnglish ? english : russian));
    }
    EXPECT_GT(durations, 0);
    TextReader::ChangeLanguage(kEnglish);
  }
}

// A length of time is "durante 4 horas", never "para" (which is what it is for); a Turkish ending after a time follows
// the time as it is said.
TEST(ZezozireZavud, AQuestionJoinsItsHoursAndItsTimesAsThePupilsLanguageDoes) {
  Pilot pilot;
  const PairQuestion fourHoursFromNine = QuestionFor(CardKind::Start, 9, CardKind::Duration, 4);
  const PairQuestion fromOneUntilFive = QuestionFor(CardKind::Start, 13, CardKind::End, 17);
  const PairQuestion fromNineUntilFive = QuestionFor(CardKind::Start, 9, CardKind::End, 17);
  struct Case {
    int language;
    const PairQuestion& question;
    const char* says;
  };
  for (const Case& c : {Case{kSpanish, fourHoursFromNine, "aceitunas durante 4 horas. "},
                        Case{kRiverPlate, fourHoursFromNine, "aceitunas durante 4 horas. "},
                        Case{kPortugueseBrazil, fourHoursFromNine, "azeitonas durante 4 horas. "},
                        Case{kArabic, fourHoursFromNine, "الزيتون لمدة 4 ساعات. "},
                        Case{kTurkish, fromOneUntilFive, "Vorby 13:00'te zeytin"},
                        Case{kTurkish, fromNineUntilFive, "Vorby 9:00'da zeytin"}}) {
    TextReader::ChangeLanguage(c.language);
    const std::string text =
        QuestionText(c.question, 0, [](int paragraph) { return TableText("Zudezodez/ComparingCards", 0, paragraph); });
    EXPECT_NE(text.find(c.says), std::string::npos) << kLanguages[c.language].id << ": " << text;
  }
  TextReader::ChangeLanguage(kEnglish);
}

// In every language each card's activity and time keep inside its band and its card, in two lines at most, at a size
// a child can read.
TEST(ZezozireZavud, EveryCardsWordsFitItsBandAndItsCardInEveryLanguage) {
  constexpr float kLeastFontSize = 5.5f;
  for (int language = 0; language < kLanguageCount; ++language) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    for (const Ref<Cards1>& card : FindAll<Cards1>()) {
      for (const char* part : {"Activity", "Time"}) {
        const Ref<Label> label = card->face->FindChild(part)->Get<Label>();
        EXPECT_FALSE(label->overflows()) << kLanguages[language].id << ": " << label->text;
        EXPECT_LE(label->lineCount(), 2) << kLanguages[language].id << ": " << label->text;
        EXPECT_GE(label->shownFontSize(), kLeastFontSize) << kLanguages[language].id << ": " << label->text;
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(ZezozireZavud, APairAsksForTheThirdOfStartEndAndHoursAcrossNoon) {
  struct Case {
    CardKind a;
    int numberA;
    CardKind b;
    int numberB;
    int answer;
  };
  for (const Case& c :
       {Case{CardKind::Start, 9, CardKind::End, 21, 12}, Case{CardKind::End, 14, CardKind::Start, 13, 1},
        Case{CardKind::Start, 9, CardKind::Duration, 3, 12}, Case{CardKind::Duration, 8, CardKind::Start, 13, 21},
        Case{CardKind::Start, 11, CardKind::Duration, 1, 12}, Case{CardKind::End, 14, CardKind::Duration, 8, 6},
        Case{CardKind::End, 20, CardKind::Duration, 8, 12}, Case{CardKind::End, 21, CardKind::Duration, 1, 20}}) {
    EXPECT_EQ(QuestionFor(c.a, c.numberA, c.b, c.numberB).answer, c.answer) << c.numberA << " " << c.numberB;
  }
  for (const int hour : {0, 6, 11, 12, 13, 21}) EXPECT_EQ(FromTwelveHour(ToTwelveHour(hour)), hour);
  EXPECT_EQ(ToTwelveHour(0), (TwelveHour{12, false}));
  EXPECT_EQ(ToTwelveHour(12), (TwelveHour{12, true}));
}

TEST(ZezozireZavud, AWrongHourCostsTwentyFivePointsAndLeavesTheQuestionAsItWas) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  Memory memory;
  for (int turn = 0; turn < 20 && !pilot.CanTap("Submit"); ++turn) {
    pilot.WaitUntil([&] { return pilot.CanTap(CardsLeft().front()->name()); }, 10);
    const std::vector<Ref<Object>> cards = CardsLeft();
    Turn(pilot, cards[(2 * turn) % cards.size()], memory);
    Turn(pilot, cards[(2 * turn + 1) % cards.size()], memory);
    pilot.Wait(1);
    if (!pilot.CanTap("Submit")) pilot.Wait(1.5f);
  }
  ASSERT_TRUE(pilot.CanTap("Submit"));
  // A third card cannot be turned while the question is open.
  const Worked right = Work(pilot.Read("Question"));
  const int rightOnTheDial = right.time ? ToTwelveHour(right.answer).hour : right.answer;
  pilot.Tap("HourDown");  // from 1 round to 12
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Read("Hour"), "12");
  if (rightOnTheDial == 12) pilot.Tap("HourDown");
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  EXPECT_EQ(pilot.Read("Hour"), rightOnTheDial == 12 ? "11" : "12");
}

}  // namespace
}  // namespace vorby::zudezodez::zezozire_zavud
