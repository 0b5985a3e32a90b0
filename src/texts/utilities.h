// Small helpers that many scenes share. To shuffle a list, use `Random().Shuffle`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorby {

namespace Utilities {

/// What follows the last `marker`; empty when there is none.
std::string After(std::string_view value, std::string_view marker);
/// Whether what has been typed so far is right: `answer` starts with it.
inline bool CompareStrings(std::string_view current, std::string_view answer) { return answer.starts_with(current); }

/// "RRGGBB".
std::string ColorToHex(Colour colour);
/// "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Anything else throws.
Colour HexToColor(std::string_view hex);

/// To the nearest multiple of `nearest`, halves up. It throws unless `nearest` is a positive multiple of 10.
int Round(int value, int nearest);
/// To that many decimals, halves to the even neighbour.
float Round(float value, int digits);

/// The components on and below `parent` whose objects have that tag; those that are switched off only if `forceActive`.
template <class T>
std::vector<Ref<T>> FindComponentsInChildrenWithTag(Ref<Node> parent, std::string_view tag, bool forceActive = false) {
  std::vector<Ref<T>> found = parent->GetAllInChildren<T>();
  std::erase_if(found, [&](const Ref<T>& one) { return one->tag() != tag || !(forceActive || one->active()); });
  return found;
}

}  // namespace Utilities

namespace AssetPath {

/// The part of a path between "/Resources/" and the extension; empty when it has no such folder.
std::string ConvertToResourcesPath(std::string_view projectPath);

}  // namespace AssetPath

namespace LineSmoother {

/// A smooth curve through all the points, in steps of about `segmentSize`.
std::vector<Vec3> SmoothLine(std::span<const Vec3> points, float segmentSize);

}  // namespace LineSmoother

}  // namespace vorby
