// Glyphs as signed distances, which stay crisp at any size and can be given an edge.
#pragma once

#include "engine/text/fonts.h"

namespace vorby::text {

/// Each pixel tells how far its centre lies from the glyph's outline: 255 is `spread` pixels inside it, 0 as far
/// outside. The bitmap has a margin of `spread` pixels. Empty for a space.
Raster DistanceField(Face face, uint32_t index, int pixelsPerEm, int spread);

}  // namespace vorby::text
