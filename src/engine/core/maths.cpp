/*
 * Works out vectors, angles, turns in space and HSV colours as functions of their arguments alone.
 * The flat Normalised and MoveTowards borrow the versions in space with z = 0, and Wrap brings
 * angles and hues into range. Quaternion products, blends and turns are converted to glm's type
 * and back on each call.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace vorby {
namespace {

// The glm constructor takes w first, while Quat lists it last.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Radians as degrees from 0 to 360, without the rounding noise that would read 90 back as 89.99999 or 0 as 360.
float TidyDegrees(double radians) {
  return Wrap(static_cast<float>(std::round(glm::degrees(radians) * 1e4) / 1e4), 360);
}

}  // namespace

Vec3 Normalised(Vec3 v) {
  const float length = Length(v);
  return length > 1e-6f ? v / length : Vec3{};
}

Vec2 Normalised(Vec2 v) { return Normalised(Vec3(v)).xy(); }

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(1.f, to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // With a negative step, the second test is what keeps equal points from a division by zero.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) { return MoveTowards(Vec3(from), Vec3(to), step).xy(); }

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to the full length, which must read as 0. An ordinary
  // one, -90 in 360, gives 270.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float AngleBetween(float from, float to) {
  const float turn = Wrap(to - from, 360);
  // From 10 to 350 the wrapped difference is 340, so the turn is -20. Exactly half a circle stays
  // 180.
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Direction(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Quat Quat::About(Vec3 axis, float degrees) {
  const Vec3 unit = Normalised(axis);
  return FromGlm(glm::angleAxis(glm::radians(degrees), glm::vec3(unit.x, unit.y, unit.z)));
}

Quat Quat::FromEuler(Vec3 degrees) {
  const Quat flat = About({0, 0, 1}, degrees.z);
  if (degrees.x == 0 && degrees.y == 0) return flat;
  // The rightmost turn is applied first, so the order of these factors must match the way Euler
  // takes them apart.
  return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * flat;
}

Vec3 Quat::Euler() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // Rounding may push the sine just past 1, where asin would give NaN.
  const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
  const float pitch = TidyDegrees(std::asin(sinPitch));
  const bool straightUpOrDown = std::abs(sinPitch) > 0.999999;
  // Here y and z turn about the same line and cannot be told apart, so the whole turn goes to y.
  if (straightUpOrDown) return {pitch, TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, TidyDegrees(std::atan2(m[2][0], m[2][2])), TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat operator*(Quat a, Quat b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vec3 operator*(Quat turn, Vec3 v) {
  const glm::vec3 turned = ToGlm(turn) * glm::vec3(v.x, v.y, v.z);
  return {turned.x, turned.y, turned.z};
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))); }

Matrix Matrix::From(Vec3 position, Quat rotation, Vec3 scale) {
  const Matrix scaled{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
  if (rotation == Quat{}) return scaled;
  return {rotation * scaled.x, rotation * scaled.y, rotation * scaled.z, position};
}

Colour Colour::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    const float sector = Wrap(offset + hue * 6, 6);
    // A hue of 1/3 adds 2 to each offset: the sectors 1, 5 and 3 give shares 1, 0 and 1, so at
    // full saturation only green is left.
    return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace vorby
