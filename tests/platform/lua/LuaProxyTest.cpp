/*
 * Runs script chunks against engine objects and checks what the Lua proxies standing for them
 * allow: identity, member lookup through base classes, read-only properties, use after
 * destruction, wrong self values and collection. The fixture binds Component and SceneObject,
 * makes one detached object and publishes it as the global `hero`, which most chunks work on.
 * Script errors are mostly caught by pcall inside the chunk, so a test compares their text as an
 * ordinary string result. Destruction is driven from C++ through the object store, while the
 * script keeps holding its old proxies.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;

// Scene objects with a few members bound: methods on Component reach Transform proxies.
class LuaProxyTest : public LuaFixture {
 protected:
  // Transform gets no binding of its own, so a member that a script reaches on a Transform has to
  // come from this Component binding.
  LuaProxyTest() {
    lua::ClassBinder<engine::Component>(state_, "Component")
        .Method("CompareTag", &engine::Component::CompareTag)
        .Method("GetOwner", [](engine::Component& c) { return c.GetSceneObject(); });
    // `tag` has a getter and a setter, while `layer` has a getter alone, which is what makes it
    // read-only. IsNone is a static taking a Ref, so it can be handed an object that is already
    // gone and answer true, where a method would refuse its self.
    lua::ClassBinder<engine::SceneObject>(state_, "SceneObject")
        .Method("GetName", [](engine::SceneObject& o) { return o.GetName(); })
        .Method("GetTransform", &engine::SceneObject::GetTransform)
        .Property("tag", &engine::SceneObject::GetTag,
                  [](engine::SceneObject& o, const std::string& tag) { o.SetTag(tag); })
        .Property("layer", &engine::SceneObject::GetLayer)
        .Static("IsNone", [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    object_ = engine::SceneObject::CreateDetached("Hero");
    object_->SetTag("Player");
    state_.SetGlobal("hero", lua::Value(object_));
  }

  // Runs `body` under pcall and returns its error message ("" when it did not fail).
  std::string ErrorOf(const std::string& body) {
    // `ok and '' or message` works because the empty string counts as true in Lua: success yields
    // '' and only a failure reaches `message`. The body is pasted into a function of its own, so
    // it may hold `return` and locals.
    return Run("local ok, message = pcall(function() " + body +
               " end)\n"
               "return ok and '' or message")[0]
        .AsString();
  }

  // Built before the constructor body runs, so the store is there when Hero is created, and
  // destroyed before the inherited Lua state.
  engine::ObjectStore store_;
  engine::SceneObject* object_ = nullptr;
};

TEST_F(LuaProxyTest, OneObjectIsOneProxyAndProxiesCompareByObject) {
  state_.SetGlobal("again", lua::Value(object_));
  state_.SetGlobal("other", lua::Value(engine::SceneObject::CreateDetached("Other")));
  // rawequal skips metamethods, so its true result shows that pushing the same object twice gave
  // the very same userdata; `==` alone could also be satisfied by an __eq comparison.
  const auto results =
      Run("return rawequal(hero, again), hero == again, hero == other, "
          "tostring(hero)");
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "SceneObject: Hero");
  EXPECT_EQ(Global("hero").AsObject().Get(), object_);
}

TEST_F(LuaProxyTest, MethodsAndPropertiesAreFoundAlongTheBases) {
  // CompareTag is called on the Transform but bound on Component, and it answers for the tag set
  // on the owning scene object. Reading an unknown member gives nil, whereas assigning one is an
  // error, as the checks further down show.
  const auto results = Run(R"(
    local t = hero:GetTransform()
    return hero:GetName(), t:CompareTag('Player'), t:CompareTag('Enemy'), t:GetOwner() == hero,
           hero.tag, hero.layer, hero.unknownMember
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0].AsString(), "Hero");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_EQ(results[4].AsString(), "Player");
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_TRUE(results[6].IsNil());

  Run("hero.tag = 'Boss'");
  EXPECT_EQ(object_->GetTag(), "Boss");
  EXPECT_THAT(ErrorOf("hero.layer = 3"), HasSubstr("property 'layer' of SceneObject is read-only"));
  EXPECT_THAT(ErrorOf("hero.bogus = 3"), HasSubstr("SceneObject has no property 'bogus'"));
}

// The surface check's lookups find members along the bases, tell a method from a property and
// a writable property from a read-only one, and find nothing for a class that was never bound.
TEST_F(LuaProxyTest, FindProxyMemberTellsMethodsFromPropertiesAlongTheBases) {
  Run("return hero:GetTransform()");  // makes the Transform class
  using lua::MemberForm;
  // IsNone is expected to be absent because it is a static of the class table, not a member of the
  // objects. GetName is bound on SceneObject and so is not found on Component. A method always
  // carries writable = false here.
  struct Case {
    const char* proxyClass;
    const char* name;
    MemberForm form;
    bool writable;
  } const cases[] = {
      {"Transform", "CompareTag", MemberForm::Function, false},
      {"SceneObject", "GetName", MemberForm::Function, false},
      {"SceneObject", "tag", MemberForm::Value, true},
      {"SceneObject", "layer", MemberForm::Value, false},
      {"SceneObject", "IsNone", MemberForm::Absent, false},
      {"Component", "GetName", MemberForm::Absent, false},
      {"NeverBound", "GetName", MemberForm::Absent, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.proxyClass) + "." + c.name);
    const lua::MemberReach reach = lua::FindProxyMember(state_, c.proxyClass, c.name);
    EXPECT_EQ(reach.form, c.form);
    EXPECT_EQ(reach.writable, c.writable);
  }
}

TEST_F(LuaProxyTest, ADestroyedObjectArrivesAsNilAndItsStaleProxyRefusesUse) {
  // `fetched` takes the method out while the object is alive. Calling it later skips the member
  // lookup on the proxy, so that call tests the method's own check of its self.
  Run("transform = hero:GetTransform() fetched = hero.GetName");
  store_.DestroyImmediate(object_);

  // The script globals still hold their userdata, but a value read back into C++ turns into nil
  // once the object is destroyed.
  EXPECT_TRUE(Global("hero").IsNil());
  EXPECT_TRUE(Global("transform").IsNil());
  EXPECT_TRUE(Run("return SceneObject.IsNone(hero)")[0].AsBool());
  EXPECT_THAT(ErrorOf("return hero:GetName()"),
              HasSubstr("attempt to use a destroyed SceneObject"));
  EXPECT_THAT(ErrorOf("return hero.tag"), HasSubstr("attempt to use a destroyed SceneObject"));
  EXPECT_THAT(ErrorOf("return fetched(hero)"), HasSubstr("attempt to use a destroyed SceneObject"));
  EXPECT_THAT(ErrorOf("return transform:CompareTag('x')"),
              HasSubstr("attempt to use a destroyed Transform"));
  // tostring is the exception among the uses of a stale proxy: it answers with a text instead of
  // raising an error, so logging a dead object does not fail the script.
  EXPECT_EQ(Run("return tostring(hero)")[0].AsString(), "destroyed SceneObject");
}

TEST_F(LuaProxyTest, SelfOfTheWrongClassIsABadArgument) {
  // The error names Component, the class that bound the method, although the function was fetched
  // through a Transform.
  EXPECT_THAT(ErrorOf("local f = hero:GetTransform().CompareTag; return f(hero, 'x')"),
              HasSubstr("bad argument #1 to 'f' (Component expected, got SceneObject)"));
  EXPECT_THAT(ErrorOf("local f = hero.GetName; return f(42)"),
              HasSubstr("bad argument #1 to 'f' (SceneObject expected, got number)"));
  // io.stdout is a userdata too, but not an engine proxy; the check has to tell them apart and
  // report the foreign type's name.
  EXPECT_THAT(ErrorOf("return SceneObject.IsNone(io.stdout)"),
              HasSubstr("bad argument #1 to 'IsNone' (SceneObject expected, got FILE*)"));
}

TEST_F(LuaProxyTest, TheProxyCacheDoesNotKeepProxiesAlive) {
  auto* other = engine::SceneObject::CreateDetached("Other");
  // The count is taken before any proxy exists and later compared relative to it, so the test does
  // not depend on how many holders the engine itself has.
  const long holders = other->Life().use_count();
  state_.SetGlobal("other", lua::Value(other));
  EXPECT_EQ(other->Life().use_count(), holders + 1);  // the proxy's weak handle
  Run("other = nil");
  // The weak handle is released only when the proxy is finalized. If the cache held the proxy
  // strongly, the count would stay at holders + 1 after this collection.
  state_.FullGC();
  EXPECT_EQ(other->Life().use_count(), holders);
  state_.SetGlobal("other", lua::Value(other));  // a new proxy, as good as the old one
  EXPECT_EQ(Run("return other:GetName()")[0].AsString(), "Other");
}

TEST_F(LuaProxyTest, MetamethodsCalledByHandRefuseOtherValues) {
  // Plain indexing of a number would never reach this function, so it is taken from the metatable
  // and called with a foreign self.
  EXPECT_THAT(ErrorOf("getmetatable(hero).__index(42, 'GetName')"),
              HasSubstr("bad self for an engine object metamethod (got number)"));
  // A finalizer called by hand destroys the block once; the proxy is then no proxy.
  const auto results =
      Run("local gc = getmetatable(hero).__gc gc(hero)\n"
          "return pcall(gc, hero), getmetatable(hero) == nil");
  // Two results, not three: pcall is not last in the return list, so Lua cuts it to its first
  // value and the error message is dropped.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
}

}  // namespace
}  // namespace lua_testing
