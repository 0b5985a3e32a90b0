#include "story/heim/snake/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "story/heim/common/word_picker.h"

namespace vorby::heim::snake {
namespace {

constexpr int kWrongFruitPoints = -10;
constexpr int kWrongFruitHarm = 5, kCrashHarm = 10;
constexpr float kGlideSeconds = 0.15f;
/// How far the tip of the tail reaches towards the cell that it left.
constexpr float kTailShare = 0.8f;
constexpr Vec3 kFeedbackPlace{27.3, 9.8};

/// The same path with its corners cut off.
std::vector<Vec3> Rounded(const std::vector<Vec3>& path) {
  std::vector<Vec3> rounded{path.front()};
  for (size_t i = 1; i < path.size(); ++i) {
    for (float share : {0.25f, 0.75f}) rounded.push_back(Lerp(path[i - 1], path[i], share));
  }
  rounded.push_back(path.back());
  return rounded;
}

}  // namespace

void SpellingSnakeFood::SetText(std::string text) {
  constexpr float kRim = 0.4f;
  label->text = std::move(text);
  if (!label->overflows()) return;
  const float width = label->CharacterBounds(CharacterCount(label->text) - 1).max.x - label->CharacterBounds(0).min.x;
  label->fontSize = label->minFontSize;
  label->box.x = width + kRim;
  apple->SetLocalScale({label->box.x / kCellSize, 1, 1});
}

void SnakeSettings::StartGame() {
  LiteracySettings::StartGame();
  NewQuestion();
}

void SnakeSettings::ChangeDirection(Vec2 direction) {
  tut->ChangeStage(1);
  snake_.Turn({static_cast<int>(direction.x), static_cast<int>(direction.y)});
}

void SnakeSettings::update() {
  if (playing() && (gridMoveTimer_ += DeltaTime()) >= gridMoveTimerMax_) Step();
  LayOutBody();
}

void SnakeSettings::Step() {
  gridMoveTimer_ -= gridMoveTimerMax_;
  if (!HasSetTopics()) gridMoveTimerMax_ = StepSecondsFor(scoreCount);
  PlayEffect("step");
  if (!snake_.Step()) ResetToStartPos();
  if (playing()) EatFruitAtHead();
}

void SnakeSettings::ResetToStartPos() {
  kit::Puff(head->position());
  PlayEffect("hurt");
  vorby->Play(kit::Move::Sad);
  snake_.Restart();
  CheckHealth(kCrashHarm);
}

void SnakeSettings::CheckHealth(int lost) {
  healthBar->SetCurrentHealth(std::max(0, healthBar->GetHealth() - lost));
  if (healthBar->GetHealth() == 0) EndGame();
}

void SnakeSettings::SpawnFruits(const std::vector<std::string>& labels) {
  std::vector<Cell> free;
  for (int index = 0; index < kColumns * kRows; ++index) free.push_back({index % kColumns, index / kColumns});
  // No fruit grows under the snake, while the field has room for the fruits and the cells beside the wide ones.
  std::vector<Cell> offTheSnake = free;
  for (const Cell& cell : snake_.cells()) std::erase(offTheSnake, cell);
  if (offTheSnake.size() >= 3 * labels.size()) free = std::move(offTheSnake);
  std::erase(free, snake_.head());

  orchard->DestroyChildren();
  fruit_.clear();
  wanted_ = labels.front();
  for (const std::string& text : labels) {
    const Ref<SpellingSnakeFood> fruit = fruit_.emplace_back(Instantiate(fruitPrefab, orchard));
    fruit->cell = Random().Take(free);
    fruit->SetText(text);
    if (fruit->widerThanItsCell()) {
      for (int side : {-1, 1}) std::erase(free, Cell{fruit->cell.x + side, fruit->cell.y});
    }
    // No wrong fruit grows beside the wanted one, so that two of them and a corner cannot wall it in: it can always
    // be reached without eating another.
    if (fruit_.size() == 1) {
      std::vector<Cell> away = free;
      for (const Cell& side : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        std::erase(away, Cell{fruit->cell.x + side.x, fruit->cell.y + side.y});
      }
      if (away.size() >= 3 * (labels.size() - 1)) free = std::move(away);
    }
    fruit->SetPosition(PlaceOf(fruit->cell));
    StartRoutine(PopIn(fruit));
  }
}

void SnakeSettings::EatFruitAtHead() {
  const auto found = std::find_if(fruit_.begin(), fruit_.end(), [&](auto& one) { return one->cell == snake_.head(); });
  if (found == fruit_.end()) return;
  const std::string eaten = (*found)->label->text;
  Destroy(*found);
  fruit_.erase(found);
  CheckFruit(eaten);
}

void SnakeSettings::CheckFruit(const std::string& eaten) {
  const bool right = eaten == wanted_;
  // The first steps have done their work once the snake has eaten, and would hide the mark and Vorby's answer to it.
  tut->ChangeStage(1);
  PlayEffect("eat");
  GiveFeedback(kFeedbackPlace, right);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (!right) {
    IncreaseScore(kWrongFruitPoints);
    return CheckHealth(kWrongFruitHarm);
  }
  kit::Sparkles(PlaceOf(snake_.head()));
  snake_.Grow();
  AteRightFruit();
}

void SnakeSettings::LayOutBody() {
  std::vector<Vec3> points;
  for (Cell cell : snake_.cells()) points.emplace_back(PlaceOf(cell));
  const Vec3 left = PlaceOf(snake_.vacated());
  const float glide = playing() ? Clamp01(gridMoveTimer_ / kGlideSeconds) : 1;
  points.push_back(Lerp(points.back(), left, Lerp(1, kTailShare, glide)));
  points.front() = Lerp(points[1], points.front(), glide);

  head->SetPosition(points.front());
  head->SetAngle(AngleOf({snake_.direction().x, snake_.direction().y}));
  points = Rounded(Rounded(points));
  for (const Ref<Line>& line : bodyLines) line->points = points;
}

}  // namespace vorby::heim::snake
