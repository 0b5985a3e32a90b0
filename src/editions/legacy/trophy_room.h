// The story menu's trophy room: for each planet, its own trophy and one for each of its levels, gold, silver or bronze
// by the best score. A trophy that has been won tells its name and how it was won when tapped.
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

class TrophyRoom : public Component {
 public:
  Ref<Object> shelf, panel;
  Ref<Label> planetName, achName, description, count;
  Ref<Sprite> image;

  /// On the planet at the front of the ring.
  void Open(int planet);
  void Close();
  void Turn(int pages);
  /// Shows a won trophy's name, what it was won for and its picture.
  void SayDescription(const std::string& id);
  void HideDescription();

 private:
  void ShowShelf();
  int planet_ = 0;
};

Ref<TrophyRoom> AddTrophyRoom(Ref<Node> parent);

/// The picture of a trophy at a band: a grey cup before it is won, then bronze, silver and gold.
Picture TrophyPicture(int band);

}  // namespace vorby::legacy
