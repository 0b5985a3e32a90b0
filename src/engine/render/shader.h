#pragma once

#include <array>

namespace vorby {

/// Which program draws a triangle. The full one does everything that `GpuVertex` can ask for; the plain ones only
/// a flat colour or a picture in a colour, which is most of what a scene shows, at a fraction of the cost to a
/// software renderer, which works through every branch of a program for every pixel. A recoloured picture is also
/// turned towards another colour, as a flash or a shade does it. A copy draws a picture of the surface's size where it
/// would cover the surface pixel for pixel, as a kept still layer does. Shapes are boxes, glyphs and the plain kinds
/// together, as labels and buttons are made, without the greying, masks and dissolving that only the full one does.
enum class Shading { Full, PlainFlat, PlainPicture, RecolouredPicture, Copy, Shapes };
inline constexpr int kShadings = 6;

/// Compiles the programs that draw `GpuVertex` triangles, one for each `Shading`. It throws when the device refuses
/// one.
std::array<unsigned, kShadings> BuildShaders();

}  // namespace vorby
