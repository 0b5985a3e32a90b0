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

/// Works the hour out from the question's words and its two numbers, as the child would.
TwelveHour Work(const std::string& question) {
  std::vector<int> times;
  const std::regex time(R"((\d+)(am|pm))");
  for (std::sregex_iterator it(question.begin(), question.end(), time), end; it != end; ++it) {
    const int hour = std::stoi((*it)[1]) % 12 + ((*it)[2] == "pm" ? 12 : 0);
    times.push_back(hour);
  }
  std::smatch hours;
  const bool hasHours = std::regex_search(question, hours, std::regex(R"((\d+) hour)"));
  if (question.find("How long") != std::string::npos) return {times.at(1) - times.at(0), ""};
  const int d = hasHours ? std::stoi(hours[1]) : 0;
  if (question.find("finishes") != std::string::npos) return ToTwelveHour(times.at(0) + d);
  return ToTwelveHour(times.at(0) - d);
}

void Answer(Pilot& pilot, const TwelveHour& answer) {
  for (int hour = 1; hour < answer.hour; ++hour) {
    pilot.Tap("HourUp");
    pilot.Wait(0.15f);
  }
  if (answer.half == "pm") pilot.Tap("HalfUp");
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
  EXPECT_TRUE(std::regex_search(question, std::regex(R"(^Vorby [^,]+\. The time is now \d+[ap]m\.\n)"))) << question;
  Answer(pilot, Work(question));
  pilot.Wait(1.5f);
  for (const std::string& name : names) memory.seen.erase(name);
}

TEST(ZezozireZavud, FindingEveryPairAndWorkingOutItsHourEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  Memory memory;
  for (int turn = 0; turn < 40 && !pilot.GameOver() && !CardsLeft().empty(); ++turn) FindAPair(pilot, memory);
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 60);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c03")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c03"));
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

TEST(ZezozireZavud, APairAsksForTheThirdOfStartEndAndHoursAcrossNoon) {
  struct Case {
    CardKind a;
    int numberA;
    CardKind b;
    int numberB;
    TwelveHour answer;
  };
  for (const Case& c :
       {Case{CardKind::Start, 9, CardKind::End, 21, {12, ""}}, Case{CardKind::End, 14, CardKind::Start, 13, {1, ""}},
        Case{CardKind::Start, 9, CardKind::Duration, 3, {12, "pm"}},
        Case{CardKind::Duration, 8, CardKind::Start, 13, {9, "pm"}},
        Case{CardKind::Start, 11, CardKind::Duration, 1, {12, "pm"}},
        Case{CardKind::End, 14, CardKind::Duration, 8, {6, "am"}},
        Case{CardKind::End, 20, CardKind::Duration, 8, {12, "pm"}},
        Case{CardKind::End, 21, CardKind::Duration, 1, {8, "pm"}}}) {
    EXPECT_EQ(QuestionFor(c.a, c.numberA, c.b, c.numberB).answer, c.answer) << c.numberA << " " << c.numberB;
  }
  EXPECT_EQ(TimeText(12), "12pm");
  EXPECT_EQ(TimeText(13), "1pm");
  EXPECT_EQ(TimeText(9), "9am");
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
  const std::vector<Ref<Object>> others = CardsLeft();
  const TwelveHour right = Work(pilot.Read("Question"));
  pilot.Tap("HourDown");  // from 1 round to 12
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Read("Hour"), "12");
  if (right.hour == 12) pilot.Tap("HourDown");
  pilot.Tap("Submit");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), -25);
  EXPECT_TRUE(pilot.CanTap("Submit"));
  EXPECT_EQ(pilot.Read("Hour"), right.hour == 12 ? "11" : "12");
}

}  // namespace
}  // namespace vorby::zudezodez::zezozire_zavud
