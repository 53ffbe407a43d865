#include "battle/DungeonsLayOut.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsLayout.h"

namespace orvessa {

const engine::TypeInfo& DungeonsLayOut::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DungeonsLayOut", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DungeonsLayOut>(); });
    info.AddField(engine::MakeField("Vec3Array", &DungeonsLayOut::Vec3Array));
    return info;
  }();
  return type;
}

void DungeonsLayOut::SetVec(int32_t index, const std::vector<engine::Vector3>* positions) {
  if (!positions) {
    if (index < 0 || static_cast<size_t>(index) >= Vec3Array.size()) {
      engine::Debug::LogWarning("DungeonsLayOut.SetVec: no layout " + std::to_string(index) +
                                " on " + KEGUITools::GetHierarchy(GetSceneObject()));
      return;
    }
    positions = &Vec3Array[static_cast<size_t>(index)];
  }
  engine::Transform* panel = GetTransform();
  const size_t count = std::min(positions->size(), static_cast<size_t>(panel->ChildCount()));
  for (size_t i = 0; i < count; ++i) {
    KEGUIToolsLayout::SetRectPos(*panel->GetChild(static_cast<int>(i)), (*positions)[i]);
  }
}

}  // namespace orvessa
