#include "ui/components/UILayoutOffset.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/LayoutUtility.h"

namespace orvessa {

const engine::TypeInfo& UILayoutOffset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UILayoutOffset", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UILayoutOffset>(); });
    info.AddField(engine::MakeField("offsetPos", &UILayoutOffset::offsetPos))
        .AddField(engine::MakeField("layoutMain", &UILayoutOffset::layoutMain))
        .AddField(engine::MakeField("ogrinWidth", &UILayoutOffset::ogrinWidth));
    return info;
  }();
  return type;
}

engine::Vector3 UILayoutOffset::GetOffsetPos() const {
  const engine::ui::RectTransform* layout = layoutMain.Get();
  // A design width of 0 would divide by zero: the offset is then taken unscaled.
  if (!layout || !(ogrinWidth > 0.0f)) return offsetPos;
  const float width = engine::ui::LayoutUtility::GetPreferredSize(
      *layout, engine::ui::RectTransform::Axis::Horizontal);
  return offsetPos * (width / ogrinWidth);
}

}  // namespace orvessa
