// Small components that work on the label of their own object.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "framework/kit/palette.h"

namespace vorby {

/// Adds several paragraphs of the scene's text table to what the label says, as the scene starts.
class GetMultipleTexts : public Component {
 public:
  struct TextToGet {
    int file = 0, paragraph = 0;
    bool space = false;  ///< a single space instead
  };
  std::vector<TextToGet> texttoget;
  bool toLower = false;

  void Start() override;
};

/// Keeps a rounded "Backdrop" behind the label, just big enough for whatever it says.
class TextFieldScaler : public Component {
 public:
  /// Fits round all that is drawn on and below the object, instead of the label alone.
  bool container = false;
  Colour colour = kit::kPaper;
  Vec2 margin{0.5, 0.25};

  void Start() override;
  void LateUpdate() override;

 private:
  Rect Contents() const;

  Ref<Panel> backdrop_;
};

/// Picks one of two font sizes by the length of the text, as the scene starts.
class TextResizerNew : public Component {
 public:
  float originalSize = 8;
  int maxLength = 10;
  float changeTo = 6;  ///< for a text longer than `maxLength`

  void Start() override;
};

}  // namespace vorby
