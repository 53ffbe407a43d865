/*
 * Exposes the follower to Lua: its public fields directly, the offset through its getter and
 * setter, and the visibility flag as a getter alone.
 */
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIFollowObject.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIFollowObject(lua::LuaState& state) {
  using F = UIFollowObject;
  lua::ClassBinder<F> binder(state, "UIFollowObject");
  BindField(binder, "target", &F::target);
  BindField(binder, "targetPoint", &F::targetPoint);
  // Writing a camera field leaves the flag checked by Place unchanged; SetCamera recomputes it at
  // once, and OnEnable or PulseUpdate do so through Prepare.
  BindField(binder, "camera3D", &F::camera3D);
  BindField(binder, "cameraUI", &F::cameraUI);
  BindField(binder, "disableIfInvisible", &F::disableIfInvisible);
  BindField(binder, "pulse", &F::pulse);
  BindField(binder, "adjustCarema", &F::adjustCarema);
  BindField(binder, "useOutRangePos", &F::useOutRangePos);
  binder.Static("New", lua::ComponentConstructor<F>())
      .Property("Offset", &F::Offset, &F::SetOffset)
      .Property("IsVisibled", &F::IsVisibled)
      .Method("SetCamera", &F::SetCamera)
      .Method("PulseUpdate", &F::PulseUpdate);
}

}  // namespace orvessa
