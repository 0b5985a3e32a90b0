// The pie that the pupil paints, its colour pickers, and a stepping stone for each colour that rises with its share.
#pragma once

#include <optional>

#include "engine/render/shapes.h"
#include "framework/widgets/generic_menus.h"
#include "story/rurore/unstable_footing/pie.h"

namespace vorby::rurore::unstable_footing {

/// The middle of the pie on its map, and how far its slices reach.
constexpr Vec2 kPieCentre{6.5, 10.6};
constexpr float kPieRadius = 5;

/// One slice. A press, or a drag that enters it, acts once until the pointer is lifted.
class PieSelect : public Component {
 public:
  Ref<Drawing> shape;
  Ref<Label> initial;  ///< of its colour's name, for those who cannot tell the colours apart
  std::function<void()> onSelect;

  void OnPointerOver() override;
  void Update() override;

 private:
  bool isHovered_ = false;
};

/// Keeps the slices and the stones in step with the colours painted.
class PieGraph : public Component {
 public:
  std::vector<Ref<PieSelect>> slices;
  std::vector<Ref<GenericMenus>> pickers;
  std::vector<Ref<Object>> stones;  ///< each one's origin is the middle of its top
  /// Asked before each slice is painted, which it can refuse.
  std::function<bool()> mayPaint;

  const Slices& pie() const { return pie_; }
  void SetPie(const Slices& pie);
  /// Gives a slice the chosen colour, or clears it when it has that already.
  void PieSlot(int slice);
  void ChangeColour(int colour);
  /// Paints it from the table. From then on it is only to be read.
  void FillPie(const PieTable& table);

 private:
  Slices pie_{};
  int currentColour_ = 0;
};

/// The pie alone, with no colliders.
void DrawPie(Ref<Node> parent, const Slices& pie);
/// A blank pie at the upper left of a map. The pickers head the rows of `table`, in a card named "PieTable".
Ref<PieGraph> AddPieGraph(Ref<Node> map, const std::optional<PieTable>& table);

}  // namespace vorby::rurore::unstable_footing
