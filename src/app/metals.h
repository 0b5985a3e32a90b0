#pragma once

#include "framework/kit/palette.h"
#include "service/records/progress.h"

namespace vorby::app {

/// The colour of a trophy of that grade.
constexpr Colour MetalOf(Trophy grade) {
  constexpr Colour kMetals[] = {Hex(0xE0A070), Hex(0xD5D9E5), kit::kAttention, kit::kCalm};
  return kMetals[static_cast<int>(grade) - static_cast<int>(Trophy::Bronze)];
}

}  // namespace vorby::app
