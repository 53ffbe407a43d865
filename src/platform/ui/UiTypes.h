#pragma once

namespace engine::ui {

// Adds every component type of the interface toolkit to the type registry, so scene files
// and templates can carry them. Call before the first scene loads; registering again is
// harmless.
void RegisterUiTypes();

}  // namespace engine::ui
