/*
 * Merges two independent visibility requests into one active state. Each setter stores its own
 * flag and calls UpdateActive, so neither caller can show an object the other wants hidden.
 */
#include "ui/components/UIFollowRevisable.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIFollowRevisable::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIFollowRevisable", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIFollowRevisable>(); });
    info.AddField(engine::MakeField("_visableView", &UIFollowRevisable::_visableView));
    info.AddField(engine::MakeField("_visableState", &UIFollowRevisable::_visableState));
    return info;
  }();
  return type;
}

void UIFollowRevisable::SetViewActive(bool visiable) {
  _visableView = visiable;
  UpdateActive();
}

void UIFollowRevisable::SetStateActive(bool visiable) {
  _visableState = visiable;
  UpdateActive();
}

void UIFollowRevisable::UpdateActive() {
  // With the view flag true and the state flag false the object stays inactive. A direct SetActive
  // elsewhere lasts only until the next call here.
  GetSceneObject()->SetActive(_visableView && _visableState);
}

}  // namespace orvessa
