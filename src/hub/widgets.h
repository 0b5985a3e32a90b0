// Small things that several parts of the hub are made with.
#pragma once

#include <string>

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "service/fetch_state.h"

namespace vorby::hub {

/// A red disc with a short text. The label's object is the disc.
Ref<Label> Badge(Ref<Node> parent, Vec3 centre, std::string text);

/// Greys the button, with that reason for whoever taps it, or frees it when there is none.
void Lock(Ref<GenericMenus> button, const std::string& reason);

/// A button with a box that is ticked while `isOn` holds.
Ref<GenericMenus> TickButton(Ref<Node> parent, Vec3 centre, Vec2 size, std::string text, std::function<bool()> isOn);

/// For a label that says a list is empty: until the school has answered, it says instead why there is nothing to show.
void FollowListing(Ref<Label> label, Listing listing);

}  // namespace vorby::hub
