/*
 * Exposes the unit animator to Lua: an enum table for the animation kinds, and a class whose
 * constructor, methods and properties forward to TexSheetAnimBehaviour. Calls whose arguments
 * already suit the animator are bound straight to the member; the others pass through small
 * lambdas that adapt them. Script functions go through three helpers that build the callback types
 * the animator takes. No animation state is kept here.
 */
#include <memory>

#include "formations/FormationsSubsystem.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetSpriteTable_lua.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Animator = TexSheetAnimBehaviour;

// A script callback may be nil: then the animator gets none.
Animator::Callback CallbackOf(const lua::LuaFunction& function) {
  // Returning null, not a wrapper round an empty function, lets a plain test of the callback tell
  // whether the script gave one.
  if (function.IsEmpty()) return nullptr;
  // Captured by value: the parameter is a reference, which would dangle if the callback ran after
  // the binding had returned.
  return [function] { function.Call({}); };
}

// The same nil rule for UpdateOrientationByDire, whose script function receives one number.
Animator::RotateEndCallback RotateEndOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  return [function](float dire) { function.Call({lua::Value(dire)}); };
}

// The same rule for UpdateToward, whose script function receives one boolean.
Animator::TowardCallback TowardOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  return [function](bool done) { function.Call({lua::Value(done)}); };
}

}  // namespace

void RegisterTexSheetAnimBehaviour(lua::LuaState& state) {
  using Kind = EnumTexSheetAnimType;
  // The names are listed by hand, so a kind added to the C++ enum reaches this table only once it
  // has a line here.
  lua::BindEnum<Kind>(state, "EnumTexSheetAnimType",
                      {{"Idle", Kind::Idle},
                       {"Walk", Kind::Walk},
                       {"Attack", Kind::Attack},
                       {"Dead", Kind::Dead},
                       {"TypeNum", Kind::TypeNum}});
  // DoTurnTo has one lambda for each argument count under a single script name. The fields m_sr,
  // m_sr_shadow, unitType and id are assigned directly, so no animator method runs when a script
  // sets them, while AnimationRate goes through SetAnimationRate.
  lua::ClassBinder<Animator>(state, "TexSheetAnimBehaviour")
      .Static("New", lua::ComponentConstructor<Animator>())
      .Method("InitSprites",
              [](Animator& animator, const std::shared_ptr<TexSheetSpriteTable>& sprites,
                 const std::shared_ptr<TexSheetSpriteTable>& spritesShadow, Kind defaultKind,
                 const lua::LuaFunction& callback) {
                // Both tables arrive as shared handles and are passed on as they are, so no frames
                // are copied at this step.
                animator.InitSprites(sprites, spritesShadow, defaultKind, CallbackOf(callback));
              })
      .Method("InitByDefine",
              [](Animator& animator, const lua::LuaFunction& callback, int32_t attributeId) {
                // Scripts pass the callback before the attribute id here, and the animator's
                // result goes back to them, whereas InitSprites returns nothing.
                return animator.InitByDefine(CallbackOf(callback), attributeId);
              })
      .Method("IsEmpty", &Animator::IsEmpty)
      .Method("UpdateAnimByAnimTypeID", &Animator::UpdateAnimByAnimTypeID)
      .Method(
          "UpdateOrientationByDire",
          [](Animator& animator, float newDire, const lua::LuaFunction& endCallback, bool first) {
            return animator.UpdateOrientationByDire(newDire, RotateEndOf(endCallback), first);
          })
      .Method("UpdateOrientationByDireImmediate", &Animator::UpdateOrientationByDireImmediate)
      // With a direction: a turn toward it; without: one orientation update of the turn.
      .Method(
          "DoTurnTo", [](Animator& animator, float dire) { animator.DoTurnTo(dire); },
          [](Animator& animator) { animator.DoTurnTo(); })
      .Method("DoTurnToImm", &Animator::DoTurnToImm)
      .Method("Interrupt", &Animator::Interrupt)
      .Method("Dead", [](Animator& animator,
                         const lua::LuaFunction& callback) { animator.Dead(CallbackOf(callback)); })
      .Method("FadeIn", &Animator::FadeIn)
      .Method("FadeOut", &Animator::FadeOut)
      .Method("InitColor", &Animator::InitColor)
      .Method("SwithShadowMode", &Animator::SwithShadowMode)
      .Method("SetSimpleShadow",
              [](Animator& animator, engine::Sprite* sprite) {
                // The setter takes a Ref while the script side supplies a plain pointer, so the
                // Ref is built here.
                animator.SetSimpleShadow(engine::Ref<engine::Sprite>(sprite));
              })
      .Method("Stop", &Animator::Stop)
      .Method("Recover", &Animator::Recover)
      .Method("Clear", &Animator::Clear)
      .Method("SetTroopsUnit", &Animator::SetTroopsUnit)
      .Method("UpdateToward",
              [](Animator& animator, const lua::LuaFunction& callback) {
                animator.UpdateToward(TowardOf(callback));
              })
      .Method("SetNum", &Animator::SetNum)
      .Method("UpdateSprite", &Animator::UpdateSprite)
      .Property("AnimationRate", &Animator::AnimationRate, &Animator::SetAnimationRate)
      .Property(
          "m_sr", [](const Animator& animator) { return animator.m_sr.Get(); },
          [](Animator& animator, engine::SpriteRenderer* renderer) { animator.m_sr = renderer; })
      .Property(
          "m_sr_shadow", [](const Animator& animator) { return animator.m_sr_shadow.Get(); },
          [](Animator& animator, engine::SpriteRenderer* renderer) {
            animator.m_sr_shadow = renderer;
          })
      .Property(
          "unitType", [](const Animator& animator) { return animator.unitType; },
          [](Animator& animator, UnitType type) { animator.unitType = type; })
      .Property(
          "id", [](const Animator& animator) { return animator.id; },
          [](Animator& animator, int32_t attributeId) { animator.id = attributeId; })
      // What the unit shows.
      .Method("GetTroopsUnit", &Animator::GetTroopsUnit)
      .Method("IsInited", &Animator::IsInited)
      .Method("CurAnimType", &Animator::CurAnimType)
      .Method("CurDirection", &Animator::CurDirection)
      .Method("WantedDirection", &Animator::WantedDirection)
      .Method("CurOrientation", &Animator::CurOrientation)
      .Method("IsMirror", &Animator::IsMirror)
      .Method("IsTurning", &Animator::IsTurning)
      .Method("IsSimpleShadow", &Animator::IsSimpleShadow)
      .Method("IsPlayingDead", &Animator::IsPlayingDead)
      .Method("CurAlpha", &Animator::CurAlpha);
}

}  // namespace orvessa
