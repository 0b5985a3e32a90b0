#include "story/heim/snake/sum_snake.h"

#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/edition.h"
#include "story/heim/common/word_picker.h"
#include "texts/units.h"
#include "topics/addition/sums.h"
#include "topics/common/question.h"

namespace vorby::heim::snake {
namespace {

namespace addition = topics::addition;

constexpr int kSumPoints = 50;  ///< with the snake's size on top
constexpr int kWrongFruits = 2;
/// A wrong answer is one of this many numbers around the right one, and is never negative.
constexpr int kNearbyNumbers = 20;

/// Unlike the addition subject, the snake never takes away 2 under "sub2-8+E".
std::string RuleFor(const std::string& key, RandomSource& random) {
  return key == "sub2-8+E" ? fmt::format("sub{}+E", random.Between(3, 8)) : key;
}

std::string Wording(const std::string& key, const addition::Sum& sum) {
  if (key != "numberbonds10" && key != "numberbonds20") return Replace(sum.text, "□", "?");
  return addition::BondInWords(sum.num1, sum.num2);
}

}  // namespace

SnakeSum MakeSnakeSum(const std::string& key, topics::Asking& asking) {
  asking.previousKey = std::exchange(asking.key, key);
  const addition::Sum sum = addition::MakeSum(RuleFor(key, asking.random), asking);
  const auto written = [&](int number) { return sum.decimal ? addition::Hundredths(number) : WithCommas(number); };

  std::vector<int> nearby(kNearbyNumbers);
  std::iota(nearby.begin(), nearby.end(), sum.ans - kNearbyNumbers / 2);
  std::erase_if(nearby, [&](int number) { return number == sum.ans || number < 0; });
  SnakeSum made{Wording(key, sum), {written(sum.ans)}};
  std::vector<std::string> wrong;
  for (int i = 0; i < kWrongFruits; ++i) wrong.push_back(written(asking.random.Take(nearby)));
  for (std::string& fruit : topics::WithALookAlike(made.fruits.front(), wrong)) made.fruits.push_back(std::move(fruit));
  return made;
}

void AdditionSnakeSettings::Start() {
  SnakeSettings::Start();
  asking_.random.Seed(Random().Range(0, std::numeric_limits<int>::max()));
}

int AdditionSnakeSettings::CurrentLevel() const { return AskingLevel(LevelForScore(scoreCount)); }

void AdditionSnakeSettings::SpawnEasyQuestion() {
  const SnakeSum sum = MakeSnakeSum(storedText_.DrawKey(CurrentLevel(), Random()), asking_);
  // The numbers are read, not typed, so they take the marks of the pupil's language.
  QuestionText->text = NumberMarks(sum.text);
  std::vector<std::string> fruits;
  for (const std::string& fruit : sum.fruits) fruits.push_back(NumberMarks(fruit));
  SpawnFruits(fruits);
}

void AdditionSnakeSettings::AteRightFruit() {
  IncreaseScore(snake().bodySize() + kSumPoints);
  SpawnEasyQuestion();
}

}  // namespace vorby::heim::snake
