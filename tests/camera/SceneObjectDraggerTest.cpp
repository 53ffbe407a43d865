#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraMoveXY.h"
#include "camera/DispatcherScene.h"
#include "camera/SceneManager.h"
#include "camera/SceneObjectDragger.h"
#include "camera/SightManager.h"
#include "overlays/TileCollideManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/Gesture.h"
#include "ui/components/Anim_NMove.h"
#include "ui/components/Anim_Widget.h"

namespace {

using engine::Vector3;
using orvessa::SceneObjectDragger;

// The dispatcher's world scene with the dragger on its own object "Dragger". The scripts note
// every script event in DRAG, and the drag callback notes each position it gets and moves the
// castle there, as the moving mode does with a building.
class SceneObjectDraggerTest : public dispatcher_test::DispatcherFixture {
 protected:
  ~SceneObjectDraggerTest() override { orvessa::SightManager::ResetStatics(); }

  void SetUp() override {
    MakeScene();
    dragger_ = engine::SceneObject::Create("Dragger")->AddComponent<SceneObjectDragger>();
    castle_ = host_->GetTransform()->Find("Castle")->GetSceneObject();
    mover_ = host_->GetTransform()
                 ->Find("Main")
                 ->GetSceneObject()
                 ->GetComponent<orvessa::CameraMoveXY>();
    Lua(R"(
      DRAG = {}
      local function note(text) DRAG[#DRAG + 1] = text end
      Events = {Emit = function(self, name, obj)
        if name:find("EVT.World.", 1, true) == 1 then note(name .. ":" .. (obj and obj.Name or "nil")) end
      end}
      -- Only the castle may be dragged.
      function CastleOnly(collider)
        local object = collider.SceneObject
        if object.Name == "Castle" then return object end
      end
      function Refuse(collider) return nil end
      function MoveCastle(p)
        note(string.format("move:%.2f,%.2f,%.2f", p.x, p.y, p.z))
        note("frozen:" .. tostring(SceneManager.Instance.FrezonCamera))
        SceneObjectDragger.Instance._draging.Transform.Position = p
      end)");
    StepFrames(2);
  }

  // A drag from the top of the castle (0, 2, 20) by `by` on the ground, in 30 moves: slow
  // enough not to end as a swipe, which would glide the camera once it is free again.
  void DragCastle(const Vector3& by) {
    const Vector3 from(0, 2, 20);
    constexpr int kMoves = 30;
    std::vector<std::pair<int, std::string>> lines = {{0, "touch-began 0 " + At(from)}};
    for (int i = 1; i <= kMoves; ++i) {
      lines.emplace_back(i, "touch-moved 0 " + At(from + by * (static_cast<float>(i) / kMoves)));
    }
    lines.emplace_back(kMoves + 1, "touch-ended 0 " + At(from + by));
    Play(lines);
  }
  // The ground point under a screen point, as the dispatcher projects it.
  Vector3 Ground(const engine::Vector2& screen) {
    return dispatcher_->GetGroundPosFromTouch(camera_, {screen.x, screen.y, 0});
  }
  std::vector<std::string> Notes() {
    std::vector<std::string> notes;
    const lua::Value count = Lua("return #DRAG");
    for (int64_t i = 1; i <= count.AsInteger(); ++i) {
      notes.push_back(Lua("return DRAG[" + std::to_string(i) + "]").AsString());
    }
    Lua("DRAG = {}");
    return notes;
  }
  static int Count(const std::vector<std::string>& notes, const std::string& prefix) {
    int count = 0;
    for (const std::string& note : notes) count += note.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  SceneObjectDragger* dragger_ = nullptr;
  engine::SceneObject* castle_ = nullptr;
  orvessa::CameraMoveXY* mover_ = nullptr;
};

TEST_F(SceneObjectDraggerTest, StaysOffUntilActivatedAndRegistersWithTheDispatcher) {
  EXPECT_FALSE(dragger_->IsEnabled());
  Lua("SceneObjectDragger.Instance:SetActive(CastleOnly, MoveCastle)");
  EXPECT_TRUE(dispatcher_->EnableMutilCast());
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);
  Lua("SceneObjectDragger.Instance:SetDisactive()");
  EXPECT_FALSE(dispatcher_->EnableMutilCast());
  Step();
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 0);
}

// A drag that starts on nothing the filter accepts moves the camera and tells the scripts
// nothing: the filter refuses everything, or the finger starts beside the castle.
TEST_F(SceneObjectDraggerTest, ADragOnNoAcceptedObjectLeavesTheCameraFree) {
  struct Case {
    const char* filter;
    Vector3 from;
  };
  for (const Case& c : {Case{"Refuse", {0, 2, 20}}, Case{"CastleOnly", {-10, 0, 10}}}) {
    SCOPED_TRACE(c.filter);
    Lua(std::string("SceneObjectDragger.Instance:SetActive(") + c.filter + ", MoveCastle)");
    Step();
    const Vector3 pivot = mover_->IdealPos();
    Play({{0, "touch-began 0 " + At(c.from)},
          {1, "touch-moved 0 " + At(c.from + Vector3(4, 0, 0))},
          {2, "touch-moved 0 " + At(c.from + Vector3(8, 0, 0))},
          {3, "touch-ended 0 " + At(c.from + Vector3(8, 0, 0))}});
    EXPECT_NE(mover_->IdealPos(), pivot);
    EXPECT_TRUE(Notes().empty());
    EXPECT_FALSE(dispatcher_->FrezonCamera());
    EXPECT_EQ(dragger_->_draging.Get(), nullptr);
  }
}

// The castle follows the finger keeping its grab offset, the camera stays still while it
// moves, and the two script events bracket the moves.
TEST_F(SceneObjectDraggerTest, AnAcceptedDragMovesTheObjectWithItsGrabOffsetAndFreezesTheCamera) {
  Lua("SceneObjectDragger.Instance:SetActive(CastleOnly, MoveCastle)");
  Step();
  const Vector3 pivot = mover_->IdealPos();
  const Vector3 start = castle_->GetTransform()->Position();
  // The drag starts where the finger passes the recognizer's move tolerance, not where it went
  // down: the grab offset is taken there.
  engine::Vector2 startedAt;
  engine::Vector2 endedAt;
  drag_->AddListener([&](engine::gestures::Gesture& gesture) {
    if (gesture.State() == engine::gestures::GestureState::Started) startedAt = gesture.Position();
    if (gesture.State() == engine::gestures::GestureState::Ended) endedAt = gesture.Position();
  });
  DragCastle({6, 0, -4});
  const Vector3 expected = start + (Ground(endedAt) - Ground(startedAt));

  EXPECT_EQ(mover_->IdealPos(), pivot);
  EXPECT_FALSE(dispatcher_->FrezonCamera());
  const Vector3 end = castle_->GetTransform()->Position();
  EXPECT_NEAR(end.x, expected.x, 0.05f);
  EXPECT_NEAR(end.z, expected.z, 0.05f);
  EXPECT_NEAR(end.y, start.y, 0.05f);
  const std::vector<std::string> notes = Notes();
  ASSERT_GE(notes.size(), 4U);
  EXPECT_EQ(notes.front(), "EVT.World.ObjectDragStart:Castle");
  EXPECT_EQ(notes.back(), "EVT.World.ObjectDragEnd:Castle");
  EXPECT_EQ(Count(notes, "frozen:false"), 0);
  EXPECT_GE(Count(notes, "move:"), 2);
  EXPECT_EQ(dragger_->_draging.Get(), nullptr);
}

TEST_F(SceneObjectDraggerTest, WithoutTheFreezeTheCameraPansWhileTheObjectIsDragged) {
  Lua(R"(
    local dragger = SceneObjectDragger.Instance
    dragger._enableFrozenCamera = false
    dragger:SetActive(CastleOnly, MoveCastle))");
  Step();
  const Vector3 pivot = mover_->IdealPos();
  DragCastle({6, 0, -4});
  EXPECT_NE(mover_->IdealPos(), pivot);
  const std::vector<std::string> notes = Notes();
  EXPECT_EQ(Count(notes, "frozen:true"), 0);
  EXPECT_GE(Count(notes, "move:"), 2);
  EXPECT_EQ(Count(notes, "EVT.World.ObjectDragEnd:Castle"), 1);
}

// Switched on by the finger down itself, the dragger has no hits of that finger down: the drag
// is the camera's. The next drag is the dragger's.
TEST_F(SceneObjectDraggerTest, ActivationInTheFrameOfTheFingerDownMissesThatDrag) {
  Lua(R"(
    SceneManager.Instance.fingerActionEvent.Add(function(down, up)
      if down then SceneObjectDragger.Instance:SetActive(CastleOnly, MoveCastle) end
    end))");
  const Vector3 pivot = mover_->IdealPos();
  DragCastle({6, 0, -4});
  EXPECT_NE(mover_->IdealPos(), pivot);
  EXPECT_TRUE(Notes().empty());

  const Vector3 moved = mover_->IdealPos();
  DragCastle({6, 0, -4});
  EXPECT_EQ(mover_->IdealPos(), moved);
  EXPECT_EQ(Count(Notes(), "EVT.World.ObjectDragStart:Castle"), 1);
}

// Registered twice (as a dragger switched on and off around the dispatcher's tick can be), the
// dragger still makes one drag with one start and one end; and a drag whose end never came is
// ended by the next one.
TEST_F(SceneObjectDraggerTest, OneDragStaysOneDragWhateverReachesTheDragger) {
  Lua(R"(
    SceneObjectDragger.Instance:SetActive(CastleOnly, MoveCastle)
    SceneManager.Instance:AddUserHandler(SceneObjectDragger.Instance))");
  Step();
  ASSERT_EQ(dispatcher_->UserHandlerCount(), 2);
  DragCastle({2, 0, 0});
  std::vector<std::string> notes = Notes();
  EXPECT_EQ(Count(notes, "EVT.World.ObjectDragStart:Castle"), 1);
  EXPECT_EQ(Count(notes, "EVT.World.ObjectDragEnd:Castle"), 1);

  const engine::Vector3 point(0, 0, 0);
  // A start the dispatcher would hand over, then a second one a frame later without an end.
  orvessa::RaycastHitList hits(1);
  hits[0].collider = castle_->GetComponent<engine::BoxCollider>();
  dragger_->OnPreDragStart(point, &hits);
  dragger_->OnDragStart(point, &hits);
  EXPECT_TRUE(dispatcher_->FrezonCamera());
  Step();
  dragger_->OnPreDragStart(point, &hits);
  notes = Notes();
  ASSERT_EQ(notes.size(), 2U);
  EXPECT_EQ(notes[0], "EVT.World.ObjectDragStart:Castle");
  EXPECT_EQ(notes[1], "EVT.World.ObjectDragEnd:Castle");
  EXPECT_TRUE(dispatcher_->FrezonCamera());
}

// A drag that loses its object or its dragger still ends: the camera is free again and the
// scripts get the end.
TEST_F(SceneObjectDraggerTest, ADragCutShortStillFreesTheCamera) {
  struct Case {
    const char* name;
    const char* cut;
    const char* endNote;
  };
  for (const Case& c :
       {Case{"dragger switched off", "SceneObjectDragger.Instance:SetDisactive()",
             "EVT.World.ObjectDragEnd:Castle"},
        Case{"object destroyed", "Object.Destroy(SceneObjectDragger.Instance._draging)",
             "EVT.World.ObjectDragEnd:nil"}}) {
    SCOPED_TRACE(c.name);
    Lua("SceneObjectDragger.Instance:SetActive(CastleOnly, function() end)");
    Step();
    const Vector3 from(0, 2, 20);
    Play({{0, "touch-began 0 " + At(from)},
          {1, "touch-moved 0 " + At(from + Vector3(4, 0, 0))},
          {2, "touch-moved 0 " + At(from + Vector3(6, 0, 0))}});
    ASSERT_TRUE(dispatcher_->FrezonCamera());
    Lua(c.cut);
    Play({{0, "touch-moved 0 " + At(from + Vector3(8, 0, 0))},
          {1, "touch-ended 0 " + At(from + Vector3(8, 0, 0))}});
    EXPECT_FALSE(dispatcher_->FrezonCamera());
    const std::vector<std::string> notes = Notes();
    EXPECT_EQ(Count(notes, "EVT.World.ObjectDragStart"), 1);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), c.endNote);
    EXPECT_EQ(Count(notes, "EVT.World.ObjectDragEnd"), 1);
  }
}

// The drag effects: two move tweens under the dragger and its widget playing the first.
TEST_F(SceneObjectDraggerTest, TheEffectsAimAtTheEntitysDeclutterObjectAndStopWithout) {
  // Made inactive, so that they do not play on enable before they are set up.
  auto effect = [this](const char* name) {
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    object->GetTransform()->SetParent(dragger_->GetTransform());
    auto* move = object->AddComponent<orvessa::Anim_NMove>();
    move->PlayOnStart = false;
    object->SetActive(true);
    return move;
  };
  orvessa::Anim_NMove* move1 = effect("Effect1");
  orvessa::Anim_NMove* move2 = effect("Effect2");
  auto* widget = dragger_->GetSceneObject()->AddComponent<orvessa::Anim_Widget>();
  widget->fadeInArray = {engine::Ref<orvessa::Anim_NBase>(move1)};
  auto* label = engine::SceneObject::Create("Label");
  label->GetTransform()->SetParent(castle_->GetTransform());
  label->AddComponent<orvessa::TileCollideManager>();
  auto* tower = engine::SceneObject::Create("Tower");
  tower->GetTransform()->SetParent(label->GetTransform());
  Step();

  // Found below the entity, or above it.
  for (engine::SceneObject* entity : {castle_, tower}) {
    SCOPED_TRACE(entity->GetName());
    Lua("SceneObjectDragger.Instance:UpdateEntiyEffect(SceneObject.Find('" +
        entity->GetTransform()->HierarchyPath() + "'))");
    EXPECT_EQ(move1->Target(), label->GetTransform());
    EXPECT_EQ(move2->Target(), label->GetTransform());
    EXPECT_EQ(widget->LastPlayOpt(), 1);
    EXPECT_NE(move1->AnimSequence(), nullptr);
  }

  Lua("SceneObjectDragger.Instance:UpdateEntiyEffect(nil)");
  EXPECT_EQ(move1->Target(), nullptr);
  EXPECT_EQ(move2->Target(), nullptr);
  EXPECT_EQ(move1->AnimSequence(), nullptr);

  dragger_->UpdateEntiyEffect(castle_);
  Lua("SceneObjectDragger.Instance:StopEntiyEffect()");
  EXPECT_EQ(move1->Target(), nullptr);
  EXPECT_EQ(move1->AnimSequence(), nullptr);
  // The second effect is not in the widget's lists: it keeps its target.
  EXPECT_EQ(move2->Target(), label->GetTransform());
}

TEST_F(SceneObjectDraggerTest, HitsReadAsTheDispatchersText) {
  EXPECT_EQ(Lua("return SceneObjectDragger.GetMutilHits(nil)").AsString(), "Null");
  EXPECT_EQ(Lua("return SceneObjectDragger.GetMutilHits({})").AsString(), "Empty");
}

}  // namespace
