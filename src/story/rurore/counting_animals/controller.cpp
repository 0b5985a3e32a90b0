#include "story/rurore/counting_animals/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/kit/backdrops.h"
#include "story/rurore/counting_animals/scenery.h"

namespace vorby::rurore::counting_animals {
namespace {

constexpr Vec2 kCellSize{1.66, 1.5};
constexpr float kAnimalHeight = 2.3f, kTreeHeight = 3.3f, kRockHeight = 0.7f;
/// Far enough that the rows read as a plain, near enough that the furthest animal is still easy to see.
constexpr float kShrinkPerRow = 0.08f;
/// How far to the side of its cell an obstacle may stand, so that they do not line up.
constexpr float kScatter = 0.35f;
constexpr Colour kShadow = kit::kInk.WithAlpha(0.13f);

}  // namespace

void LevelOneSettings_Rurore::Start() {
  GenericSettings::Start();
  CreateMap();
}

void LevelOneSettings_Rurore::CreateMap() {
  const Holding holding = cValues_.empty() ? Holding::EveryKind : Holding::AnyAnimal;
  const AnimalMap map = NewAnimalMap(ScaleDifficulty(scoreCount), largeBlockRate, Random(), holding);
  cValues_ = map.cValues;
  entered_ = {Random().Pick(kChartKinds), std::vector<int>(kAnimalKinds)};
  previousAnswer_.clear();
  MapHolder->DestroyChildren();
  std::for_each(map.cells.rbegin(), map.cells.rend(), [this](const Cell& cell) { Place(cell); });
  UpdateGraph();
}

void LevelOneSettings_Rurore::Place(const Cell& cell) {
  const Vec2 foot{cell.column * kCellSize.x, cell.row * kCellSize.y};
  const float scale = 1 - cell.row * kShrinkPerRow;
  if (cell.animal) {
    AddOval(MapHolder, foot + Vec2{0, 0.15f * scale}, Vec2{2.2, 0.5} * scale, kShadow);
    const Ref<Sprite> animal = kit::Prop(MapHolder, kAnimals[*cell.animal], foot, kAnimalHeight * scale);
    animal->flipX = Decor().Chance();
    animal->Add<AnimalIdle>();
  }
  const Vec2 inFront = foot + Vec2{Decor().Real(-kScatter, kScatter), -0.1};
  if (cell.obstacle == Obstacle::Large) {
    AddOval(MapHolder, inFront, Vec2{1.6, 0.35} * scale, kShadow);
    kit::Prop(MapHolder, "art/rurore/thorn-tree", inFront, kTreeHeight * scale);
  } else if (cell.obstacle == Obstacle::Small) {
    const char* picture = Decor().Pick({"art/scenery/rock", "art/scenery/bush"});
    kit::Prop(MapHolder, picture, inFront, kRockHeight * scale);
  }
}

void LevelOneSettings_Rurore::UpdateGraph() {
  chartHolder->DestroyChildren();
  AddChart(chartHolder, {}, entered_, kChartLayout);
}

void LevelOneSettings_Rurore::SetAnimal(int kind, int change) {
  tutorial->ChangeStage(kTryTheMagnifier);
  int& count = entered_.cValues[kind];
  count = std::clamp(count + change, 0, kMostOfAKind);
  UpdateGraph();
}

void LevelOneSettings_Rurore::CheckValues() {
  tutorial->ChangeStage(kTutorialOver);
  const bool correct = entered_.cValues == cValues_;
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  GiveFeedback(kStageCentre, correct);
  if (entered_.cValues == previousAnswer_) return;
  NewChallenge(correct);
  IncreaseScore(correct ? pointsPerMap : kWrongPoints);
  previousAnswer_ = entered_.cValues;
  if (!correct) return;
  CreateMap();
  MapHolder->SetOpacity(0);
  StartRoutine(FadeTo(MapHolder, 1, 0.5f));
}

}  // namespace vorby::rurore::counting_animals
