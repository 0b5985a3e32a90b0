#include "story/vevuzi/dudid_u_riri/eggs.h"

#include <string>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "framework/kit/layout.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

constexpr char kArt[] = "art/vevuzi/dudid_u_riri/";
constexpr float kWindowHeight = 3.6f;
/// In front of the heap of earth before the hole.
constexpr int kTagOrder = 7;

}  // namespace

Ref<Object> EggTemplate(Ref<LevelFourSettings_Vevuzi> game, float tagWidth, Ref<Object> dino, bool crazed) {
  const Ref<Object> root = NewTemplate("Egg");
  const Ref<HatchEggs> egg = root->Add<HatchEggs>();
  egg->player = game;
  egg->whole = AddSprite(root, std::string(kArt) + "egg", {0, kEggHeight / 2, 0}, kEggHeight);
  if (crazed) {
    egg->crazed = AddSprite(root, std::string(kArt) + "egg-crazed", {0, kEggHeight / 2, 0}, kEggHeight);
    egg->crazed->SetActive(false);
  }
  egg->cracked = AddSprite(root, std::string(kArt) + "egg-cracked", {0, kEggHeight / 2, 0}, kEggHeight);
  egg->cracked->SetActive(false);
  // Low on the egg, in front of the heap of earth, so that most of the egg shows above its number.
  egg->tag = AddPanel(root, {0, kEggHeight * 0.28f, 0}, {tagWidth, 1.05f}, kit::kPaper.WithAlpha(0.92f), 0.45f);
  egg->tag->SetOrder(kTagOrder);
  // The number keeps a little of the tag clear on either side.
  egg->number =
      AddLabel(egg->tag, "", {}, {.size = 8, .colour = kit::kInk, .box = {tagWidth - 0.5f, 1}, .name = "Number"});
  egg->box = AddBox(root, {2.5f, kEggHeight + 0.2f}, {0, kEggHeight / 2});
  egg->box->SetEnabled(false);

  egg->hammerPrefab = NewTemplate("Hammer");
  AddSprite(egg->hammerPrefab, "stock/hammer", {}, 2.2f)->SetOrder(8);
  egg->hammerSpawn = {1, kEggHeight + 0.6f, 0};
  egg->dinoPrefab = dino;
  egg->dinoSpawn = {0, 0.3f, 0};
  return root;
}

void AddClue(Ref<Node> parent, Ref<LevelFourSettings_Vevuzi> game, Vec3 top, std::string firstClue, bool counting) {
  constexpr float kWidth = 24, kFontSize = 8.5f;
  if (!counting) {
    constexpr float kHeight = 1.9f;
    game->clue = kit::Sign(parent, top - Vec3{0, kHeight / 2, 0}, {kWidth, kHeight}, std::move(firstClue), kFontSize);
    game->clue->SetName("Clue");
    return;
  }
  // The clue on the top line, and under it the count so far on a pale strip, where the "?" stands for the egg to tap.
  constexpr float kHeight = 2.6f, kClueY = 0.6f, kTrailY = -0.62f;
  const Ref<Panel> card = kit::Card(parent, top - Vec3{0, kHeight / 2, 0}, {kWidth, kHeight});
  card->SetName("Clue card");
  game->clue = AddLabel(card, std::move(firstClue), {0, kClueY, 0},
                        {.size = kFontSize, .box = {kWidth - 1.4f, 1.15f}, .name = "Clue"});
  const Ref<Panel> strip = AddPanel(card, {0, kTrailY, 0}, {10, 1.05f}, kit::kCalm, 0.5f);
  game->trail = AddLabel(strip, "", {}, {.size = 7.5f, .box = {9.4f, 0.95f}, .name = "Counted so far"});
  game->trail->wrap = false;
}

EggSpot AddHole(Ref<Node> parent, Vec3 place) {
  const Ref<Object> hole = NewObject(parent, "Hole", place);
  AddSprite(hole, std::string(kArt) + "hole", {0, 0.05f, 0}, 1.1f);
  const Ref<Sprite> window =
      AddSprite(hole, std::string(kArt) + "window", {0, kWindowHeight / 2 - 0.1f, 0}, kWindowHeight);
  window->SetEnabled(false);
  const Ref<Sprite> mound = AddSprite(hole, std::string(kArt) + "mound", {0, -0.2f, 0}, 1.1f);
  mound->SetOrder(6);
  return {place, window};
}

std::function<void(Ref<Node>)> MultiplesPicture(int first) {
  return [first](Ref<Node> page) {
    constexpr int kColumns = 2, kRows = 5;
    // Five rows keep clear of the page's title.
    constexpr Vec2 kCard{10.4f, 1.05f};
    for (int j = 0; j < kColumns * kRows; ++j) {
      const int column = j / kRows, row = j % kRows;
      const Vec3 centre{(kCard.x + 0.5f) * kit::FromMiddle(column, kColumns), -1.18f * (row - 2), 0};
      kit::Sign(page, centre, kCard, Replace(SceneText(0, first + j), "\n", "  "), 6, kit::kCalm);
    }
  };
}

}  // namespace vorby::vevuzi::dudid_u_riri
