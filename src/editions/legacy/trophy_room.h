// The story menu's trophy room: for each planet, its own trophy and one for each of its levels, standing on shelves
// with their names, gold, silver or bronze by the best score and grey with a padlock until won. A trophy that has
// been won tells its name and how it was won when tapped.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby {
class Label;
class Sprite;
}  // namespace vorby

namespace vorby::legacy {

/// The smallest size to which a trophy's name shrinks to fit its plate: it stays readable, and wraps instead.
inline constexpr float kLeastNameSize = 6.5f;
/// The same for the tag under a trophy on its shelf.
inline constexpr float kLeastTagSize = 5.5f;

class TrophyRoom : public Component {
 public:
  Ref<Object> shelf, panel;
  Ref<Label> planetName, achName, description, count;
  Ref<Sprite> planetPicture, image;

  /// On the planet at the front of the ring.
  void Open(int planet);
  void Close();
  /// Turns a page, which goes on to the next planet after the last of this one's.
  void Turn(int pages);
  /// Shows a won trophy's name, what it was won for and its picture.
  void SayDescription(const std::string& id);
  void HideDescription();

 private:
  void ShowShelf();
  int planet_ = 0;
  int page_ = 0;  ///< of the planet's, when its trophies fill more than one
};

Ref<TrophyRoom> AddTrophyRoom(Ref<Node> parent);

/// The picture of a trophy at a band: a grey cup before it is won, then bronze, silver and gold.
Picture TrophyPicture(int band);

}  // namespace vorby::legacy
