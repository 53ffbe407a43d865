/*
 * Makes the role action player usable from Lua: one class binding with its static helpers, methods
 * and properties, and one table of action names. Script functions and call lists are converted on
 * the way in to the call-list form the component takes, and bone lists, progress points and pool
 * counts go out as Lua tables counted from 1. A call list has one use: a script creates it, may
 * add pairs, and hands it over to be played or parsed, after which it belongs to the pool again.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleSubsystem.h"
#include "battle/KERoleAction.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Animator.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using CallData = KERoleAction::CallData;
using ActionCallback = KERoleAction::ActionCallback;

// A script callback receives the role action and the point reached.
ActionCallback ScriptCallback(const lua::LuaFunction& function) {
  // An empty function becomes an empty ActionCallback, so code testing the callback sees none
  // instead of a wrapper around nothing.
  if (function.IsEmpty()) return nullptr;
  // The function handle is captured by copy, because the callback outlives this call: it waits in
  // a list until the action reaches its point.
  return [function](KERoleAction& role, float point) {
    // The role goes over as a pointer, so the script works on the live component. Whatever the
    // script returns is ignored.
    function.Call({lua::Value(&role), lua::Value(point)});
  };
}

// A completion from the scripts: a call list as it is, a function as a callback at 100 %,
// anything else none.
CallData CompletionOf(const MixedValue& completion) {
  // A null list gives no completion. Otherwise the script's values are wrapped as a NewList, and
  // their order has to be percent, callback, percent, callback.
  if (const auto* list = std::get_if<std::shared_ptr<ValueList>>(&completion)) {
    return *list ? NewList::Create(*list) : nullptr;
  }
  if (const auto* object = std::get_if<ObjectValue>(&completion)) {
    const auto script = object->As<lua::Value>();
    if (script && script->GetKind() == lua::Value::Kind::Function) {
      // This creates a call list for the function, so the result has to reach a call that plays or
      // parses it, which gives it back to the pool.
      return KERoleAction::CreateActionCallData(ScriptCallback(script->AsFunction()), 100);
    }
  }
  return nullptr;
}

std::vector<int> IntsOf(const lua::LuaTable& table) {
  std::vector<int> values;
  // Lua arrays start at 1, so the last index is Length() itself. An empty table gives an empty
  // vector, which clears the reset list when passed to SetNeedResetAction.
  for (int i = 1; i <= table.Length(); ++i)
    values.push_back(static_cast<int>(table.Get(i).AsInteger()));
  return values;
}

}  // namespace

// Several lambdas below capture `state` by reference to create tables later, so the Lua state has
// to live as long as this binding can be called.
void RegisterKERoleAction(lua::LuaState& state) {
  lua::ClassBinder<KERoleAction>(state, "KERoleAction")
      .Static("New", lua::ComponentConstructor<KERoleAction>())
      .StaticField("StartLocalPosition", [] { return KERoleAction::StartLocalPosition; })
      .StaticField("kActionCount", [] { return KERoleAction::kActionCount; })
      // The pool as a table of its counts: {FreeCount = n, UsedCount = n}.
      .StaticField(
          "ActionCallDataPool",
          [&state] {
            // The table is a snapshot built from the counts; writing to it from a script does not
            // touch the pool.
            lua::LuaTable counts = state.NewTable();
            counts.Set("FreeCount", lua::Value(KERoleAction::ActionCallDataPool().FreeCount()));
            counts.Set("UsedCount", lua::Value(KERoleAction::ActionCallDataPool().UsedCount()));
            return counts;
          })
      .Static("CreateActionCallData",
              [](const lua::LuaFunction& callback, int percent) {
                // The percent stays a whole number here and becomes a fraction when the list is
                // parsed: 50 turns into the point 0.5.
                return KERoleAction::CreateActionCallData(ScriptCallback(callback), percent);
              })
      .Static(
          "AddActionCallData",
          [](const std::shared_ptr<NewList>& list, const lua::LuaFunction& callback, int percent) {
            KERoleAction::AddActionCallData(list, ScriptCallback(callback), percent);
          })
      // Returns the callbacks and the points as two tables.
      .Static("ParseActionCallData",
              [&state](const std::shared_ptr<NewList>& list) {
                std::vector<std::shared_ptr<ActionCallback>> callbacks;
                std::vector<float> points;
                // Parsing gives the list back to the pool, where it is cleared, so the script must
                // not use it afterwards. A null list appends nothing and yields two empty tables.
                KERoleAction::ParseActionCallData(list, callbacks, points);
                lua::LuaTable pointTable = state.NewTable();
                lua::LuaTable callbackTable = state.NewTable();
                for (size_t i = 0; i < points.size(); ++i) {
                  pointTable.Set(static_cast<int>(i + 1), lua::Value(points[i]));
                  // Only the presence of a callback is reported, as a boolean, not the callback
                  // itself. A list with a native callback at 50 and none at 100 gives the tables
                  // {true, false} and {0.5, 1.0}. Both use the same index, so entry n of one
                  // belongs to entry n of the other.
                  callbackTable.Set(static_cast<int>(i + 1), lua::Value(callbacks[i] != nullptr));
                }
                return std::make_tuple(callbackTable, pointTable);
              })
      .Static("GetNextAction", &KERoleAction::GetNextAction)
      .Static("IsAttackAction", &KERoleAction::IsAttackAction)
      .Static("IsDeadAction", &KERoleAction::IsDeadAction)
      .Static("GetStateHash", &KERoleAction::GetStateHash)
      .Static("IsActionHash", &KERoleAction::IsActionHash)
      .Static("GetRoleAction", &KERoleAction::GetRoleAction)
      .Static("GetRoleActionName", &KERoleAction::GetRoleActionName)
      .Method("SetAction",
              [](KERoleAction& role, int action, const MixedValue& completion) {
                // CompletionOf returns a CallData, which selects the call-list overload; its null
                // result plays the action without a completion.
                role.SetAction(action, CompletionOf(completion));
              })
      .Method("SetActionWithCallback",
              [](KERoleAction& role, int action, const std::shared_ptr<NewList>& list) {
                // The list returns to the pool through this call, so a script that plays two
                // actions needs two lists.
                role.SetActionWithCallback(action, list);
              })
      .Method("SetActionDelay",
              [](KERoleAction& role, int action, float delay, const MixedValue& completion) {
                // A function is turned into its list when the delayed action fires, so a
                // replaced delayed action takes no list from the pool.
                if (const auto* object = std::get_if<ObjectValue>(&completion)) {
                  const auto script = object->As<lua::Value>();
                  if (script && script->GetKind() == lua::Value::Kind::Function) {
                    // This picks the ActionCallback overload, which carries the bare function
                    // through the delay. The return keeps the call below from replacing this
                    // delayed action with a second one.
                    role.SetActionDelay(action, delay, ScriptCallback(script->AsFunction()));
                    return;
                  }
                }
                // Reached for a call list or for no completion; here a list is already held while
                // the delay runs.
                role.SetActionDelay(action, delay, CompletionOf(completion));
              })
      .Method("StopActionCallback", &KERoleAction::StopActionCallback)
      .Property("animator", [](KERoleAction& role) { return role.animator(); })
      .Property("EnableActionReset", &KERoleAction::EnableActionReset,
                &KERoleAction::SetEnableActionReset)
      .Property("AttackSpeed", &KERoleAction::AttackSpeed, &KERoleAction::SetAttackSpeed)
      .Property("Frozen", &KERoleAction::Frozen, &KERoleAction::SetFrozen)
      .Method("SetIgnorePause", &KERoleAction::SetIgnorePause)
      .Method("Pause", &KERoleAction::Pause)
      .Method("Play", &KERoleAction::Play)
      .Method("SetNeedResetAction",
              [](KERoleAction& role, const lua::LuaTable& actions) {
                // The new list replaces the earlier one as a whole, so the script passes the full
                // set of actions each time.
                role.SetNeedResetAction(IntsOf(actions));
              })
      .Method("IsNeedResetAction", &KERoleAction::IsNeedResetAction)
      .Method("IsCurrentDeadAction", &KERoleAction::IsCurrentDeadAction)
      .Method("IsCurrentLoop", &KERoleAction::IsCurrentLoop)
      .Method("OptimizeAnimBoneHierarchy", &KERoleAction::OptimizeAnimBoneHierarchy)
      .Method("ResetEffectPlayer", &KERoleAction::ResetEffectPlayer)
      .Method("TestFoo", &KERoleAction::TestFoo)
      .Method("CurrentAction", &KERoleAction::CurrentAction)
      .Method("InProgressing", &KERoleAction::InProgressing)
      .Method("AnimatorOptimized", &KERoleAction::AnimatorOptimized)
      .Property(
          "NeedExposedTrans",
          [&state](const KERoleAction& role) {
            // A new table is filled on each call, so changing it does not change the component;
            // the script has to assign the table back to the property.
            lua::LuaTable bones = state.NewTable();
            int i = 1;
            for (engine::Transform* bone : role.NeedExposedTrans())
              bones.Set(i++, lua::Value(bone));
            return bones;
          },
          [](KERoleAction& role, const lua::LuaTable& bones) {
            std::vector<engine::Transform*> list;
            for (int i = 1; i <= bones.Length(); ++i) {
              const auto object = bones.Get(i).AsObject();
              // Entries that are not transforms are dropped and the rest close up: three entries
              // with a wrong second one give a list of two. The bones have to be set before
              // OptimizeAnimBoneHierarchy, which flattens only once.
              if (auto* bone = dynamic_cast<engine::Transform*>(object.Get())) list.push_back(bone);
            }
            role.SetNeedExposedTrans(list);
          });
  // The values come from the C++ enum, so idel3 carries 22 although its name suggests a place
  // beside idel2. A new action needs an entry here as well as in the enum and in kActionCount, or
  // scripts cannot name it.
  lua::BindEnum<KERoleAction::Action>(
      state, "KERoleAction.Action",
      {{"idel", KERoleAction::Action::idel},         {"idel2", KERoleAction::Action::idel2},
       {"walk", KERoleAction::Action::walk},         {"run", KERoleAction::Action::run},
       {"jump", KERoleAction::Action::jump},         {"slide", KERoleAction::Action::slide},
       {"stun", KERoleAction::Action::stun},         {"attack", KERoleAction::Action::attack},
       {"attack2", KERoleAction::Action::attack2},   {"skill", KERoleAction::Action::skill},
       {"skill2", KERoleAction::Action::skill2},     {"skill3", KERoleAction::Action::skill3},
       {"skill4", KERoleAction::Action::skill4},     {"hit", KERoleAction::Action::hit},
       {"dead", KERoleAction::Action::dead},         {"happy", KERoleAction::Action::happy},
       {"victory", KERoleAction::Action::victory},   {"up", KERoleAction::Action::up},
       {"down", KERoleAction::Action::down},         {"biggestAK", KERoleAction::Action::biggestAK},
       {"dizzy", KERoleAction::Action::dizzy},       {"stiff", KERoleAction::Action::stiff},
       {"idel3", KERoleAction::Action::idel3},       {"dead2", KERoleAction::Action::dead2},
       {"prepare1", KERoleAction::Action::prepare1}, {"prepare2", KERoleAction::Action::prepare2},
       {"prepare3", KERoleAction::Action::prepare3}, {"loop1", KERoleAction::Action::loop1},
       {"loop2", KERoleAction::Action::loop2},       {"loop3", KERoleAction::Action::loop3},
       {"skill5", KERoleAction::Action::skill5},     {"skill6", KERoleAction::Action::skill6}});
}

}  // namespace orvessa
