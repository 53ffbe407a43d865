#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "ui/window/WindowStackFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using window_test::StackWindow;
using Names = std::vector<std::string>;

constexpr int kShown = 5;   // "UI"
constexpr int kHidden = 8;  // "Cached No Draw"
constexpr int kModOnUI = 11, kModOnUI2 = 18, kModOnUI3 = 21;

class WindowCamerasTest : public window_test::WindowStackFixture {
 protected:
  std::vector<std::string> Cameras(const Names& names) {
    std::vector<std::string> cameras;
    for (const std::string& name : names) cameras.push_back(CameraOf(name));
    return cameras;
  }
  std::vector<int> Layers(const Names& names, bool models) {
    std::vector<int> layers;
    for (const std::string& name : names) {
      layers.push_back(models ? ModelLayer(name) : RootLayer(name));
    }
    return layers;
  }
};

TEST_F(WindowCamerasTest, AFloatingWindowOverAFullScreenModelWindowTakesTheNextCamera) {
  Windows({{"A", "", true}, {"B", "Float"}});
  Open("A");
  EXPECT_EQ(CameraOf("A"), "Base");
  EXPECT_EQ(ModelLayer("A"), kModOnUI);
  // The camera above A's models, and A's model camera.
  EXPECT_EQ(SwitchPosition(), 3);
  Open("B");
  EXPECT_THAT(Cameras({"A", "B"}), ElementsAre("Base", "Over"));
  // A floating window hides nothing.
  EXPECT_THAT(Layers({"A", "B"}, false), ElementsAre(kShown, kShown));
  EXPECT_EQ(SwitchPosition(), 3);

  Close("B");
  EXPECT_EQ(SwitchPosition(), 3);
  Close("A");
  EXPECT_EQ(SwitchPosition(), 0);
}

TEST_F(WindowCamerasTest, ModelWindowsFillTheModelLayersAndTheCamerasFromTheTop) {
  struct Case {
    int models;
    std::vector<int> layers;
    std::vector<std::string> cameras;  // the model windows', then the plain top window's
  };
  const Case cases[] = {
      {3, {kModOnUI, kModOnUI2, kModOnUI3}, {"Base", "Over", "Over2", "Over3"}},
      {4, {kModOnUI, kModOnUI2, kModOnUI3, kModOnUI3}, {"Base", "Base", "Over", "Over2", "Over3"}},
      {5,
       {kModOnUI, kModOnUI2, kModOnUI3, kModOnUI3, kModOnUI3},
       {"Base", "Base", "Base", "Over", "Over2", "Over3"}},
  };
  std::vector<StackWindow> windows;
  for (int i = 1; i <= 5; ++i) windows.push_back({"M" + std::to_string(i), "Float", true});
  windows.push_back({"P", "Float"});
  Windows(windows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.models);
    Names models;
    for (int i = 1; i <= c.models; ++i) models.push_back("M" + std::to_string(i));
    for (const std::string& name : models) Open(name);
    EXPECT_THAT(Layers(models, true), ElementsAreArray(c.layers));
    Open("P");
    Names all = models;
    all.push_back("P");
    EXPECT_THAT(Cameras(all), ElementsAreArray(c.cameras));
    // The top camera over models: beyond the rig's last slot, which is where it stays.
    EXPECT_EQ(SwitchPosition(), 6);
    Close("P");
    for (auto name = models.rbegin(); name != models.rend(); ++name) Close(*name);
    EXPECT_EQ(SwitchPosition(), 0);
  }
}

TEST_F(WindowCamerasTest, ClosingAModelWindowMovesTheOnesAboveDown) {
  Windows({{"M1", "Float", true}, {"M2", "Float", true}, {"M3", "Float", true}});
  for (const char* name : {"M1", "M2", "M3"}) Open(name);
  Close("M1");
  EXPECT_THAT(Layers({"M2", "M3"}, true), ElementsAre(kModOnUI, kModOnUI2));
  EXPECT_THAT(Cameras({"M2", "M3"}), ElementsAre("Base", "Over"));
}

TEST_F(WindowCamerasTest, FullScreenWindowsFreezeTheWindowsBelowUntilTheyClose) {
  Windows({{"A"}, {"B", "Float"}, {"C"}, {"D"}});
  Open("A");
  Open("B");
  Open("C");
  EXPECT_THAT(Layers({"A", "B", "C"}, false), ElementsAre(kHidden, kHidden, kShown));
  Close("C");
  EXPECT_THAT(Layers({"A", "B"}, false), ElementsAre(kShown, kShown));
  Close("B");

  // A, C, D: D hides C (A is frozen already); its close shows C and stops there.
  Open("C");
  Open("D");
  EXPECT_THAT(Layers({"A", "C", "D"}, false), ElementsAre(kHidden, kHidden, kShown));
  Close("D");
  EXPECT_THAT(Layers({"A", "C"}, false), ElementsAre(kHidden, kShown));
  Close("C");
  EXPECT_EQ(RootLayer("A"), kShown);
}

// A window destroyed from the middle of the stack (its object destroyed, no close) no longer
// hides the windows it froze, unless a full-screen window above it covers them; that one then
// shows them when it closes.
TEST_F(WindowCamerasTest, AWindowDestroyedFromTheMiddleGivesBackWhatItHid) {
  Windows({{"A1"}, {"B1"}, {"C1", "Float"}, {"A2"}, {"B2"}, {"C2"}});
  struct Case {
    const char* suffix;
    int layerOfA;  // after B's destroy
  };
  for (const Case& item : {Case{"1", kShown}, Case{"2", kHidden}}) {
    const std::string a = std::string("A") + item.suffix;
    const std::string b = std::string("B") + item.suffix;
    const std::string c = std::string("C") + item.suffix;
    SCOPED_TRACE(c);
    for (const std::string& name : {a, b, c}) Open(name);
    EXPECT_EQ(RootLayer(a), kHidden);
    engine::Destroy(Stack().GetWinObject(b));
    Step();
    EXPECT_EQ(RootLayer(a), item.layerOfA);
    EXPECT_EQ(RootLayer(c), kShown);
    Close(c);
    EXPECT_EQ(RootLayer(a), kShown);
    Close(a);
    EXPECT_EQ(Stack().GetOpenUICount(), 0);
  }
}

TEST_F(WindowCamerasTest, AFrozenModelWindowsModelsHideWithIt) {
  Windows({{"M", "", true}, {"C"}});
  Open("M");
  Open("C");
  EXPECT_EQ(ModelLayer("M"), kHidden);
  Close("C");
  EXPECT_EQ(ModelLayer("M"), kModOnUI);
}

TEST_F(WindowCamerasTest, APinnedWindowKeepsItsCameraWithinTheGroupWhileOpen) {
  Windows({{"L", "Float", false, 0, true}, {"A"}});
  Windows().LoadWindow("L", false, std::nullopt);
  ASSERT_TRUE(StepUntilDone([&] { return Stack().GetWinObject("L") != nullptr; }));
  orvessa::UIController* pinned = Windows().GetUIBase("L");
  EXPECT_TRUE(Stack().SetWinCamera(pinned, 9));
  EXPECT_EQ(CameraOf("L"), "Over3");

  Open("L");
  // Locked windows never enter the stack; the pinned camera still needs its switch.
  EXPECT_EQ(Stack().GetOpenUICount(), 0);
  EXPECT_EQ(SwitchPosition(), 6);
  Close("L");
  EXPECT_EQ(SwitchPosition(), 0);

  // Only windows locked to their own camera can be pinned.
  Open("A");
  EXPECT_FALSE(Stack().SetWinCamera(Windows().GetUIBase("A"), 1));
  EXPECT_TRUE(log_.Contains("WinAsset lockRendMode=false"));
  EXPECT_EQ(CameraOf("A"), "Base");
  // Another window's canvas can take the window's camera.
  Stack().SyncWinCamera("L", Stack().GetWinObject("A"));
  EXPECT_EQ(CameraOf("A"), "Over3");
}

}  // namespace
