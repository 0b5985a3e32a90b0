// The panel that introduces the story's cast to a child: Vorby, who flies from planet to planet, his friend Yunna,
// and the villain Vezizodav with a Vezling, who get in their way.
#pragma once

#include "engine/scene/component.h"

namespace vorby::kit {
class Character;
}

namespace vorby::legacy {

class MeetVorby : public Component {
 public:
  Ref<kit::Character> vorby, yunna, vezling;

  /// Shows the panel, with its cast greeting the child.
  void Open();
  void Close();
};

/// Builds the panel, hidden, over everything else of `parent`.
Ref<MeetVorby> AddMeetVorby(Ref<Node> parent);

}  // namespace vorby::legacy
