// A march's root and units over the real asset cache: reused children of a parked root, unit
// templates loaded through the cache, the completion, carts and their colour, and the
// failures on the way.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormationTableSupport.h"
#include "TroopsItemAssetsFixture.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/BoxCollider.h"

namespace orvessa {

// The unit's colour as it last set it (the unit tests read it the same way).
struct TroopsUnitAccess {
  // Returns a reference into the unit, so read it while the unit lives. An empty optional equals
  // no colour, so a unit whose colour was never set fails the cart test's comparison instead of
  // passing as white.
  static const std::optional<engine::Color>& Color(const TroopsUnit& unit) { return unit._color; }
};

}  // namespace orvessa

namespace troops_item_assets_test {

using orvessa::TroopsUnitAccess;
using orvessa::UnitType;
using troops_item_test::TroopsItemFixture;

namespace {

// The names of the march's unit objects, in unit order.
std::vector<std::string> UnitNames(const ItemMarch& march) {
  std::vector<std::string> names;
  for (const auto& unit : march.troopsUnits) {
    names.push_back(unit ? unit->GetSceneObject()->GetName() : "(gone)");
  }
  return names;
}

}  // namespace

class TroopsItemUnitsTest : public TroopsItemAssetsFixture {};

// With five children the ones at index 2 and 3 can be lent, as the first two and the last are
// skipped: 5 - 3 = 2. The four records then split into two reused units and two loaded ones. With
// two children nothing is left to lend, and all four load.
TEST_F(TroopsItemUnitsTest, AParkedRootLendsItsMiddleChildrenAndTheRestLoadTheirTemplates) {
  ASSERT_TRUE(packed_);
  const std::vector<RecordSpec> records = {
      {0, 0, 0}, {1, 0, 0, 11, 10}, {2, 1, 1, 11, 10}, {3, 2, 0, 11, 10}};
  struct Case {
    const char* root;
    bool formCache;
    std::vector<std::string> reused;  // names of the root's children taken as units
    const char* lastChild;            // never taken
  } const cases[] = {
      {kFiveChildTemplate, true, {"Slot2", "Slot3"}, "Tail"},
      // Too few children, or a root that is not a parked one: every unit loads.
      {kTwoChildTemplate, true, {}, "Name"},
      {kFiveChildTemplate, false, {}, "Tail"},
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.root) + (c.formCache ? " parked" : " loaded"));
    ++id;
    auto march = NewMarch(id, UnitType::Troop, Data(id, 1));
    engine::SceneObject* root = Instance(c.root);
    // The children are looked up before the set-up because taking one as a unit renames it:
    // "Slot2" becomes "go_r0_c0_a0" and could no longer be found by its template name.
    std::vector<engine::Ref<engine::SceneObject>> slots;
    for (const std::string& name : c.reused) {
      slots.emplace_back(root->GetTransform()->Find(name)->GetSceneObject());
    }
    SetUpWithRecords(*march, root, records, c.formCache);
    // The reused children are units at once; the loaded ones arrive on later frames.
    EXPECT_EQ(march->troopsUnits.size(), c.reused.size());
    EXPECT_FALSE(march->ReadyState());
    ASSERT_TRUE(StepUntilReady(*march));
    EXPECT_EQ(UnitNames(*march), (std::vector<std::string>{"go_r0_c0_a0", "go_r1_c0_a1",
                                                           "go_r2_c1_a2", "go_r3_c2_a3"}));
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_EQ(march->troopsUnits[i]->GetSceneObject(), slots[i].Get());
      EXPECT_TRUE(slots[i]->ActiveSelf()) << "a reused child is activated";
    }
    // Loaded units go under the unit node; the root's first two and last children stay.
    const engine::Transform* units = march->mapBiologyNodeHelper->nodeChild->GetTransform();
    for (size_t i = slots.size(); i < march->troopsUnits.size(); ++i) {
      EXPECT_EQ(march->troopsUnits[i]->GetTransform()->GetParent(), units);
    }
    const engine::Transform* last =
        root->GetTransform()->GetChild(root->GetTransform()->ChildCount() - 1);
    EXPECT_EQ(last->GetSceneObject()->GetName(), c.lastChild);
    EXPECT_EQ(last->GetSceneObject()->GetComponent<orvessa::TroopsUnit>(), nullptr);
    EXPECT_EQ(root->GetName(), "troops_" + std::to_string(id));
    // Taking the calls also empties the record, which is why each case sees only its own id. The
    // single entry shows that the completion ran once, however many units had to load.
    EXPECT_EQ(TakeCalls(), "Init " + std::to_string(id) + " p1");
    EXPECT_EQ(InitRoot(), root);
  }
}

// The largest numbers belong to the second record: rows run 0, 3, 1, 2 and matrices 0, 2, 1, 0.
// Keeping the last value seen would give 2 and 0, so 3 and 2 show that the maximum is kept.
TEST_F(TroopsItemUnitsTest, RowAndMatrixNumbersOnlyGrowUntilThePacedDestructionEnds) {
  ASSERT_TRUE(packed_);
  auto march = NewMarch(7, UnitType::Troop, Data(7, 1));
  orvessa::TroopsItem::UnitRecords records = troops_item_test::MakeRecords(
      {{0, 0, 0}, {3, 0, 0, 11, 5}, {1, 0, 0, 12, 5}, {2, 1, 1, 12, 5}});
  const int32_t matrices[] = {0, 2, 1, 0};
  for (size_t i = 0; i < records.size(); ++i) records[i]->SetMatrixIndex(matrices[i]);
  SetUpWithRecords(*march, Instance(kRootTemplate), records, false);
  ASSERT_TRUE(StepUntilReady(*march));
  EXPECT_EQ(march->RowNumber(), 3);
  EXPECT_EQ(march->MatrixNumber(), 2);
  // A smaller formation later keeps the largest numbers.
  const orvessa::TroopsItem::UnitRecords smaller = troops_item_test::MakeRecords({{0, 0, 0}});
  march->SetTroopsUnits(true, &smaller, engine::Vector3::Zero(), nullptr, false);
  EXPECT_EQ(march->RowNumber(), 3);

  // The target and the delay flag first get values that differ from the ones expected below, so
  // the checks can tell a reset from a field that was never touched.
  march->targetID = 55;
  march->targetType = "troop";
  march->SetIsDelayDestory(true);
  // Called directly instead of waiting for the paced destruction to run out. The march object
  // outlives the call but its data does not stay with it, so troopsData() must not be dereferenced
  // afterwards.
  march->DelayShiftDestroyOver();
  EXPECT_EQ(march->RowNumber(), -1);
  EXPECT_EQ(march->MatrixNumber(), 2) << "only the row number is reset";
  EXPECT_EQ(march->targetID, 0);
  EXPECT_TRUE(march->targetType.empty());
  EXPECT_FALSE(march->IsDelayDestory());
  EXPECT_EQ(march->troopsData(), nullptr);
  EXPECT_FALSE(march->isSimplyMode());
}

TEST_F(TroopsItemUnitsTest, AUnitTemplateThatFailsStillCountsSoTheMarchGetsReady) {
  ASSERT_TRUE(packed_);
  auto march = NewMarch(8, UnitType::Troop, Data(8, 1));
  // The failing record sits between two good ones, so the test also shows that the unit behind it
  // still arrives and keeps its place in the order. Three records give two units, which means
  // readiness waits for finished loads, not for a number of units.
  SetUpWithRecords(*march, Instance(kRootTemplate),
                   {{0, 0, 0}, {1, 0, 0, kMissingSoldier, 10}, {1, 1, 1, 11, 10}}, false);
  ASSERT_TRUE(StepUntilReady(*march)) << "the failed unit must not keep the march waiting";
  EXPECT_EQ(UnitNames(*march), (std::vector<std::string>{"go_r0_c0_a0", "go_r1_c1_a1"}));
  EXPECT_EQ(TakeCalls(), "Init 8 p1");
  EXPECT_TRUE(log_.Contains(kMissingTemplate));
}

// The counterpart of the failed soldier above: here the failing template belongs to the hero on
// row 0, the one unit that simply mode keeps. No unit remains to complete the march with, even
// though the second record names a good template.
TEST_F(TroopsItemUnitsTest, InSimplyModeAFailedHeroTemplateLeavesTheMarchNotReady) {
  ASSERT_TRUE(packed_);
  auto march = NewMarch(9, UnitType::Troop, Data(9, 1));
  orvessa::TroopsMgr::SetSimplyMode(true, false);
  // UpdateSimplyMode returns true only when the mode changes, so the second half accepts a march
  // that had already taken the mode over when it was created.
  ASSERT_TRUE(march->UpdateSimplyMode() || march->isSimplyMode());
  SetUpWithRecords(*march, Instance(kRootTemplate),
                   {{0, 0, 0, kMissingSoldier, 0}, {1, 0, 0, 11, 10}}, false);
  // StepUntilReady is no use where the march must not get ready. A fixed run of frames gives the
  // load time to fail before the absence of units and calls is checked.
  StepFrames(40);
  EXPECT_FALSE(march->ReadyState());
  EXPECT_TRUE(march->troopsUnits.empty());
  EXPECT_EQ(
      log_.CountContaining(std::string("!Troop load prefab failed ") + kMissingTemplate + ".\n"),
      1);
  EXPECT_EQ(TakeCalls(), "");
}

TEST_F(TroopsItemUnitsTest, UnitsArrivingAfterTheMarchLostItsRootGoBackToTheCache) {
  ASSERT_TRUE(packed_);
  auto march = NewMarch(10, UnitType::Troop, Data(10, 1));
  // No frame is stepped between the set-up and the teardown, so both units are still on their way
  // when the root goes. The teardown names its base class, which skips any override of
  // ShiftDestroy.
  SetUpWithRecords(*march, Instance(kRootTemplate), {{0, 0, 0}, {1, 0, 0, 11, 10}}, false);
  // The creature's own teardown, as a march refused by the manager's queue goes at once.
  march->orvessa::MapBiology::ShiftDestroy();
  StepFrames(10);
  EXPECT_TRUE(march->troopsUnits.empty());
  EXPECT_FALSE(march->ReadyState());
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(TroopsItemUnitsTest, WithoutTheManagersUnitRootTheRootGoesBackWithAWarning) {
  ASSERT_TRUE(packed_);
  auto march = NewMarch(11, UnitType::Troop, Data(11, 1));
  manager_->TroopsUnitRoot = engine::Ref<engine::Transform>();
  // The Ref reveals the destruction: it turns false once its object is gone. That is checked after
  // a stepped frame, and a plain pointer could not be tested for it.
  engine::Ref<engine::SceneObject> root(Instance(kRootTemplate));
  march->DoCreateTroopObj(root.Get(), false);
  Step();
  EXPECT_FALSE(root);
  EXPECT_EQ(march->ItemObj(), nullptr);
  EXPECT_EQ(log_.CountContaining("Error: Create 'TroopsItem' fail in 'IEnumerator Generate'! the "
                                 "'parent=TroopsUnitRoot' is null!\n"),
            1);
}

// Shifted right by 56 bits, the ids give 9, 0, 8 and -7, the last because 0xF9 read as a signed
// byte is -7. Only 9 brings the relation's colour; the others stay white.
TEST_F(TroopsItemUnitsTest, ACartGeneratesItsRootAndOneUnitColouredByTheIdsTopByte) {
  ASSERT_TRUE(packed_);
  struct Case {
    int64_t id;
    bool relationColour;
  } const cases[] = {
      {(int64_t{9} << 56) | 5, true},
      {5, false},
      {(int64_t{8} << 56) | 5, false},
      // A negative id keeps its sign when shifted: its top byte is never 9.
      {static_cast<int64_t>(0xF9ull << 56) | 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto data = Data(c.id, 1);
    // The relation is 2 in every case, so a white cart shows that the id decided the colour and
    // not the relation.
    data->relation = 2;
    auto march = NewMarch(c.id, UnitType::Transport, data);
    engine::Routine routine = march->Generate();
    routine.Step();
    ASSERT_TRUE(StepUntilReady(*march));
    ASSERT_EQ(UnitNames(*march), std::vector<std::string>{"go_r-1_c-1_a1"});
    const orvessa::TroopsUnit& unit = *march->troopsUnits[0];
    EXPECT_EQ(unit.unitType, UnitType::Transport);
    EXPECT_EQ(unit.troopsUnitData->viewSoldierID, kCartSoldier);
    EXPECT_TRUE(march->AutoDirection());
    EXPECT_EQ(TroopsUnitAccess::Color(unit), c.relationColour
                                                 ? manager_->GetSpriteSheetColorByRelation(2)
                                                 : engine::Color::White());
    EXPECT_EQ(march->ItemObj()->GetName(), "troops_" + std::to_string(c.id));
    EXPECT_EQ(march->ItemTran()->GetParent(), manager_->GetTransform());
    EXPECT_EQ(TakeCalls(), "Init " + std::to_string(c.id) + " p1");
    EXPECT_EQ(InitRoot(), march->ItemObj());
    march->ShiftDestroy();
  }
}

// A march generated from a parked root or the march-root template gets its records from the
// formation builder: the hero on row 0, one matrix of three units behind.
TEST_F(TroopsItemUnitsTest, AGeneratedMarchTakesAParkedRootOrTheTemplateAndGetsReady) {
  ASSERT_TRUE(packed_);
  // The formation rows must be loaded before Generate runs, since the builder lays the units out
  // from them.
  Run(formation_table_support::LoadRowsChunk(formation_table_support::FixedRow(1, 1, -1, 1, 1)));
  for (const bool parked : {true, false}) {
    SCOPED_TRACE(parked ? "parked root" : "template");
    const int64_t id = parked ? 21 : 22;
    auto data = Data(id, 1);
    data->bossList =
        std::make_shared<orvessa::TroopsData::BossList>(orvessa::TroopsData::BossList{1001});
    auto army = std::make_shared<orvessa::TroopsData::ArmyDict>();
    army->Add(1, std::make_shared<orvessa::TroopsData::SoldierMap>());
    (*army->Find(1))->Add(11, 100);
    data->SetAllData(army);
    auto march = NewMarch(id, UnitType::Troop, data);
    engine::Ref<engine::SceneObject> parkedRoot;
    if (parked) {
      parkedRoot = engine::Ref<engine::SceneObject>(Instance(kFiveChildTemplate));
      // Parking has to come before Generate, which looks for a parked root first and loads the
      // template when there is none.
      ASSERT_TRUE(manager_->RecycleWaitDestroyTroopObj(parkedRoot.Get()));
    }
    engine::Routine routine = march->Generate();
    // One step is enough to take a parked root, so the march has its root before any frame passes.
    // The template has to load first, so that case makes no such check.
    routine.Step();
    if (parked) {
      EXPECT_EQ(march->ItemObj(), parkedRoot.Get()) << "taken at once";
    }
    ASSERT_TRUE(StepUntilReady(*march));
    EXPECT_EQ(march->troopsUnits.size(), 4u);
    EXPECT_EQ(TakeCalls(), "Init " + std::to_string(id) + " p1");
  }
}

}  // namespace troops_item_assets_test
