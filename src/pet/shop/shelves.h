// How the cosmetic shop is divided, and how its goods are pictured.
#pragma once

#include "engine/scene/node.h"
#include "pet/catalogue.h"

namespace vorby::pet {

/// The part of the shop that fills one slot.
struct Shelf {
  Slot slot;
  int page;  ///< of the shop's strip: 1 or 2
  const char* name;
  const char* icon;
  const char* bare = "None";  ///< what the box that empties the slot is called
};

/// Those of a page, in the order of their tabs.
std::vector<Shelf> ShelvesOn(int page);
const Shelf& ShelfOf(Slot slot);

/// A cosmetic's picture for its box. Ships and trails take the colours that the pet has chosen.
void AddIcon(Ref<Node> parent, const Cosmetic& item);
/// The picture of the box that empties a slot: what then stands in it, or a cross.
void AddRemoveIcon(Ref<Node> parent, CosmeticType type);
/// One thing, large, on a stand.
void ShowCase(Ref<Node> parent, Vec2 size, Picture picture);
/// What the pet, its companion, its room or its ship looks like with that record, as suits the type.
void AddPreview(Ref<Node> parent, Vec2 size, CosmeticType type, const ZuraStats& pet);

}  // namespace vorby::pet
