#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/DragItem.h"
#include "ui/components/DragRoot.h"
#include "ui/components/DropContainer.h"

namespace orvessa_testing {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vector2;
using orvessa::DragItem;
using orvessa::DragRoot;
using orvessa::DropContainer;
using ::testing::ElementsAre;

// A 1280 x 720 screen with an overlay canvas "UIRoot" (its centre at (640, 360)) holding a
// drag-and-drop panel: two source items in hold mode ("Src7" showing "Sword", "Src9" showing
// "Shield"), two empty slots ("SlotA", "SlotB", switched off) that accept drops, and the drag
// image "DragTop" drawn over them all. Every object shows its content in a text label below it.
// Touches come from the input driver.
class DragAndDropTest : public ScriptFixture {
 protected:
  static constexpr Vector2 kSrc7{240.0F, 560.0F};
  static constexpr Vector2 kSrc9{440.0F, 560.0F};
  static constexpr Vector2 kSlotA{240.0F, 260.0F};
  static constexpr Vector2 kSlotB{640.0F, 260.0F};
  static constexpr Vector2 kOutside{1100.0F, 100.0F};

  DragAndDropTest() {
    engine::Screen::Configure({});
    ui::RegisterUiTypes();
    root_ = SceneObject::Create("UIRoot");
    root_->AddComponent<ui::Canvas>()->UpdateLayout();
    SceneObject* holder = SceneObject::Create("EventSystem");
    holder->AddComponent<ui::EventSystem>();
    holder->AddComponent<ui::PointerInputModule>();
  }
  ~DragAndDropTest() override { engine::Screen::Reset(); }

  // Builds the panel; its root takes the script handler when asked.
  void BuildPanel(bool luaHandler = false) {
    panel_ = Element(root_, "Panel", {0, 0}, {1280, 720}, "", false);
    // The handler is chosen at wake: the panel wakes when it is switched on.
    panel_->SetActive(false);
    dragRoot_ = panel_->AddComponent<DragRoot>();
    dragRoot_->_isLuaHandler = luaHandler;
    src7_ = Item(Element(panel_, "Src7", kSrc7 - kCentre, {100, 60}, "Sword"), true, 7);
    src9_ = Item(Element(panel_, "Src9", kSrc9 - kCentre, {100, 60}, "Shield"), true, 9);
    slotA_ = Slot(Element(panel_, "SlotA", kSlotA - kCentre, {100, 60}, ""));
    slotB_ = Slot(Element(panel_, "SlotB", kSlotB - kCentre, {100, 60}, ""));
    SceneObject* top = Element(panel_, "DragTop", {0, 0}, {100, 60}, "");
    top->SetActive(false);
    dragRoot_->_dragTopObject = engine::Ref<SceneObject>(top);
    panel_->SetActive(true);
    Step();  // the items start: the sources register
  }

  // An element centred `offset` from its parent's centre, with an image and a text label below
  // it (no image for none).
  static SceneObject* Element(SceneObject* parent, const std::string& name, Vector2 offset,
                              Vector2 size, const std::string& text, bool withImage = true) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = child->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    if (!withImage) return child;
    child->AddComponent<ui::Image>();
    SceneObject* label = SceneObject::Create("Label");
    label->GetTransform()->SetParent(child->GetTransform(), false);
    label->AddComponent<ui::RectTransform>()->SetSizeDelta(size);
    label->AddComponent<ui::Text>()->SetText(text);
    return child;
  }
  DragItem* Item(SceneObject* object, bool hold, int userData) {
    auto* item = object->AddComponent<DragItem>();
    item->_dragRoot = engine::Ref<DragRoot>(dragRoot_);
    item->_useHoldMode = hold;
    item->_userData = userData;
    return item;
  }
  DragItem* Slot(SceneObject* object) {
    DragItem* item = Item(object, false, -1);
    item->SetEnabled(false);
    object->AddComponent<DropContainer>()->_dragRoot = engine::Ref<DragRoot>(dragRoot_);
    return item;
  }

  // A finger goes down at `from`, starts the drag with a short move that stays on the object,
  // moves on to `to` in two steps and lifts.
  void Drag(Vector2 from, Vector2 to) {
    engine::InputDriver& feed = Player().Inputs();
    feed.TouchBegan(0, from);
    Step();
    feed.TouchMoved(0, from + Vector2{15.0F, 10.0F});
    Step();
    feed.TouchMoved(0, (from + to) * 0.5F + Vector2{15.0F, 15.0F});
    Step();
    feed.TouchMoved(0, to);
    Step();
    feed.TouchEnded(0, to);
    Step();
  }

  // "<name> '<label text>' <identifier> on|off" for each item.
  static std::string Show(const DragItem* item) {
    const SceneObject* object = item->GetSceneObject();
    return object->GetName() + " '" + object->GetComponentInChildren<ui::Text>()->GetText() + "' " +
           std::to_string(item->_userData) + (item->IsEnabled() ? " on" : " off");
  }
  std::vector<std::string> State() const {
    return {Show(src7_), Show(src9_), Show(slotA_), Show(slotB_)};
  }

  static constexpr Vector2 kCentre{640.0F, 360.0F};
  SceneObject* root_ = nullptr;
  SceneObject* panel_ = nullptr;
  DragRoot* dragRoot_ = nullptr;
  DragItem* src7_ = nullptr;
  DragItem* src9_ = nullptr;
  DragItem* slotA_ = nullptr;
  DragItem* slotB_ = nullptr;
};

struct DragMove {
  Vector2 from;
  Vector2 to;
};

TEST_F(DragAndDropTest, ItemsMoveBetweenSourcesAndSlots) {
  struct DropCase {
    const char* name;
    std::vector<DragMove> drags;
    std::vector<std::string> after;
  };
  const DropCase cases[] = {
      {"SourceOntoAnEmptySlot",
       {{kSrc7, kSlotA}},
       {"Src7 '[Sword]' 7 off", "Src9 'Shield' 9 on", "SlotA 'Sword' 7 on", "SlotB '' -1 off"}},
      // The content the slot held goes back to its source, which can be dragged again.
      {"SourceOntoTheSlotHoldingAnother",
       {{kSrc7, kSlotA}, {kSrc9, kSlotA}},
       {"Src7 'Sword' 7 on", "Src9 '[Shield]' 9 off", "SlotA 'Shield' 9 on", "SlotB '' -1 off"}},
      {"FilledSlotOntoAnEmptySlot",
       {{kSrc7, kSlotA}, {kSlotA, kSlotB}},
       {"Src7 '[Sword]' 7 off", "Src9 'Shield' 9 on", "SlotA '' -1 off", "SlotB 'Sword' 7 on"}},
      {"FilledSlotOntoAFilledSlot",
       {{kSrc7, kSlotA}, {kSrc9, kSlotB}, {kSlotA, kSlotB}},
       {"Src7 '[Sword]' 7 off", "Src9 '[Shield]' 9 off", "SlotA 'Shield' 9 on",
        "SlotB 'Sword' 7 on"}},
      // Released over nothing: the slot empties and its source is free again.
      {"FilledSlotReleasedOutside",
       {{kSrc7, kSlotA}, {kSlotA, kOutside}},
       {"Src7 'Sword' 7 on", "Src9 'Shield' 9 on", "SlotA '' -1 off", "SlotB '' -1 off"}},
      {"FilledSlotReleasedOverItself",
       {{kSrc7, kSlotA}, {kSlotA, kSlotA + Vector2{30.0F, 0.0F}}},
       {"Src7 '[Sword]' 7 off", "Src9 'Shield' 9 on", "SlotA 'Sword' 7 on", "SlotB '' -1 off"}},
      // A used source is switched off: it cannot be dragged a second time.
      {"UsedSourceDraggedAgain",
       {{kSrc7, kSlotA}, {kSrc7, kSlotB}},
       {"Src7 '[Sword]' 7 off", "Src9 'Shield' 9 on", "SlotA 'Sword' 7 on", "SlotB '' -1 off"}},
      // An empty slot is switched off: dragging it does nothing.
      {"EmptySlotDragged",
       {{kSlotB, kSlotA}},
       {"Src7 'Sword' 7 on", "Src9 'Shield' 9 on", "SlotA '' -1 off", "SlotB '' -1 off"}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (panel_) engine::DestroyImmediate(panel_);
    BuildPanel();
    for (const DragMove& move : c.drags) Drag(move.from, move.to);
    EXPECT_EQ(State(), c.after);
    EXPECT_FALSE(dragRoot_->_dragTopObject->ActiveSelf());
  }
}

TEST_F(DragAndDropTest, TheDragImageFollowsTheFingerWithoutHidingTheDropTargets) {
  BuildPanel();
  SceneObject* top = dragRoot_->_dragTopObject.Get();
  engine::InputDriver& feed = Player().Inputs();
  feed.TouchBegan(0, kSrc7);
  Step();
  feed.TouchMoved(0, {700.0F, 300.0F});
  Step();
  ASSERT_TRUE(top->ActiveSelf());
  EXPECT_EQ(top->GetComponentInChildren<ui::Text>()->GetText(), "Sword");
  EXPECT_FALSE(top->GetComponent<ui::CanvasGroup>()->GetBlocksRaycasts());
  const engine::Vector3 at = top->GetTransform()->Position();
  EXPECT_FLOAT_EQ(at.x, 700.0F);
  EXPECT_FLOAT_EQ(at.y, 300.0F);
  // The image lies over the slot when the finger lifts there: the slot still takes the drop.
  feed.TouchMoved(0, kSlotB);
  Step();
  EXPECT_FLOAT_EQ(top->GetTransform()->Position().x, kSlotB.x);
  feed.TouchEnded(0, kSlotB);
  Step();
  EXPECT_FALSE(top->ActiveSelf());
  EXPECT_EQ(Show(slotB_), "SlotB 'Sword' 7 on");
}

TEST_F(DragAndDropTest, TheScriptHandlerIsCalledWithTheObjectsAndDrawsNothingItself) {
  BuildPanel(true);
  state_.SetGlobal("root", lua::Value(dragRoot_));
  Run(R"(
    heard = {}
    local function note(what)
      return function(a, b)
        heard[#heard + 1] = what .. ' ' .. a.Name .. (b and (' ' .. b.Name) or '')
      end
    end
    local handler = root.Handler
    handler.FuncCopyProperty = note('copy')
    handler.FuncSwapProperty = note('swap')
    handler.FuncUnlockProperty = note('unlock')
    handler.FuncEmptyProperty = note('empty')
    -- A failing function is reported; the drag goes on.
    handler.FuncLockProperty = function(o) note('lock')(o); error('lock failed') end
  )");
  Drag(kSrc7, kSlotA);
  Drag(kSrc9, kSlotA);
  Drag(kSlotA, kSlotB);
  Drag(kSlotB, kOutside);
  std::vector<std::string> heard;
  const lua::LuaTable table = Global("heard").AsTable();
  for (int64_t i = 1, n = table.Length(); i <= n; ++i) heard.push_back(table.Get(i).AsString());
  EXPECT_THAT(heard,
              ElementsAre("copy Src7 DragTop", "copy Src7 SlotA", "lock Src7", "copy Src9 DragTop",
                          "unlock Src7", "copy Src9 SlotA", "lock Src9", "copy SlotA DragTop",
                          "swap SlotA SlotB", "copy SlotB DragTop", "unlock Src9", "empty SlotB"));
  ASSERT_EQ(reports_.size(), 2U);
  EXPECT_THAT(reports_[0].message, ::testing::HasSubstr("lock failed"));
  // The identifiers and switches still follow the drags; the texts are the scripts' to draw.
  EXPECT_EQ(State(), (std::vector<std::string>{"Src7 'Sword' 7 on", "Src9 'Shield' 9 on",
                                               "SlotA '' -1 off", "SlotB '' -1 off"}));
  // The root drops its handler's functions when it goes.
  engine::DestroyImmediate(panel_);
}

TEST_F(DragAndDropTest, LookupsAboveAnObject) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B", a);
  SceneObject* c = Make("C", b);
  EXPECT_EQ(DragRoot::GetHierarchy(c), "A\\B\\C");
  EXPECT_EQ(DragRoot::GetHierarchy(a), "A");
  EXPECT_EQ(DragRoot::GetHierarchy(nullptr), "");
  auto* root = a->AddComponent<DragRoot>();
  EXPECT_EQ(DragItem::FindInParents<DragRoot>(c), root);
  EXPECT_EQ(DragItem::FindInParents<DragRoot>(nullptr), nullptr);
  EXPECT_EQ(DragItem::FindInParents<DropContainer>(c), nullptr);
  // From a script, by type name.
  state_.SetGlobal("c", lua::Value(c));
  const std::vector<lua::Value> found =
      Run(R"(return DragRoot.GetHierarchy(c), DragItem.FindInParents(c, 'DragRoot') ~= nil)");
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].AsString(), "A\\B\\C");
  EXPECT_TRUE(found[1].AsBool());
}

}  // namespace
}  // namespace orvessa_testing
