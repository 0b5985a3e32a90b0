// Diraru Dodo's coordinates: the view column, the prescribed platforms, typed corners and the outline checks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::reravezud::diraru_dodo {

inline constexpr int kShapesToBuild = 4;
inline constexpr int kMostCorners = 4;
/// Typed corners run from (0, 0) to (13, 5).
inline constexpr int kHighestX = 13, kHighestY = 5;

using Corners = std::vector<Vec2>;

/// How many grid columns the view is scrolled by, for a camera centred at `cameraX` on a 32-unit stage.
int ViewColumn(float cameraX, float stepX);

/// The four platforms of the first map, in level coordinates, each in one of its four forms.
std::array<Corners, kShapesToBuild> PresetShapes(RandomSource& random);

/// "(3,2)".
std::string CornerText(Vec2 corner);

/// Which way the pupil must pan to bring a platform into view.
struct InView {
  bool inView = false, right = false, left = false;
};
InView PlatformInView(const Corners& levelCorners, int column);

/// Whether every prescribed corner, seen from `column`, has been placed.
bool AllPlaced(const Corners& levelCorners, const Corners& placed, int column);

enum class Outline { Simple, Crossed, Straight };
/// A closed outline of fewer than three corners counts as crossed; two sides along one line make it straight.
Outline CheckIntersections(Corners points);

/// Ground on both sides of the corner, in its row and the row above. `rows[r]` holds the x of each ground tile of grid
/// row r, in half grid steps, in ascending order.
bool Buried(const std::vector<std::vector<float>>& rows, int x, int y, int column);

/// A corner typed on the keypad: X first (0 to 13), then Y (0 to 5).
class CoordinateEntry {
 public:
  enum class Keys { Normal, HighGrey, AllHighGrey };

  void Digit(int digit);
  /// Takes a lone 1 as X.
  void Skip();
  /// A whole corner at once, as a tap on the grid gives it.
  void Set(int x, int y);
  void Reset() { *this = {}; }

  int x() const { return x_; }
  int y() const { return y_; }
  bool typingY() const { return typingY_; }
  /// Offered after a first 1, which may begin 10 to 13.
  bool skipShown() const { return skipShown_; }
  /// Keys 4 and 5 are grey only while a second digit of X is awaited; 6 to 9 also once Y is awaited.
  bool greyFourAndFive() const { return greyLow_; }
  bool greySixToNine() const { return greyHigh_; }
  std::string display() const;

 private:
  int x_ = 0, y_ = 0;
  bool typingY_ = false, skipShown_ = false, greyLow_ = false, greyHigh_ = false;
  std::string display_;  ///< empty before the first digit
};

}  // namespace vorby::reravezud::diraru_dodo
