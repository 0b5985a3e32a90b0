/*
 * Lays a label's text out when something first asks for it, then paints the result as glyphs,
 * strokes and pictures. Measuring and drawing share `LaidOut`, which keeps one layout and builds
 * another when the text or a layout option has changed. Colours and the outline are read at
 * drawing time instead, so changing them costs no new layout. Glyph distance fields sit in a
 * static table that labels share.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/numbers.h"
#include "engine/render/canvas.h"
#include "engine/text/distance_field.h"
#include "engine/text/layout.h"

namespace vorby {
namespace {

/// How finely a glyph's distances are kept.
struct Grade {
  int pixelsPerEm, spread;
  constexpr float spreadInEms() const { return static_cast<float>(spread) / pixelsPerEm; }
};
// 12 pixels at 64 to the em make a spread of 0.1875 em, which puts the widest outline at 0.15 em.
constexpr Grade kUsualGrade{64, 12};
/// Keeps corners sharp and curves smooth on large letters, but has no room for an outline.
constexpr Grade kFineGrade{128, 8};
constexpr float kSmallestFineEm = 2;  ///< local units

/// The rest of the spread is needed for a smooth edge.
constexpr float kWidestOutline = kUsualGrade.spreadInEms() * 0.8f;
constexpr float kItalicSlant = 0.2f;

// The face takes eight bits from bit 32 and the pixels per em start at bit 40. The spread is not
// in the key, so two grades must differ in `pixelsPerEm`.
uint64_t KeyOf(const text::PlacedGlyph& glyph, Grade grade) {
  return static_cast<uint64_t>(grade.pixelsPerEm) << 40 | static_cast<uint64_t>(glyph.face) << 32 | glyph.index;
}

// A field is made at its first request and then kept. References into an `unordered_map` survive
// later insertions, so the result stays valid.
const text::Raster& FieldOf(const text::PlacedGlyph& glyph, Grade grade) {
  static std::unordered_map<uint64_t, text::Raster> fields;
  const auto [entry, isNew] = fields.try_emplace(KeyOf(glyph, grade));
  if (isNew) entry->second = text::DistanceField(glyph.face, glyph.index, grade.pixelsPerEm, grade.spread);
  return entry->second;
}

/// Draws a label's layout in the label's colours.
class Painter {
 public:
  Painter(const Label& label, const text::Layout& layout, Canvas& canvas)
      : label_(label), layout_(layout), canvas_(canvas) {}

  /// `outline` is in ems.
  void DrawInk(float outline) const {
    for (const text::Stroke& stroke : layout_.strokes) DrawStroke(stroke, outline);
    for (const text::PlacedGlyph& glyph : layout_.glyphs) DrawGlyph(glyph, outline);
  }

  void DrawPictures(const std::vector<Picture>& pictures) const {
    auto picture = pictures.begin();
    for (size_t i = 0; picture != pictures.end(); ++i) {
      // The nth picture goes with the nth character of this role. The loop ends with the pictures
      // and does not check `i`, so the characters must hold a place for each picture, as
      // `Reader::AppendPicture` sees to.
      if (layout_.text.characters[i].role == text::Role::Picture) DrawPicture(*picture++, i);
    }
  }

 private:
  const text::Style& StyleOf(int character) const { return layout_.text.characters[character].style; }

  Colour ColourOf(int character) const {
    const text::Style& style = StyleOf(character);
    // The label's own alpha is set to 1 here because the next line multiplies it in. A label at
    // alpha 0.5 with an alpha tag of 0.5 gives 0.25, not 0.125.
    const Colour own = style.colour.value_or(label_.colour.WithAlpha(1));
    return own.WithAlpha(own.a * style.alpha * label_.colour.a);
  }

  Colour OutlineAround(Colour ink) const { return label_.outlineColour.WithAlpha(label_.outlineColour.a * ink.a); }

  void DrawGlyph(const text::PlacedGlyph& glyph, float outline) const {
    const Colour colour = ColourOf(glyph.character);
    const Grade grade = outline == 0 && glyph.size >= kSmallestFineEm ? kFineGrade : kUsualGrade;
    const text::Raster& field = FieldOf(glyph, grade);
    if (colour.a <= 0 || field.pixels.empty()) return;
    const float pixel = glyph.size / grade.pixelsPerEm;
    // `field.top` is measured up to the upper edge, so taking off the height gives the lower left
    // corner, in a space where y grows upwards.
    const Vec2 corner = glyph.pen + Vec2(field.left, field.top - field.height) * pixel;
    canvas_.DrawGlyph({.key = KeyOf(glyph, grade),
                       .area = {corner, corner + Vec2(field.width, field.height) * pixel},
                       .spread = grade.spreadInEms() * glyph.size,
                       .colour = colour,
                       .outlineWidth = outline * glyph.size,
                       .outlineColour = OutlineAround(colour),
                       .slant = StyleOf(glyph.character).italic ? kItalicSlant : 0,
                       .baseline = glyph.pen.y},
                      [&field] {
                        return GlyphBitmap{field.width, field.height, field.pixels};
                      });
  }

  void DrawStroke(const text::Stroke& stroke, float outline) const {
    const Colour ink = ColourOf(stroke.character);
    const Colour colour = outline > 0 ? OutlineAround(ink) : ink;
    const float edge = outline * layout_.fontSize * text::kUnitsPerFontSize;
    const Rect area = Rect::Around(stroke.area.centre(), stroke.area.size() + Vec2(edge, edge) * 2);
    canvas_.DrawBox({.area = area, .top = colour, .bottom = colour, .radius = area.size().y / 2});
  }

  void DrawPicture(const Picture& picture, int character) const {
    if (!picture) return;
    const Rect frame = layout_.boxes[character];
    // The longer side becomes the frame's height: in a frame 1 high, an aspect of 2 gives 1 by 0.5
    // and an aspect of 0.5 gives 0.5 by 1.
    const float height = frame.size().y / std::max(picture.aspect(), 1.f);
    canvas_.DrawPicture(picture, {.area = Rect::Around(frame.centre(), {height * picture.aspect(), height}),
                                  .colour = kWhite.WithAlpha(ColourOf(character).a)});
  }

  const Label& label_;
  const text::Layout& layout_;
  Canvas& canvas_;
};

}  // namespace

struct Label::Cached {
  std::string text;
  text::LayoutOptions options;
  text::Layout layout;
  std::vector<Picture> pictures;
};

const Label::Cached& Label::LaidOut() const {
  const text::LayoutOptions& options = *this;
  // The fields are public and can change unannounced, so each call compares them. The text is kept
  // as it was before grouping, to match `text` next time.
  if (!cached_ || cached_->text != text || cached_->options != options) {
    Cached fresh{text, options,
                 text::LayOut(groupsDigits ? GroupedDigits(text, thousandsMark, decimalMark) : text, options)};
    fresh.pictures.assign(fresh.layout.text.pictures.begin(), fresh.layout.text.pictures.end());
    // References from earlier calls end here, with the layout that is replaced.
    cached_ = std::make_shared<const Cached>(std::move(fresh));
  }
  return *cached_;
}

std::string Label::plainText() const { return LaidOut().layout.text.Plain(); }

Rect Label::CharacterBounds(int index) const {
  const text::Layout& layout = LaidOut().layout;
  int plainIndex = 0;
  for (size_t i = 0; i < layout.boxes.size(); ++i) {
    // Pictures do not advance the count, as `Plain` leaves them out: with a picture before "ab",
    // index 0 is the "a" in box 1.
    if (layout.text.characters[i].role != text::Role::Picture && plainIndex++ == index) return layout.boxes[i];
  }
  throw std::out_of_range(fmt::format("A label of {} characters has no character {}", plainIndex, index));
}

int Label::lineCount() const { return LaidOut().layout.lineCount; }
float Label::shownFontSize() const { return LaidOut().layout.fontSize; }

float Label::smallestShownFontSize() const {
  const text::Layout& layout = LaidOut().layout;
  std::optional<float> smallest;
  for (const text::PlacedGlyph& glyph : layout.glyphs) {
    if (layout.text.characters[glyph.character].style.script != 0) continue;
    const float size = glyph.size / text::kUnitsPerFontSize;
    smallest = std::min(smallest.value_or(size), size);
  }
  return smallest.value_or(layout.fontSize);
}
bool Label::overflows() const { return LaidOut().layout.overflows; }
Rect Label::localBounds() const { return LaidOut().layout.bounds; }

void Label::Draw(Canvas& canvas) const {
  if (oneSided && canvas.facesAway()) return;
  const Cached& cached = LaidOut();
  const Painter painter(*this, cached.layout, canvas);
  // The outline of the whole text goes before the ink, so that no letter's edge is laid over its
  // neighbour.
  if (outlineWidth > 0) painter.DrawInk(std::min(outlineWidth, kWidestOutline));
  painter.DrawInk(0);
  painter.DrawPictures(cached.pictures);
}

Ref<Label> AddLabel(Ref<Node> parent, std::string text, Vec3 position, const LabelStyle& style) {
  const Ref<Label> label = NewObject(parent, style.name, position)->Add<Label>();
  label->text = std::move(text);
  label->fontSize = style.size;
  label->colour = style.colour;
  label->box = style.box;
  label->align = style.align;
  label->upright = style.upright;
  label->bold = style.bold;
  return label;
}

}  // namespace vorby
