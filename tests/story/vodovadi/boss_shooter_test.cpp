#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/core/strings.h"
#include "engine/render/compositing.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/minigame/tutorial.h"
#include "pilot/giveaways.h"
#include "pilot/pilot.h"
#include "story/vodovadi/boss_shooter/controller.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::boss_shooter {
namespace {

constexpr char kScene[] = "Levels/Vodovadi/BossShooter/Stage1";
/// A held answer hangs this far above the rocket's middle.
constexpr float kHoldHeight = 4;

/// A decimal read from the screen in thousandths: "0.45" is 450, and so is the French "0,45".
long ReadThousandths(const std::string& text) {
  const size_t point = text.find_first_of(".,");
  if (point == std::string::npos) return std::stol(text) * 1000;
  std::string decimals = text.substr(point + 1);
  decimals.resize(3, '0');
  return std::stol(text.substr(0, point)) * 1000 + std::stol(decimals);
}

/// The sum on the card worked out: "0.4 × 100 = ?" is 40, "45 ÷ 100 = ?" is 0.45.
std::optional<long> Worked(const Pilot& pilot) {
  if (pilot.TextsOn("Question").empty()) return std::nullopt;
  const std::vector<std::string> words = Split(pilot.Read("Question"), " ");
  const long first = ReadThousandths(words.at(0)), by = std::stol(words.at(2));
  return words.at(1) == "÷" ? first / by : first * by;
}

struct Flying {
  long value;
  Vec2 at;
};

std::vector<Flying> Answers(const Pilot& pilot) {
  std::vector<Flying> seen;
  for (const SeenText& text : pilot.Texts()) {
    if (text.label->object()->name() == "Value") seen.push_back({ReadThousandths(text.text), text.area.centre()});
  }
  return seen;
}

/// Whether a wrong answer is close enough to ram the rocket soon.
bool Threatened(const std::vector<Flying>& answers, long right, Vec2 rocket, float x) {
  return std::any_of(answers.begin(), answers.end(), [&](const Flying& each) {
    return each.value != right && std::abs(each.at.x - x) < 2 && each.at.y > rocket.y - 1 && each.at.y < rocket.y + 3;
  });
}

/// Plays as a child does: flies under the right answer so that the beam takes it, then under the ship, and lets go
/// with the finger right below the answer so that it flies straight up. A wrong answer that the beam takes is carried
/// away from the ship and let go there.
void Play(Pilot& pilot, float seconds) {
  std::optional<float> lastBossX;
  bool holding = false, letGo = false;
  for (float t = 0; t < seconds && !pilot.GameOver(); t += 0.05f) {
    const Vec2 rocket = pilot.Where(Find("VorbyRocket"));
    const Vec2 boss = pilot.Where(Find("Boss"));
    const float bossSpeed = lastBossX ? (boss.x - *lastBossX) / 0.05f : 0;
    lastBossX = boss.x;
    const long answer = Worked(pilot).value_or(-1);
    const std::vector<Flying> answers = Answers(pilot);
    const Vec2 holdPoint = rocket + Vec2{0, kHoldHeight};
    const auto held = std::find_if(answers.begin(), answers.end(),
                                   [&](const Flying& each) { return Distance(each.at, holdPoint) < 0.4f; });
    std::optional<Vec2> finger;
    if (letGo) {
      letGo = false;
    } else if (held != answers.end()) {
      if (held->value == answer) {
        const float aim = boss.x + bossSpeed * 0.5f;
        const float x = Threatened(answers, answer, rocket, rocket.x) ? rocket.x + (rocket.x < 16 ? 3.f : -3.f) : aim;
        finger = Vec2{std::clamp(x, 3.f, 29.f), 3};
        if (std::abs(aim - held->at.x) < 1) {
          // One moment with the finger right below it, so that it flies straight up, then let go.
          finger = Vec2{held->at.x, 3};
          letGo = true;
        }
      } else {
        // A wrong one is shot away sideways, the finger far to the side of the ship, so that it tilts away from it.
        finger = Vec2{held->at.x + (boss.x > held->at.x ? 10.f : -10.f), 3};
        letGo = true;
      }
    } else if (answer >= 0) {
      const auto right =
          std::find_if(answers.begin(), answers.end(), [&](const Flying& each) { return each.value == answer; });
      if (right != answers.end()) finger = Vec2{right->at.x, std::clamp(right->at.y - 5, 1.5f, 4.f)};
    }
    if (finger && !holding) pilot.Press(*finger);
    if (finger && holding) pilot.MoveTo(*finger);
    if (!finger && holding) pilot.Release();
    holding = finger.has_value();
    pilot.Wait(0.05f);
  }
  if (holding) pilot.Release();
}

// In English and in French, whose sums and answers write the decimal comma.
TEST(BossShooter, ShootingEachRightAnswerBackAtTheShipBeatsItForThreeGems) {
  for (const int language : {kEnglish, kFrench}) {
    Pilot pilot;
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    Play(pilot, 320);
    EXPECT_TRUE(pilot.GameOver()) << kLanguages[language].id;
    EXPECT_GE(pilot.Score(), 800) << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
}

/// What is drawn of a thing and all it holds.
Rect Drawn(Ref<Node> thing) {
  Rect area{};
  for (const Ref<Renderer>& part : thing->GetAllInChildren<Renderer>()) {
    if (part->live()) area = compositing::Union(area, part->bounds());
  }
  return area;
}

// The child watches the ship to aim at it. In every language the first box of advice keeps its place beside the sum,
// above the ship, though a long sentence widens it; and a box that lies in the ship's way, as one that has had to make
// way would, turns the ship back at its edge.
TEST(BossShooter, TheShipKeepsOutOfTheBoxOfAdvice) {
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    pilot.Open(kScene);
    pilot.Tap("Play");
    pilot.Wait(2);
    const Ref<Object> box = Find("Tutorial/TextBox");
    ASSERT_TRUE(box && box->active()) << kLanguages[language].id;
    EXPECT_FALSE(Drawn(box).Overlaps(Drawn(Find("Boss/Vezizodav")))) << kLanguages[language].id;
  }
  TextReader::ChangeLanguage(kEnglish);
  pilot.Open(kScene);
  pilot.Tap("Play");
  pilot.Wait(0.5f);
  const Ref<Object> box = Find("Tutorial/TextBox"), boss = Find("Boss");
  const float before = boss->position().x;
  pilot.Wait(0.05f);
  // Laid in the ship's strip just ahead of it, a unit from its edge, while it has a second or more to go that way.
  const float way = boss->position().x > before ? 1.f : -1.f;
  const Rect ship = Drawn(boss), advice = Drawn(box);
  const float edge = way > 0 ? ship.max.x : ship.min.x;
  box->SetPosition({edge + way * (1 + advice.size().x / 2), boss->position().y + 0.5f, box->position().z});
  float nearest = INFINITY;
  for (float t = 0; t < 3; t += 0.05f) {
    pilot.Wait(0.05f);
    const Rect now = Drawn(boss), at = Drawn(box);
    EXPECT_FALSE(now.Overlaps(at)) << "after " << t << " s";
    nearest = std::min(nearest, way > 0 ? at.min.x - now.max.x : now.min.x - at.max.x);
  }
  // It turns at the box's edge, not short of it.
  EXPECT_LT(nearest, 0.6f);
}

TEST(BossShooter, TheFiredAnswersSpreadApartAndNeverLieOverOneAnother) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  int seenAllThree = 0;
  for (float t = 0; t < 40 && !pilot.GameOver(); t += 0.05f) {
    pilot.Wait(0.05f);
    std::vector<Rect> pills;
    for (const Ref<Object>& answer : Find("Answers")->children()) {
      if (answer->name() == "Answer" && answer->active()) pills.push_back(Drawn(answer->FindChild("Panel")));
    }
    seenAllThree += pills.size() == 3;
    for (size_t i = 0; i < pills.size(); ++i) {
      for (size_t j = i + 1; j < pills.size(); ++j) {
        ASSERT_FALSE(pills[i].Overlaps(pills[j])) << "after " << t << " s";
      }
    }
  }
  EXPECT_GT(seenAllThree, 0);
}

TEST(BossShooter, TheBeamTakesOnlyAnAnswerAboveTheRocketAndNeverOneAlreadyShot) {
  Pilot pilot(kScene);
  const Vec2 rocket = Find("VorbyRocket")->position().xy();
  const auto answer = [&](float rise) {
    return NewObject(Find("Answers"), "Answer", Vec3{rocket + Vec2{0, rise}, 0})->Add<GalagaAnswer>();
  };
  // One that the beam refuses is not held, so the rocket is still free to catch the next.
  const Ref<GalagaAnswer> low = answer(0.5f), high = answer(3);
  EXPECT_FALSE(low->Tractor(rocket));
  EXPECT_FALSE(low->pause);
  EXPECT_TRUE(high->Tractor(rocket));
  high->ShootMe(rocket.x);
  EXPECT_FALSE(high->Tractor(rocket));
}

TEST(BossShooter, TheLaunchersFireTheAnswerAndItsTwoSlipsOfThePointAllDifferentAndNoneStandsOut) {
  RandomSource random;
  for (const int score : {0, 450, 700}) {
    for (int i = 0; i < 1500; ++i) {
      const DecimalQuestion question = NewDecimalQuestion(score, random);
      std::vector<Thousandths> fired = FiredAnswers(question, random);
      ASSERT_EQ(fired.size(), 3u);
      std::vector<ShownOption> shown;
      for (const Thousandths number : fired) shown.push_back({DecimalText(number), number == question.answer()});
      EXPECT_EQ(Giveaway(QuestionText(question), shown), "") << QuestionText(question);
      EXPECT_EQ(std::count(fired.begin(), fired.end(), question.answer()), 1);
      std::sort(fired.begin(), fired.end());
      EXPECT_TRUE(std::adjacent_find(fired.begin(), fired.end()) == fired.end()) << QuestionText(question);
      // Each wrong one is the answer with its point moved, ten times it or a tenth, or else a tenth more or less.
      for (const Thousandths number : fired) {
        const Thousandths answer = question.answer();
        EXPECT_TRUE(number == answer || number == answer * 10 || number * 10 == answer ||
                    std::abs(number - answer) == 100);
      }
    }
  }
  {
    RandomSource draws;
    std::vector<Thousandths> fired = FiredAnswers({true, 22000, 100}, draws);
    std::sort(fired.begin(), fired.end());
    EXPECT_EQ(fired, (std::vector<Thousandths>{22, 220, 2200}));  // 0.022, 0.22 and 2.2 for 22 ÷ 100
  }
  const struct {
    DecimalQuestion question;
    const char* text;
    const char* answer;
  } cases[] = {
      {{false, 300, 100}, "0.3 × 100 = ?", "30"},  // 30.000002 in single precision
      {{true, 45000, 100}, "45 ÷ 100 = ?", "0.45"},
      {{true, 456000, 1000}, "456 ÷ 1000 = ?", "0.456"},
      {{false, 111, 1000}, "0.111 × 1000 = ?", "111"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(QuestionText(each.question), each.text);
    EXPECT_EQ(DecimalText(each.question.answer()), each.answer);
  }
}

}  // namespace
}  // namespace vorby::vodovadi::boss_shooter
