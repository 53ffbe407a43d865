// The skill behaviour on a skill object: `Init` takes the instance (an `ISkill`), its
// parameters, the anchor point, the frames (an array of sprites or nil) and the carrier.
#include <memory>
#include <string>

#include "battle/BattleSubsystem.h"
#include "battle/EffectAttrParams.h"
#include "battle/ISkill.h"
#include "battle/SkillBehaviour.h"
#include "battle/SkillScriptTypes.h"
#include "battle/SkillSharedClasses.h"
#include "battle/SkillSpritesScript.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

void RegisterSkillBehaviour(lua::LuaState& state) {
  using B = SkillBehaviour;
  lua::ClassBinder<B>(state, "SkillBehaviour")
      .Static("New", lua::ComponentConstructor<B>())
      .Method("Init",
              [](B& behaviour, const skill_binding_detail::AnySkill& skill,
                 const std::shared_ptr<EffectAttrParams>& params, const engine::Vector3& position,
                 const lua::LuaTable& sprites, engine::SceneObject* carrier) {
                return behaviour.Init(skill.skill.get(), params.get(), position,
                                      SkillSpritesFromTable(sprites, "SkillBehaviour.Init"),
                                      carrier);
              })
      .Method("StartSkill", &B::StartSkill)
      .Method("End", &B::End)
      .Property(
          "sr", [](const B& behaviour) { return behaviour.sr.Get(); },
          [](B& behaviour, engine::SpriteRenderer* renderer) {
            behaviour.sr = engine::Ref<engine::SpriteRenderer>(renderer);
          })
      // An array of sprites, nil for none; an assigned array becomes a list of its own.
      .Property(
          "sprites", [](const B& behaviour) { return SkillSpritesToArray(behaviour.sprites); },
          [](B& behaviour, const lua::LuaTable& sprites) {
            behaviour.sprites = SkillSpritesFromTable(sprites, "SkillBehaviour.sprites");
          })
      .Property(
          "refreshRate", [](const B& behaviour) { return behaviour.refreshRate; },
          [](B& behaviour, float rate) { behaviour.refreshRate = rate; })
      .Property(
          "rate", [](const B& behaviour) { return behaviour.rate; },
          [](B& behaviour, float rate) { behaviour.rate = rate; })
      .Property(
          "index", [](const B& behaviour) { return behaviour.index; },
          [](B& behaviour, int32_t index) { behaviour.index = index; });
}

}  // namespace orvessa
