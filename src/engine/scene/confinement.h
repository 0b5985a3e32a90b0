// For a run that shows a single scene.
#pragma once

#include <string_view>

namespace vorby {

/// Loads the scene. For the rest of the run `LoadScene` loads it afresh, whichever scene is asked for.
void ConfineToScene(std::string_view name);

}  // namespace vorby
