/*
 * Checks the far-zoom symbol record by itself: its text form, its reset, and its calls on the head
 * and symbol objects. The record is filled by hand with objects made by the fixture, so no zoom or
 * loading is involved. The object references may be null, and both the text form and the calls
 * have to cope with that.
 */
#include "marches/Tilod2item.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "marches/MapBiologyFixture.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/core/Transform.h"

namespace {

using map_biology_test::MapBiologyFixture;
using orvessa::Tilod2item;

class Tilod2itemTest : public MapBiologyFixture {};

TEST_F(Tilod2itemTest, TheTextFormWritesEveryFieldWithTheListsInFull) {
  Tilod2item item;
  EXPECT_EQ(item.ToString(),
            "PID:,mboScript:null,pathPointsC:[],movePointsC:[],troopsID:0,lod2Obj:null,speed:0,"
            "unitType:None,headObj:null");
  engine::SceneObject* symbol = Make("troops_sym_4");
  item.SetLod2Obj(symbol);
  // The component is printed under the name of the object it sits on, which is why mboScript and
  // lod2Obj show the same text below.
  item.mboScript = symbol->AddComponent<orvessa::MapBiologyOperation>();
  item.headObj = Make("Head");
  item.pathPoints = {{1, 0, 2}, {3, 0, 4}};
  item.movePoints = {{3, 0, 4}};
  item.troopsID = 4;
  item.speed = 2.5f;
  item.unitType = orvessa::UnitType::Scout;
  item.PID = "p";
  EXPECT_EQ(item.ToString(),
            "PID:p,mboScript:troops_sym_4,pathPointsC:[" + engine::Vector3(1, 0, 2).ToString() +
                ", " + engine::Vector3(3, 0, 4).ToString() + "],movePointsC:[" +
                engine::Vector3(3, 0, 4).ToString() +
                "],troopsID:4,lod2Obj:troops_sym_4,speed:2.5,unitType:Scout,headObj:Head");

  item.Reset();
  EXPECT_EQ(item.ToString(),
            "PID:p,mboScript:null,pathPointsC:[],movePointsC:[],troopsID:0,lod2Obj:null,speed:0,"
            "unitType:Scout,headObj:null")
      << "Reset keeps the unit type and PID";
}

TEST_F(Tilod2itemTest, TheHeadAndThePositionChangeOnlyWhereThereIsAnObject) {
  Tilod2item item;
  item.SetHeadActive(false);       // no head: nothing
  item.UpdatePosition({1, 2, 3});  // no symbol: nothing
  engine::SceneObject* head = Make("Head");
  item.headObj = head;
  struct Case {
    bool wanted;
  };
  // Hiding twice in a row must leave the head hidden, and one call must then be enough to show it
  // again.
  for (const Case c : {Case{false}, Case{false}, Case{true}}) {
    item.SetHeadActive(c.wanted);
    EXPECT_EQ(head->ActiveSelf(), c.wanted);
  }
  engine::SceneObject* symbol = Make("Sym");
  item.SetLod2Obj(symbol);
  item.UpdatePosition({4, 0, 5});
  EXPECT_TRUE(symbol->GetTransform()->Position() == engine::Vector3(4, 0, 5));
}

}  // namespace
