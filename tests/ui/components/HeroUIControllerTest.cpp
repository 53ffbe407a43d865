#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/Slider.h"
#include "support/LogCapture.h"
#include "ui/components/HeroShowContainer.h"
#include "ui/components/HeroUIController.h"
#include "ui/window/WindowFixture.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::ui::LoopListView;
using engine::ui::LoopListViewItem;

// The hero window's list: a list view whose shown items sit at world x positions, and the
// controller that marks the item nearest to the snap centre, driven by real frames; its
// selection function is a script's.
class HeroUIControllerTest : public window_test::WindowFixture {
 protected:
  HeroUIControllerTest() {
    window_ = SceneObject::Create("HeroWindow");
    controller_ = window_->AddComponent<orvessa::HeroUIController>();
    SceneObject* list = SceneObject::Create("List");
    list->GetTransform()->SetParent(window_->GetTransform(), false);
    view_ = list->AddComponent<LoopListView>();
    LuaStateOf(Host()).SetGlobal("controller", controller_);
    LuaStateOf(Host()).SetGlobal("list", view_);
    Lua("selected = {}\n"
        "controller.mLoopListView = list\n"
        "controller.onSelectionChanged = function(i) selected[#selected + 1] = i end");
  }
  ~HeroUIControllerTest() override { Lua("selected = nil"); }

  // An item with its list index at world x `x`, drawn at scale 0.5 until the controller says.
  LoopListViewItem* AddItem(int index, float x) {
    SceneObject* object = SceneObject::Create("Item" + std::to_string(index));
    object->GetTransform()->SetParent(view_->GetTransform(), false);
    object->GetTransform()->SetLocalPosition(Vector3(x, 0, 0));
    object->GetTransform()->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    auto* item = object->AddComponent<LoopListViewItem>();
    item->SetItemIndex(index);
    return item;
  }
  std::string Selected() { return Lua("return table.concat(selected, ',')").AsString(); }

  SceneObject* window_ = nullptr;
  orvessa::HeroUIController* controller_ = nullptr;
  LoopListView* view_ = nullptr;
};

struct ShownItem {
  int index;
  float x;
};
struct NearestCase {
  const char* name;
  std::vector<ShownItem> items;
  std::vector<float> scales;  // x scale of each item after a frame
  std::vector<int> notices;
  const char* selected;
  const char* logged;  // a line the log holds, "" for none
};

class NearestItem : public HeroUIControllerTest,
                    public ::testing::WithParamInterface<NearestCase> {};

TEST_P(NearestItem, IsDrawnFullSizeAndReportedOnce) {
  const NearestCase& c = GetParam();
  std::vector<LoopListViewItem*> items;
  items.reserve(c.items.size());
  for (const ShownItem& item : c.items) items.push_back(AddItem(item.index, item.x));
  testing_support::LogCapture log;
  Step();
  std::vector<float> scales;
  scales.reserve(items.size());
  for (LoopListViewItem* item : items) scales.push_back(item->GetTransform()->LocalScale().x);
  EXPECT_EQ(scales, c.scales);
  EXPECT_EQ(view_->ItemSizeChangedNotices(), c.notices);
  EXPECT_EQ(Selected(), c.selected);
  if (*c.logged != '\0') {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  // The same nearest item on the next frame is not reported again.
  Step();
  EXPECT_EQ(Selected(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestItem,
    ::testing::Values(
        // One item at the centre with index 0, and lastIndex 0: nothing is reported.
        NearestCase{"OneItemAtTheCentre", {{0, 0.0f}}, {1.0f}, {}, "", ""},
        // The farther item first: it is demoted when the nearer one comes.
        NearestCase{"NearerSecond",
                    {{0, 5.0f}, {1, -1.0f}},
                    {0.7f, 1.0f},
                    {0, 1},
                    "1",
                    "current index : 1"},
        NearestCase{"NearerAmongThree",
                    {{0, 5.0f}, {1, 0.5f}, {2, 3.0f}},
                    {0.7f, 1.0f, 0.7f},
                    {0, 1},
                    "1",
                    "current index : 1"},
        // A nearest-so-far whose index lies outside the shown items keeps the nearer item
        // from taking its place, and ends the step.
        NearestCase{
            "BadIndex", {{7, 5.0f}, {1, 0.0f}}, {1.0f, 0.5f}, {}, "", "error index >>>>>  7"}),
    [](const ::testing::TestParamInfo<NearestCase>& param) { return param.param.name; });

TEST_F(HeroUIControllerTest, SpinHeroModelTurnsTheModelToTheSliderValue) {
  SceneObject* view = SceneObject::Create("ModelView");
  SceneObject* holder = SceneObject::Create("Holder");
  holder->GetTransform()->SetParent(view->GetTransform(), false);
  holder->AddComponent<orvessa::HeroShowContainer>();
  SceneObject* model = SceneObject::Create("Model");
  model->GetTransform()->SetParent(holder->GetTransform(), false);
  model->GetTransform()->SetLocalEulerAngles(Vector3(10, 0, 20));
  auto* slider = SceneObject::Create("Spin")->AddComponent<engine::ui::Slider>();
  slider->SetMaxValue(360);
  slider->SetValue(120);
  LuaStateOf(Host()).SetGlobal("view", view);
  LuaStateOf(Host()).SetGlobal("spin", slider);
  Lua("controller:SpinHeroModel()");  // no view or slider yet: nothing
  EXPECT_NEAR(model->GetTransform()->LocalEulerAngles().y, 0.0f, 1e-3f);
  Lua("controller.heroModelView = view controller.slider = spin controller:SpinHeroModel()");
  const Vector3 angles = model->GetTransform()->LocalEulerAngles();
  EXPECT_NEAR(angles.x, 10.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 120.0f, 1e-3f);
  EXPECT_NEAR(angles.z, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace orvessa_testing
