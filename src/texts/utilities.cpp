/*
 * Converts colours, paths and numbers and smooths lines, each function working from its arguments
 * alone. SmoothLine is built on two helpers: for the gaps between neighbouring points it calls
 * CurveAfter, which asks TangentAt for the direction at both ends. Bad colours and bad rounding
 * steps throw, while a missing marker or folder gives an empty string.
 */
#include "texts/utilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace vorby {
namespace {

constexpr std::string_view kResourcesFolder = "/Resources/";
constexpr int kFullChannel = 255;

/// The mean of the steps to a point and from it; at either end, the only one.
Vec3 TangentAt(std::span<const Vec3> points, size_t at) {
  // Needs at least two points, or `before` and `after` would be equal and the division by zero;
  // CurveAfter is called only where a next point exists.
  const size_t before = at == 0 ? 0 : at - 1;
  const size_t after = std::min(at + 1, points.size() - 1);
  return (points[after] - points[before]) / static_cast<float>(after - before);
}

/// The cubic from one point to the next, `t` of the way along.
Vec3 CurveAfter(std::span<const Vec3> points, size_t at, float t) {
  const Vec3 step = points[at + 1] - points[at];
  // `bend` is multiplied by t(1 - t), which is nought at both ends, so the curve meets both points
  // exactly; its slope there is each point's tangent, so neighbouring pieces join without a
  // corner.
  const Vec3 bend = (TangentAt(points, at) - step) * (1 - t) - (TangentAt(points, at + 1) - step) * t;
  return points[at] + step * t + bend * (t * (1 - t));
}

}  // namespace

std::string Utilities::After(std::string_view value, std::string_view marker) {
  const size_t last = value.rfind(marker);
  return last == std::string_view::npos ? "" : std::string(value.substr(last + marker.size()));
}

std::string Utilities::ColorToHex(Colour colour) {
  const auto byte = [](float channel) { return RoundHalfAway(Clamp01(channel) * kFullChannel); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

Colour Utilities::HexToColor(std::string_view hex) {
  constexpr size_t kOpaqueDigits = 6, kAlphaDigits = 8;
  const std::string digits = Replace(Replace(hex, "0x", ""), "#", "");
  // stoi stops quietly at the first character it cannot read, so without this check "12zz00" would
  // be taken as 12.
  if (digits.size() < kOpaqueDigits || Lower(digits).find_first_not_of("0123456789abcdef") != std::string::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
  }
  const int alpha = digits.size() == kAlphaDigits ? std::stoi(digits.substr(kOpaqueDigits), nullptr, 16) : kFullChannel;
  return Hex(std::stoi(digits.substr(0, kOpaqueDigits), nullptr, 16), static_cast<float>(alpha) / kFullChannel);
}

int Utilities::Round(int value, int nearest) {
  if (nearest <= 0 || nearest % 10 != 0) throw std::out_of_range("Must round to a positive multiple of 10");
  // Floor, as a cast would cut negatives towards nought: -17 to the nearest 10 is floor(-1.2) =
  // -2, so -20 and not -10.
  return static_cast<int>(std::floor(static_cast<double>(value) / nearest + 0.5)) * nearest;
}

float Utilities::Round(float value, int digits) {
  const float scale = std::pow(10.f, static_cast<float>(digits));
  return std::nearbyint(value * scale) / scale;
}

std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
  const size_t folder = projectPath.find(kResourcesFolder);
  if (folder == std::string_view::npos) return "";
  const std::string_view name = projectPath.substr(folder + kResourcesFolder.size());
  return std::string(name.substr(0, name.rfind('.')));
}

std::vector<Vec3> LineSmoother::SmoothLine(std::span<const Vec3> points, float segmentSize) {
  std::vector<Vec3> curve;
  for (size_t i = 0; i < points.size(); ++i) {
    curve.push_back(points[i]);
    if (i + 1 == points.size() || segmentSize <= 0) continue;
    // Points 10 apart with a `segmentSize` of 3 give 3 segments, so two points are added between
    // them, at 1/3 and 2/3.
    const int segments = static_cast<int>(Distance(points[i], points[i + 1]) / segmentSize);
    for (int j = 1; j < segments; ++j) curve.push_back(CurveAfter(points, i, static_cast<float>(j) / segments));
  }
  return curve;
}

}  // namespace vorby
