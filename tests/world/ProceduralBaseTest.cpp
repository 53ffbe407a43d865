/*
 * Exercises the owner links, tile keys, sight flags and base routine of streamed objects without
 * loading any asset. A link is observed from both ends: IsOwner asks the child, while
 * ActiveMainObject on a parent reaches the members of its list, and the recorder notes what
 * arrives. The two ends can disagree after a takeover, which is why the attach tests check both.
 * For the length of a test the fixture makes its own Lua state the toolkit's, so that warnings
 * meant for scripts can be read back.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/LuaState.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"
#include "world/objects/ProceduralBase.h"
#include "world/objects/ProceduralLua.h"

// Position, flags, generation and the attach tree of streamed objects.

namespace {

using orvessa::ProceduralBase;
using orvessa::ProceduralLua;
using orvessa::World;

// A streamed object that records what it is told to show.
class ShowRecorder : public ProceduralLua {
 public:
  // The call to the base passes the value on to this object's own children; without it a parent
  // would record the value and its children would hear nothing.
  void ActiveMainObject(bool actived) override {
    shown.push_back(actived);
    ProceduralLua::ActiveMainObject(actived);
  }
  std::vector<bool> shown;
};

// The attach tree's warnings go to the engine log, the takeover warning to the scripts'
// "warning", recorded in the global list "said".
class ProceduralBaseTest : public testing::Test {
 protected:
  ProceduralBaseTest() {
    previousState_ = orvessa::ToolkitLuaState();
    orvessa::SetToolkitLuaState(&lua_);
    testing_support::RecordComplaintChannels(lua_);
  }
  // The members, lua_ among them, are destroyed right after this body, so the toolkit must be
  // given its former state first.
  ~ProceduralBaseTest() override { orvessa::SetToolkitLuaState(previousState_); }

  std::vector<std::string> Said() {
    std::vector<std::string> said;
    // The messages are joined into one string, so two warnings come back as a single entry such as
    // "a|b" and cannot pass for the one expected.
    const std::vector<lua::Value> got =
        testing_support::RunChunk(lua_, "return table.concat(said, '|')");
    if (!got.empty() && !got[0].AsString().empty()) said.push_back(got[0].AsString());
    return said;
  }

  lua::LuaState lua_;
  lua::LuaState* previousState_ = nullptr;
  testing_support::LogCapture log_;
  std::shared_ptr<ShowRecorder> parent_ = std::make_shared<ShowRecorder>();
  std::shared_ptr<ShowRecorder> other_ = std::make_shared<ShowRecorder>();
  std::shared_ptr<ShowRecorder> child_ = std::make_shared<ShowRecorder>();
};

// Three fresh objects for one case.
struct Trio {
  // The fixture's objects would carry owners and recorded values from one case into the next.
  std::shared_ptr<ShowRecorder> parent = std::make_shared<ShowRecorder>();
  std::shared_ptr<ShowRecorder> other = std::make_shared<ShowRecorder>();
  std::shared_ptr<ShowRecorder> child = std::make_shared<ShowRecorder>();
};

TEST_F(ProceduralBaseTest, AttachRules) {
  struct Case {
    const char* name;
    // Arranges the objects, then attaches.
    std::function<void(Trio&)> act;
    std::string engineWarning;
    std::string scriptWarning;
    // Who owns the child afterwards (null: nobody), and who shows it.
    std::function<std::shared_ptr<ProceduralBase>(Trio&)> owner;
    bool parentShowsChild;
    bool otherShowsChild;
  };
  const Case cases[] = {
      {"a free object", [](Trio& t) { t.parent->Attach(t.child); }, "", "",
       [](Trio& t) { return t.parent; }, true, false},
      {"an own child again",
       [](Trio& t) {
         t.parent->Attach(t.child);
         t.parent->Attach(t.child);
       },
       "", "", [](Trio& t) { return t.parent; }, true, false},
      {"owned elsewhere: two lists",
       [](Trio& t) {
         // The takeover moves the child's owner link to parent but leaves the child in other's
         // list, so both lists still reach it and it records {true, false}.
         t.other->Attach(t.child);
         t.parent->Attach(t.child);
       },
       "", "warning:Will be attched enity have owner already!\n", [](Trio& t) { return t.parent; },
       true, true},
      {"by an object that has an owner",
       [](Trio& t) {
         // An object has to be free itself to take children: parent now belongs to other, so its
         // Attach changes nothing and the child stays without an owner.
         t.other->Attach(t.parent);
         t.parent->Attach(t.child);
       },
       "Can't attach other enity by have owner.\n", "", [](Trio&) { return nullptr; }, false,
       false},
      {"null", [](Trio& t) { t.parent->Attach(nullptr); },
       "Attch failed, Will be attched enity is null!\n", "", [](Trio&) { return nullptr; }, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Trio t;
    log_.Clear();
    // The list lives in the fixture's Lua state, which is shared by all cases, so it is emptied
    // along with the log.
    testing_support::RunChunk(lua_, "said = {}");
    c.act(t);

    const std::vector<std::string> warnings = log_.Warnings();
    if (c.engineWarning.empty()) {
      EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
    } else {
      ASSERT_EQ(warnings.size(), 1U);
      EXPECT_NE(warnings[0].find(c.engineWarning), std::string::npos) << warnings[0];
    }
    EXPECT_EQ(Said(), c.scriptWarning.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.scriptWarning});
    const std::shared_ptr<ProceduralBase> owner = c.owner(t);
    EXPECT_TRUE(t.child->IsOwner(owner));
    // The two values tell the lists apart: true can only come through parent's list and false
    // through other's. Where other owns parent, the false reaches parent but stops there, as the
    // refused child is not in its list.
    t.parent->ActiveMainObject(true);
    t.other->ActiveMainObject(false);
    std::vector<bool> expected;
    if (c.parentShowsChild) expected.push_back(true);
    if (c.otherShowsChild) expected.push_back(false);
    EXPECT_EQ(t.child->shown, expected) << "each list tells its members once";
  }
}

TEST_F(ProceduralBaseTest, UnAttachAllOnAChildOnlyDetachesThatChild) {
  // The child got a child of its own before it was attached.
  std::shared_ptr<ShowRecorder> grandchild = std::make_shared<ShowRecorder>();
  // Has to come before child_ gets an owner, since Attach would be refused afterwards.
  child_->Attach(grandchild);
  parent_->Attach(child_);
  parent_->Attach(other_);

  // What this does depends on the caller's place in the tree: an object with an owner leaves that
  // owner and keeps its own children, while one without an owner lets its children go.
  child_->UnAttachAll();
  EXPECT_TRUE(child_->IsOwner(nullptr));
  EXPECT_TRUE(grandchild->IsOwner(child_)) << "its own children stay";
  EXPECT_TRUE(other_->IsOwner(parent_));
  parent_->ActiveMainObject(true);
  EXPECT_TRUE(child_->shown.empty());
  EXPECT_EQ(other_->shown, std::vector<bool>{true});

  // An object without owner lets all its children go.
  parent_->UnAttachAll();
  EXPECT_TRUE(other_->IsOwner(nullptr));
  parent_->ActiveMainObject(false);
  // Still only the entry from before; the false sent above no longer reaches it.
  EXPECT_EQ(other_->shown, std::vector<bool>{true});
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(ProceduralBaseTest, UnAttachFindsOnlyChildren) {
  // No child list yet: nothing, not even a warning.
  parent_->UnAttach(child_);
  EXPECT_TRUE(log_.Warnings().empty());

  parent_->Attach(other_);
  parent_->UnAttach(child_);
  parent_->UnAttach(nullptr);
  // Once a list exists, a stranger and a null each give this warning, hence 2. The first call,
  // made before there was a list, adds none.
  EXPECT_EQ(log_.CountContaining("Unattch faild, not found entity.\n"), 2);
  parent_->UnAttach(other_);
  EXPECT_TRUE(other_->IsOwner(nullptr));
}

TEST_F(ProceduralBaseTest, DestroyOfAScriptedObjectDetachesIt) {
  parent_->Attach(child_);
  // Any value other than 0 will do; it makes the reset in Destroy visible.
  child_->SortOrder = 7;
  child_->Destroy();
  EXPECT_EQ(child_->SortOrder, 0);
  EXPECT_TRUE(child_->IsOwner(nullptr));
  // The plain base keeps its links through Destroy.
  auto plain = std::make_shared<ProceduralBase>();
  parent_->Attach(plain);
  plain->Destroy();
  EXPECT_TRUE(plain->IsOwner(parent_));
}

TEST_F(ProceduralBaseTest, LinksToAnObjectThatIsGoneReadAsNone) {
  parent_->Attach(child_);
  // This was the last shared reference, so the object ends here; the child's link to its owner
  // does not keep it alive.
  parent_.reset();
  EXPECT_TRUE(child_->IsOwner(nullptr));
  child_->UnAttachAll();
  EXPECT_TRUE(log_.Warnings().empty());

  // A child that goes leaves no link behind.
  other_->Attach(child_);
  child_.reset();
  // No expectation follows: the test passes if both calls get past the entry of the child that is
  // gone.
  other_->ActiveMainObject(true);
  other_->UnAttachAll();
}

TEST_F(ProceduralBaseTest, CheckReportsAnOwnerThatIsStillSet) {
  child_->Check();
  EXPECT_TRUE(log_.Errors().empty());
  // Two different types show which side of the message is which: the owner City prints as 1 and
  // the checked Monster as 5.
  parent_->ElementType = orvessa::ElementTagType::City;
  child_->ElementType = orvessa::ElementTagType::Monster;
  parent_->Attach(child_);
  child_->Check();
  ASSERT_EQ(log_.Errors().size(), 1U);
  EXPECT_NE(log_.Errors()[0].find("Found owner after destroy owner:1/0  this:5/0 \n"),
            std::string::npos)
      << log_.Errors()[0];
}

TEST_F(ProceduralBaseTest, PositionAndTileKey) {
  // Both coordinates are divided by 30000 and the first result counts a thousandfold: 359000 gives
  // 11 and 179000 gives 5, so 11 * 1000 + 5 = 11005. In the next check 29999 still gives 0 and
  // 30000 gives 1, so the key is 1.
  EXPECT_EQ(ProceduralBase::MakeKey(1000 * 359, 1000 * 179), 11005);
  EXPECT_EQ(ProceduralBase::MakeKey(29999, 30000), 1) << "truncating division";

  ProceduralBase object;
  object.SetPos(1000 * 359, 1000 * 179);
  EXPECT_EQ(object.Key(), 11005);
  EXPECT_EQ(object.Tile(), (orvessa::TileXZ{11, 5}));
  EXPECT_EQ(object.Tile(), World::Pos2TileXZ(359 * World::GridSize(), 179 * World::GridSize()));

  object.SetPos(engine::Vector3(1000.0f, 0.0f, 200.0f));
  // Pos2Coord names its second part y, but it comes from the vector's z: the 200 leads to tile 1
  // below, while the height is 0.
  EXPECT_EQ(object.Key(), ProceduralBase::MakeKey(World::Pos2Coord({1000.0f, 0.0f, 200.0f}).x,
                                                  World::Pos2Coord({1000.0f, 0.0f, 200.0f}).y));
  EXPECT_EQ(object.Tile(), (orvessa::TileXZ{5, 1}));
}

TEST_F(ProceduralBaseTest, GenerationFlagsAndTheBaseRoutine) {
  struct Case {
    bool needUpdate;
    bool inSight;
    bool always;
    bool wantsGeneration;
  };
  // Generation needs the update flag together with sight, and the always flag can stand in for
  // sight. The last row shows that the always flag does not replace the update flag.
  const Case cases[] = {{false, true, false, false},
                        {true, true, false, true},
                        {true, false, false, false},
                        {true, false, true, true},
                        {false, false, true, false}};
  for (const Case& c : cases) {
    ProceduralBase object;
    object.SetIsNeedUpate(c.needUpdate);
    object.ChangeInSight(c.inSight);
    object.SetAlwasyInSight(c.always);
    EXPECT_EQ(object.IsNeedGenerate(), c.wantsGeneration) << c.needUpdate << c.inSight << c.always;
    EXPECT_EQ(object.IsInSight(), c.inSight || c.always);
  }

  ProceduralBase object;
  EXPECT_TRUE(object.IsInSight()) << "in sight from the start";
  // A fresh object counts as loaded, although no request was ever made for it.
  EXPECT_TRUE(object.IsLoaded());
  engine::Routine routine = object.Generate();
  // The base routine pauses once before it ends, so a caller needs a second step to see it finish.
  EXPECT_FALSE(routine.Step().ended);
  EXPECT_TRUE(routine.Step().ended);
}

}  // namespace
