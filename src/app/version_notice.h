#pragma once

#include <string>

#include "engine/text/label.h"

namespace vorby::app {

/// Once the service has given its versions, says so if it cannot be reached or the game is out of date. Otherwise it
/// shows the privacy policy, until that has been accepted on this device.
class VersionNumberBlocker : public Component {
 public:
  /// Shows this game's version and the newest.
  Ref<Label> versionNos;
  /// What the empty school field says.
  Ref<Label> schoolDropdownText;

  void Start() override { StartRoutine(Check()); }

 private:
  Routine Check();
  Routine ShowNotice(std::string title, int words, Picture picture);
  Routine ShowNotice(std::string title, std::string words, Picture picture);
  Routine ShowPolicy();
  void Accept();
  void Dismiss();

  Ref<Object> notice_;
};

}  // namespace vorby::app
