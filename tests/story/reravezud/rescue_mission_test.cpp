#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "story/reravezud/rescue_mission/calls.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::rescue_mission {
namespace {

constexpr char kScene[] = "Levels/Reravezud/RescueMission/Stage1";
constexpr float kReadingSeconds = 2;

struct Call {
  std::string name;
  Cell hole;
  bool operator<(const Call& o) const { return std::tie(name, hole.x, hole.y) < std::tie(o.name, o.hole.x, o.hole.y); }
};

/// The calls that the list shows: who comes, and to which hole.
std::vector<Call> ReadCalls(const Pilot& pilot) {
  std::vector<Call> calls;
  for (int row = 0; row < 3; ++row) {
    const std::vector<SeenText> texts = pilot.TextsOn(fmt::format("Call{}", row));
    if (texts.size() < 3 || texts[0].text.empty()) continue;
    Call call{texts[0].text};
    const std::string hole = Replace(texts[2].text, "−", "-");
    if (std::sscanf(hole.c_str(), "(%d,%d)", &call.hole.x, &call.hole.y) == 2) calls.push_back(call);
  }
  return calls;
}

/// Where a hole is on the screen, from the field's numbers: x along its foot, y up its left side.
Vec2 HoleOnScreen(const Pilot& pilot, Cell hole) {
  std::map<int, Vec2> numbers[2];  // the foot's, then the side's
  float foot = 1e9f;
  for (const SeenText& seen : pilot.TextsOn("Field")) foot = std::min(foot, seen.area.centre().y);
  for (const SeenText& seen : pilot.TextsOn("Field")) {
    const bool onFoot = seen.area.centre().y < foot + 0.1f;
    numbers[onFoot ? 0 : 1][std::stoi(Replace(seen.text, "−", "-"))] = seen.area.centre();
  }
  const float y = hole.y == 0 ? (numbers[1].at(1).y + numbers[1].at(-1).y) / 2 : numbers[1].at(hole.y).y;
  return {numbers[0].at(hole.x).x, y};
}

/// A net at home, or none.
Ref<Object> FreeNet(const Pilot& pilot) {
  for (const char* name : {"Net1", "Net2"}) {
    const Ref<Object> net = Find(name);
    if (pilot.Where(net).x > 24.5f) return net;
  }
  return {};
}

TEST(RescueMission, PuttingANetOnEachMolesHoleAndTheCarrotOnEachRabbitsEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  std::map<Call, float> handled;  // each call, when it was dealt with
  std::map<std::string, Vec2> home;
  for (const char* name : {"Net1", "Net2"}) home[name] = pilot.Where(Find(name));
  int caught = 0;
  const auto listed = [&](const Call& call) {
    const std::vector<Call> open = ReadCalls(pilot);
    return std::any_of(open.begin(), open.end(), [&](const Call& c) { return !(c < call || call < c); });
  };
  while (!pilot.GameOver()) {
    pilot.Wait(0.25f);
    for (const Call& call : ReadCalls(pilot)) {
      if (pilot.GameOver() || handled.contains(call)) continue;
      const bool rabbit = call.name == "Rabbit";
      const Ref<Object> marker = rabbit ? Find("Carrot") : FreeNet(pilot);
      if (!marker || (rabbit && pilot.Where(marker).x < 24.5f)) continue;
      pilot.Wait(kReadingSeconds);
      // The animal may have come up while the call was read: its hole is no longer called.
      if (!listed(call)) continue;
      pilot.Drag(pilot.Where(marker), HoleOnScreen(pilot, call.hole));
      handled[call] = 0;
      ++caught;
    }
    // A net put down just as its animal came up lies on a hole that nobody calls, where it would stay: it is taken
    // back, as a child takes it back.
    for (const auto& [name, at] : home) {
      const Ref<Object> net = Find(name);
      if (pilot.GameOver() || pilot.Where(net).x > 24.5f) continue;
      const bool called = std::any_of(handled.begin(), handled.end(), [&](const auto& entry) {
        return entry.first.name != "Rabbit" && Distance(HoleOnScreen(pilot, entry.first.hole), pilot.Where(net)) < 1;
      });
      if (!called) pilot.Drag(pilot.Where(net), at);
    }
    // A call is over once it has left the list; the same hole may be called again later.
    const std::vector<Call> open = ReadCalls(pilot);
    std::erase_if(handled, [&](const auto& entry) {
      return std::none_of(open.begin(), open.end(),
                          [&](const Call& c) { return !(c < entry.first || entry.first < c); });
    });
  }
  EXPECT_GE(caught, 30);
  EXPECT_GE(pilot.Score(), 800);
}

// The list's card ends under the last call it shows, so that no empty rows stand below the first.
TEST(RescueMission, TheFirstCallIsAMoleAndAMissedOneCostsFifty) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const auto cardFoot = [] {
    const Ref<Panel> card = Find("Calls")->GetInChildren<Panel>();
    return card->position().y - card->size.y / 2;
  };
  const auto rowAt = [](int row) { return Find(fmt::format("Call{}", row))->position().y; };
  const std::vector<Call> calls = ReadCalls(pilot);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "Mole");
  EXPECT_LT(cardFoot(), rowAt(0));
  EXPECT_GT(cardFoot(), rowAt(1));
  pilot.Wait(5.2f);
  EXPECT_EQ(ReadCalls(pilot).size(), 2u);
  EXPECT_LT(cardFoot(), rowAt(1));
  EXPECT_GT(cardFoot(), rowAt(2));
  pilot.Wait(10);
  EXPECT_EQ(pilot.Score(), -50);
}

TEST(RescueMissionCalls, TheListsWordsTheRulesOfTheHolesAndWhatEachMarkerIsWorth) {
  for (const auto& [time, text] :
       {std::pair(15.f, "15 s"), {14.25f, "15 s"}, {0.04f, "1 s"}, {9.96f, "10 s"}, {0.f, "0 s"}, {-0.01f, "0 s"}}) {
    EXPECT_EQ(TimeToString(time), text);
  }
  EXPECT_EQ(CellText({0, -2}), "(0,-2)");
  const struct {
    bool rabbit;
    int nets;
    bool carrot;
    int total;
  } kCases[] = {{true, 0, true, 50},    {true, 1, true, 20},  {true, 2, false, -60}, {true, 0, false, -50},
                {false, 2, false, 100}, {false, 1, true, 20}, {false, 0, true, -30}, {false, 0, false, -50}};
  for (const auto& c : kCases) {
    int total = 0;
    for (const int points : Judge(c.rabbit, c.nets, c.carrot)) total += points;
    EXPECT_EQ(total, c.total) << c.rabbit << c.nets << c.carrot;
  }
  // A rabbit takes its hole and the one below, so no call comes to that one, nor a rabbit above another call.
  RandomSource random(4);
  for (int draw = 0; draw < 300; ++draw) {
    const std::vector<Item> open = {{true, 5, {0, 1}}, {false, 5, {1, 0}}};
    const Cell mole = UnusedPos(random, open, false), rabbit = UnusedPos(random, open, true);
    EXPECT_FALSE(mole == (Cell{0, 0}) || mole == (Cell{0, 1}) || mole == (Cell{1, 0}));
    EXPECT_FALSE(rabbit == (Cell{0, 0}) || rabbit == (Cell{1, 1}));
    EXPECT_TRUE(rabbit.y == -kReach || !(Cell{rabbit.x, rabbit.y - 1} == Cell{1, 0}));
  }
}

TEST(RescueMissionCalls, EveryLanguageHasEveryWord) {
  Pilot pilot;
  for (int language = 0; language < 9; ++language) {
    TextReader::ChangeLanguage(language);
    const std::vector<std::string> words = TextReader("Reravezud/RescueMission").GetFile(0);
    ASSERT_EQ(words.size(), 10u) << language;
    for (const std::string& text : words) EXPECT_FALSE(text.empty()) << language;
    EXPECT_NE(words[0], words[1]);
  }
  TextReader::ChangeLanguage(0);
}

}  // namespace
}  // namespace vorby::reravezud::rescue_mission
