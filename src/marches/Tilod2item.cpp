#include "marches/Tilod2item.h"

#include <string>

#include "core/helper/TextFormat.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

namespace tilod2item_text {

// A point list written out in full: "[(x, y, z), (x, y, z)]".
std::string PointsText(const std::vector<engine::Vector3>& points) {
  std::string text = "[";
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) text += ", ";
    text += points[i].ToString();
  }
  return text + "]";
}

// An engine object by its name; "null" for none.
std::string ObjectText(const engine::Object* object) {
  return object ? object->GetName() : std::string("null");
}

// The unit type by name; one without a name by its number.
std::string UnitTypeText(UnitType type) {
  const char* name = UnitTypeName(type);
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(type));
}

}  // namespace tilod2item_text

void Tilod2item::SetHeadActive(bool active) {
  engine::SceneObject* head = headObj.Get();
  if (head && head->ActiveSelf() != active) head->SetActive(active);
}

void Tilod2item::UpdatePosition(const engine::Vector3& currPosition) {
  if (engine::SceneObject* symbol = lod2Obj.Get())
    symbol->GetTransform()->SetPosition(currPosition);
}

std::string Tilod2item::ToString() const {
  using tilod2item_text::ObjectText;
  using tilod2item_text::PointsText;
  return Format(
      "PID:{0},mboScript:{1},pathPointsC:{2},movePointsC:{3},troopsID:{4},lod2Obj:{5},speed:{6},"
      "unitType:{7},headObj:{8}",
      PID, ObjectText(mboScript.Get()), PointsText(pathPoints), PointsText(movePoints), troopsID,
      ObjectText(lod2Obj.Get()), speed, tilod2item_text::UnitTypeText(unitType),
      ObjectText(headObj.Get()));
}

void Tilod2item::Reset() {
  mboScript = engine::Ref<MapBiologyOperation>();
  pathPoints.clear();
  movePoints.clear();
  troopsID = 0;
  lod2Obj = engine::Ref<engine::SceneObject>();
  speed = 0.0f;
  headObj = engine::Ref<engine::SceneObject>();
}

}  // namespace orvessa
