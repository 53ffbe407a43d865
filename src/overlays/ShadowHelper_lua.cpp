/*
 * Binds the shadow's settings, its constructor and its smallest scale to Lua. Since clampGround is
 * private, scripts reach it through a property that calls the setter.
 */
#include "overlays/OverlaysSubsystem.h"
#include "overlays/ShadowHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterShadowHelper(lua::LuaState& state) {
  using S = ShadowHelper;
  lua::ClassBinder<S> binder(state, "ShadowHelper");
  BindField(binder, "followNode", &S::followNode);
  // The lower limit of 1 is applied in OnStart and not by this binding, so it covers values set
  // before the component starts.
  BindField(binder, "minScaleDelta", &S::minScaleDelta);
  BindField(binder, "useFollowXZ", &S::useFollowXZ);
  BindField(binder, "shadowHeight", &S::shadowHeight);
  binder.Static("New", lua::ComponentConstructor<S>())
      .StaticField("ShadowScaleInHeight", [] { return S::ShadowScaleInHeight; })
      // Set only: reading it gives nil.
      .Property(
          "EnableClampGround", [](const S&) { return lua::Value(); },
          [](S& shadow, bool enable) { shadow.SetEnableClampGround(enable); });
}

}  // namespace orvessa
