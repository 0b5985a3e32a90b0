#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace vorby {

/// Removes its object a while after it is asked, also by name ("DestroyMe", with the seconds): a spark, a shard, a
/// shot that has missed.
class DestroyAfterTime : public Component {
 public:
  /// In game seconds; 0 means at the end of this frame. Asking again does not put off what was asked before.
  void DestroyMe(float seconds) { Destroy(object(), seconds); }

  void ListMessages(Messages& messages) const override { messages.Add("DestroyMe", &DestroyAfterTime::DestroyMe); }
};

}  // namespace vorby
