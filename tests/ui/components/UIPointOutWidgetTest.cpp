#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camera/MultiDragHelper.h"
#include "platform/engine/app/LogType.h"
#include "platform/ui/UiControlsFixture.h"
#include "ui/components/UIPointOutWidget.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using orvessa::MultiDragState;
using orvessa::UIPointOutWidget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A drag hook that notes each interface report as "<state> <id> <data> <pointer>".
class PointOutHookProbe : public orvessa::MultiDragHelper {
  ENGINE_COMPONENT(PointOutHookProbe)

 public:
  std::vector<std::string> seen;
  void OnDragInUI(MultiDragState state, int id, int64_t data, int pointerId) override {
    seen.push_back(std::to_string(static_cast<int>(state)) + " " + std::to_string(id) + " " +
                   std::to_string(data) + " " + std::to_string(pointerId));
  }
};

const engine::TypeInfo& PointOutHookProbe::StaticType() {
  static const engine::TypeInfo type("PointOutHookProbe", &orvessa::MultiDragHelper::StaticType(),
                                     [] { return std::make_unique<PointOutHookProbe>(); });
  return type;
}

// A 100 x 100 pressable "Knob" at the screen's centre (with a child "Grip" over part of it) on
// the fixture's canvas; a finger goes down on it through the real event system.
class UIPointOutWidgetTest : public ui_testing::UiControlsFixture {
 protected:
  UIPointOutWidgetTest() {
    knob_ = Element(root_, "Knob", {0, 0}, {100, 100});
    Element(knob_, "Grip", {20, 0}, {40, 40});
    widget_ = knob_->AddComponent<UIPointOutWidget>();
    widget_->SetID(7);
    widget_->SetData(int64_t{1} << 40);
  }

  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_.Lines()) {
      if (line.type == engine::LogType::Log) lines.push_back(line.message);
    }
    return lines;
  }

  SceneObject* knob_ = nullptr;
  UIPointOutWidget* widget_ = nullptr;
};

TEST_F(UIPointOutWidgetTest, PressMoveOutAndReleaseReachTheHook) {
  auto* hook = SceneObject::Create("Hook")->AddComponent<PointOutHookProbe>();
  widget_->_dragHandler = hook;
  const std::string data = std::to_string(int64_t{1} << 40);

  // Down on the knob, over its child (still over the knob), out, back in, out, released outside.
  Feed().TouchBegan(3, kCentre);
  Step();
  Feed().TouchMoved(3, {660, 360});
  Step();
  Feed().TouchMoved(3, {900, 360});
  Step();
  Feed().TouchMoved(3, {640, 370});
  Step();
  Feed().TouchMoved(3, {100, 100});
  Step();
  Feed().TouchEnded(3, {100, 100});
  Step();
  EXPECT_THAT(hook->seen, ElementsAre("1 7 " + data + " 3", "4 7 " + data + " 3",
                                      "4 7 " + data + " 3", "2 7 " + data + " 3"));

  // A release without a press reports nothing; a press released on the knob reports twice.
  hook->seen.clear();
  Tap(kCentre);
  EXPECT_THAT(hook->seen, ElementsAre("1 7 " + data + " 0", "2 7 " + data + " 0"));
  EXPECT_THAT(InfoLines(), IsEmpty());
}

TEST_F(UIPointOutWidgetTest, WithoutAHookEachReportIsALogLine) {
  Swipe(kCentre, {900, 360}, 2);
  EXPECT_THAT(InfoLines(), ElementsAre("UIPointOutWidget Knob Was down.\n",
                                       "UIPointOutWidget Knob was move out.\n",
                                       "UIPointOutWidget Knob Was released.\n"));
}

}  // namespace
