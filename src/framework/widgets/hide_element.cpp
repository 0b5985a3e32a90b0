/*
 * Compares the object's world height with the band once per interval, and switches the components
 * under it, behaviours excepted, on or off.
 */
#include "framework/widgets/hide_element.h"

namespace vorby {

void HideElement::Update() {
  if (Now() < nextCheck_) return;
  nextCheck_ = Now() + refreshInterval;
  const bool shown = position().y >= minGlobalY && position().y <= maxGlobalY;
  for (const Ref<Component>& part : GetAllInChildren<Component>()) {
    if (part->kind() != Kind::Behaviour) part->SetEnabled(shown);
  }
}

}  // namespace vorby
