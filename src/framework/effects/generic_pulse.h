#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// Makes its object throb to draw the eye. Its fields can be changed while it pulses.
class GenericPulse : public Component {
 public:
  bool pulse = true;  ///< whether it starts whenever it is enabled
  bool infinitePulse = false;
  float maxPulse = 1.1f;       ///< the peak scale, as a multiple
  float rate = 1.8f;           ///< half-cycles a second
  float pulseDuration = 1.5f;  ///< seconds; the cycle under way is always finished
  bool destroy = true;         ///< whether the component goes when it has finished
  Vec3 startScale{1, 1, 1};

  void ChangePulse(bool doPulse, bool infinite, float mPulse, float pRate, float pDuration);
  /// Starts again from the first scale.
  void PulseItem();
  /// The same, and the component stays for another time.
  void PulseOnce();

  void OnCreate() override;
  void OnEnable() override;
  void ListMessages(Messages& messages) const override;

 private:
  void Rest();
  Routine Pulse();
};

}  // namespace vorby
