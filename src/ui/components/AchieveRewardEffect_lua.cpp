/*
 * Registers AchieveRewardEffect with Lua under its C++ name, so that scripts can set up a burst
 * and start it. Single values are bound straight to their members, while the three lists pass
 * through getter and setter pairs that convert between a vector of references and a Lua table. A
 * list changed on the script side therefore has to be assigned back to reach the component.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/AchieveRewardEffect.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAchieveRewardEffect(lua::LuaState& state) {
  using Effect = AchieveRewardEffect;
  lua::ClassBinder<Effect> binder(state, "AchieveRewardEffect");
  binder.Static("New", lua::ComponentConstructor<Effect>());
  BindField(binder, "IconPrefab", &Effect::IconPrefab);
  BindField(binder, "parent", &Effect::parent);
  BindField(binder, "end", &Effect::end);
  BindField(binder, "bornDelay", &Effect::bornDelay);
  BindField(binder, "count", &Effect::count);
  BindField(binder, "Effect", &Effect::Effect);
  BindField(binder, "EffectTime", &Effect::EffectTime);
  // The list getters capture `state` by reference, so the Lua state must outlive this
  // registration.
  binder
      // Icon sprite then border sprite per icon; a missing border is a nil hole.
      .Property(
          "sprites", [&state](const Effect& c) { return state_lists::RefsTable(state, c.sprites); },
          [](Effect& c, const lua::LuaTable& list) {
            // Replaces the whole list, so the table must keep the pair order: A, a, B, b means
            // icon A with border a, then icon B with border b.
            c.sprites = state_lists::RefsOf<engine::Sprite>(list, "AchieveRewardEffect.sprites");
          })
      // The idle objects, in order (a copy each read).
      .Property(
          "cachePoolEffect",
          [&state](const Effect& c) { return TableOf(state, c.cachePoolEffect); },
          [](Effect& c, const lua::LuaTable& list) {
            // Swaps the references only: an object that was in the old list leaves the pool
            // without being deactivated or destroyed here.
            c.cachePoolEffect =
                RefsOf<engine::SceneObject>(list, "AchieveRewardEffect.cachePoolEffect");
          })
      .Property(
          "cachePoolIconPrefab",
          [&state](const Effect& c) { return TableOf(state, c.cachePoolIconPrefab); },
          [](Effect& c, const lua::LuaTable& list) {
            c.cachePoolIconPrefab =
                RefsOf<engine::SceneObject>(list, "AchieveRewardEffect.cachePoolIconPrefab");
          })
      .Method("AddSprite", [](Effect& c, engine::Sprite* sp,
                              engine::Sprite* spBorder) { c.AddSprite(sp, spBorder); })
      .Method("Play", &Effect::Play)
      .Method("Test", &Effect::Test);
}

}  // namespace orvessa
