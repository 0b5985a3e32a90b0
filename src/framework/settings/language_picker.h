// The drop-down list of the nine languages.
#pragma once

#include "framework/widgets/dropdown.h"

namespace vorby::kit {

/// Lists each language by its own name, in the order of their English names. A choice is kept and applied at once,
/// and then `onChosen` is called.
Ref<GenericDropdown> LanguagePicker(Ref<Node> parent, Vec3 centre, Vec2 size, std::function<void()> onChosen = {});

}  // namespace vorby::kit
