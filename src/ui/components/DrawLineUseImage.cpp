/*
 * Builds a rectangular outline from four stretched images when the component starts. The object's
 * own rectangle gives the size, a small table works out position, size and rotation for each line,
 * and one loop turns every row into a child object.
 */
#include "ui/components/DrawLineUseImage.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

using engine::Vector2;

const engine::TypeInfo& DrawLineUseImage::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DrawLineUseImage", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DrawLineUseImage>(); });
    info.AddField(engine::MakeField("lineWidth", &DrawLineUseImage::lineWidth))
        .AddField(engine::MakeField("lineColor", &DrawLineUseImage::lineColor));
    return info;
  }();
  return type;
}

void DrawLineUseImage::OnStart() {
  const auto* own = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  // Without a rectangle the size is zero, and the four lines all fall on one square of the line
  // width at the centre.
  const Vector2 rectSize = own ? own->GetRect().Size() : Vector2();
  // With w 100, h 50 and l 3, the top line starts at (-51.5, 25) and is 103 long, ending at 51.5;
  // the right line starts at (50, -26.5) and is 53 long, ending at 26.5. The extra width fills the
  // corners.
  const float w = rectSize.x;
  const float h = rectSize.y;
  const float l = lineWidth;
  struct Line {
    Vector2 position;
    Vector2 size;
    float rotation;
  };
  // Top, bottom, left, right: each line starts at its pivot (0, 0.5) and runs along its edge.
  const Line lines[] = {
      {{-(w + l) / 2.0f, h / 2.0f}, {w + l, l}, 0.0f},
      {{-(w + l) / 2.0f, -h / 2.0f}, {w + l, l}, 0.0f},
      {{-w / 2.0f, -(h + l) / 2.0f}, {h + l, l}, 90.0f},
      {{w / 2.0f, -(h + l) / 2.0f}, {h + l, l}, 90.0f},
  };
  for (const Line& line : lines) {
    engine::SceneObject* object = engine::SceneObject::Create("lineObj");
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    // Parented before the placement calls below, since those values are relative to the parent.
    object->GetTransform()->SetParent(GetTransform(), true);
    // With the pivot at the middle of the left end, the 90 degree turn swings a line upwards from
    // its start point, and its thickness stays centred on the edge.
    rect->SetPivot({0.0f, 0.5f});
    object->GetTransform()->SetLocalScale(engine::Vector3::One());
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetColor(lineColor);
    // Keeps the lines from catching pointer events meant for what lies under them.
    image->SetRaycastTarget(false);
    rect->SetAnchoredPosition(line.position);
    rect->SetSizeDelta(line.size);
    object->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, line.rotation});
    object->SetActive(true);
  }
}

}  // namespace orvessa
