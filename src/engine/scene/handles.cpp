/*
 * Maps a handle, made of an index and a generation, to a node pointer. Releasing a slot raises its
 * generation, so handles given out before stop matching and resolve to null, while the index
 * returns to the free list. A handle is reserved first and bound to its node later.
 */
#include "engine/scene/handles.h"

#include <stdexcept>
#include <vector>

namespace vorby::detail {
namespace {

struct Slot {
  Node* node = nullptr;
  // Starts at 1 so that the default handle {0, 0} does not match slot 0.
  uint32_t generation = 1;
};

// Slots outlive runs, so that a handle left over from one run is dead in the next.
std::vector<Slot> slots;
std::vector<uint32_t> freeSlots;
const Redirection::Table* redirection = nullptr;

bool IsCurrent(Handle handle) {
  return handle.index < slots.size() && slots[handle.index].generation == handle.generation;
}

}  // namespace

Handle ReserveHandle() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  const uint32_t index = freeSlots.back();
  freeSlots.pop_back();
  return {index, slots[index].generation};
}

void BindHandle(Handle handle, Node* node) { slots[handle.index].node = node; }

void ReleaseHandle(Handle handle) {
  slots[handle.index] = {nullptr, handle.generation + 1};
  freeSlots.push_back(handle.index);
}

Node* Resolve(Handle handle) { return IsCurrent(handle) ? slots[handle.index].node : nullptr; }

Node* Require(Handle handle) {
  if (Node* node = Resolve(handle)) return node;
  throw std::logic_error(handle == Handle{} ? "used an empty Ref" : "used a Ref whose target is gone");
}

Handle CopyOf(Handle handle) {
  // The table is keyed by index alone, so a stale handle must be turned away before it picks up
  // the copy of the slot's newer occupant.
  if (!redirection || !IsCurrent(handle)) return handle;
  const auto copy = redirection->find(handle.index);
  return copy == redirection->end() ? handle : copy->second;
}

Redirection::Redirection(const Table& copies) { redirection = &copies; }
Redirection::~Redirection() { redirection = nullptr; }

}  // namespace vorby::detail
