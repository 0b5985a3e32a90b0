// Pictures put together from sprites on the processor, for where there may be no OpenGL to draw with.
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace vorby {

/// Paints the sprites on and below `root` over `image`, which shows that area of the world. It goes by the order of
/// the tree, and heeds only each sprite's placement and colour. `root` may be a template; only SVG pictures are
/// painted.
void PaintSprites(Ref<Node> root, Rect area, Image& image);

}  // namespace vorby
