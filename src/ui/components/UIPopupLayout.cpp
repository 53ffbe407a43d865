#include "ui/components/UIPopupLayout.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIPopupLayout::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIPopupLayout", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIPopupLayout>(); });
    info.AddField(engine::MakeField("_followNode", &UIPopupLayout::_followNode))
        .AddField(engine::MakeField("_offsetX", &UIPopupLayout::_offsetX))
        .AddField(engine::MakeField("_offsetY", &UIPopupLayout::_offsetY));
    return info;
  }();
  return type;
}

void UIPopupLayout::Refresh() {
  if (!_followNode) return;
  const engine::Vector3 at = _followNode->GetTransform()->Position();
  GetTransform()->SetPosition(engine::Vector3(at.x + static_cast<float>(_offsetX),
                                              at.y + static_cast<float>(_offsetY), at.z));
}

}  // namespace orvessa
