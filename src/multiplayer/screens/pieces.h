// What the lobby's screens and the race have in common.
#pragma once

#include "engine/text/label.h"

namespace vorby::multiplayer {

/// A dial whose needle leans left for an easy room and right for a hard one.
class DifficultyDial : public Component {
 public:
  Ref<Object> needle;

  void Show(int difficulty);
};
Ref<DifficultyDial> AddDial(Ref<Node> parent, Vec3 centre);

Picture SubjectPicture(int gameType);

/// A one-line label for a name that another player chose. It needs a box.
Ref<Label> AddNameLabel(Ref<Node> parent, Vec3 position, const LabelStyle& style);
/// Shows the name as plain text, cut short where it would not fit.
void ShowName(Ref<Label> label, const std::string& name);

}  // namespace vorby::multiplayer
