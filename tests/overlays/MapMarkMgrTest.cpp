/*
 * Drives the map mark manager through Lua chunks and direct C++ calls, then reads its records,
 * circles and scene objects back to check them. The fixture resets the manager's statics, builds a
 * mark manager and registers ready marches by id, so a request for an id finds something to stand
 * on. Most tests follow one path: place a march or name a point, run a chunk, step frames, then
 * compare a mark's position, visibility and followed id. Manager settings and the world registry
 * are static state that outlives a test, so they are reset around every one.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkSceneSupport.h"
#include "marches/CreatureLookupFixture.h"
#include "marches/TroopsItemFixture.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MapMarkSelect.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "world/ElementTag.h"
#include "world/World.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using orvessa::ElementTagType;
using orvessa::MapMarkMgr;
using orvessa::MapMarkMgrTestAccess;
using Type = orvessa::MapMarkMgr::EnumMarkType;

// A map element of the world registry whose main object the test sets.
class PlacedElement : public orvessa::ProceduralElememt {
 public:
  // Until a test assigns main, this returns the empty reference, which stands for an element that
  // is registered in the world but not loaded yet.
  engine::SceneObject* GetMainObject() const override { return main.Get(); }
  engine::Ref<engine::SceneObject> main;
};

// The world scene's marks, with their components, under a mark manager, beside a march manager
// whose marches are ready test marches standing where the tests put them.
class MapMarkMgrTest : public troops_item_test::TroopsItemFixture {
 protected:
  // The statics are reset before the manager is built, so settings changed by an earlier test,
  // such as the circle colours, don't reach this one.
  MapMarkMgrTest() {
    MapMarkMgr::ResetStatics();
    marks_ = mark_scene_test::MakeMarkManager("Marks", mark_scene_test::DressMark);
  }
  // gtest runs this after TearDown, when the march manager's objects are already gone. The world
  // is reset too because a test puts an element into its registry, where the next test could
  // otherwise find it.
  ~MapMarkMgrTest() override {
    MapMarkMgr::ResetStatics();
    orvessa::World::ResetStatics();
  }

  void TearDown() override {
    // The registered marches hold their script tables: they go with the march manager.
    if (root_) engine::DestroyImmediate(root_);
    // Both pointers are cleared before the base TearDown runs, so it doesn't meet objects that
    // were just destroyed.
    root_ = nullptr;
    manager_ = nullptr;
    TroopsItemFixture::TearDown();
  }

  // A ready march of the id standing at world `at`.
  std::shared_ptr<troops_item_test::TestMarch> AddMarch(int64_t id, const engine::Vector3& at) {
    // The march is placed before it is registered, so the first lookup by id already finds it at
    // its position. The returned pointer lets a test move the march later and watch whether a mark
    // follows.
    auto march = MakeReadyMarch(id, MakeTroopsData(id, 4), {{0, 0, 0}});
    march->itemObj->GetTransform()->SetPosition(at);
    orvessa::TroopsMgrSettingsAccess::Register(*manager_, id, march);
    return march;
  }

  // The record is dereferenced without a check, so ask only for one of the six mark types, and
  // only while the manager is enabled: disabling drops the records.
  const MapMarkMgr::ObjItem& Record(Type type) const {
    return *MapMarkMgrTestAccess::Record(*marks_, type);
  }
  // Null for a type without a mark and after a disable. Shown and At dereference the result, so
  // they need a type that has a mark.
  engine::SceneObject* Mark(Type type) const { return marks_->GetMarkObj(type); }
  bool Shown(Type type) const { return Mark(type)->ActiveSelf(); }
  // This is the position in the parent's space. It equals the world position only while the
  // manager sits unmoved and unturned, so a test that moves the manager must read Position()
  // instead.
  engine::Vector3 At(Type type) const { return Mark(type)->GetTransform()->LocalPosition(); }
  const std::vector<MapMarkMgr::ObjItem>& Circles() const {
    return MapMarkMgrTestAccess::Circles(*marks_);
  }
  int ShownCircles() const {
    int shown = 0;
    for (const auto& circle : Circles()) shown += circle.go->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // The Lua list of selection tables of own marches of the ids (diameter 4, relation 1).
  static std::string Selections(const std::vector<int64_t>& ids) {
    // For the ids {7} this gives {{mapid = 7, cfgDiameter = 4, relation = 1, serverType = 1},}.
    // Lua accepts the trailing comma, so no entry needs special handling, and no ids give an empty
    // table.
    std::string list = "{";
    for (int64_t id : ids) {
      list +=
          "{mapid = " + std::to_string(id) + ", cfgDiameter = 4, relation = 1, serverType = 1},";
    }
    return list + "}";
  }

  // Not owned here: it belongs to the scene. A test that destroys its scene object must not use
  // the pointer afterwards.
  MapMarkMgr* marks_ = nullptr;
};

TEST_F(MapMarkMgrTest, EnablingMakesOneRecordPerChildInTypeOrderAndFiveHiddenCircles) {
  ASSERT_EQ(MapMarkMgrTestAccess::RecordCount(*marks_), 6u);
  // The type's number doubles as the index of the child and of its name, so reordering the enum or
  // the children breaks this loop. The -1 values are what a record holds before its mark has been
  // shown.
  for (int type = 0; type < 6; ++type) {
    SCOPED_TRACE(type);
    const MapMarkMgr::ObjItem& record = Record(static_cast<Type>(type));
    EXPECT_EQ(record.go->GetName(), mark_scene_test::kMarkNames[type]);
    EXPECT_EQ(static_cast<int>(record.markType), type);
    EXPECT_FALSE(record.go->ActiveSelf());
    EXPECT_EQ(record.troopsRowNum, -1);
    EXPECT_EQ(record.subIndex, -1);
    EXPECT_EQ(record.targetTagType, ElementTagType::Troop);
  }
  ASSERT_EQ(Circles().size(), 5u);
  // The circles are siblings of the selection mark, not its children, so hiding that mark's object
  // would not by itself hide them.
  engine::Transform* parent = Mark(Type::TroopsSelected)->GetTransform()->GetParent();
  for (size_t i = 0; i < Circles().size(); ++i) {
    const MapMarkMgr::ObjItem& circle = Circles()[i];
    EXPECT_EQ(circle.go->GetName(), "selfTroopsSelectMark_" + std::to_string(i));
    EXPECT_TRUE(circle.isMul);
    EXPECT_EQ(circle.markType, Type::TroopsSelected);
    EXPECT_FALSE(circle.go->ActiveSelf());
    EXPECT_EQ(circle.goTrans->GetParent(), parent);
    EXPECT_NE(circle.go->GetComponent<orvessa::MapMarkSelect>(), nullptr) << "a copy of the circle";
  }
  // One past the last type gives null, not a read beyond the records.
  EXPECT_EQ(marks_->GetMarkObj(static_cast<Type>(6)), nullptr);
}

TEST_F(MapMarkMgrTest, ASecondEnablingKeepsItsFiveCirclesAndRecordsOnlyTheMarks) {
  AddMarch(7, engine::Vector3(1, 0, 1));
  // One circle is taken first, so that the second enabling has a shown circle and a followed id to
  // clear.
  Run("MapMarkMgr.MultiSelectSelfTroops(" + Selections({7}) + ")");
  ASSERT_EQ(ShownCircles(), 1);
  marks_->SetEnabled(false);
  EXPECT_EQ(marks_->GetMarkObj(Type::PathArrow), nullptr) << "the records go with the disable";
  marks_->SetEnabled(true);
  // The manager now has 11 children, the six marks and the five circles made by the first
  // enabling. Recording every child would give 11 records, and making circles again would give 16
  // children.
  EXPECT_EQ(MapMarkMgrTestAccess::RecordCount(*marks_), 6u);
  EXPECT_EQ(Circles().size(), 5u);
  EXPECT_EQ(marks_->GetTransform()->ChildCount(), 11);
  EXPECT_EQ(ShownCircles(), 0) << "the circles come back free and hidden";
  EXPECT_EQ(Circles()[0].followID, 0);
}

// Requests that must leave every mark as it was, some after a circle was shown.
TEST_F(MapMarkMgrTest, RequestsWithoutAnythingToStandOnChangeNothing) {
  struct Case {
    const char* what;
    const char* chunk;
    bool circleShownBefore;
  };
  const Case cases[] = {
      {"id 0", "MapMarkMgr.ShowDynamicMarkByID(0, MapMarkMgr.EnumMarkType.TroopsSelected)", false},
      {"selection at zero, relation 0",
       "MapMarkMgr.ShowSelectMapObjectMark({mapid = 5, cfgDiameter = 4, relation = 0})", false},
      {"selection at zero, relation 0, over a shown circle",
       "MapMarkMgr.ShowSelectMapObjectMark({mapid = 5, cfgDiameter = 4, relation = 0})", true},
      {"no table", "MapMarkMgr.ShowSelectMapObjectMark(nil)", true},
      {"a type without a mark", "MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), 9)",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("MapMarkMgr.HideAllDynamicMark()");
    // The circle is put away from the origin on purpose. A request that wrongly used its missing
    // position as zeros would move it to (0, 0, 0), and the position check below would catch that.
    if (c.circleShownBefore) {
      Run("MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(4, 0, 6), "
          "MapMarkMgr.EnumMarkType.TroopsSelected)");
    }
    Run(c.chunk);
    EXPECT_EQ(Shown(Type::TroopsSelected), c.circleShownBefore);
    if (c.circleShownBefore) {
      EXPECT_EQ(At(Type::TroopsSelected), engine::Vector3(4, 0, 6));
    }
    // Showing by position holds no id, so 0 is expected whether or not the circle was shown
    // beforehand.
    EXPECT_EQ(Record(Type::TroopsSelected).followID, 0);
    for (Type other : {Type::PathArrow, Type::TroopsTargetArrow, Type::TroopsSelected_QueueUI,
                       Type::TroopsTargetMapElemSelected, Type::NotTroopsSelected}) {
      EXPECT_FALSE(Shown(other));
    }
  }
}

TEST_F(MapMarkMgrTest, SixMarchesChosenTogetherGetFiveCirclesThenNoneMore) {
  // March 7 is registered from the start, so when it gets no circle further down, the cause is
  // that all five are taken and not that the march is unknown.
  for (int64_t id = 1; id <= 7; ++id) AddMarch(id, engine::Vector3(static_cast<float>(id), 0, 2));
  Run("MapMarkMgr.MultiSelectSelfTroops(" + Selections({1, 2, 3, 4, 5, 6}) + ")");
  ASSERT_EQ(ShownCircles(), 5);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Circles are handed out in list order: circle 0 follows march 1 at (1, 0, 2), and circle 4
    // follows march 5 at (5, 0, 2). March 6 finds none left and is dropped without disturbing the
    // others.
    EXPECT_EQ(Circles()[i].followID, static_cast<int64_t>(i + 1));
    EXPECT_EQ(Circles()[i].goTrans->LocalPosition(),
              engine::Vector3(static_cast<float>(i + 1), 0, 2));
  }
  EXPECT_TRUE(MapMarkMgrTestAccess::IsInvoke(*marks_));
  Run("MapMarkMgr.MultiSelectSelfTroops(" + Selections({7}) + ")");
  EXPECT_EQ(ShownCircles(), 5);
  for (const auto& circle : Circles()) EXPECT_NE(circle.followID, 7);

  // Hiding the selection circle frees all five.
  Run("MapMarkMgr.HideDynamicMarkByMarkType(MapMarkMgr.EnumMarkType.TroopsSelected)");
  EXPECT_EQ(ShownCircles(), 0);
  for (const auto& circle : Circles()) EXPECT_EQ(circle.followID, 0);
  // With the selection mark hidden and all the circles free, nothing is left to follow, so the
  // tick stops as well.
  EXPECT_FALSE(MapMarkMgrTestAccess::IsInvoke(*marks_));
  Run("MapMarkMgr.MultiSelectSelfTroops(" + Selections({7}) + ")");
  EXPECT_EQ(Circles()[0].followID, 7) << "free again";
}

TEST_F(MapMarkMgrTest, ReleasingAnIdHeldTwiceFreesOnlyTheFirstCircle) {
  AddMarch(3, engine::Vector3(1, 0, 1));
  AddMarch(4, engine::Vector3(2, 0, 1));
  // Nothing merges duplicates: circles 0, 1 and 2 take the ids 4, 3 and 3. The release stops at
  // the first match, circle 1, so circle 2 goes on showing march 3 until the release without an id
  // frees everything.
  Run("MapMarkMgr.MultiSelectSelfTroops(" + Selections({4, 3, 3}) + ")");
  ASSERT_EQ(ShownCircles(), 3);
  Run("MapMarkMgr.ReleaseMultiSelectSelfTroopsByID(3)");
  EXPECT_EQ(Circles()[0].followID, 4);
  EXPECT_EQ(Circles()[1].followID, 0);
  EXPECT_FALSE(Circles()[1].go->ActiveSelf());
  EXPECT_EQ(Circles()[2].followID, 3);
  EXPECT_TRUE(Circles()[2].go->ActiveSelf());
  Run("MapMarkMgr.ReleaseMultiSelectSelfTroops()");
  EXPECT_EQ(ShownCircles(), 0);
}

TEST_F(MapMarkMgrTest, AnEntryWithoutMapIdTakesNoCircleForGood) {
  // An id of 0 marks a circle as free. Entry 1 puts circle 0 at (1, 0, 2) without claiming it,
  // entry 2 is logged and skipped, and entry 3 finds circle 0 free and moves it to (3, 0, 4).
  // Entries are counted from 1 in the log.
  Run("MapMarkMgr.MultiSelectSelfTroops({{posx = 1, posz = 2, relation = 1}, 5, "
      "{posx = 3, posz = 4, relation = 1}})");
  EXPECT_TRUE(log_.Contains("MapMarkMgr.MultiSelectSelfTroops: entry 2 is a number"));
  // The first entry's circle held no id, so the third took the same circle.
  EXPECT_EQ(ShownCircles(), 1);
  EXPECT_EQ(Circles()[0].goTrans->LocalPosition(), engine::Vector3(3, 0, 4));
}

TEST_F(MapMarkMgrTest, TheTargetRingKeepsItsOffsetOnEveryTick) {
  Run("MapMarkMgr.ShowTroopsSelecedTargetEffect(3, 0, Vector3.New(5, 0, 7), "
      "ElementTagType.Element, 1, Vector3.New(0, 1, 0))");
  // Point (5, 0, 7) plus offset (0, 1, 0) gives (5, 1, 7). If a tick added the offset to the
  // ring's current place, the ring would climb by one each frame and stand at y = 6 after five.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    SCOPED_TRACE(frame);
    EXPECT_TRUE(Shown(Type::TroopsTargetMapElemSelected));
    EXPECT_EQ(Mark(Type::TroopsTargetMapElemSelected)->GetTransform()->Position(),
              engine::Vector3(5, 1, 7));
  }
  // The stored point stays without the offset, which lets each tick work out the same place again.
  EXPECT_EQ(Record(Type::TroopsTargetMapElemSelected).tempPos, engine::Vector3(5, 0, 7));
  EXPECT_EQ(Record(Type::TroopsTargetMapElemSelected).subIndex, 2);
}

// The ring is moved by its offset once when it opens, also where nothing places it again (a
// march id that is not found): showing it again leaves it where it was.
TEST_F(MapMarkMgrTest, TheTargetRingTakesItsOffsetOnceWhenShown) {
  Run("MapMarkMgr.ShowTroopsSelecedTargetEffect(3, 0, Vector3.New(5, 0, 7), "
      "ElementTagType.Element, 1, Vector3.New(0, 1, 0))");
  const engine::Transform* ring = Mark(Type::TroopsTargetMapElemSelected)->GetTransform();
  EXPECT_EQ(ring->Position(), engine::Vector3(5, 1, 7));
  for (int showing = 0; showing < 3; ++showing) {
    SCOPED_TRACE(showing);
    // March 99 is not registered and the point is zero, so the request has no new place to offer.
    // Adding the offset on each showing would lift the ring to y = 2, 3 and 4.
    Run("MapMarkMgr.ShowTroopsSelecedTargetEffect(3, 99, Vector3.New(0, 0, 0), "
        "ElementTagType.Troop, 1, Vector3.New(0, 1, 0))");
    Step();
    EXPECT_EQ(ring->Position(), engine::Vector3(5, 1, 7));
  }
}

// The target arrow's colour index by relation, and where it stands: the point when given, else
// on the element's march (its tag prefers the point), two up and two back either way.
TEST_F(MapMarkMgrTest, TheTargetArrowShowsTheRelationsArrowAboveThePointOrTheMarch) {
  AddMarch(12, engine::Vector3(8, 0, 8));
  struct Case {
    int relation;
    const char* point;
    int arrow;
    engine::Vector3 at;
  };
  // Relations 1, 2 and 3 pick arrows 0, 1 and 2, while 0 and 4 land on the nearest end, 0 and 2.
  // The offset is (0, 2, -2): point (1, 0, 1) gives (1, 2, -1), and with a zero point the march at
  // (8, 0, 8) gives (8, 2, 6).
  const Case cases[] = {
      {3, "Vector3.New(1, 0, 1)", 2, {1, 2, -1}}, {1, "Vector3.New(1, 0, 1)", 0, {1, 2, -1}},
      {2, "Vector3.New(1, 0, 1)", 1, {1, 2, -1}}, {4, "Vector3.New(0, 0, 0)", 2, {8, 2, 6}},
      {0, "Vector3.New(0, 0, 0)", 0, {8, 2, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    // Hiding first makes each case open the arrow afresh, so a result can't be left over from the
    // case before.
    Run("MapMarkMgr.HideAllDynamicMark()");
    Run("MapMarkMgr.ShowTroopsPathEndByTarget(" + std::to_string(c.relation) + ", 12, " + c.point +
        ")");
    ASSERT_TRUE(Shown(Type::TroopsTargetArrow));
    EXPECT_EQ(At(Type::TroopsTargetArrow), c.at);
    const engine::Transform* arrows = Mark(Type::TroopsTargetArrow)->GetTransform();
    // The loop checks all three children, so an arrow left on from an earlier relation fails the
    // test too.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(arrows->GetChild(i)->GetSceneObject()->ActiveSelf(), i == c.arrow) << i;
    }
  }
}

// The show step's order: the tags of things that move prefer the id, every other tag the point.
TEST_F(MapMarkMgrTest, TheTagDecidesWhetherTheIdOrThePointWins) {
  AddMarch(21, engine::Vector3(6, 0, 3));
  struct Case {
    const char* tag;
    // Where the show step placed it: the march's position or the point.
    engine::Vector3 at;
    int64_t followID;
  };
  const Case cases[] = {{"Troop", {6, 0, 3}, 21},       {"Monster", {6, 0, 3}, 21},
                        {"MonsterBoss", {6, 0, 3}, 21}, {"Element", {2, 0, 2}, 0},
                        {"Building", {2, 0, 2}, 0},     {"City", {2, 0, 2}, 0}};
  // The ring is not hidden between cases, so each request must overwrite the last one. The Element
  // case follows MonsterBoss and has to bring the followed id from 21 back to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Run(std::string("MapMarkMgr.ShowTroopsSelecedTargetEffect(1, 21, Vector3.New(2, 0, 2), "
                    "ElementTagType.") +
        c.tag + ", 2, Vector3.New(0, 1, 0))");
    EXPECT_EQ(Record(Type::TroopsTargetMapElemSelected).followID, c.followID);
    // The stored point is compared, not the ring's position, because the ring also carries the
    // offset of one upwards.
    EXPECT_EQ(Record(Type::TroopsTargetMapElemSelected).tempPos, c.at);
  }
}

TEST_F(MapMarkMgrTest, TheSelectionCircleFollowsItsMarchEveryTickWhileShown) {
  auto march = AddMarch(31, engine::Vector3(2, 0, 2));
  Run("MapMarkMgr.ShowSelectMapObjectMark({mapid = 31, cfgDiameter = 5, relation = 2, "
      "baseDist = 70, serverType = 1})");
  ASSERT_TRUE(Shown(Type::TroopsSelected));
  EXPECT_EQ(At(Type::TroopsSelected), engine::Vector3(2, 0, 2));
  const auto* circle = Mark(Type::TroopsSelected)->GetComponent<orvessa::MapMarkSelect>();
  EXPECT_FLOAT_EQ(circle->cfgDiameter, 5.0f);
  EXPECT_FLOAT_EQ(circle->baseDist, 70.0f);
  EXPECT_EQ(circle->relation, 2);
  EXPECT_FLOAT_EQ(circle->offTimeLimit, 0.3f);
  EXPECT_EQ(circle->c1->GetColor(), MapMarkMgr::GetSelectCircleColorByRelation(2));
  EXPECT_EQ(Record(Type::TroopsSelected).troopsRowNum, march->GetRowNum());

  march->itemObj->GetTransform()->SetPosition(engine::Vector3(9, 0, 4));
  Step();
  EXPECT_EQ(At(Type::TroopsSelected), engine::Vector3(9, 0, 4));

  // Shown again with another relation: moved, not opened again.
  Run("MapMarkMgr.ShowSelectMapObjectMark({mapid = 31, cfgDiameter = 5, relation = 3, "
      "posx = 1, posz = 1})");
  // The relation, and with it the colour, is applied when the circle opens, so 2 remains. The
  // march stands at (9, 0, 4), so reaching (1, 0, 1) shows that the given point came before the
  // id.
  EXPECT_EQ(circle->relation, 2);
  EXPECT_EQ(At(Type::TroopsSelected), engine::Vector3(1, 0, 1));

  // A removed march leaves the circle where it last stood.
  Run("MapMarkMgr.ShowDynamicMarkByID(31, MapMarkMgr.EnumMarkType.TroopsSelected)");
  // The march is moved after the request, so arriving at (3, 0, 3) proves that the circle was
  // following again. Without that, staying put after the removal would prove nothing.
  march->itemObj->GetTransform()->SetPosition(engine::Vector3(3, 0, 3));
  Step();
  ASSERT_EQ(At(Type::TroopsSelected), engine::Vector3(3, 0, 3));
  manager_->RemoveFromDict(31);
  Step();
  EXPECT_EQ(At(Type::TroopsSelected), engine::Vector3(3, 0, 3));
  EXPECT_TRUE(Shown(Type::TroopsSelected));
}

// A ring on a map element (a tag other than Troop) follows the element's main object once it is
// loaded, by the offset above it.
TEST_F(MapMarkMgrTest, ARingOnAMapElementFollowsItsMainObjectOnceLoaded) {
  auto element = std::make_shared<PlacedElement>();
  orvessa::WorldAccess::PutElement(77, element);
  Run("MapMarkMgr.ShowTroopsSelecedTargetEffect(3, 77, Vector3.New(0, 0, 0), "
      "ElementTagType.Monster, 2, Vector3.New(0, 1, 0))");
  ASSERT_TRUE(Shown(Type::TroopsTargetMapElemSelected));
  // Where the ring rests before it has anything to stand on is not fixed here, so its place is
  // recorded and compared instead of being written as a number.
  const engine::Vector3 before = At(Type::TroopsTargetMapElemSelected);
  StepFrames(3);
  EXPECT_EQ(At(Type::TroopsTargetMapElemSelected), before) << "not loaded: not followed";
  engine::SceneObject* main = Make("MonsterMain");
  main->GetTransform()->SetPosition(engine::Vector3(12, 0, -3));
  element->main = main;
  Step();
  // The object's place (12, 0, -3) plus the offset (0, 1, 0). The second move below checks that
  // the ring keeps following and was not just placed once on loading.
  EXPECT_EQ(At(Type::TroopsTargetMapElemSelected), engine::Vector3(12, 1, -3));
  main->GetTransform()->SetPosition(engine::Vector3(14, 0, -1));
  Step();
  EXPECT_EQ(At(Type::TroopsTargetMapElemSelected), engine::Vector3(14, 1, -1));
}

TEST_F(MapMarkMgrTest, TheFollowTickRestsWhileNoFollowedMarkIsShown) {
  struct Case {
    const char* what;
    const char* chunk;
    bool invoke;
  };
  // Every case uses a point and no id, so the kind of mark alone decides whether the tick runs:
  // the queue mark, the circle and the ring need it, the two arrows and the dot don't.
  const Case cases[] = {
      {"path arrow", "MapMarkMgr.ShowTroopsPathEndPoint(Vector3.New(1, 0, 1))", false},
      {"target arrow", "MapMarkMgr.ShowTroopsPathEndByTarget(1, 0, Vector3.New(1, 0, 1))", false},
      {"dot", "MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), 5)", false},
      {"queue", "MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), 3)", true},
      {"circle", "MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), 2)", true},
      {"ring", "MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), 4)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This also has to stop the tick, or a case that expects it at rest would fail because of the
    // mark shown before.
    Run("MapMarkMgr.HideAllDynamicMark()");
    EXPECT_FALSE(MapMarkMgrTestAccess::IsInvoke(*marks_));
    Run(c.chunk);
    EXPECT_EQ(MapMarkMgrTestAccess::IsInvoke(*marks_), c.invoke);
  }
}

// A mark on a transform stands where the transform is in the world, whatever the placement of
// the manager's object: the followed position is written in the marks' parent space.
TEST_F(MapMarkMgrTest, AMarkOnATransformStandsAtItsWorldPositionInAMovedAndTurnedManager) {
  engine::Transform* managerPlace = marks_->GetTransform();
  // Manager and holder get different places and turns, so local and world positions differ on both
  // sides. Copying the followed object's local position, or writing its world position as the
  // mark's local one, would miss.
  managerPlace->SetPosition(engine::Vector3(10, 0, 5));
  managerPlace->SetRotation(engine::Quaternion::Euler(engine::Vector3(0, 90, 0)));
  engine::SceneObject* holder = Make("Holder");
  holder->GetTransform()->SetPosition(engine::Vector3(-4, 0, 2));
  holder->GetTransform()->SetRotation(engine::Quaternion::Euler(engine::Vector3(0, 30, 0)));
  engine::SceneObject* followed = Make("Followed", holder);
  followed->GetTransform()->SetLocalPosition(engine::Vector3(1, 0, 3));

  MapMarkMgr::ShowDynamicMarkByTransform(followed->GetTransform(), Type::TroopsSelected_QueueUI);
  const engine::Transform* queue = Mark(Type::TroopsSelected_QueueUI)->GetTransform();
  EXPECT_EQ(queue->Position(), followed->GetTransform()->Position());
  // Only the holder moves. The followed object's local position is unchanged, so the mark can keep
  // up only if its world position is read again on the tick.
  holder->GetTransform()->SetPosition(engine::Vector3(6, 0, -3));
  Step();
  // The queue mark bobs in its own y; across the ground it stands on the followed object.
  const engine::Vector3 mark = queue->Position();
  const engine::Vector3 target = followed->GetTransform()->Position();
  EXPECT_NEAR(mark.x, target.x, 1e-4f);
  EXPECT_NEAR(mark.z, target.z, 1e-4f);
}

TEST_F(MapMarkMgrTest, AFingerUpHidesTheTouchMarksAndLeavesThePathMarks) {
  AddMarch(41, engine::Vector3(1, 0, 1));
  Run(R"(
    local T = MapMarkMgr.EnumMarkType
    MapMarkMgr.ShowTroopsPathEndPoint(Vector3.New(1, 0, 1))
    MapMarkMgr.ShowTroopsPathEndByTarget(1, 0, Vector3.New(1, 0, 1))
    MapMarkMgr.ShowTroopsSelecedTargetEffect(1, 0, Vector3.New(1, 0, 1), ElementTagType.City, 1,
                                             Vector3.New(0, 0, 0))
    MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), T.TroopsSelected)
    MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), T.TroopsSelected_QueueUI)
    MapMarkMgr.ShowDynamicMarkByPosition(Vector3.New(1, 0, 1), T.NotTroopsSelected)
    MapMarkMgr.MultiSelectSelfTroops({{mapid = 41, cfgDiameter = 4, relation = 1}})
    MapMarkMgr.HideOnFingerUp()
  )");
  EXPECT_TRUE(Shown(Type::PathArrow));
  EXPECT_TRUE(Shown(Type::NotTroopsSelected));
  // These four and the multi-selection circles go. The path arrow and the dot remain, and as
  // neither needs the follow tick, it is at rest although two marks are still shown.
  for (Type hidden : {Type::TroopsTargetArrow, Type::TroopsTargetMapElemSelected,
                      Type::TroopsSelected, Type::TroopsSelected_QueueUI}) {
    EXPECT_FALSE(Shown(hidden)) << static_cast<int>(hidden);
  }
  EXPECT_EQ(ShownCircles(), 0);
  EXPECT_FALSE(MapMarkMgrTestAccess::IsInvoke(*marks_));
  Run("MapMarkMgr.HideDynamicMarkByObj(MapMarkMgr.Instance:GetMarkObj(MapMarkMgr.EnumMarkType."
      "PathArrow))");
  EXPECT_FALSE(Shown(Type::PathArrow));
}

TEST_F(MapMarkMgrTest, ColoursComeFromTheSettingsWithWhiteForAMissingOrBadText) {
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(1), *engine::Color::FromHex("#3BFF57"));
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(2), *engine::Color::FromHex("#2FBDFF"));
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(3), *engine::Color::FromHex("#FF2C2C"));
  EXPECT_TRUE(Run("return MapMarkMgr.SelectCircleOneKilometreToWorldUnit")[0].AsNumber() > 1.77);

  // The new table replaces the settings as a whole and isn't merged with the old ones: the red key
  // is left out and becomes nil, and the missing number reads as 0. The two last hex digits are
  // alpha, so 80 gives 128 / 255.
  Run(R"(MapMarkMgr.SetCfg({SelectCircleColorGreenHex = "#00FF0080",
                            SelectCircleColorBlueHex = "blue",
                            SelectCircleColorWitheHex = "#101010"}))");
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(1), engine::Color(0, 1, 0, 128.0f / 255.0f));
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(2), engine::Color::White());
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(3), engine::Color::White());
  // Relation 0 falls to the fourth colour setting, which is a separate thing from the plain white
  // used when a text is missing or can't be read.
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(0), *engine::Color::FromHex("#101010"));
  EXPECT_TRUE(Run("return MapMarkMgr.SelectCircleColorRedHex == nil and "
                  "MapMarkMgr.SelectCircleOneKilometreToWorldUnit == 0")[0]
                  .AsBool());

  // A single setting can also be assigned from Lua, and the next colour request uses it without
  // another SetCfg.
  Run("MapMarkMgr.SelectCircleColorRedHex = '#0000FF'");
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(3), engine::Color::Blue());
  // Without a manager the settings stay.
  engine::DestroyImmediate(marks_->GetSceneObject());
  // With a manager present, the empty table would clear the red setting and relation 3 would turn
  // white. Blue shows that SetCfg did nothing, while reading a colour still works without a
  // manager.
  Run("MapMarkMgr.SetCfg({}) MapMarkMgr.HideOnFingerUp()");
  EXPECT_EQ(MapMarkMgr::GetSelectCircleColorByRelation(3), engine::Color::Blue());
}

TEST_F(MapMarkMgrTest, ServerTypesGiveTheirTags) {
  const ElementTagType expected[] = {
      ElementTagType::Building, ElementTagType::Troop,    ElementTagType::Element,
      ElementTagType::Monster,  ElementTagType::Troop,    ElementTagType::MonsterBoss,
      ElementTagType::Building, ElementTagType::Creature, ElementTagType::Building,
      ElementTagType::Troop,    ElementTagType::Monster};
  // The server type is the index into the table above, so a new type needs both an entry there and
  // a higher bound here. Values outside 0 to 10, on either side, fall back to Element.
  for (int type = 0; type < 11; ++type) {
    EXPECT_EQ(MapMarkMgr::ServerTypeToElementTagType(type), expected[type]) << type;
  }
  EXPECT_EQ(MapMarkMgr::ServerTypeToElementTagType(11), ElementTagType::Element);
  EXPECT_EQ(MapMarkMgr::ServerTypeToElementTagType(-1), ElementTagType::Element);
  // Lua receives the tag as a plain integer, so the enum value is cast before comparing.
  EXPECT_EQ(
      Run("return MapMarkMgr.ServerTypeToElementTagType(EnumServerMapElemType.HOLY_SPRING)")[0]
          .AsInteger(),
      static_cast<int64_t>(ElementTagType::Monster));
}

}  // namespace
