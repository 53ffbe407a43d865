/*
 * Gathers the scroll view and content a list needs from one object, and measures the visible area
 * into the caller's `viewPort` on the way.
 */
#include "ui/components/ScrollListParts.h"

#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace orvessa {

ScrollListParts FindScrollListParts(engine::SceneObject& owner, engine::Vector2& viewPort) {
  ScrollListParts parts;
  parts.scroll = owner.GetComponent<engine::ui::ScrollRect>();
  // A size the caller set beforehand is kept; without a scroll view a zero size stays zero.
  if (viewPort.Equals(engine::Vector2::Zero()) && parts.scroll) {
    // A scroll view without its own viewport clips to its own rectangle.
    const engine::ui::RectTransform* view = parts.scroll->GetViewport();
    if (!view) view = owner.GetComponent<engine::ui::RectTransform>();
    if (view) viewPort = view->GetRectSize();
  }
  parts.content = parts.scroll ? parts.scroll->GetContent() : nullptr;
  // Reached both without a scroll view and with a view that has no content, so `scroll` may still
  // be set in the result.
  if (!parts.content) {
    const std::string name =
        parts.scroll ? parts.scroll->GetSceneObject()->GetName() : owner.GetName();
    engine::Debug::Log(engine::ui::ScrollRect::StaticType().Name() + " " + name +
                       " Has No Content, Please Check And Retry.");
  }
  return parts;
}

}  // namespace orvessa
