#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vorby {

class CustomScrollView;

/// A log on the screen, for a developer on a device with no console. Lines are dropped unless the scene has one.
class Debugger : public Component {
 public:
  Ref<Object> page;
  Ref<CustomScrollView> lines;

  static void Log(std::string output);
  /// In red.
  static void LogError(std::string output);

  /// Opens the page, or closes it.
  void Open() { page->SetActive(!page->activeSelf()); }
  void Clear();
};

namespace kit {

/// A button at the bottom left that opens the log.
Ref<Debugger> DebugLog(Ref<Node> parent);

}  // namespace kit
}  // namespace vorby
