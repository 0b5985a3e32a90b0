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
  // Back to front, the animals and then the trees and rocks, each only where it stands clear of every animal: the
  // animals are what the pupil counts, so no trunk or crown may grow out of one and no rock may hide its legs.
  std::vector<Rect> animals;
  std::for_each(map.cells.rbegin(), map.cells.rend(), [&](const Cell& cell) {
    if (cell.animal) animals.push_back(PlaceAnimal(cell));
  });
  std::for_each(map.cells.rbegin(), map.cells.rend(), [&](const Cell& cell) { PlaceObstacle(cell, animals); });
  Bloom(animals);
  UpdateGraph();
}

namespace {

Vec2 FootOf(const Cell& cell) { return {cell.column * kCellSize.x, cell.row * kCellSize.y}; }
float ScaleOf(const Cell& cell) { return 1 - cell.row * kShrinkPerRow; }

/// The part of a picture that its drawing fills, leaving out the clear margin at its sides and top.
Rect Body(const Rect& whole) {
  const Vec2 margin{whole.size().x * 0.12f, whole.size().y * 0.08f};
  return {whole.min + Vec2{margin.x, 0}, whole.max - margin};
}

/// What a child looks at to tell an animal and count it: the middle of its body, below its ears and horns. Not even
/// the clear margin of a prop's picture may cover that, since a crown or a bush reaches out to it at places.
Rect Core(const Rect& whole) {
  const float side = whole.size().x / 4;
  return {whole.min + Vec2{side, 0}, whole.max - Vec2{side, whole.size().y / 5}};
}

/// Keeps a prop only where it stands clear of every animal, each given by the whole of its picture.
void KeepClear(Ref<Object> prop, const Sprite& picture, const std::vector<Rect>& animals) {
  const Rect whole = picture.bounds(), body = Body(whole);
  if (std::any_of(animals.begin(), animals.end(),
                  [&](const Rect& animal) { return Body(animal).Overlaps(body) || Core(animal).Overlaps(whole); })) {
    DestroyNow(prop);
  }
}

}  // namespace

Rect LevelOneSettings_Rurore::PlaceAnimal(const Cell& cell) {
  const float scale = ScaleOf(cell);
  AddOval(MapHolder, FootOf(cell) + Vec2{0, 0.15f * scale}, Vec2{2.2, 0.5} * scale, kShadow);
  const Ref<Sprite> animal = kit::Prop(MapHolder, kAnimals[*cell.animal], FootOf(cell), kAnimalHeight * scale);
  animal->flipX = Decor().Chance();
  animal->Add<AnimalIdle>();
  return animal->bounds();
}

void LevelOneSettings_Rurore::PlaceObstacle(const Cell& cell, const std::vector<Rect>& animals) {
  if (cell.obstacle == Obstacle::None) return;
  const float scale = ScaleOf(cell);
  const Ref<Object> obstacle =
      NewObject(MapHolder, "Obstacle", FootOf(cell) + Vec2{Decor().Real(-kScatter, kScatter), -0.1});
  Ref<Sprite> picture;
  if (cell.obstacle == Obstacle::Large) {
    AddOval(obstacle, {}, Vec2{1.6, 0.35} * scale, kShadow);
    picture = kit::Prop(obstacle, "art/rurore/thorn-tree", {}, kTreeHeight * scale);
  } else {
    picture = kit::Prop(obstacle, Decor().Pick({"art/scenery/rock", "art/scenery/bush"}), {}, kRockHeight * scale);
  }
  KeepClear(obstacle, *picture, animals);
}

void LevelOneSettings_Rurore::Bloom(const std::vector<Rect>& animals) {
  // Scattered over the meadow from its front to the far rows, smaller towards the horizon; the map's corner lies a
  // little way in from the meadow's.
  constexpr int kFlowers = 16;
  constexpr Rect kMeadow{{-1.3f, -0.5f}, {14.7f, 9.7f}};
  for (int i = 0; i < kFlowers; ++i) {
    const Vec2 foot{Decor().Real(kMeadow.min.x, kMeadow.max.x), Decor().Real(kMeadow.min.y, kMeadow.max.y)};
    const float height = Lerp(0.7f, 0.3f, (foot.y - kMeadow.min.y) / kMeadow.size().y);
    const Ref<Sprite> flower = kit::Prop(MapHolder, "art/scenery/flower", foot, height, kit::Motion::Sway);
    flower->colour = kit::kPaper;
    KeepClear(flower->object(), *flower, animals);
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
