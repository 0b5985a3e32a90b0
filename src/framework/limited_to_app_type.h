// What belongs to one edition only, or to one kind of device. Marked so, it is gone elsewhere before anything starts:
//
//     LimitToEdition(badge->username, AppType::Skolary);  // a family at home has no pupil's name
#pragma once

#include "engine/scene/component.h"

namespace vorby {

enum class AppType {
  Skolary,  ///< the school edition, whose pupils sign in to a school
  HomeApp,  ///< an edition that signs nobody in, such as the home edition
};

enum class AppPlatform { All, iOS, Android, EXE };

class LimitedToAppType : public Component {
 public:
  explicit LimitedToAppType(AppType appType, AppPlatform platform = AppPlatform::All)
      : appType_(appType), platform_(platform) {}

  /// Whether what is marked so belongs to the edition in use on this device. Only iOS is ever told apart, and this game
  /// runs on no iOS device.
  static bool Belongs(AppType appType, AppPlatform platform);

  /// Removes the object unless it belongs.
  void OnCreate() override;

 private:
  AppType appType_;
  AppPlatform platform_;
};

Ref<LimitedToAppType> LimitToEdition(Ref<Node> node, AppType appType, AppPlatform platform = AppPlatform::All);

}  // namespace vorby
