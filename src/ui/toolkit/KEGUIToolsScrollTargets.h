#pragma once

#include "platform/engine/math/Vector2.h"

namespace orvessa::toolkit_detail {

// The arithmetic of the toolkit's scroll-view glides, apart from the scenes it reads, so that
// each step's single-precision rounding can be checked on its own. Sizes are (width, height);
// positions are normalised (x 0 at the left, y 0 at the bottom). A share whose divisor, the
// content's size less the viewport's, is not above 0 counts as 0: such a content cannot move,
// and the division would give an infinity or NaN. Every target is held to [0, 1].

// Where a glide toward the content point `targetPos` ends: on a vertical view
// y = (targetPos.y - view.y / 2) / (content.y - view.y) - current.y and x = 0; otherwise the
// same along x, with y = 0.
engine::Vector2 PointGlideTarget(bool vertical, const engine::Vector2& targetPos,
                                 const engine::Vector2& content, const engine::Vector2& view,
                                 const engine::Vector2& current);

// Where a glide toward item `index` (from 0) of a loop grid ends: on a vertical view
// (0, 1 - (itemSize.y + rowSpace) × index / (content.y - view.y)); otherwise
// ((itemSize.x + columuSpace) × index / (content.x - view.x), 0).
engine::Vector2 IndexGlideTarget(bool vertical, int index, const engine::Vector2& itemSize,
                                 float rowSpace, float columuSpace, const engine::Vector2& content,
                                 const engine::Vector2& view);

// Whether the first `index` items lie within the visible window at `position`. The extent of
// the items takes the gap across the scroll direction off once (columuSpace on a vertical
// view, rowSpace on a horizontal one), as the lists have always measured it.
bool FirstItemsShow(bool vertical, int index, const engine::Vector2& itemSize, float rowSpace,
                    float columuSpace, const engine::Vector2& content, const engine::Vector2& view,
                    const engine::Vector2& position);

}  // namespace orvessa::toolkit_detail
