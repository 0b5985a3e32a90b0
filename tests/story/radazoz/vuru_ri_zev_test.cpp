#include <gtest/gtest.h>

#include <regex>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/widgets/speech_handler.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "service/zavad_save.h"
#include "story/common/curved_line.h"
#include "story/radazoz/vuru_ri_zev/controller.h"
#include "story/radazoz/vuru_ri_zev/route.h"

namespace vorby::radazoz::vuru_ri_zev {
namespace {

constexpr const char* kStages[] = {"Levels/Radazoz/VuruRiZev/Stage1", "Levels/Radazoz/VuruRiZev/Stage2",
                                   "Levels/Radazoz/VuruRiZev/Stage3", "Levels/Radazoz/VuruRiZev/Stage4"};
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E"};
/// How far from a whirlpool's middle the ship's course keeps.
constexpr float kWhirlpoolBerth = 2.4f;
/// Seconds a child takes over a question.
constexpr float kThinking = 4;

float Apart(Vec2 a, Vec2 b) { return Length(Vec3{a - b}); }

/// The distance from `point` to the course from `from` to `to`.
float OffCourse(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 course = to - from;
  const float along =
      std::clamp(Dot(Vec3{point - from}, Vec3{course}) / std::max(Dot(Vec3{course}, Vec3{course}), 1e-4f), 0.f, 1.f);
  return Apart(point, from + course * along);
}

/// Taps the sea ahead of the ship, round any whirlpool in the way, until it has reached the island and its question
/// is up.
void SailTo(Pilot& pilot, const std::string& letter) {
  const Vec2 island = pilot.Where(Find("Island " + letter));
  const auto ship = [&] { return pilot.Where(Find("Ship")); };
  const auto arrived = [&] {
    const std::vector<SeenText> question = pilot.TextsOn("Question");
    return !question.empty() && Contains(question[0].text, "Island " + letter);
  };
  for (float waited = 0; !arrived(); waited += 0.1f) {
    if (pilot.GameOver()) return;
    if (waited > 20) throw std::runtime_error("the ship does not reach island " + letter);
    Vec2 aim = island;
    for (const char* name : {"Obstacle 1", "Obstacle 2"}) {
      const Vec2 whirlpool = pilot.Where(Find(name));
      if (OffCourse(whirlpool, ship(), aim) > kWhirlpoolBerth) continue;
      // Round it on the side the ship is already on, or inward from the edge.
      const Vec2 across = Normalised(Vec2{-(aim - ship()).y, (aim - ship()).x});
      float side = Dot(Vec3{ship() - whirlpool}, Vec3{across}) >= 0 ? 1.f : -1.f;
      const Vec2 detour = whirlpool + across * side * (kWhirlpoolBerth + 1);
      if (detour.y < 2 || detour.y > 13 || detour.x < 2 || detour.x > 18) side = -side;
      aim = whirlpool + across * side * (kWhirlpoolBerth + 1);
    }
    pilot.Press(aim);
    pilot.Wait(0.1f);
    pilot.Release();
  }
  pilot.Wait(1);
}

std::map<std::string, int> IslandValues(const Pilot& pilot) {
  std::map<std::string, int> values;
  const std::regex board(R"(([A-E]) = (\d+))");
  for (const SeenText& seen : pilot.TextsOn("Board")) {
    std::smatch found;
    if (std::regex_match(seen.text, found, board)) values[found[1]] = std::stoi(found[2]);
  }
  return values;
}

/// Works out a chain question such as "Island E = Island D + Island B − Island C. What number is Island E?" (or a
/// listed "Island E: Island D + ...") from the islands' boards.
int Chain(const std::string& question, const std::map<std::string, int>& values) {
  const size_t colon = question.find(':');
  const size_t from = colon != std::string::npos ? colon + 1 : question.find(" = ") + 3;
  const std::string sum = question.substr(from, question.find(". ", from) - from);
  int total = 0, sign = 1;
  const std::vector<std::string> words = vorby::Split(sum, " ");
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i].empty()) continue;
    if (words[i] == "+")
      sign = 1;
    else if (words[i] == "−" || words[i] == "-")
      sign = -1;
    else if (words[i] == "Island")
      total += sign * values.at(words[++i]);
    else
      total += sign * std::stoi(words[i]);
  }
  return total;
}

/// Types the number on the keypad, until the clock ends the game.
void Type(Pilot& pilot, int number) {
  for (const std::string& digit : Characters(std::to_string(number))) {
    if (!pilot.TapUnlessOver("Keypad/" + digit)) return;
  }
}

int NumberAfter(const std::string& text, const std::string& words) {
  return std::stoi(text.substr(text.find(words) + words.size()));
}

/// Reads the island's question on the panel and answers it as the stage asks; `times` is how often that island has
/// been answered before, since a free calculation counts only once for each island.
/// The answer slot marked as the one to fill, as a child sees it: the one whose ring is thickest.
std::string MarkedSlot() {
  Ref<Panel> marked;
  for (const Ref<Label>& slot : FindFirst<L4Settings>()->SelectionText) {
    const Ref<Panel> box = slot->Get<Panel>();
    if (!marked || box->borderWidth > marked->borderWidth) marked = box;
  }
  return marked ? marked->object()->name() : "";
}

void Answer(Pilot& pilot, Stage stage, const std::string& letter, const std::map<std::string, int>& known, int times) {
  const std::string question = pilot.Read("Question");
  switch (stage) {
    case Stage::Chains:
      EXPECT_TRUE(question.ends_with(fmt::format("What number is Island {}?", letter))) << question;
      EXPECT_TRUE(pilot.Sees(letter + " = ?")) << "the island asked about shows its blank";
      EXPECT_EQ(MarkedSlot(), "Answer");
      Type(pilot, Chain(question, known));
      pilot.Tap("Keypad/Submit");
      break;
    case Stage::BlankSections: {
      // The blanks' line says what they must make, as the question does.
      const int answer = NumberAfter(pilot.Read("Target"), "= ");
      EXPECT_EQ(NumberAfter(question, "= "), answer) << question;
      const bool plus = pilot.Read("Sign") == "+";
      std::vector<int> values;
      for (int i = 1; i <= 4; ++i) {
        const std::vector<std::string> parts = vorby::Split(pilot.Read(fmt::format("Calculation {}", i)), " + ");
        values.push_back(std::stoi(parts[0]) + std::stoi(parts[1]));
      }
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
          if (i == j || (plus ? values[i] + values[j] : values[i] - values[j]) != answer) continue;
          // The marked blank is the one that the next calculation fills.
          EXPECT_EQ(MarkedSlot(), "First blank");
          pilot.Tap(fmt::format("Calculation {}", i + 1));
          EXPECT_EQ(MarkedSlot(), "Second blank");
          pilot.Tap(fmt::format("Calculation {}", j + 1));
          pilot.Tap("Submit");
          return;
        }
      }
      throw std::runtime_error("no two calculations make " + std::to_string(answer));
    }
    case Stage::FreeCalculations: {
      const int answer = NumberAfter(question, "equals ");
      // (1 + t) + 1 + 1 + (n − 3 − t), or (n + 1 + t − (1 + t)) + (2 + t − (2 + t)) for the smallest.
      const bool small = answer <= 3 + times;
      const std::array<int, 4> numbers = small ? std::array{answer + 1 + times, 1 + times, 2 + times, 2 + times}
                                               : std::array{1 + times, 1, 1, answer - 3 - times};
      for (int i = 0; i < 4; ++i) {
        if (!pilot.TapUnlessOver(fmt::format("Number {}", i + 1)) || pilot.GameOver()) return;
        EXPECT_EQ(MarkedSlot(), fmt::format("Number {}", i + 1));
        Type(pilot, numbers[i]);
      }
      if (small && !(pilot.TapUnlessOver("Sign 1") && pilot.TapUnlessOver("Sign 3"))) return;
      pilot.TapUnlessOver("Keypad/Submit");
      break;
    }
    case Stage::Listening: {
      if (!CanBeHeard()) {
        // Nothing can be heard: the step from the island before is written on the panel, as a chain is.
        EXPECT_FALSE(Contains(question, "listen")) << question;
        EXPECT_FALSE(Find("Listen"));
        EXPECT_TRUE(question.ends_with(fmt::format("What number is Island {}?", letter))) << question;
        Type(pilot, Chain(question, known));
        pilot.Tap("Keypad/Submit");
        break;
      }
      std::smatch found;
      std::string clue;
      for (const std::string& heard : SoundsHeard()) {
        if (Contains(heard, "You need")) clue = heard;
      }
      const std::regex hint(R"(You need (\d+) (more|less) than island ([A-E]))");
      if (!std::regex_search(clue, found, hint)) throw std::runtime_error("no clue heard at island " + letter);
      const int step = std::stoi(found[1]);
      Type(pilot, known.at(found[3]) + (found[2] == "more" ? step : -step));
      pilot.Tap("Keypad/Submit");
      break;
    }
  }
}

/// Sails to every island in turn, answering each, and picks up the bottles on the way.
void PlayTheLevel(Pilot& pilot, Stage stage) {
  pilot.Tap("Play");
  std::map<std::string, int> answered;
  while (!pilot.GameOver()) {
    const std::map<std::string, int> known = IslandValues(pilot);
    std::string next;
    for (const char* letter : kLetters) {
      if (!known.contains(letter)) {
        next = letter;
        break;
      }
    }
    if (next.empty()) {
      pilot.Wait(0.5f);  // the fog and the next set
      continue;
    }
    SailTo(pilot, next);
    if (pilot.GameOver()) break;
    pilot.WaitUntil(
        [&] {
          const std::vector<SeenText> question = pilot.TextsOn("Question");
          return !question.empty() && Contains(question[0].text, "Island " + next);
        },
        3);
    pilot.Wait(kThinking);
    if (pilot.GameOver()) break;  // the clock ran out while thinking
    Answer(pilot, stage, next, known, answered[next]++);
    pilot.Wait(1);
  }
}

class VuruRiZevStages : public testing::TestWithParam<int> {};

TEST_P(VuruRiZevStages, SailingToEachIslandAndAnsweringReachesTheTopBand) {
  Pilot pilot(kStages[GetParam()]);
  PlayTheLevel(pilot, static_cast<Stage>(GetParam()));
  EXPECT_GE(pilot.Score(), 800);
  const std::string key = GetParam() == 0 ? "Lvl_t04" : fmt::format("Lvl_t04_{}", GetParam() + 1);
  EXPECT_EQ(ZavadSave::save->FindLevel(key)->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("T" + key));
}

INSTANTIATE_TEST_SUITE_P(VuruRiZev, VuruRiZevStages, testing::Range(0, 4));

bool AHintShows() {
  return std::ranges::any_of(FindAll<Panel>(),
                             [](const Ref<Panel>& box) { return box->live() && box->name() == "TextBox"; });
}

// No hint stands beside the island's panel; the whirlpools' warning comes as the ship sails on from the first island.
TEST(VuruRiZev, NoHintShowsBesideTheIslandsPanelAndTheWarningComesOnTheWayOn) {
  Pilot pilot(kStages[0]);
  const auto panelUp = [&] { return !pilot.TextsOn("Question").empty(); };
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  EXPECT_TRUE(AHintShows()) << "the first, how to sail";
  SailTo(pilot, "B");  // the first island with a question; A's number is given
  pilot.WaitUntil(panelUp, 3);
  ASSERT_TRUE(panelUp());
  EXPECT_FALSE(AHintShows());
  // The panel comes up in the open water: every island, with its palm and its board, shows beside it.
  const float panelLeft = pilot.Where(Find("Keypad panel")).x - 6.2f;
  for (const char* letter : kLetters) {
    EXPECT_LT(pilot.Where(Find(std::string("Island ") + letter)).x + 2.8f, panelLeft)
        << letter << " is under the panel";
  }
  EXPECT_EQ(pilot.TextsOn("Board").size(), std::size(kLetters));
  bool warned = false;
  for (float waited = 0; waited < 20 && !warned; waited += 0.1f) {
    pilot.Press(pilot.Where(Find("Island D")));  // away from B, clear of the panel
    pilot.Wait(0.1f);
    EXPECT_FALSE(panelUp() && AHintShows()) << waited << " s on";
    warned = AHintShows();
  }
  pilot.Release();
  EXPECT_TRUE(warned) << "the whirlpools' warning on the way on";
}

// An island reached out of turn says which comes next; that island's panel, when the ship gets there, takes the
// notice's place rather than come up under it.
TEST(VuruRiZev, TheNextIslandsPanelPutsAwayTheNoticeThatNamedIt) {
  Pilot pilot(kStages[0]);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const Ref<Object> ship = Find("Ship");
  ship->SetPosition(Find("Island C")->position());
  pilot.Step(2);
  ASSERT_TRUE(pilot.Sees("\u2192 B"));
  ship->SetPosition(Find("Island B")->position());
  pilot.Step(2);
  ASSERT_FALSE(pilot.TextsOn("Question").empty());
  EXPECT_FALSE(pilot.Sees("\u2192 B"));
}

// A finger held on an island brings the ship to lie beside it, and keeps it there, off the sand, while it is held and
// after a tap on the island too.
TEST(VuruRiZev, TheShipMoorsBesideTheIslandItReaches) {
  Pilot pilot(kStages[0]);
  pilot.Tap("Play");
  const Vec2 island = pilot.Where(Find("Island B"));
  const auto besideIt = [&] {
    const Vec2 off = pilot.Where(Find("Ship")) - island;
    return std::abs(off.x) > 3 || off.y < -2;  // to a side, or before it
  };
  pilot.Press(island);
  pilot.WaitUntil([&] { return !pilot.TextsOn("Question").empty(); }, 10);
  pilot.Wait(2);
  EXPECT_TRUE(besideIt()) << "held";
  pilot.Release();
  pilot.TapAt(island);
  pilot.Wait(2);
  EXPECT_TRUE(besideIt()) << "tapped again";
  EXPECT_FALSE(pilot.TextsOn("Question").empty()) << "still at the island";
}

TEST(VuruRiZev, ATapSetsACourseThatTheStopButtonEndsAndTheCourseLineFollowsTheShip) {
  Pilot pilot(kStages[0]);
  pilot.Tap("Play");
  pilot.KeyDown("shift");  // keeps the idle pause away
  const auto ship = [&] { return pilot.Where(Find("Ship")); };
  const Vec2 home = ship();
  EXPECT_FALSE(pilot.CanTap("Stop"));
  pilot.TapAt(home + Vec2{0, -4.8f});  // open sea between the two lower islands, clear of the whirlpools
  pilot.Wait(0.5f);
  const Vec2 sailed = ship();
  EXPECT_GT(Apart(sailed, home), 1.5f);  // on by itself, with no finger held
  const std::vector<Vec3>& course = Find("CurvedLine")->Get<CurvedLineRenderer>()->points();
  ASSERT_GT(course.size(), 3u);
  EXPECT_LT(Apart(course.back().xy(), sailed), 0.6f);  // the line runs up to the ship
  pilot.Tap("Stop");
  pilot.Wait(0.5f);
  const Vec2 stopped = ship();
  pilot.Wait(0.5f);
  EXPECT_LT(Apart(ship(), stopped), 0.01f);
  EXPECT_FALSE(pilot.CanTap("Stop"));
}

// Where the islands leave no place that keeps clear of everything, a whirlpool still keeps off the ship and its home:
// one there would pull the ship under each time it starts again, until its health is gone.
TEST(VuruRiZev, AWhirlpoolOnACrowdedSeaKeepsOffTheShipAndItsHome) {
  Pilot pilot(kStages[1]);
  pilot.Tap("Play");
  const Ref<L4Settings> level = FindFirst<L4Settings>();
  const Vec2 home = level->Ship->_startVector.xy();
  pilot.TapAt(home + Vec2{0, -4.8f});  // the ship sails off, so that its home and it are two places to keep off
  pilot.Wait(0.5f);
  const Vec2 ship = pilot.Where(Find("Ship"));
  for (int place = 0; place < 40; ++place) {
    // No place lies this far from every island.
    const Vec2 whirlpool = level->GetNewVector3(100, /*berths=*/true).xy();
    EXPECT_GE(Apart(whirlpool, home), level->whirlpoolReach + 1) << whirlpool.x << ", " << whirlpool.y;
    EXPECT_GE(Apart(whirlpool, ship), 2.f) << whirlpool.x << ", " << whirlpool.y;
  }
}

TEST(VuruRiZev, EachListedAnswerIsWorkedOutAgain) {
  Pilot pilot;
  for (const std::string key : {"Lvl_t04", "Lvl_t04_2", "Lvl_t04_3", "Lvl_t04_4"}) {
    for (const ListedQuestion& question : QuestionLister::For(key)(pilot, key, "practice", 24)) {
      const std::string& text = question.text;
      if (key == "Lvl_t04") {
        // "Island C: Island B − 4, A = 7, B = 15"
        std::map<std::string, int> known;
        const std::regex board(R"(([A-E]) = (\d+))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), board); it != std::sregex_iterator(); ++it) {
          known[(*it)[1]] = std::stoi((*it)[2]);
        }
        EXPECT_EQ(question.answer, std::to_string(Chain(text.substr(0, text.find(',')), known))) << text;
      } else if (key == "Lvl_t04_2") {
        const int value = NumberAfter(text, "= ");
        const std::vector<std::string> parts = vorby::Split(question.answer, " ");
        ASSERT_EQ(parts.size(), 3u) << question.answer;
        EXPECT_EQ(
            parts[1] == "+" ? std::stoi(parts[0]) + std::stoi(parts[2]) : std::stoi(parts[0]) - std::stoi(parts[2]),
            value)
            << text;
      } else if (key == "Lvl_t04_3") {
        EXPECT_EQ(question.answer, std::to_string(NumberAfter(text, "equals "))) << text;
      } else {
        std::smatch found;
        const std::regex hint(R"(= (\d+)\..*You need (\d+) (more|less))");
        ASSERT_TRUE(std::regex_search(text, found, hint)) << text;
        const int step = std::stoi(found[2]);
        EXPECT_EQ(question.answer, std::to_string(std::stoi(found[1]) + (found[3] == "more" ? step : -step))) << text;
      }
    }
  }
}

}  // namespace
}  // namespace vorby::radazoz::vuru_ri_zev

namespace vorby::radazoz::vuru_ri_zev {
namespace {

TEST(VuruRiZevRoute, ChainsHoldTheirStepsAndNeverGoBelowOne) {
  RandomSource random;
  for (int seed = 0; seed < 500; ++seed) {
    random.Seed(seed);
    const int low = 5 * (1 + seed % 6), high = 10 * (1 + seed % 6);
    const IslandSet set = StepChain(Stage::Chains, low, high, random);
    const auto& [a, b, c, d, e] = set.answers;
    EXPECT_GE(a, low);
    EXPECT_LT(a, high);
    EXPECT_GE(c, 1) << "island C is the new B less a step drawn below it";
    EXPECT_EQ(e, d + b - c);
    const IslandSet heard = ListeningChain(low, high, random);
    for (const int value : heard.answers) {
      EXPECT_GE(value, 0);
      EXPECT_LE(value, kLargestSpoken) << "every number can be spoken";
    }
  }
}

TEST(VuruRiZevRoute, AFreeCalculationNeedsFourNumbersFrom1To999AndCountsOnceInAnyOrder) {
  struct Case {
    std::array<int, 4> numbers;
    std::array<bool, 3> minus;
    bool valid;
    int value;
  };
  for (const Case& c : {Case{{10, 5, 3, 2}, {}, true, 20}, Case{{12, 0, 3, 4}, {}, false, 19},
                        Case{{1200, 5, 3, 2}, {}, false, 1210}, Case{{30, 12, 9, 3}, {true, true, true}, true, 12}}) {
    const FreeCalculation calculation{c.numbers, c.minus};
    EXPECT_EQ(calculation.Valid(), c.valid);
    EXPECT_EQ(calculation.Value(), c.value);
  }
  EXPECT_TRUE(SameNumbers({10, 5, 3, 2}, {3, 10, 5, 2}));
  EXPECT_FALSE(SameNumbers({10, 5, 3, 2}, {10, 5, 3, 3}));
}

TEST(VuruRiZevRoute, EachSplitMakesTheIslandsNumber) {
  RandomSource random;
  for (int answer = 1; answer < 300; ++answer) {
    const Split split = SplitOf(answer, random);
    EXPECT_EQ(split.isPositive ? split.first + split.second : split.second - split.first, answer);
    EXPECT_GE(split.firstShown, 1);
    EXPECT_LE(split.firstShown, split.first);
    EXPECT_LE(split.secondShown, split.second);
  }
}

}  // namespace
}  // namespace vorby::radazoz::vuru_ri_zev
