/*
 * Packs rectangles by keeping the filled height of each eight-pixel column and placing each
 * newcomer where the highest column under it is lowest.
 */
#include "engine/render/skyline.h"

#include <algorithm>
#include <numeric>

namespace vorby {
namespace {

constexpr int kColumnWidth = 8;

}  // namespace

Skyline::Skyline(int width, int height) : height_(height), tops_(width / kColumnWidth) {}

std::optional<Vec2> Skyline::Reserve(int width, int height) {
  const int columns = (width + kColumnWidth - 1) / kColumnWidth;
  int lowestColumn = 0, lowestTop = height_;
  for (int column = 0; column + columns <= std::ssize(tops_); ++column) {
    const int top = *std::max_element(tops_.begin() + column, tops_.begin() + column + columns);
    if (top >= lowestTop) continue;
    lowestColumn = column;
    lowestTop = top;
  }
  // One wider than the area never enters the loop, so `lowestTop` is still `height_` here.
  if (lowestTop + height > height_) return std::nullopt;
  // Gaps under the rectangle are lost, as its columns all rise to its top.
  std::fill_n(tops_.begin() + lowestColumn, columns, lowestTop + height);
  return Vec2{lowestColumn * kColumnWidth, lowestTop};
}

float Skyline::filledShare() const {
  return std::accumulate(tops_.begin(), tops_.end(), 0.f) / static_cast<float>(tops_.size() * height_);
}

}  // namespace vorby
