// Points, turns, colours and rectangles. x runs right, y up and z away from the camera; angles are in degrees.
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vorby {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A flat point, size or direction. Any kind of number makes one, so `{column * 2, 4.5}` is fine.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
  constexpr bool operator==(const Vec2&) const = default;
};

/// A point, size or direction in space. A flat one converts to it, with z = 0.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  template <Number Z = float>
  constexpr Vec3(Number auto px, Number auto py, Z pz = 0)
      : x(static_cast<float>(px)), y(static_cast<float>(py)), z(static_cast<float>(pz)) {}
  constexpr Vec3(Vec2 flat, float pz = 0) : x(flat.x), y(flat.y), z(pz) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float k) { return a = a * k; }

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
constexpr Vec3 operator*(float k, Vec3 a) { return a * k; }
constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& a, float k) { return a = a * k; }

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

constexpr float Clamp01(float t) { return t < 0 ? 0 : t > 1 ? 1 : t; }
/// Blends from `a` to `b`; `t` is not clamped, so that an ease may overshoot.
constexpr float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return t == 1 ? b : a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return t == 1 ? b : a + (b - a) * t; }
/// How far `value` lies from `a` towards `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// The same direction with length 1; zero stays zero.
Vec2 Normalised(Vec2 v);
Vec3 Normalised(Vec3 v);
/// At most `step` nearer to `to`, landing exactly on it.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
/// `value` wrapped into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float AngleBetween(float from, float to);
/// The unit vector at an angle anticlockwise from the x axis, and the reverse.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 v, float degrees);

/// A turn in space.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  /// Applied about z, then x, then y.
  static Quat FromEuler(Vec3 degrees);
  static Quat About(Vec3 axis, float degrees);
  /// Each from 0 to 360.
  Vec3 Euler() const;
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  constexpr bool operator==(const Quat&) const = default;
};
Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat turn, Vec3 v);
Quat Slerp(Quat a, Quat b, float t);

/// A placement in space: where its axes point, and its origin.
struct Matrix {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;
  static Matrix From(Vec3 position, Quat rotation, Vec3 scale);
  constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
  constexpr bool operator==(const Matrix&) const = default;
};
constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
  return {a.Vector(b.x), a.Vector(b.y), a.Vector(b.z), a.Point(b.origin)};
}

struct Ray {
  Vec3 origin, direction;
};

struct Rect {
  Vec2 min, max;
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  constexpr Vec2 size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// What the window shows of a usual scene, in units.
inline constexpr Rect kStage{{0, 0}, {32, 18}};
inline constexpr Vec2 kStageCentre = kStage.centre();

/// sRGB channels from 0 to 1, not premultiplied.
struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  static Colour FromHsv(float hue, float saturation, float value);  ///< all from 0 to 1
  constexpr Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Colour Darker(float share) const { return {r * (1 - share), g * (1 - share), b * (1 - share), a}; }
  constexpr Colour Lighter(float share) const { return {Lerp(r, 1, share), Lerp(g, 1, share), Lerp(b, 1, share), a}; }
  constexpr bool operator==(const Colour&) const = default;
};
constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
  return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
}
constexpr Colour Lerp(Colour a, Colour b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline constexpr Colour kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{1, 1, 1, 0};

}  // namespace vorby
