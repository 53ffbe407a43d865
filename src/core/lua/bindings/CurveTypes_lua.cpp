// Script binding of the engine's keyframed curve. A curve is an object that scripts share with
// the code holding it, so a change of its keys is seen by both; a key crosses as a table
// {time = , value = , inTangent = , outTangent = } (missing tangents read as 0). Key indices are
// zero-based, as the engine counts them.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/CurveTypes.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Lets scripts create, evaluate and edit keyframed curves. The curve itself is shared, but its
// keys cross by value: KeyTable builds a new table from a keyframe and KeyOf builds a keyframe
// from a table. Editing a key's table therefore changes the curve only once it is handed back
// through AddKey, MoveKey or an assignment to keys.
lua::LuaTable KeyTable(lua::LuaState& state, const Keyframe& key) {
  lua::LuaTable table = lua::LuaTable::New(state);
  table.Set("time", lua::Value(key.time));
  table.Set("value", lua::Value(key.value));
  table.Set("inTangent", lua::Value(key.inTangent));
  table.Set("outTangent", lua::Value(key.outTangent));
  return table;
}

// Time and value are optional too: {time = 2, value = 5} gives a key at 2 with both tangents 0,
// and an empty table gives a key of four zeros.
Keyframe KeyOf(const lua::LuaTable& table) {
  return Keyframe(table.TryGet<float>("time", 0.0f), table.TryGet<float>("value", 0.0f),
                  table.TryGet<float>("inTangent", 0.0f), table.TryGet<float>("outTangent", 0.0f));
}

}  // namespace

void RegisterAnimationCurve(lua::LuaState& state) {
  lua::BindEnum<engine::WrapMode>(state, "WrapMode",
                                  {{"Default", engine::WrapMode::Default},
                                   {"Once", engine::WrapMode::Once},
                                   {"Clamp", engine::WrapMode::Clamp},
                                   {"Loop", engine::WrapMode::Loop},
                                   {"PingPong", engine::WrapMode::PingPong},
                                   {"ClampForever", engine::WrapMode::ClampForever}});
  // New uses make_shared so that Lua and C++ can own the same curve. AddKey has two forms, one for
  // a time and a value and one for a key table.
  lua::SharedClassBinder<AnimationCurve>(state, "AnimationCurve")
      .Static("New", [] { return std::make_shared<AnimationCurve>(); })
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Method(
          "AddKey",
          [](AnimationCurve& curve, float time, float value) { return curve.AddKey(time, value); },
          [](AnimationCurve& curve, const lua::LuaTable& key) { return curve.AddKey(KeyOf(key)); })
      .Method("MoveKey", [](AnimationCurve& curve, int32_t index,
                            const lua::LuaTable& key) { return curve.MoveKey(index, KeyOf(key)); })
      .Method("RemoveKey", &AnimationCurve::RemoveKey)
      .Method("ClearKeys", &AnimationCurve::ClearKeys)
      .Property(
          "keys",
          [&state](const AnimationCurve& curve) {
            lua::LuaTable keys = lua::LuaTable::New(state);
            // Lua arrays start at 1, so the key found at keys[1] is index 0 for MoveKey and
            // RemoveKey.
            int64_t index = 1;
            for (const Keyframe& key : curve.Keys())
              keys.Set(index++, lua::Value(KeyTable(state, key)));
            return keys;
          },
          [](AnimationCurve& curve, const lua::LuaTable& keys) {
            std::vector<Keyframe> frames;
            // An empty table counts as 0 without asking for its length, so assigning {} passes the
            // curve an empty list.
            const int64_t count = keys.IsEmpty() ? 0 : keys.Length();
            for (int64_t i = 1; i <= count; ++i) {
              const lua::Value item = keys.Get(i);
              // Entries that are not tables are skipped without an error: {a, 7, b}, with a and b
              // as key tables, yields two frames.
              if (item.GetKind() == lua::Value::Kind::Table)
                frames.push_back(KeyOf(item.AsTable()));
            }
            // The curve is touched only here, after the whole table has been read, so it never
            // holds half of the new list.
            curve.SetKeys(std::move(frames));
          })
      .Property("length", &AnimationCurve::Length)
      .Property("preWrapMode", &AnimationCurve::PreWrapMode, &AnimationCurve::SetPreWrapMode)
      .Property("postWrapMode", &AnimationCurve::PostWrapMode, &AnimationCurve::SetPostWrapMode);
}

}  // namespace orvessa
