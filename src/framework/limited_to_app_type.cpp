/*
 * Tells whether a marked object belongs to the running edition, and switches off and destroys it
 * on creation when it does not.
 */
#include "framework/limited_to_app_type.h"

#include "engine/scene/scene.h"
#include "framework/edition.h"

namespace vorby {

bool LimitedToAppType::Belongs(AppType appType, AppPlatform platform) {
  const bool atSchool = CurrentEdition().Has(Feature::School);
  // HomeApp means every edition without the school feature, so each type excludes the other.
  if (atSchool != (appType == AppType::Skolary)) return false;
  return platform != AppPlatform::iOS;
}

void LimitedToAppType::OnCreate() {
  if (Belongs(appType_, platform_)) return;
  object()->SetActive(false);
  Destroy(object());
}

Ref<LimitedToAppType> LimitToEdition(Ref<Node> node, AppType appType, AppPlatform platform) {
  return node->object()->Add<LimitedToAppType>(appType, platform);
}

}  // namespace vorby
