// Ridoduzezizo Veredoviza's numbers: the base and height of each unfinished building, a triangle or a
// parallelogram, larger as the score grows, its area, and whether a typed area is that number.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {

enum class Shape { Triangle, Parallelogram };

struct Building {
  Shape shape = Shape::Triangle;
  int base = 1, height = 1;  ///< metres
  double area() const { return shape == Shape::Triangle ? base * height / 2.0 : base * height; }
};

/// Bases below 4 m up to a score of 200, below 6 m to 400, below 8 m to 600, then below 12 m. A parallelogram is
/// lower than its base (but 1 m by 1 m); a triangle is at least as high as its base.
Building DrawBuilding(Shape shape, int score, RandomSource& random);

/// "6", "7.5".
std::string AreaText(double area);
/// Whether what was typed is that number, however it is written: "7.50" and "07.5" are 7.5, "6.0" is 6.
bool IsArea(const std::string& typed, double area);

}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza
