// What a box laid over a scene, such as a notice, lies on top of.
#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"

namespace vorby {

/// The paths of what a box lies over: the words, controls and cards that a hint keeps clear of, and the characters.
inline std::vector<std::string> WhatItCovers(Ref<Object> box) {
  const auto onStage = [](Ref<Renderer> drawn) {
    const Rect world = drawn->bounds();
    const float depth = drawn->position().z;
    return Rect{OnStage(drawn, {world.min, depth}), OnStage(drawn, {world.max, depth})};
  };
  const Rect area = onStage(box->Get<Panel>());
  std::vector<std::string> covered;
  for (const HintObstacle& obstacle : HintObstacles({}, box)) {
    if (area.Overlaps(obstacle.area)) covered.push_back(obstacle.what->path());
  }
  for (const Ref<kit::Character>& character : FindAll<kit::Character>()) {
    for (const Ref<Sprite>& part : character->GetAllInChildren<Sprite>()) {
      if (part->live() && area.Overlaps(onStage(part))) covered.push_back(part->path());
    }
  }
  return covered;
}

/// The paths of the boxes of advice and the notice that nothing can be heard that show, of which there should be
/// one at a time.
inline std::vector<std::string> BoxesShowing() {
  std::vector<std::string> showing;
  for (const Ref<KeepsClear>& box : FindAll<KeepsClear>()) {
    if (box->active()) showing.push_back(box->path());
  }
  const Ref<Object> notice = Find("NoSound");
  if (notice && !notice->Get<KeepsClear>()) showing.push_back(notice->path());
  return showing;
}

}  // namespace vorby
