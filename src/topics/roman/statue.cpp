#include "topics/roman/statue.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/palette.h"

namespace vorby::topics::roman {
namespace {

struct Form {
  const char* numeral;
  uint32_t body, shade, shine;  ///< 0xRRGGBB
};

constexpr Form kForms[] = {
    {"I", 0x9C99AE, 0x7D7A92, 0xBDBACB},    // stone
    {"II", 0xF1EAE0, 0xD2C6B6, 0xFFFFFF},   // marble
    {"III", 0xCD8347, 0xA5622E, 0xEDB382},  // bronze
    {"IV", 0xC6D8EC, 0x97AECB, 0xF2F8FF},   // silver
    {"V", 0xFFD23F, 0xE0A414, 0xFFF0A8},    // gold
};

/// The plinth is tall enough for its numeral to be read at the mascot's small size: the numeral's capitals stand at
/// least as high as the smallest text a child reads.
constexpr float kPlinthHeight = 2.6f, kFigureHeight = 3.6f, kNumeralSize = 19;

/// Vorby's own colours, exchanged for those of one material.
Picture CastIn(const Form& form) {
  return Picture("art/characters/vorby")
      .Recoloured({{0xFF9F43, form.body},
                   {0x3DDC97, form.body},
                   {0xE67E1E, form.shade},
                   {0xF58F30, form.shade},
                   {0x1FA86C, form.shade},
                   {0xFF7A63, form.shade},
                   {0xFF6B6B, form.shade},
                   {0xFFC285, form.shine},
                   {0xFFE3BF, form.shine}});
}

void AddPlinth(Ref<Node> parent, const char* numeral) {
  constexpr float kSlab = 0.3f;
  // A wide numeral ("III", "IV") shrinks to keep a third of an em clear of the plinth's sides.
  constexpr float kWidth = 3.6f, kSideRoom = 0.35f * kNumeralSize / 10;
  AddPanel(parent, {0, kPlinthHeight / 2}, {kWidth, kPlinthHeight}, kit::kPaper);
  for (const float y : {kSlab / 2, kPlinthHeight - kSlab / 2})
    AddPanel(parent, {0, y}, {kWidth + 0.7f, kSlab}, kit::kLilac, 0.1f);
  AddLabel(parent, numeral, {0, kPlinthHeight / 2},
           {.size = kNumeralSize, .box = {kWidth - 2 * kSideRoom, kPlinthHeight}, .name = "StatueForm"})
      ->wrap = false;
}

/// Two sprigs that grow from the sides of the head towards the brow, on a figure whose feet stand at `feet`; the
/// leaves are laid out for a figure 4.4 high and grow and shrink with it.
void AddLaurel(Ref<Node> parent, Vec2 feet, int leavesEachSide) {
  const float scale = kFigureHeight / 4.4f;
  for (const float side : {-1.f, 1.f}) {
    for (int leaf = 0; leaf < leavesEachSide; ++leaf) {
      const Vec2 place = feet + Vec2{side * (0.95f - 0.25f * leaf), 2.8f + 0.1f * leaf} * scale;
      const Colour green = leaf % 2 == 0 ? kit::kGo : kit::kGo.Darker(0.25f);
      AddOval(parent, place, Vec2{0.26, 0.62} * scale, green)->SetLocalAngle(side * 55);
    }
  }
}

}  // namespace

void DrawStatue(Ref<Node> parent, int form) {
  // The picture has a margin under the feet.
  constexpr float kSunk = 0.2f;
  const Vec2 feet{0, kPlinthHeight - kSunk};
  AddPlinth(parent, kForms[form].numeral);
  AddSprite(parent, CastIn(kForms[form]), Vec3(feet + Vec2{0, kFigureHeight / 2}, 0), kFigureHeight);
  AddLaurel(parent, feet, form);
}

}  // namespace vorby::topics::roman
