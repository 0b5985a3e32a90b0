/*
 * Puts cups and medals together from separate sprites, so that the cup and the medal disc can be
 * tinted with app::MetalOf while the base, plaque and ribbon keep their own colours.
 */
#include "hub/trophies/trophy_model.h"

#include "app/metals.h"
#include "engine/render/sprite.h"

namespace vorby::hub {
namespace {

constexpr float kLockedOpacity = 0.6f;

}  // namespace

Ref<Object> AddTrophyModel(Ref<Node> parent, Vec2 centre, const ZavadTrophy& trophy, float height) {
  const Ref<Object> model = NewObject(parent, "Model", centre);
  // The parts below are sized for a cup one unit high and grow with this scale: at a height of 5.2
  // the plaque of 0.42 is about 2.18 across.
  model->SetLocalScale(height);
  AddSprite(model, "art/hub/cup", {}, 1)->colour = app::MetalOf(trophy.trophyType);
  AddSprite(model, "art/hub/cup-base", {}, 1);
  const Ref<Panel> plaque = AddOval(model, {0, 0.18}, {0.42, 0.42}, kit::kPaper);
  AddSprite(plaque, trophy.picture.empty() ? "stock/star" : trophy.picture, {}, 0.31f);
  model->SetGrey(!trophy.unlocked);
  model->SetOpacity(trophy.unlocked ? 1 : kLockedOpacity);
  return model;
}

void AddMedal(Ref<Node> parent, Trophy metal, float height) {
  AddSprite(parent, "art/hub/medal-ribbon", {}, height);
  AddSprite(parent, "art/hub/medal", {}, height)->colour = app::MetalOf(metal);
}

}  // namespace vorby::hub
