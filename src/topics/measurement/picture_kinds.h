// The pictures that a row can name, for its question or for its options.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::measurement {

/// How much room a picture has.
enum class Place { Alone, Paired, OnButton };

/// What a picture is to show.
struct Reading {
  double value = 0;
  /// The row's other value, when it has no picture of its own: a clock's minutes, a shape's other side.
  double second = 0;
  std::string unit;
  Place place = Place::Alone;
};

/// Kinds are named without regard to case. Coins and notes go by their own names, joined by "+": "20p coin+5p coin".
Figure PictureOf(const std::string& kind, const Reading& reading);
/// Two pictures together. Unless they are money they are lettered A and B.
Figure PairOf(const std::string& kindA, const Reading& a, const std::string& kindB, const Reading& b);

/// Why a kind cannot show every number that a cell may give, or "".
std::string PictureFault(const std::string& kind, const std::string& cell);

}  // namespace vorby::topics::measurement
