#include "formations/FormationsSubsystem.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/TroopsUnit.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTexSheetAnimBehaviour(lua::LuaState& state) {
  using Kind = EnumTexSheetAnimType;
  lua::BindEnum<Kind>(state, "EnumTexSheetAnimType",
                      {{"Idle", Kind::Idle},
                       {"Walk", Kind::Walk},
                       {"Attack", Kind::Attack},
                       {"Dead", Kind::Dead},
                       {"TypeNum", Kind::TypeNum}});
  lua::ClassBinder<TexSheetAnimBehaviour>(state, "TexSheetAnimBehaviour")
      .Static("New", lua::ComponentConstructor<TexSheetAnimBehaviour>())
      // A script completion is called without arguments.
      .Method("InitByDefine",
              [](TexSheetAnimBehaviour& animator, const lua::LuaFunction& completion, int id) {
                TexSheetAnimBehaviour::Completion call;
                if (!completion.IsEmpty()) call = [completion] { completion.Call({}); };
                return animator.InitByDefine(call, id);
              })
      .Method("UpdateAnimByAnimTypeID", &TexSheetAnimBehaviour::UpdateAnimByAnimTypeID)
      .Method("UpdateOrientationByDireImmediate",
              &TexSheetAnimBehaviour::UpdateOrientationByDireImmediate)
      // The end callback may be nil; it is called without arguments.
      .Method("UpdateOrientationByDire",
              [](TexSheetAnimBehaviour& animator, float degrees,
                 const lua::LuaFunction& endCallback, bool firstCreate) {
                TexSheetAnimBehaviour::Completion call;
                if (!endCallback.IsEmpty()) call = [endCallback] { endCallback.Call({}); };
                animator.UpdateOrientationByDire(degrees, call, firstCreate);
              })
      .Method("Interrupt", &TexSheetAnimBehaviour::Interrupt)
      .Method("InitColor", &TexSheetAnimBehaviour::InitColor)
      // The callback may be nil; it is called without arguments.
      .Method("Dead",
              [](TexSheetAnimBehaviour& animator, const lua::LuaFunction& callback) {
                TexSheetAnimBehaviour::Completion call;
                if (!callback.IsEmpty()) call = [callback] { callback.Call({}); };
                animator.Dead(call);
              })
      .Method("Clear", &TexSheetAnimBehaviour::Clear)
      .Method("SetTroopsUnit", &TexSheetAnimBehaviour::SetTroopsUnit)
      .Method("GetTroopsUnit", &TexSheetAnimBehaviour::GetTroopsUnit)
      .Method("IsPlayingDead", &TexSheetAnimBehaviour::IsPlayingDead)
      .Property(
          "unitType", [](const TexSheetAnimBehaviour& animator) { return animator.unitType; },
          [](TexSheetAnimBehaviour& animator, UnitType type) { animator.unitType = type; })
      .Method("SwithShadowMode", &TexSheetAnimBehaviour::SwithShadowMode)
      .Method("IsSimpleShadow", &TexSheetAnimBehaviour::IsSimpleShadow)
      .Method("FadeIn", &TexSheetAnimBehaviour::FadeIn)
      .Method("FadeOut", &TexSheetAnimBehaviour::FadeOut)
      .Method("IsInited", &TexSheetAnimBehaviour::IsInited)
      .Method("CurAnimType", &TexSheetAnimBehaviour::CurAnimType)
      .Method("CurDirection", &TexSheetAnimBehaviour::CurDirection)
      .Method("CurOrientation", &TexSheetAnimBehaviour::CurOrientation)
      .Method("IsMirror", &TexSheetAnimBehaviour::IsMirror)
      .Method("DefineId", &TexSheetAnimBehaviour::DefineId)
      .Method("IsTurning", &TexSheetAnimBehaviour::IsTurning)
      .Method("WantedDirection", &TexSheetAnimBehaviour::WantedDirection)
      .Method("CurAlpha", &TexSheetAnimBehaviour::CurAlpha);
}

}  // namespace orvessa
