#include "ui/components/UIImageMultiPoints.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UIImageMultiPoints::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageMultiPoints", &engine::ui::Image::StaticType(),
                          [] { return std::make_unique<UIImageMultiPoints>(); });
    info.AddField(engine::MakeField("points", &UIImageMultiPoints::points));
    return info;
  }();
  return type;
}

void UIImageMultiPoints::SetPoints(const std::vector<engine::Vector2>& list) {
  points = list;
  SetVerticesDirty();
}

}  // namespace orvessa
