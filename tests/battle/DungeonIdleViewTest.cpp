#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonEditData.h"
#include "battle/DungeonEditHelper.h"
#include "battle/DungeonEditListHelper.h"
#include "battle/DungeonHangupHelper.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetUnitDefine.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaState.h"
#include "platform/ui/Canvas.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using orvessa::DungeonEditData;
using orvessa::DungeonEditHelper;
using orvessa::DungeonHangupHelper;

// What a unit is made of before it starts.
struct UnitSpec {
  int32_t uid = 0;
  int32_t pursuitUid = 0;
  Vector3 sp{};
  Vector3 ep{};
  float speed = 500.0f;
  float battleTime = 0.1f;
  bool isPatrol = false;
  float warningRrange = 0.0f;
};

// Where the unit's own +x points after its turn: +1 unturned, -1 after a half turn.
float FacingX(const SceneObject& unit) {
  return (unit.GetTransform()->LocalRotation() * Vector3::Right()).x;
}

// A layout on a canvas, with units made as the templates make them: attack effect (child 0,
// hidden), death effect (child 1, hidden) and a sprite-sheet body. The scripts' event table
// writes down "<event> <uid> <x>" for every event.
class DungeonIdleView : public testing_support::PlayerFixture {
 protected:
  DungeonIdleView() : scripts_(lua_, true) {
    engine::Random::InitState(53);
    canvas_ = SceneObject::Create("Canvas");
    canvas_->AddComponent<engine::ui::Canvas>();
    layout_ = SceneObject::Create("Layout");
    layout_->GetTransform()->SetParent(canvas_->GetTransform(), false);
    helper_ = layout_->AddComponent<DungeonEditHelper>();
    testing_support::RunChunk(lua_, R"(
      got = {}
      Events = {Emit = function(self, name, position, uid, nothing)
        got[#got + 1] = name .. ' ' .. tostring(uid) .. ' ' ..
          string.format('%.1f %.1f', position.x, position.y) .. ' ' .. tostring(nothing)
      end}
    )");
  }
  ~DungeonIdleView() override { engine::DestroyImmediate(canvas_); }

  DungeonHangupHelper* AddUnit(const UnitSpec& spec) {
    SceneObject* unit = SceneObject::Create("Unit" + std::to_string(spec.uid));
    unit->GetTransform()->SetParent(layout_->GetTransform(), false);
    for (const char* name : {"Attack", "Death"}) {
      SceneObject* effect = SceneObject::Create(name);
      effect->GetTransform()->SetParent(unit->GetTransform(), false);
      effect->SetActive(false);
    }
    SceneObject* body = SceneObject::Create("Body");
    body->GetTransform()->SetParent(unit->GetTransform(), false);
    body->AddComponent<orvessa::TexSheetAnimBehaviour>();
    body->AddComponent<orvessa::TexSheetUnitDefine>();
    auto* data = unit->AddComponent<DungeonEditData>();
    data->uid = spec.uid;
    data->pursuitUid = spec.pursuitUid;
    data->sp = spec.sp;
    data->ep = spec.ep;
    data->speed = spec.speed;
    data->battleTime = spec.battleTime;
    data->isPatrol = spec.isPatrol;
    data->warningRrange = spec.warningRrange;
    return unit->AddComponent<DungeonHangupHelper>();
  }

  static Vector3 PositionOf(const DungeonHangupHelper& unit) {
    return unit.GetTransform()->Position();
  }
  static SceneObject* Effect(const DungeonHangupHelper& unit, int child) {
    return unit.GetTransform()->GetChild(child)->GetSceneObject();
  }
  std::vector<std::string> Events() { return testing_support::TakeList(lua_, "got"); }
  // The finish report of a unit as the event table writes it: uid and local position.
  static std::string Report(int32_t uid, const DungeonHangupHelper& unit) {
    const Vector3 local = unit.GetTransform()->LocalPosition();
    std::array<char, 64> where{};
    std::snprintf(where.data(), where.size(), "%.1f %.1f", static_cast<double>(local.x),
                  static_cast<double>(local.y));
    return "EUI.CS.DungeonHangupHelper.OverBattle " + std::to_string(uid) + " " + where.data() +
           " nil";
  }

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_;
  SceneObject* canvas_ = nullptr;
  SceneObject* layout_ = nullptr;
  DungeonEditHelper* helper_ = nullptr;
};

TEST_F(DungeonIdleView, AUnitWithUidZeroNeverMovesFightsOrReports) {
  DungeonHangupHelper* idle = AddUnit({.uid = 0, .sp = {5, 0, 0}, .ep = {5, 0, 0}});
  DungeonHangupHelper* walker = AddUnit({.uid = 0, .sp = {0, 0, 0}, .ep = {900, 0, 0}});
  StepFrames(30);
  for (const DungeonHangupHelper* unit : {idle, walker}) {
    EXPECT_EQ(PositionOf(*unit), unit->sp);
    EXPECT_FALSE(unit->isBattle);
    EXPECT_FALSE(unit->isOver);
  }
  EXPECT_TRUE(Events().empty());
}

// Walking toward its end point at 10 units a frame, the unit notices its target 450 away,
// pursues it and stops to fight as soon as it is closer than 300; the target, told by the
// layout, fights back facing its attacker.
TEST_F(DungeonIdleView, AWalkerPursuesATargetWithin500AndFightsBelow300) {
  DungeonHangupHelper* target =
      AddUnit({.uid = 2, .sp = {450, 0, 0}, .ep = {450, 0, 0}, .battleTime = 100});
  DungeonHangupHelper* hunter =
      AddUnit({.uid = 101, .pursuitUid = 2, .sp = {0, 0, 0}, .ep = {0, 900, 0}, .battleTime = 100});
  Step();  // both start
  ASSERT_TRUE(hunter->isPursuit);
  EXPECT_EQ(hunter->ep, PositionOf(*target));
  int frames = 0;
  while (!hunter->isBattle && frames++ < 100) Step();
  ASSERT_TRUE(hunter->isBattle);
  const float distance = Vector3::Distance(PositionOf(*hunter), PositionOf(*target));
  EXPECT_LT(distance, 300.0f);
  EXPECT_GE(distance, 289.0f);
  EXPECT_FALSE(hunter->isPursuit);
  EXPECT_EQ(hunter->currTexSheetAnimType, orvessa::EnumTexSheetAnimType::Attack);
  EXPECT_TRUE(Effect(*hunter, 0)->ActiveSelf());
  EXPECT_TRUE(target->isBattle);
  EXPECT_EQ(helper_->playerBeAtkUids.at(2), std::vector<int32_t>{101});
  // The target stands on +x of its attacker: a half turn.
  EXPECT_NEAR(FacingX(*target->GetSceneObject()), -1.0f, 1e-4f);
  // Standing still while fighting.
  const Vector3 stand = PositionOf(*hunter);
  StepFrames(5);
  EXPECT_EQ(PositionOf(*hunter), stand);
}

// A patrolling unit walks legs from where it is to sp.x +- b, b a whole number in [1, n) with
// n the integer part of max(range, 1), never overshooting.
TEST_F(DungeonIdleView, PatrolLegsEndOnTheLineThroughTheStartPoint) {
  struct Case {
    float range;
    int most;
  };
  for (const Case& c : std::vector<Case>{{1.0f, 1}, {0.2f, 1}, {4.7f, 3}}) {
    SCOPED_TRACE(c.range);
    DungeonHangupHelper* unit = AddUnit(
        {.uid = 7, .sp = {10, 5, 2}, .speed = 50, .isPatrol = true, .warningRrange = c.range});
    std::vector<int> offsets;
    for (int frame = 0; frame < 200; ++frame) {
      Step();
      ASSERT_TRUE(unit->patroling);
      EXPECT_FLOAT_EQ(unit->ep.y, 5.0f);
      EXPECT_FLOAT_EQ(unit->ep.z, 2.0f);
      const float offset = unit->ep.x - 10.0f;
      EXPECT_EQ(offset, std::round(offset));
      EXPECT_GE(std::abs(offset), 1.0f);
      EXPECT_LE(std::abs(offset), static_cast<float>(c.most));
      EXPECT_LE(std::abs(PositionOf(*unit).x - 10.0f), static_cast<float>(c.most) + 1e-4f);
      offsets.push_back(static_cast<int>(offset));
    }
    // Both sides are visited.
    EXPECT_NE(std::count_if(offsets.begin(), offsets.end(), [](int o) { return o < 0; }), 0);
    EXPECT_NE(std::count_if(offsets.begin(), offsets.end(), [](int o) { return o > 0; }), 0);
    EXPECT_FALSE(unit->isBattle);
    engine::DestroyImmediate(unit->GetSceneObject());
  }
}

// The target faces its first attacker, turns to the second when the first ends, and ends its
// own fight (finishing and reporting, as it does not patrol) when the last one ends.
TEST_F(DungeonIdleView, TwoAttackersOnOneTarget) {
  DungeonHangupHelper* target =
      AddUnit({.uid = 5, .sp = {0, 0, 0}, .ep = {0, 0, 0}, .battleTime = 100});
  AddUnit({.uid = 201, .sp = {-50, 0, 0}, .ep = {-50, 0, 0}, .battleTime = 100});
  AddUnit({.uid = 202, .sp = {50, 0, 0}, .ep = {50, 0, 0}, .battleTime = 100});
  Step();
  helper_->OnBattle(201, 5);
  helper_->OnBattle(202, 5);
  helper_->OnBattle(201, 5);  // listed once
  EXPECT_EQ(helper_->playerBeAtkUids.at(5), (std::vector<int32_t>{201, 202}));
  EXPECT_TRUE(target->isBattle);
  EXPECT_NEAR(FacingX(*target->GetSceneObject()), -1.0f, 1e-4f);

  helper_->OverBattle(201, 5);
  EXPECT_NEAR(FacingX(*target->GetSceneObject()), 1.0f, 1e-4f);
  EXPECT_TRUE(target->isBattle);
  helper_->OverBattle(201, 5);  // no longer listed: nothing
  EXPECT_TRUE(target->isBattle);
  Events();

  helper_->OverBattle(202, 5);
  EXPECT_FALSE(target->isBattle);
  EXPECT_TRUE(target->isOver);
  EXPECT_TRUE(target->isStop);
  EXPECT_EQ(Events(), std::vector<std::string>{Report(5, *target)});
}

// A uid no unit has turns nothing and starts no fight.
TEST_F(DungeonIdleView, AnUnknownUidTurnsNothing) {
  DungeonHangupHelper* unit = AddUnit({.uid = 5, .sp = {0, 0, 0}, .ep = {0, 0, 0}});
  Step();
  const engine::Quaternion before = unit->GetTransform()->LocalRotation();
  unit->SetDireByAttrId(77);
  EXPECT_EQ(unit->GetTransform()->LocalRotation(), before);
  EXPECT_TRUE(log_.Contains("no unit has uid 77"));
  helper_->OnBattle(8, 77);
  helper_->OverBattle(8, 77);
  EXPECT_EQ(unit->GetTransform()->LocalRotation(), before);
}

// Arrived units fight; only uids from 100 show the attack effect.
TEST_F(DungeonIdleView, TheAttackEffectShowsFromUid100) {
  struct Case {
    int32_t uid;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{99, false}, {100, true}, {1, false}}) {
    SCOPED_TRACE(c.uid);
    DungeonHangupHelper* unit =
        AddUnit({.uid = c.uid, .sp = {3, 0, 0}, .ep = {3, 0, 0}, .battleTime = 100});
    StepFrames(2);
    ASSERT_TRUE(unit->isBattle);
    EXPECT_EQ(Effect(*unit, 0)->ActiveSelf(), c.shown);
    engine::DestroyImmediate(unit->GetSceneObject());
  }
}

// A unit walks to its end point without overshooting, fights for battleTime, finishes with its
// death effect and one report, and restarts from its start point when the scripts ask.
TEST_F(DungeonIdleView, AFightEndsWithTheDeathEffectAndTheReportThenRestarts) {
  DungeonHangupHelper* unit =
      AddUnit({.uid = 3, .sp = {0, 0, 0}, .ep = {25, 0, 0}, .speed = 500, .battleTime = 0.1f});
  StepFrames(2);  // 10, then 20 along
  EXPECT_EQ(PositionOf(*unit), Vector3(20, 0, 0));
  EXPECT_EQ(unit->currTexSheetAnimType, orvessa::EnumTexSheetAnimType::Walk);
  Step();
  EXPECT_EQ(PositionOf(*unit), Vector3(25, 0, 0));
  Step();
  EXPECT_TRUE(unit->isBattle);
  int frames = 0;
  while (!unit->isOver && frames++ < 20) Step();
  EXPECT_TRUE(unit->isStop);
  EXPECT_FALSE(Effect(*unit, 0)->ActiveSelf());
  EXPECT_TRUE(Effect(*unit, 1)->ActiveSelf());
  EXPECT_FALSE(unit->texSheetAnimBehaviour->GetSceneObject()->ActiveSelf());
  // The local position: the layout sits on a canvas away from the world's origin.
  EXPECT_NE(unit->GetTransform()->LocalPosition(), PositionOf(*unit));
  EXPECT_EQ(Events(), std::vector<std::string>{Report(3, *unit)});
  StepFrames(10);
  EXPECT_TRUE(Events().empty());

  lua_.SetGlobal("unit", lua::Value(unit));
  testing_support::RunChunk(lua_, "unit:ReoladObj()");
  EXPECT_EQ(PositionOf(*unit), Vector3(0, 0, 0));
  EXPECT_FALSE(unit->isStop);
  EXPECT_FALSE(unit->isOver);
  EXPECT_FALSE(Effect(*unit, 1)->ActiveSelf());
  EXPECT_TRUE(unit->texSheetAnimBehaviour->GetSceneObject()->ActiveSelf());
  Step();
  EXPECT_EQ(PositionOf(*unit), Vector3(10, 0, 0));
}

// Two units going for each other start and end each other's fights through the layout: each
// fights once and reports once.
TEST_F(DungeonIdleView, TwoUnitsGoingForEachOtherFightAndReportOnce) {
  DungeonHangupHelper* a =
      AddUnit({.uid = 1, .pursuitUid = 2, .sp = {0, 0, 0}, .ep = {0, 0, 0}, .battleTime = 0.1f});
  DungeonHangupHelper* b = AddUnit(
      {.uid = 2, .pursuitUid = 1, .sp = {100, 0, 0}, .ep = {100, 0, 0}, .battleTime = 0.1f});
  StepFrames(2);
  EXPECT_TRUE(a->isBattle);
  EXPECT_TRUE(b->isBattle);
  StepFrames(20);
  EXPECT_TRUE(a->isOver);
  EXPECT_TRUE(b->isOver);
  std::vector<std::string> events = Events();
  std::sort(events.begin(), events.end());
  std::vector<std::string> expected{Report(1, *a), Report(2, *b)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(events, expected);
}

// The scripts' table of texts: each key sets its field when its text parses whole; a text that
// does not leaves the field and names the key in a warning.
TEST_F(DungeonIdleView, InitDataAppliesTheTextsThatParse) {
  using Check = std::function<void(const DungeonEditData&, const engine::Transform&)>;
  struct Case {
    const char* key;
    const char* value;
    bool warns;
    Check check;
  };
  const Vector3 presetPoint{7, 8, 9};
  const std::vector<Case> cases{
      {"StartPoint", "1,2", true, [&](auto& d, auto&) { EXPECT_EQ(d.sp, presetPoint); }},
      {"StartPoint", "1, 2.5,-3", false,
       [](auto& d, auto&) { EXPECT_EQ(d.sp, Vector3(1, 2.5f, -3)); }},
      {"EndPoint", "1,2,3,4", true, [&](auto& d, auto&) { EXPECT_EQ(d.ep, presetPoint); }},
      {"EndPoint", "1,x,3", true, [&](auto& d, auto&) { EXPECT_EQ(d.ep, presetPoint); }},
      {"color", "0.5,0.25,1,0.75", false,
       [](auto& d, auto&) { EXPECT_EQ(d.color, engine::Color(0.5f, 0.25f, 1, 0.75f)); }},
      {"color", "1,0,0", true,
       [](auto& d, auto&) { EXPECT_EQ(d.color, engine::Color(1, 1, 1, 1)); }},
      {"IsPatrol", "TRUE", false, [](auto& d, auto&) { EXPECT_TRUE(d.isPatrol); }},
      {"IsDynamic", "yes", true, [](auto& d, auto&) { EXPECT_FALSE(d.isDynamic); }},
      {"Speed", "12.5", false, [](auto& d, auto&) { EXPECT_FLOAT_EQ(d.speed, 12.5f); }},
      {"BattleTime", "3s", true, [](auto& d, auto&) { EXPECT_FLOAT_EQ(d.battleTime, 0.0f); }},
      {"UID", "2.5", true, [](auto& d, auto&) { EXPECT_EQ(d.uid, 0); }},
      {"UID", "42", false, [](auto& d, auto&) { EXPECT_EQ(d.uid, 42); }},
      {"ID", "123456789012", false, [](auto& d, auto&) { EXPECT_EQ(d.id, 123456789012); }},
      {"scale", "2", false,
       [](auto& d, auto& t) {
         EXPECT_FLOAT_EQ(d.scale, 2.0f);
         EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
       }},
      {"inclination", "0.5", false,
       [](auto&, auto& t) { EXPECT_NEAR(t.Rotation().EulerAngles().x, 28.64789f, 1e-3f); }},
      {"Unknown", "1", false, [](auto& d, auto&) { EXPECT_EQ(d.uid, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    SceneObject* unit = SceneObject::Create("Scripted");
    unit->GetTransform()->SetParent(layout_->GetTransform(), false);
    SceneObject* child = SceneObject::Create("Child");
    child->GetTransform()->SetParent(unit->GetTransform(), false);
    auto* helper = unit->AddComponent<DungeonHangupHelper>();
    lua_.SetGlobal("unit", lua::Value(helper));
    log_.Clear();
    testing_support::RunChunk(lua_,
                              "unit:InitData({StartPoint = '7,8,9', EndPoint = '7,8,9'})\n"
                              "unit:InitData({['" +
                                  std::string(c.key) + "'] = '" + c.value + "'})");
    auto* data = unit->GetComponent<DungeonEditData>();
    ASSERT_NE(data, nullptr);
    c.check(*data, *unit->GetTransform());
    EXPECT_EQ(log_.Contains("\"" + std::string(c.key) + "\""), c.warns);
    EXPECT_EQ(unit->GetLayer(), 5);
    EXPECT_EQ(child->GetLayer(), 5);
    engine::DestroyImmediate(unit);
  }
  // Nil fills nothing and adds no data.
  SceneObject* bare = SceneObject::Create("Bare");
  lua_.SetGlobal("unit", lua::Value(bare->AddComponent<DungeonHangupHelper>()));
  testing_support::RunChunk(lua_, "unit:InitData(nil)");
  EXPECT_EQ(bare->GetComponent<DungeonEditData>(), nullptr);
  engine::DestroyImmediate(bare);
}

// The camera's orthographic size is scaled so that the visible width is that of a 1334 x 760
// screen; a second call scales the size stored at the first, not the scaled one.
TEST_F(DungeonIdleView, InitCameraKeepsTheReferenceWidth) {
  struct Case {
    int width;
    int height;
    float factor;
  };
  for (const Case& c :
       std::vector<Case>{{2340, 1080, 1334.0f / 760.0f * 1080.0f / 2340.0f}, {1334, 760, 1.0f}}) {
    SCOPED_TRACE(c.width);
    engine::ScreenSettings screen;
    screen.width = c.width;
    screen.height = c.height;
    engine::Screen::Configure(screen);
    SceneObject* holder = SceneObject::Create("Camera");
    holder->GetTransform()->SetParent(layout_->GetTransform(), false);
    auto* camera = holder->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10.0f);
    auto* layout = layout_->AddComponent<DungeonEditHelper>();
    layout->InitCamera();
    EXPECT_NEAR(camera->OrthographicSize(), 10.0f * c.factor, 1e-4f);
    layout->InitCamera();
    EXPECT_NEAR(camera->OrthographicSize(), 10.0f * c.factor, 1e-4f);
    auto* canvas = canvas_->GetComponent<engine::ui::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->GetWorldCamera(), camera);
    EXPECT_EQ(canvas->GetSortingOrder(), 5);
    engine::DestroyImmediate(layout);
    engine::DestroyImmediate(holder);
  }
  EXPECT_NEAR(1334.0f / 760.0f * 1080.0f / 2340.0f, 0.81f, 0.005f);
  engine::Screen::Configure({});
}

// The list tool finds the layouts under "PrefabRoot", numbers the chosen one's units for the
// chapter and names it after it.
TEST_F(DungeonIdleView, TheListToolNamesAndNumbersALayout) {
  SceneObject* root = SceneObject::Create("PrefabRoot");
  layout_->GetTransform()->SetParent(root->GetTransform(), false);
  SceneObject* plain = SceneObject::Create("Plain");
  plain->GetTransform()->SetParent(root->GetTransform(), false);
  DungeonHangupHelper* unit = AddUnit({.uid = 4});
  SceneObject* tool = SceneObject::Create("Tool");
  auto* list = tool->AddComponent<orvessa::DungeonEditListHelper>();
  list->RefreshList(12, layout_);
  EXPECT_EQ(list->root.Get(), root);
  ASSERT_EQ(list->dehList.size(), 1u);
  EXPECT_EQ(list->dehList[0].Get(), helper_);
  EXPECT_EQ(list->chapterID, 12);
  EXPECT_EQ(unit->chapterID, 12);
  EXPECT_EQ(unit->GetSceneObject()->GetComponent<DungeonEditData>()->chapterID, 12);
  EXPECT_EQ(layout_->GetName(), "DungeonBottomPrefab_12");
  ASSERT_EQ(helper_->GetList().size(), 1u);
  engine::DestroyImmediate(tool);
  layout_->GetTransform()->SetParent(canvas_->GetTransform(), false);
  engine::DestroyImmediate(root);
}

}  // namespace
