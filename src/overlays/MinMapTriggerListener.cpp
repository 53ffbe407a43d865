/*
 * Turns pointer input on the minimap into map coordinates for the scripts. The click and drag
 * handlers share one path: the screen point is put on the rectangle, carried back through the
 * minimap projection to a world point, held to the home block, converted to a coordinate and
 * emitted as an event. The marker is only activated at the end of that path; this code does not
 * move it.
 */
#include "overlays/MinMapTriggerListener.h"

#include <algorithm>
#include <memory>

#include "core/lua/KEGUITools.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/lua/Value.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& MinMapTriggerListener::StaticType() {
  static const engine::TypeInfo type = [] {
    using L = MinMapTriggerListener;
    engine::TypeInfo info("MinMapTriggerListener", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<L>(); });
    // The corner array box has no entry here; the projection set-up computes it.
    info.AddField(engine::MakeField("targetRect", &L::targetRect))
        .AddField(engine::MakeField("viewPos", &L::viewPos))
        .AddField(engine::MakeField("space", &L::space))
        .AddField(engine::MakeField("dummyCamera", &L::dummyCamera))
        .AddField(engine::MakeField("fullCenter", &L::fullCenter))
        .AddField(engine::MakeField("fullScale", &L::fullScale))
        .AddField(engine::MakeField("fullOffset", &L::fullOffset))
        .AddField(engine::MakeField("fullScaleNoCanvas", &L::fullScaleNoCanvas))
        .AddField(engine::MakeField("fullBounds", &L::fullBounds))
        .AddField(engine::MakeField("cameraInited", &L::cameraInited))
        .AddField(engine::MakeField("updateEveryFrame", &L::updateEveryFrame));
    return info;
  }();
  return type;
}

void MinMapTriggerListener::OnWake() {
  // A rectangle that is already set wins over the first child. With neither, targetRect stays
  // empty, which SetTargetPos allows for.
  if (targetRect) return;
  const engine::Transform* own = GetTransform();
  if (own->ChildCount() == 0) return;
  targetRect = engine::Ref<engine::ui::RectTransform>(
      own->GetChild(0)->GetComponent<engine::ui::RectTransform>());
}

unsigned MinMapTriggerListener::HandledPointerEvents() const {
  return engine::ui::kPointerClick | engine::ui::kBeginDrag | engine::ui::kDrag |
         engine::ui::kEndDrag;
}

void MinMapTriggerListener::OnPointerClick(engine::ui::PointerEventData& data) {
  SetTargetPos(data);
}

void MinMapTriggerListener::OnDrag(engine::ui::PointerEventData& data) {
  SetTargetPos(data);
}

void MinMapTriggerListener::OnBeginDrag(engine::ui::PointerEventData& data) {
  SetTargetPos(data);
}

// The release is reported as well, so the last event of a drag carries its final position.
void MinMapTriggerListener::OnEndDrag(engine::ui::PointerEventData& data) {
  SetTargetPos(data);
}

void MinMapTriggerListener::SetTargetPos(const engine::ui::PointerEventData& data) {
  const auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const std::optional<engine::Vector3> onRect =
      rect->ScreenPointToWorldPoint(data.position, data.pressEventCamera);
  // Without a point on the rectangle no event is sent and the marker stays as it is.
  if (!onRect) return;
  // A tap before any marker was placed would otherwise read the point through the projection's
  // defaults, whatever the camera shows there.
  InitCamreaProp(false);
  // The world point under the finger, held to the home block. Its coordinates are taken over
  // the whole plane and held to the block's last coordinate: reduced by the block's extent, the
  // far edge itself would read as coordinate 0, the opposite edge.
  const engine::Vector3 w = MinMapToWorldPos(*onRect);
  // The block's y is its extent along world z, which is why w.z is clamped against block.y below.
  const engine::Vector2 block = World::MaxWorldPos();
  const engine::Vector3 held(std::clamp(w.x, 0.0f, block.x), 0.0f, std::clamp(w.z, 0.0f, block.y));
  const MapCoord coord = World::Pos2CoordAbsolute(held);
  // Valid coordinates run from 0 to the maximum less one: with a maximum of 1000, a point on the
  // far edge that converts to 1000 is reported as 999.
  const int32_t coordX = std::clamp(coord.x, 0, World::MaxCoordX() - 1);
  const int32_t coordY = std::clamp(coord.y, 0, World::MaxCoordY() - 1);
  KEGUITools::EmitEvent3("CS.MiniMap.Dragging", lua::Value(coordX), lua::Value(coordY),
                         lua::Value());
  // The test covers the whole hierarchy, while SetActive changes the marker's own flag, so an
  // inactive parent still keeps the marker hidden.
  if (engine::SceneObject* marker = targetRect ? targetRect->GetSceneObject() : nullptr;
      marker && !marker->ActiveInHierarchy()) {
    marker->SetActive(true);
  }
}

}  // namespace orvessa
