#pragma once

#include "engine/runtime.h"

namespace vorby::web {

/// The page's run. Throws until the page has started one.
Runtime& PageRuntime();

}  // namespace vorby::web
