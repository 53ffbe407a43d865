#pragma once

#include <memory>
#include <optional>
#include <string>

#include "camera/ZoomCurveType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/SpriteRenderer.h"

// What the mark components share: their zoom curves, the parts they find by name and the end of
// a timed mark. Main thread only.
namespace orvessa::map_mark_parts {

// The curve `cache` (fetched from the zoom-curve registry on first use, then kept) at the current
// sight distance. None without a zoom-level manager, and without a registry (after an error
// line naming `who`), so the caller leaves its scale as it is.
std::optional<float> CurveAtSight(std::shared_ptr<engine::AnimationCurve>& cache,
                                  ZoomCurveType type, const char* who);
// The registry's curve of `type` at `at`; 1 without a registry (after an error line naming
// `who`) or without such a curve.
float CurveAt(ZoomCurveType type, float at, const char* who);

// The sprite renderer at `path` below `root`, when `slot` holds none yet.
void FindRenderer(engine::Ref<engine::SpriteRenderer>& slot, const engine::Transform& root,
                  const std::string& path);

// A timed mark's end: its own mark type hidden through the mark manager (which knows it by its
// object's name), then its object deactivated.
void HideOwnMark(engine::Component& component);

}  // namespace orvessa::map_mark_parts
