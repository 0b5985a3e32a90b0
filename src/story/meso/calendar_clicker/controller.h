// Calendar Clicker: a puzzle lock whose wheels are turned by hand in stage 1, and by typing in stage 2.
#pragma once

#include "story/meso/common/wheel_lock.h"

namespace vorby::meso::calendar_clicker {

class W6L1S1Settings : public WheelLock {
 private:
  LockQuestion DrawQuestion(bool divides) override;
};

/// The pupil types the missing factor or the quotient. A wrong answer costs nothing.
class W6L1S2Settings : public W6L1S1Settings {
 public:
  /// A digit, or "Delete", which clears the whole entry.
  void InputKey(const std::string& key);
  void Submit() override;

  /// The "?" over the top of the outside wheel, shown while the missing factor is still to be typed.
  Ref<Node> missingMark;

 private:
  void ShowQuestion() override;
  void ShowEntry();
  /// The typed number when it is one from 1 to 10, and otherwise 0.
  int TypedNumber() const;

  /// The number that is typed into.
  Ref<Label> currentText;
  std::string typed_;
};

}  // namespace vorby::meso::calendar_clicker
