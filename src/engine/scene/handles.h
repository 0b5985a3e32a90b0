// The table behind `Ref`.
#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

namespace vorby::detail {

/// A handle that resolves to nothing until it is bound.
Handle ReserveHandle();
void BindHandle(Handle handle, Node* node);
void ReleaseHandle(Handle handle);

/// While one exists, copying a `Ref` to an original gives a `Ref` to its copy.
class Redirection {
 public:
  using Table = std::unordered_map<uint32_t, Handle>;  ///< by the original's index
  explicit Redirection(const Table& copies);
  ~Redirection();
};

}  // namespace vorby::detail
