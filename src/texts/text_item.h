#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// Puts a numbered language line on its object's label each time the object is switched on.
class TextItem : public Component {
 public:
  static constexpr int kNoLine = -1;

  explicit TextItem(int line = kNoLine) : lineNo(line) {}

  bool use = true;
  int lineNo;

  void OnEnable() override;
};

}  // namespace vorby
