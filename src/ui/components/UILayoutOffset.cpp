/*
 * Stores an offset together with the layout width it belongs to, and scales it in proportion when
 * the preferred width differs. SaveOffsetPos records the pair and GetOffsetPos computes the result
 * without changing any state.
 */
#include "ui/components/UILayoutOffset.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UILayoutOffset::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UILayoutOffset", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UILayoutOffset>(); });
    info.AddField(engine::MakeField("offsetPos", &UILayoutOffset::offsetPos))
        .AddField(engine::MakeField("ogrinWidth", &UILayoutOffset::ogrinWidth))
        .AddField(engine::MakeField("layoutMain", &UILayoutOffset::layoutMain));
    return info;
  }();
  return type;
}

engine::Vector3 UILayoutOffset::GetOffsetPos() const {
  const engine::ui::LayoutElement* layout = layoutMain.Get();
  // A design width of 0 would divide by zero: the offset is then taken unscaled.
  if (!layout || !(ogrinWidth > 0.0f)) return offsetPos;
  // An offset of (20, 0, 0) saved at width 100 becomes (30, 0, 0) when the preferred width is 150.
  return offsetPos * (layout->GetPreferredWidth() / ogrinWidth);
}

void UILayoutOffset::SaveOffsetPos() {
  const engine::Transform* transform = GetTransform();
  if (const engine::Transform* parent = transform->GetParent()) {
    // This is a difference of world positions, so the parent's rotation and scale are not taken
    // out of it. An object without a parent keeps its earlier offset.
    offsetPos = transform->Position() - parent->Position();
  }
  if (layoutMain) ogrinWidth = layoutMain->GetPreferredWidth();
}

}  // namespace orvessa
