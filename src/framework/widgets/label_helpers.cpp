/*
 * Fills, sizes and backs text: table paragraphs and the font size are settled once in Start, while
 * the backdrop is measured again in each LateUpdate and so follows later changes.
 */
#include "framework/widgets/label_helpers.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr float kBackdropCorner = 0.45f;

Rect Including(Rect area, Vec2 point) {
  return {{std::min(area.min.x, point.x), std::min(area.min.y, point.y)},
          {std::max(area.max.x, point.x), std::max(area.max.y, point.y)}};
}

}  // namespace

void GetMultipleTexts::Start() {
  std::string& text = Get<Label>()->text;
  // A part marked as a space ignores its file and paragraph.
  for (const TextToGet& part : texttoget) text += part.space ? " " : SceneText(part.file, part.paragraph);
  // This also lowers what the label said before the parts were added.
  if (toLower) text = Lower(text);
}

void TextFieldScaler::Start() {
  constexpr float kJustBehind = 0.01f;
  backdrop_ = AddPanel(this, {0, 0, kJustBehind}, {}, colour, kBackdropCorner);
  backdrop_->SetName("Backdrop");
}

void TextFieldScaler::LateUpdate() {
  const Rect contents = Contents();
  // Contents without width, such as an empty label, get no backdrop; otherwise the margin alone
  // would show as a small patch.
  backdrop_->SetEnabled(contents.size().x > 0);
  backdrop_->size = contents.size() + margin * 2;
  backdrop_->SetLocalPosition({contents.centre(), backdrop_->localPosition().z});
}

Rect TextFieldScaler::Contents() const {
  if (!container) return Get<Label>()->localBounds();
  Rect all;
  for (const Ref<Renderer>& part : GetAllInChildren<Renderer>()) {
    // Counting the backdrop itself would add the margin again each frame, and it would grow
    // without end.
    if (part == backdrop_ || !part->live()) continue;
    for (Vec2 corner : {part->bounds().min, part->bounds().max}) all = Including(all, ToLocal(corner).xy());
  }
  return all;
}

void TextResizerNew::Start() {
  const Ref<Label> label = Get<Label>();
  // At the default limit of 10, ten characters keep originalSize and eleven take changeTo.
  label->fontSize = CharacterCount(label->text) > maxLength ? changeTo : originalSize;
}

}  // namespace vorby
