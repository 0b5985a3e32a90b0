#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace vorby {

/// Shows the picture that a question names, on a card.
class ImageContainer : public Component {
 public:
  /// Each is known by the last part of its resource's name, in either case.
  std::vector<Picture> images;
  /// Whether "ten-frame" and "tenframe" are the same name.
  bool ignoresHyphens = false;
  Ref<Sprite> spr;
  Ref<Object> background;

  /// Spaces in the name do not count. With no such picture, the one before stays.
  void SetImage(std::string_view imageName);
  bool HasImage(std::string_view imageName) const { return static_cast<bool>(Named(imageName)); }
  void HideImage();
  void ShowBG() { background->SetActive(true); }
  void HideBG() { background->SetActive(false); }

 private:
  Picture Named(std::string_view imageName) const;
};

namespace kit {

/// An object named "ImageContainer" that knows all the pictures of a folder, such as "art/questions". It starts hidden.
Ref<ImageContainer> PictureHolder(Ref<Node> parent, Vec3 centre, Vec2 size, std::string_view folder);

}  // namespace kit
}  // namespace vorby
