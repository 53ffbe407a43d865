/*
 * Checks ElementTag through its Lua binding: scripts set the tag's fields and call its methods,
 * and the tests compare the log and the C++ getters with what the scripts see. The tag and a
 * separate root object are shared with Lua as the globals tag and root.
 */
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ElementTag.h"

namespace {

using orvessa::ElementTag;
using orvessa::ElementTagType;

// The tag sits on one object and its root is another, so the root can be destroyed while the tag
// lives on.
class ElementTagTest : public testing_support::PlayerFixture {
 protected:
  ElementTagTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(lua_);
    collider_ = engine::SceneObject::Create("Collider");
    root_ = engine::SceneObject::Create("Elem_1_2");
    tag_ = collider_->AddComponent<ElementTag>();
    lua_.SetGlobal("tag", lua::Value(tag_));
    lua_.SetGlobal("root", lua::Value(root_));
  }

  lua::LuaState lua_;
  engine::SceneObject* collider_ = nullptr;
  engine::SceneObject* root_ = nullptr;
  ElementTag* tag_ = nullptr;
};

TEST_F(ElementTagTest, PrintInfoWritesKindIdAndInstanceForEveryKind) {
  struct Case {
    int kind;
    const char* line;
  };
  // Kinds 2, 6 and 7 print a name, while 0 has none here and prints as its number.
  const Case cases[] = {{2, "Element 42, 7\n"},
                        {6, "Creature 42, 7\n"},
                        {7, "MonsterBoss 42, 7\n"},
                        {0, "0 42, 7\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clearing per case lets the count below prove that one PrintInfo call logs exactly one
    // message.
    log_.Clear();
    testing_support::RunChunk(lua_, "tag.ID = 42 tag.instance = 7 tag.ElementType = " +
                                        std::to_string(c.kind) + " tag:PrintInfo()");
    ASSERT_EQ(log_.Count(), 1u);
    EXPECT_EQ(log_.Lines()[0].message, c.line);
  }
}

TEST_F(ElementTagTest, RootIsWrittenAndReadFromScriptsAndReadsNilOnceItsObjectIsGone) {
  const auto seen = testing_support::RunChunk(lua_, R"(
    local before = tag.Root
    tag.Root = root
    return before == nil, tag.Root == root, tag.Root.Name
  )");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].AsBool());
  EXPECT_TRUE(seen[1].AsBool());
  EXPECT_EQ(seen[2].AsString(), "Elem_1_2");
  EXPECT_EQ(tag_->Root(), root_);

  // Destroys at once, without a frame step, so both reads below must already give null. The
  // fixture's root_ must not be used after this.
  engine::DestroyImmediate(root_);
  EXPECT_EQ(tag_->Root(), nullptr);
  EXPECT_TRUE(testing_support::RunChunk(lua_, "return tag.Root == nil")[0].AsBool());
}

}  // namespace
