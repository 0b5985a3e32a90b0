// The mouse's pointer. A run without devices has none, and these do nothing.
#pragma once

#include "engine/render/picture.h"

namespace vorby::device {

/// The hot spot is the pixel that points, counted from the image's top left.
void SetCursor(const Image& image, int hotSpotX, int hotSpotY);
void UseUsualCursor();

}  // namespace vorby::device
