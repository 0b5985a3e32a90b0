/*
 * Carries the game from a shot to the next question. Go fires a gem of the loaded value, AnswerGem
 * moves it until Touches reports contact, and AttachToGrid gives it a cell and has the matching
 * gems cleared. Then the next sum is drawn or, once the grid is empty, GeneratePuzzle returns the
 * bar and builds the next stage. map_ holds the values and mapObjs_ the gems on screen, cell by
 * cell, so the two must change together. running_ and generatingMap_ keep a shot, a rebuild and
 * the bar's ending of the game from overlapping.
 */
#include "story/vodovadi/beam_bedlum/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::beam_bedlum {
namespace {

// Degrees either side of straight up. Staying below 90 means that a shot always climbs and so
// reaches the roof if no gem stops it: at 70 degrees it still rises at about 0.34 of its speed.
constexpr float kMostAim = 70;
/// The bar ends the game when its top comes this close below the lowest gem.
constexpr float kBarReach = 0.4f;
constexpr float kBarReturnSeconds = 0.5f;
/// A flying gem stops when its centre is this close to a gem's: a little less than the spacing, so that it can pass
/// between two gems of a row only where there is a gap.
constexpr float kContactShare = 0.9f;
constexpr float kPopSeconds = 0.5f;
constexpr float kStripWidth = 6.6f;

/// The gem's coloured body, which also runs the gem's own routines, so that they end with it.
Ref<Panel> Body(Ref<Object> gem) { return gem->Child("Body")->Get<Panel>(); }
/// The gem in flight leaves from a little in front of the launcher.
constexpr Vec3 kMuzzle{0, 0, -0.75f};

}  // namespace

void LevelNineSettings_Vodovadi::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("Go", &LevelNineSettings_Vodovadi::Go);
}

void LevelNineSettings_Vodovadi::Start() {
  GenericSettings::Start();
  // Saved before BuildStage, which puts the bar back at this position.
  barStartPos_ = bar->position();
  BuildStage();
}

void LevelNineSettings_Vodovadi::StartGame() {
  GenericSettings::StartGame();
  if (tutorial) tutorial->ChangeStage(0);
}

void LevelNineSettings_Vodovadi::update() {
  if (!playing() || finishing()) return;
  bar->Move({0, barSpeed * DeltaTime(), 0});
  // The end waits while a gem is in flight, since that shot may still clear the lowest gem, and
  // while a stage is being built. With the lowest gem at 12.1, the game ends once the bar's top is
  // above 11.7.
  if (!running_ && !generatingMap_ && bar->position().y + kBarReach > lowestGem_) EndGame();
}

void LevelNineSettings_Vodovadi::AimAt(Vec2 point) {
  if (!playing()) return;
  if (tutorial) tutorial->ChangeStage(1);
  const Vec3 from = arrow->position();
  // atan2 measures from the x axis but the launcher's zero is straight up, hence the 90: a point
  // 45 degrees up to the right gives -45, so negative angles lean right.
  const float degrees = std::atan2(point.y - from.y, point.x - from.x) / kRadiansPerDegree - 90;
  arrow->SetAngle(std::clamp(degrees, -kMostAim, kMostAim));
}

void LevelNineSettings_Vodovadi::Go() {
  if (tutorial) tutorial->ChangeStage(2);
  if (!playing() || running_ || generatingMap_) return;
  attached_ = false;
  running_ = true;
  PlayEffect("shoot", 0.6f);
  const float radians = arrow->angle() * kRadiansPerDegree;
  const Vec3 up{-std::sin(radians), std::cos(radians), 0};
  nonAttachedGem_ = MakeGem(arrow->position() + kMuzzle, currentAmmo_);
  const Ref<AnswerGem> flight = nonAttachedGem_->Add<AnswerGem>();
  flight->myVelocity = up * shotSpeed;
  flight->saveObj = Ref<LevelNineSettings_Vodovadi>(this);
  if (vorby) vorby->Play(kit::Move::Jump);
}

bool LevelNineSettings_Vodovadi::Touches(Vec3 point) const {
  if (point.y >= roof) return true;
  // With spacing 1.5 by 1.3 the reach is 1.35. Diagonal neighbours are also about 1.5 apart (0.75
  // across, 1.3 down), so one reach serves every direction. The gem in flight is not in map_ yet,
  // so it cannot touch itself.
  const float reach = distanceBetween.x * kContactShare;
  for (int cell = 0; cell < kCells; ++cell) {
    if (map_[cell] != 0 && Distance(point.xy(), CellCentre(cell, startPos, distanceBetween).xy()) < reach) return true;
  }
  return false;
}

void LevelNineSettings_Vodovadi::AttachToGrid() {
  // One landing for each shot; Go clears the flag again.
  if (std::exchange(attached_, true)) return;
  // Only empty cells: a gem that took a filled one would leave the gem that stood there on the screen untracked.
  const int cell = NearestEmptyCell(map_, nonAttachedGem_->position(), startPos, distanceBetween);
  if (cell < 0) {
    Destroy(nonAttachedGem_);
    running_ = false;
    return;
  }
  nonAttachedGem_->SetPosition(CellCentre(cell, startPos, distanceBetween));
  // currentAmmo_ is still the fired gem's value, because the next sum is drawn only after this
  // landing has been worked out.
  map_[cell] = currentAmmo_;
  mapObjs_[cell] = nonAttachedGem_;
  PlayEffect("clang", 0.4f);
  CheckColourAndPop();
}

void LevelNineSettings_Vodovadi::CheckColourAndPop() {
  // Clear empties the cells of map_ at once. The loops below empty the same cells of mapObjs_,
  // while the gems themselves stay on screen until their animation ends.
  const Clearing clearing = Clear(map_);
  for (int cell : clearing.grouped) {
    const Ref<Object> gem = std::exchange(mapObjs_[cell], {});
    Body(gem)->StartRoutine(ScaleTo(gem, 1.4f, kPopSeconds, Ease::Out));
    Body(gem)->StartRoutine(FadeTo(gem, 0, kPopSeconds));
    Destroy(gem, kPopSeconds);
  }
  for (int cell : clearing.loose) {
    const Ref<Object> gem = std::exchange(mapObjs_[cell], {});
    if (!gem) continue;
    Body(gem)->StartRoutine(MoveTo(gem, gem->position() - Vec3{0, 3, 0}, kPopSeconds, Ease::In));
    Body(gem)->StartRoutine(FadeTo(gem, 0, kPopSeconds));
    Destroy(gem, kPopSeconds);
  }
  if (clearing.points() > 0) {
    PlayEffect("pop");
    IncreaseScore(clearing.points());
    GiveFeedback(nonAttachedGem_->position(), true, false);
    if (vorby) vorby->Play(kit::Move::Cheer);
  }

  lowestGem_ = startPos.y;
  bool any = false;
  for (int cell = 0; cell < kCells; ++cell) {
    if (map_[cell] == 0) continue;
    any = true;
    lowestGem_ = std::min(lowestGem_, CellCentre(cell, startPos, distanceBetween).y);
  }
  if (any) {
    DrawQuestion();
  } else {
    ++stagesCompleted_;
    StartRoutine(GeneratePuzzle());
  }
  // Cleared last: GeneratePuzzle waits for this before it touches the bar or the grid.
  running_ = false;
}

Routine LevelNineSettings_Vodovadi::GeneratePuzzle() {
  if (std::exchange(generatingMap_, true)) co_return;
  while (running_) co_await EndOfFrame();
  // Checked before BuildStage, because StageMap has no map for this number.
  if (stagesCompleted_ >= kStages) {
    Get<GenericTimeToScore>()->StartConvertingTimeToScore();
    generatingMap_ = false;
    co_return;
  }
  if (bar->position() != barStartPos_) {
    PlayEffect("engine", 0.5f);
    const Vec3 from = bar->position();
    co_await Tween(kBarReturnSeconds, [&](float t) { bar->SetPosition(Lerp(from, barStartPos_, t)); });
  }
  BuildStage();
  generatingMap_ = false;
}

void LevelNineSettings_Vodovadi::BuildStage() {
  // Needed even after the tween, as update goes on raising the bar while it runs.
  bar->SetPosition(barStartPos_);
  map_ = StageMap(stagesCompleted_);
  lowestGem_ = startPos.y;
  for (int cell = 0; cell < kCells; ++cell) {
    if (mapObjs_[cell]) Destroy(std::exchange(mapObjs_[cell], {}));
    if (map_[cell] == 0) continue;
    const Vec3 centre = CellCentre(cell, startPos, distanceBetween);
    lowestGem_ = std::min(lowestGem_, centre.y);
    mapObjs_[cell] = MakeGem(centre, map_[cell]);
    Body(mapObjs_[cell])->StartRoutine(PopIn(mapObjs_[cell], 0.3f));
  }
  DrawQuestion();
}

Ref<Object> LevelNineSettings_Vodovadi::MakeGem(Vec3 at, int value) {
  const Ref<Object> gem = InstantiateAt(answerGem, at);
  gem->SetName("AnswerGem");
  // Values count from 1 and colours from 0; at() throws for a value that has no colour.
  Body(gem)->colour = multColours.at(value - 1);
  gem->Child("Value")->Get<Label>()->text = std::to_string(value);
  return gem;
}

void LevelNineSettings_Vodovadi::DrawQuestion() { Ask(NextSum(map_, Random(), dealt_)); }

void LevelNineSettings_Vodovadi::Ask(const Sum& question) {
  currentAmmo_ = question.product();
  sum->text = "<frac=" + std::to_string(question.numerator) + "/" + std::to_string(question.denominator) + "> × " +
              std::to_string(question.whole) + " <size=75%>= ?</size>";
  strip->DestroyChildren();
  DrawStrip(strip, question, kStripWidth);
}

void DrawStrip(Ref<Node> parent, const Sum& sum, float width) {
  constexpr float kHeight = 0.9f, kGap = 0.12f, kLargestDot = 0.45f;
  // The whole must be a multiple of the denominator, or the division drops dots. For 1/4 × 8 at
  // width 6.6, each part is (6.6 - 0.36) / 4 = 1.56 wide and holds 2 dots, so the one shaded part
  // shows the answer, 2.
  const int parts = sum.denominator, each = sum.whole / sum.denominator;
  const float partWidth = (width - kGap * static_cast<float>(parts - 1)) / static_cast<float>(parts);
  for (int part = 0; part < parts; ++part) {
    const float left = -width / 2 + (partWidth + kGap) * static_cast<float>(part);
    const bool taken = part < sum.numerator;
    AddPanel(parent, {left + partWidth / 2, 0}, {partWidth, kHeight}, taken ? kit::kAttention : kit::kCalm, 0.12f);
    const float room = partWidth / static_cast<float>(each);
    for (int k = 0; k < each; ++k) {
      const float x = left + room * (static_cast<float>(k) + 0.5f);
      AddOval(parent, {x, 0}, Vec2{1, 1} * std::min(room * 0.6f, kLargestDot), kit::kInk)->SetOrder(1);
    }
  }
}

void AnswerGem::Update() {
  if (!saveObj || !saveObj->playing()) return;
  // Small steps, so that a fast gem cannot pass through another.
  constexpr int kSteps = 4;
  const float step = DeltaTime() / kSteps;
  const float radius = saveObj->distanceBetween.x / 2;
  for (int i = 0; i < kSteps; ++i) {
    Vec3 at = position() + myVelocity * step;
    // The direction is tested too, so that a gem still past the wall on the next step is not
    // turned back into it.
    if ((at.x - radius < saveObj->leftWall && myVelocity.x < 0) ||
        (at.x + radius > saveObj->rightWall && myVelocity.x > 0)) {
      myVelocity.x = -myVelocity.x;
      PlayEffect("boing", 0.3f);
    }
    SetPosition(at);
    if (saveObj->Touches(at)) {
      // Kept in a local because saveObj is cleared before the call. The component is removed
      // first, so that the gem stops flying before it is given its cell.
      const Ref<LevelNineSettings_Vodovadi> game = saveObj;
      Remove(Ref<Component>(this));
      saveObj = {};
      game->AttachToGrid();
      return;
    }
  }
}

void AimArea::OnPress() { game->AimAt(input::PointerPosition()); }

}  // namespace vorby::vodovadi::beam_bedlum
