#include <any>
#include <cstdint>

#include "battle/BattleSubsystem.h"
#include "battle/CScreenShakes.h"
#include "camera/KECameraFollow.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

void RegisterCScreenShakes(lua::LuaState& state) {
  using S = CScreenShakes;
  // A script's finish callback is kept as the value it is; no script value is a program
  // Callback, so none of them is ever called.
  lua::ClassBinder<S>(state, "CScreenShakes")
      .Static("New", lua::ComponentConstructor<S>())
      .StaticField(
          "_instance", [] { return S::_instance; }, [](S* shakes) { S::_instance = shakes; })
      .Static(
          "Play",
          [](float strength, int32_t index, int32_t loop) { S::Play(strength, index, loop); },
          [](const lua::Value& callback, float delay) { S::Play(std::any(callback), delay); },
          [](const lua::Value& callback, float delay, float strength) {
            S::Play(std::any(callback), delay, strength);
          },
          [](const lua::Value& callback, float delay, float strength, int32_t loop) {
            S::Play(std::any(callback), delay, strength, loop);
          })
      .Static("Stop", &S::Stop)
      .Static("SetCameraFollowCtrl", &S::SetCameraFollowCtrl)
      // The routine starts on the component; the script gets its handle.
      .Method("DoShakes",
              [](S& shakes, const lua::Value& callback, float delay, float strength, int32_t loop) {
                return StartMemberRoutine(
                    shakes, shakes.DoShakes(std::any(callback), delay, strength, loop));
              })
      .Method("DoStopTween", &S::DoStopTween)
      .Method("DoFinishCallback", &S::DoFinishCallback)
      .Property(
          "_offset", [](const S& shakes) { return shakes._offset; },
          [](S& shakes, const engine::Vector3& offset) { shakes._offset = offset; })
      // An array copy of the offsets; assigning an array replaces them.
      .Property(
          "_offsetList",
          [&state](const S& shakes) { return Vector3sTable(state, shakes._offsetList); },
          [](S& shakes, const lua::LuaTable& offsets) {
            shakes._offsetList = Vector3sOf(offsets, 3, "_offsetList");
          })
      .Property(
          "_followCtrl", [](const S& shakes) { return shakes._followCtrl.Get(); },
          [](S& shakes, KECameraFollow* follow) { shakes._followCtrl = follow; });
}

}  // namespace orvessa
