// How a child reads the planet's clocks in a test: the hands of a clock face, by how far round they are turned.
#pragma once

#include <cmath>
#include <string_view>

#include "engine/scene/scene.h"

namespace vorby::zudezodez {

/// Whether the object of that name or path is there to be seen.
inline bool Shown(std::string_view path) {
  const Ref<Object> object = Find(path);
  return object && object->active();
}

/// The hour, 1 to 12, and the minute that the "HourHand" and "MinuteHand" of a face point at.
struct HandsRead {
  int hour = 12;
  int minute = 0;
};
inline HandsRead ReadHands(Ref<Object> face) {
  const auto clockwise = [&](const char* hand) { return std::fmod(360 - face->Child(hand)->angle() + 360, 360.f); };
  const int minute = static_cast<int>(std::lround(clockwise("MinuteHand") / 6)) % 60;
  const int hour = static_cast<int>(std::floor(clockwise("HourHand") / 30 + 0.01f)) % 12;
  return {hour == 0 ? 12 : hour, minute};
}

}  // namespace vorby::zudezodez
