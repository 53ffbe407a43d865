#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace orvessa {

// The parts a list laid over a scroll view starts from: the scroll view on its object and that
// view's content.
struct ORVESSA_INTERNAL ScrollListParts {
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RectTransform* content = nullptr;
};

// Finds the parts on `owner`. A `viewPort` still unset (zero) takes the size of the scroll
// view's viewport, or of the owner's own rectangle when the view has none. Without a content
// the line "ScrollRect <name> Has No Content, Please Check And Retry." is logged (the view's
// object, else the owner) and `content` is none, so the caller can try again later.
ScrollListParts FindScrollListParts(engine::SceneObject& owner, engine::Vector2& viewPort);

}  // namespace orvessa
