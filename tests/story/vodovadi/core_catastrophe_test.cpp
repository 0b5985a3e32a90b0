#include <gtest/gtest.h>

#include <set>

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/vodovadi/core_catastrophe/sums.h"

namespace vorby::vodovadi::core_catastrophe {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/CoreCatastrophe/Stage1";
/// Where a child holds a finger to steer: on the left, clear of the hint.
constexpr float kFingerX = 3;

/// "3/8" is 3 eighths, "1 3/8" is 11 and "2" is 16 when the question is in eighths.
int Eighths(const std::string& text, int bottom) {
  int whole = 0;
  std::string fraction = text;
  if (const size_t space = text.find(' '); space != std::string::npos) {
    whole = std::stoi(text.substr(0, space));
    fraction = text.substr(space + 1);
  }
  const std::vector<std::string> parts = Split(fraction, "/");
  if (parts.size() == 1) return std::stoi(parts[0]) * bottom;
  return whole * bottom + std::stoi(parts[0]);
}

/// The question's answer as a numerator over its denominator, worked out from the sum on screen.
std::optional<std::pair<int, int>> Answer(const Pilot& pilot) {
  if (!pilot.Sees("What is")) return std::nullopt;
  const std::vector<std::string> words = Split(pilot.Read("Question"), " ");
  std::vector<std::pair<int, int>> fractions;
  bool subtract = false;
  for (const std::string& word : words) {
    const std::vector<std::string> parts = Split(word, "/");
    if (parts.size() == 2) fractions.emplace_back(std::stoi(parts[0]), std::stoi(parts[1]));
    if (word == "−") subtract = true;
  }
  if (fractions.size() != 2) return std::nullopt;
  const int top = subtract ? fractions[0].first - fractions[1].first : fractions[0].first + fractions[1].first;
  return std::pair{top, fractions[0].second};
}

struct Anomaly {
  int value;
  Vec2 at;
};

std::vector<Anomaly> Anomalies(const Pilot& pilot, int bottom) {
  std::vector<Anomaly> seen;
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() == "Value" && !text.text.empty()) {
      seen.push_back({Eighths(text.text, bottom), text.area.centre()});
    }
  }
  return seen;
}

TEST(CoreCatastrophe, SteeringIntoEachRightAnswerEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  pilot.Press({kFingerX, 7});
  std::set<std::string> mixed;
  // Ten steps a second for the five minutes, and some to spare.
  for (int step = 0; step < 4000 && !pilot.GameOver(); ++step) {
    const Vec2 robot = pilot.Where(Find("robot"));
    float aim = robot.y;
    if (const auto answer = Answer(pilot)) {
      std::vector<Anomaly> wrong;
      std::optional<Anomaly> right;
      for (const Anomaly& anomaly : Anomalies(pilot, answer->second)) {
        if (anomaly.at.x < robot.x - 1.5f) continue;
        if (anomaly.value == answer->first && (!right || anomaly.at.x < right->at.x)) right = anomaly;
        if (anomaly.value != answer->first) wrong.push_back(anomaly);
      }
      // A wrong one that comes first at about the same height, or that is about to cross the way there, blocks it.
      const auto blocks = [&](const Anomaly& other) {
        if (other.at.x < right->at.x && std::abs(other.at.y - right->at.y) < 2.6f) return true;
        const bool near = other.at.x < robot.x + 4;
        return near && other.at.y > std::min(robot.y, right->at.y) - 1.8f &&
               other.at.y < std::max(robot.y, right->at.y) + 1.8f;
      };
      if (right && std::none_of(wrong.begin(), wrong.end(), blocks)) {
        aim = right->at.y;
      } else {
        // Out of the way of the wrong ones that are coming close.
        float best = -1;
        for (float y = 2; y <= 12; y += 0.5f) {
          float nearest = 100;
          for (const Anomaly& anomaly : wrong) {
            if (anomaly.at.x < robot.x + 10) nearest = std::min(nearest, std::abs(anomaly.at.y - y));
          }
          nearest -= 0.05f * std::abs(y - robot.y);
          if (nearest > best) best = nearest, aim = y;
        }
      }
    }
    pilot.MoveTo({kFingerX, aim});
    pilot.Wait(0.1f);
    for (const SeenText& text : pilot.Texts()) {
      if (text.label->object()->name() == "Value" && text.text.find(' ') != std::string::npos) mixed.insert(text.text);
    }
  }
  pilot.Release();
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_FALSE(mixed.empty()) << "from 400 points results of a whole or more are mixed numbers";
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_f13")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_f13"));
}

TEST(CoreCatastrophe, SumsKeepTheirResultsWholeAndTheirWrongResultsApart) {
  RandomSource random;
  for (int i = 0; i < 500; ++i) {
    const Sum sum = NewSum(random);
    EXPECT_GE(sum.answer, 1);
    EXPECT_EQ(sum.answer, sum.subtract ? sum.top1 - sum.top2 : sum.top1 + sum.top2);
    EXPECT_NE(sum.wrong1, sum.answer);
    EXPECT_NE(sum.wrong2, sum.answer);
    EXPECT_NE(sum.wrong1, sum.wrong2);
    EXPECT_GE(sum.wrong1, 1);
  }
  const struct {
    int numerator, bottom;
    bool mixed;
    const char* label;
  } cases[] = {
      {3, 8, true, "<frac=3/8>"},   {11, 8, false, "<frac=11/8>"}, {11, 8, true, "1<frac=3/8>"}, {8, 8, true, "1"},
      {14, 7, true, "2"},  // twice the denominator is two wholes, not one
      {13, 6, true, "2<frac=1/6>"},
  };
  for (const auto& each : cases) EXPECT_EQ(ResultLabel(each.numerator, each.bottom, each.mixed), each.label);
}

}  // namespace
}  // namespace vorby::vodovadi::core_catastrophe
