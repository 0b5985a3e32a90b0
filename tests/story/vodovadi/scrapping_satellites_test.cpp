#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/scrapping_satellites/decimals.h"

namespace vorby::vodovadi::scrapping_satellites {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/ScrappingSatellites/Stage1";
constexpr float kBall = 0.6f, kRobot = 0.65f, kFullPull = 3, kFastest = 18;
const std::vector<Vec2> kPockets{{2.2f, 4.7f}, {13, 4.4f}, {23.8f, 4.7f}, {2.2f, 11.6f}, {13, 11.9f}, {23.8f, 11.6f}};
constexpr Vec2 kCloth{13, 8.15f};
constexpr Vec2 kDisposal{23.6f, 1.75f};

/// The decimal that the question asks for, worked out: "What is 45 hundredths as a decimal number?" is 0.45.
std::string Answer(const Pilot& pilot) {
  const std::string question = pilot.Read("Question");
  std::vector<long> numbers;
  for (const std::string& word : Split(Replace(question, "?", ""), " ")) {
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) numbers.push_back(std::stol(word));
  }
  const long x = numbers.at(0), y = numbers.size() > 1 ? numbers[1] : Contains(question, "tenths") ? 10 : 100;
  const long hundredths = x * 100 / y;
  std::string text = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

struct Seen {
  std::string digit;
  Vec2 at;
  Ref<Node> node;
};

std::vector<Seen> On(const Pilot& pilot, const char* holder, const char* name) {
  std::vector<Seen> seen;
  for (const Ref<Object>& each : Find(holder)->children()) {
    if (each->name() != name || !each->active()) continue;
    seen.push_back({each->FindChild("Digit")->Get<Label>()->plainText(), pilot.Where(each), each});
  }
  return seen;
}

/// How far a point lies from the segment from a to b.
float FromSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(Dot(point - a, ab) / Dot(ab, ab), 0.f, 1.f);
  return Distance(point, a + ab * t);
}

/// Waits until the table has settled, as a child does before the next shot: nothing on it rolls faster than an eye can
/// tell from still, a quarter of a unit a second. The last slow roll of every ball takes seconds more.
void WaitForStillness(Pilot& pilot) {
  constexpr float kLook = 0.25f, kStill = 0.25f;
  std::vector<Vec2> before;
  for (int i = 0; i < 60; ++i) {
    std::vector<Vec2> now{pilot.Where(Find("RobotBall"))};
    for (const Seen& each : On(pilot, "Balls", "Satellite")) now.push_back(each.at);
    if (now.size() == before.size() && std::equal(now.begin(), now.end(), before.begin(),
                                                  [&](Vec2 a, Vec2 b) { return Distance(a, b) < kStill * kLook; })) {
      return;
    }
    before = now;
    pilot.Wait(kLook);
  }
}

constexpr float kDrag = 0.9f, kSpare = 4;

/// A shot that sends the robot into a satellite with a wanted digit so that it rolls into a portal: the one whose
/// cut is straightest and whose ways are clear.
std::optional<Vec2> BestShot(const Pilot& pilot, const std::multiset<std::string>& wanted) {
  const Vec2 robot = pilot.Where(Find("RobotBall"));
  const std::vector<Seen> satellites = On(pilot, "Balls", "Satellite");
  std::optional<Vec2> best;
  float bestScore = -1e9f;
  for (const Seen& target : satellites) {
    if (!wanted.contains(target.digit)) continue;
    for (const Vec2 pocket : kPockets) {
      const Vec2 toPocket = Normalised(pocket - target.at);
      const Vec2 ghost = target.at - toPocket * (kBall + kRobot);
      const Vec2 toGhost = ghost - robot;
      // A thin cut sends it off slowly and aside; without a better one, the robot knocks it about.
      const float cut = std::max(Dot(Normalised(toGhost), toPocket), 0.3f);
      bool clear = true;
      for (const Seen& other : satellites) {
        if (other.node == target.node) continue;
        clear &= FromSegment(other.at, robot, ghost) > kBall + kRobot + 0.05f;
        clear &= FromSegment(other.at, target.at, pocket) > 2 * kBall + 0.05f;
      }
      const float score = cut * 3 - (Length(toGhost) + Distance(target.at, pocket)) / 20 + (clear ? 2 : 0);
      // With drag k a ball slows by k for each unit it rolls; the satellite takes the share `cut` of the speed.
      const float speed = kDrag * Length(toGhost) + (kDrag * Distance(target.at, pocket) + kSpare) / cut;
      if (score > bestScore) bestScore = score, best = Normalised(toGhost) * std::min(speed, kFastest);
    }
  }
  return best;
}

/// Pulls back from the middle of the table for a shot at that velocity.
void Shoot(Pilot& pilot, Vec2 velocity) {
  const float pull = Length(velocity) / kFastest * kFullPull;
  const Vec2 start = kCloth;
  pilot.Press(start);
  pilot.MoveTo(start - Normalised(velocity) * pull, 0.3f);
  pilot.Release();
  pilot.Wait(0.5f);
  WaitForStillness(pilot);
}

/// Sends the bar's unwanted digits to the disposal portal, then, with every digit there, lines them up and submits.
bool Arrange(Pilot& pilot, const std::string& answer) {
  std::multiset<std::string> digits;
  for (const char c : answer) {
    if (c != '.') digits.insert(std::string(1, c));
  }
  // One unwanted digit at a time, since the others close up after each.
  for (bool sent = true; sent && !pilot.GameOver();) {
    sent = false;
    std::multiset<std::string> wanted = digits;
    for (const Seen& ball : On(pilot, "FakeBalls", "BarBall")) {
      if (const auto found = wanted.find(ball.digit); found != wanted.end()) {
        wanted.erase(found);
      } else if (!sent) {
        pilot.Drag(ball.at, kDisposal, 0.4f);
        pilot.Wait(0.8f);
        sent = true;
      }
    }
    if (!sent && !wanted.empty()) return false;
  }
  // Each digit in turn goes to the right-hand end; the point keeps its place after the first.
  std::vector<Ref<Node>> moved;
  for (const char c : answer) {
    if (c == '.' || pilot.GameOver()) continue;
    const std::vector<Seen> bar = On(pilot, "FakeBalls", "BarBall");
    const auto ball = std::find_if(bar.begin(), bar.end(), [&](const Seen& each) {
      return each.digit[0] == c && std::find(moved.begin(), moved.end(), each.node) == moved.end();
    });
    float end = 0;
    for (const Seen& each : bar) end = std::max(end, each.at.x);
    pilot.Drag(ball->at, {end + 3.2f, ball->at.y}, 0.4f);
    moved.push_back(ball->node);
    pilot.Wait(0.8f);
  }
  pilot.Wait(0.5f);
  if (!pilot.GameOver()) pilot.Tap("Submit");
  pilot.Wait(1);
  return true;
}

TEST(ScrappingSatellites, PottingEachAnswersDigitsAndLiningThemUpEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  for (int turn = 0; turn < 400 && !pilot.GameOver(); ++turn) {
    const std::string answer = Answer(pilot);
    if (Arrange(pilot, answer)) continue;
    std::multiset<std::string> wanted;
    for (const char c : answer) {
      if (c != '.') wanted.insert(std::string(1, c));
    }
    for (const Seen& ball : On(pilot, "FakeBalls", "BarBall")) {
      if (const auto found = wanted.find(ball.digit); found != wanted.end()) wanted.erase(found);
    }
    if (pilot.CanTap("Refuel")) {
      pilot.Tap("Refuel");
      pilot.Wait(1);
      continue;
    }
    if (const auto shot = BestShot(pilot, wanted)) {
      Shoot(pilot, *shot);
    } else {
      pilot.Wait(1);
    }
  }
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f14")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f14"));
}

TEST(ScrappingSatellites, TheBarsAdviceWaitsForTheTableToRestAndThenCoversNoSatellite) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const std::multiset<std::string> anyDigit{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  bool shown = false;
  for (int shot = 0; shot < 20 && !shown && !pilot.GameOver(); ++shot) {
    const std::optional<Vec2> velocity = BestShot(pilot, anyDigit);
    ASSERT_TRUE(velocity);
    pilot.Press(kCloth);
    pilot.MoveTo(kCloth - Normalised(*velocity) * (Length(*velocity) / kFastest * kFullPull), 0.3f);
    pilot.Release();
    // The advice comes with the first number on the bar, while the table still rolls: it shows once all rest.
    constexpr float kLook = 0.1f, kStill = 0.2f;
    std::map<const Node*, Vec2> before;
    for (int look = 0; look < 120 && !pilot.GameOver(); ++look) {
      pilot.Wait(kLook);
      std::map<const Node*, Vec2> now{{Find("RobotBall").get(), pilot.Where(Find("RobotBall"))}};
      for (const Seen& ball : On(pilot, "Balls", "Satellite")) now[ball.node.get()] = ball.at;
      const Ref<Object> box = Find("Tutorial/TextBox");
      if (box && !pilot.TextsOn("Tutorial/TextBox").empty()) {
        shown = true;
        const Rect area = Rect::Around(pilot.Where(box), box->Get<Panel>()->size);
        for (const Seen& ball : On(pilot, "Balls", "Satellite")) {
          EXPECT_FALSE(area.Overlaps(Rect::Around(ball.at, {2 * kBall, 2 * kBall})))
              << "the advice covers the satellite " << ball.digit << " at " << ball.at.x << ", " << ball.at.y;
        }
        for (const auto& [ball, at] : now) {
          EXPECT_TRUE(before.contains(ball) && Distance(at, before[ball]) < kStill * kLook)
              << "the advice shows while " << ball->path() << " rolls";
        }
      }
      before = std::move(now);
    }
  }
  EXPECT_TRUE(shown) << "the advice on the bar never showed";
}

TEST(ScrappingSatellites, TheBarIsRightWhenItIsWorthTheAnswerAndEveryPairComesOnce) {
  const struct {
    std::vector<std::string> bar;
    int x, y;
    std::optional<bool> right;
  } bars[] = {
      {{"0", ".", "5"}, 50, 100, true}, {{"0", ".", "5", "0"}, 50, 100, true},  // worth the same
      {{"4", "."}, 40, 10, true},       {{"0", ".", "0", "7"}, 7, 100, true},  {{"0", ".", "7"}, 7, 100, false},
      {{"."}, 7, 100, std::nullopt},    {{"2", ".", "5"}, 25, 10, true},       {{"5", ".", "2"}, 25, 10, false},
  };
  for (const auto& each : bars) EXPECT_EQ(BarIsWorth(each.bar, each.x, each.y), each.right) << Join(each.bar, "");
  EXPECT_EQ(AnswerDigits(45, 100), (std::vector<int>{0, 4, 5}));
  EXPECT_EQ(AnswerDigits(40, 10), (std::vector<int>{4}));
  RandomSource random;
  std::vector<std::pair<int, int>> asked;
  for (int i = 0; i < kPairs; ++i) NewPoolQuestion(asked, random);
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(std::unique(asked.begin(), asked.end()), asked.end()) << "no pair twice";
  EXPECT_EQ(std::ssize(asked), kPairs);
  NewPoolQuestion(asked, random);  // every pair has been asked: it starts again rather than search for ever
  EXPECT_EQ(asked.size(), 1u);
  const std::vector<int> labels = SatelliteLabels({0, 4, 5}, 8, random);
  for (const int digit : {0, 4, 5}) EXPECT_NE(std::find(labels.begin(), labels.end(), digit), labels.end());
}

}  // namespace
}  // namespace vorby::vodovadi::scrapping_satellites
