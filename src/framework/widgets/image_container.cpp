/*
 * Finds pictures by a simplified form of their names and shows them on a card. SetImage and
 * HasImage share one lookup, and PictureHolder fills the list that it searches.
 */
#include "framework/widgets/image_container.h"

#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "framework/kit/panels.h"

namespace vorby {

void ImageContainer::SetImage(std::string_view imageName) {
  ShowBG();
  // The card is shown even when no picture matches, and spr then keeps what it had.
  if (const Picture picture = Named(Replace(imageName, " ", ""))) spr->picture = picture;
}

void ImageContainer::HideImage() {
  spr->picture = {};
  HideBG();
}

Picture ImageContainer::Named(std::string_view imageName) const {
  // Both names go through this: with ignoresHyphens, "art/questions/Ten-Frame" and "tenframe" both
  // come to "tenframe".
  const auto plain = [this](std::string_view name) { return Lower(ignoresHyphens ? Replace(name, "-", "") : name); };
  Picture found;
  for (const Picture& picture : images) {
    // The search runs on, so of two pictures with the same plain name the later wins.
    if (plain(Split(picture.name(), "/").back()) == plain(imageName)) found = picture;
  }
  return found;
}

Ref<ImageContainer> kit::PictureHolder(Ref<Node> parent, Vec3 centre, Vec2 size, std::string_view folder) {
  constexpr Vec2 kMargin{0.6, 0.6};
  const auto holder = NewObject(parent, "ImageContainer", centre)->Add<ImageContainer>();
  for (const std::string& name : resources::List(folder))
    holder->images.emplace_back(fmt::format("{}/{}", folder, name));
  holder->background = Card(holder, {}, size, kWhite)->object();
  holder->spr = NewObject(holder, "Picture")->Add<Sprite>();
  holder->spr->size = size - kMargin;
  // Needs spr and background, so it follows their making.
  holder->HideImage();
  return holder;
}

}  // namespace vorby
