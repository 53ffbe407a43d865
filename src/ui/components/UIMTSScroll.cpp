/*
 * Scrolls the camera while the pointer is over one of the named interface elements. Each late tick
 * raycasts at the pointer, and on a match moves the camera one step in the direction from the
 * screen centre to the pointer. The end callback depends only on the pointer lifting, not on a
 * zone being hit.
 */
#include "ui/components/UIMTSScroll.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "camera/KEGUIToolsCamera.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "ui/components/MultiTouchPointer.h"

namespace orvessa {

const engine::TypeInfo& UIMTSScroll::StaticType() {
  static const engine::TypeInfo type("UIMTSScroll", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIMTSScroll>(); });
  return type;
}

void UIMTSScroll::SetScrollScreenUINames(const lua::LuaTable& luaTable) {
  // The first table that yields names wins; later calls are ignored while the list has entries.
  if (!luaTable.IsValid() || !rtsNames.empty()) return;
  for (int64_t i = 1; i <= luaTable.Length(); ++i) {
    const lua::Value name = luaTable.Get(i);
    if (name.GetKind() == lua::Value::Kind::String) rtsNames.push_back(name.AsString());
  }
}

void UIMTSScroll::OnLateTick() {
  tempMounseVec2 = mts_pointer::Position();
  bool overZone = false;
  for (engine::ui::Graphic* hit : engine::ui::EventSystem::RaycastAll(tempMounseVec2)) {
    const std::string& name = hit->GetSceneObject()->GetName();
    overZone = overZone || std::find(rtsNames.begin(), rtsNames.end(), name) != rtsNames.end();
  }
  if (overZone) {
    // The centre in whole pixels.
    tempScreenCenterVec2 = {std::floor(static_cast<float>(engine::Screen::Width()) * 0.5f),
                            std::floor(static_cast<float>(engine::Screen::Height()) * 0.5f)};
    // Normalizing makes the step length independent of the distance: on a 1920 by 1080 screen a
    // pointer at (960, 840) gives (0, 1) times unitLen.
    dir = (tempMounseVec2 - tempScreenCenterVec2).Normalized() * unitLen;
    const engine::Vector3 pivot = KEGUIToolsCamera::GetCameraPos();
    // Screen up and down becomes movement along world z, and the camera's height stays unchanged.
    KEGUIToolsCamera::SetCameraPosOnly(pivot + engine::Vector3(dir.x, 0.0f, dir.y), 0.02f,
                                       lua::LuaFunction());
  }
  if (mts_pointer::Lifted() && !_endCallback.IsEmpty()) _endCallback.Call();
}

}  // namespace orvessa
