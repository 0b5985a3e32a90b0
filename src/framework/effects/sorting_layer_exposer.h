#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// Puts its object in a layer, at an order, when it is created.
class SortingLayerExposer : public Component {
 public:
  explicit SortingLayerExposer(Layer layer = Layer::Game, int order = 0) : sortingLayer_(layer), sortingOrder_(order) {}

  void OnCreate() override {
    SetLayer(sortingLayer_);
    SetOrder(sortingOrder_);
  }

 private:
  Layer sortingLayer_;
  int sortingOrder_;
};

}  // namespace vorby
