/*
 * Checks which cameras the engine reports, in what order, and how they receive render signals
 * during a step. A helper builds a named object with one camera, and the tests then change depth,
 * tag, enabled state or activity and compare the resulting names. The camera list, the current
 * camera and the two signals are static state shared by every test in the process, so listeners
 * have to be removed before the locals they capture go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/ClockSource.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Camera;
using engine::SceneObject;

class CameraListTest : public testing_support::PlayerFixture {
 protected:
  // The camera is enabled inside AddComponent, before its depth is set. Call order therefore fixes
  // enable order, which decides between cameras of equal depth.
  Camera* MakeCamera(const std::string& name, float depth = 0.0f, const char* tag = "Untagged") {
    SceneObject* object = SceneObject::Create(name);
    object->SetTag(tag);
    Camera* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
  }

  static std::vector<std::string> Names(const std::vector<Camera*>& cameras) {
    std::vector<std::string> names;
    names.reserve(cameras.size());
    for (const Camera* camera : cameras) names.push_back(camera->GetName());
    return names;
  }
};

using NameList = std::vector<std::string>;

TEST_F(CameraListTest, AllCamerasByDepthThenEnableOrder) {
  MakeCamera("ui", 5.0f);
  MakeCamera("world", -1.0f);
  Camera* overlay = MakeCamera("overlay", 5.0f);
  MakeCamera("minimap", 0.0f);
  // "ui" and "overlay" share depth 5, so "ui", enabled first, stays ahead.
  EXPECT_EQ(Names(Camera::AllCameras()), (NameList{"world", "minimap", "ui", "overlay"}));
  EXPECT_EQ(Camera::AllCamerasCount(), 4);

  // Depth is read when the list is asked for.
  overlay->SetDepth(-2.0f);
  EXPECT_EQ(Names(Camera::AllCameras()), (NameList{"overlay", "world", "minimap", "ui"}));
}

TEST_F(CameraListTest, DisabledCamerasAndInactiveObjectsAreLeftOut) {
  Camera* off = MakeCamera("off");
  Camera* hidden = MakeCamera("hidden");
  MakeCamera("on");
  off->SetEnabled(false);
  hidden->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Names(Camera::AllCameras()), (NameList{"on"}));

  // Re-enabled cameras rejoin behind those already on at the same depth.
  off->SetEnabled(true);
  hidden->GetSceneObject()->SetActive(true);
  EXPECT_EQ(Names(Camera::AllCameras()), (NameList{"on", "off", "hidden"}));

  // DestroyImmediate takes the camera off the list within the call, so no step is needed before
  // the next check.
  engine::DestroyImmediate(off->GetSceneObject());
  EXPECT_EQ(Names(Camera::AllCameras()), (NameList{"on", "hidden"}));
}

TEST_F(CameraListTest, MainIsTheFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // The lowest depth of all, but untagged, so Main() has to pass over it.
  MakeCamera("plain", -5.0f);
  Camera* disabledMain = MakeCamera("disabled main", -3.0f, Camera::MainCameraTag);
  Camera* later = MakeCamera("later main", 2.0f, Camera::MainCameraTag);
  // Created after "later main" but at depth 1 against 2, so depth outranks creation order.
  Camera* first = MakeCamera("first main", 1.0f, Camera::MainCameraTag);
  disabledMain->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  first->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), later);
  // The camera is still enabled here. Losing the tag alone is enough to make Main() return null.
  later->GetSceneObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraListTest, CullingMaskUsesLayerModulo32) {
  Camera* camera = MakeCamera("eye");
  for (int layer : {0, 5, 31, 32, 63}) EXPECT_TRUE(camera->RendersLayer(layer)) << layer;
  camera->SetCullingMask((1 << 5) | (1 << 31));
  struct Case {
    int layer;
    bool rendered;
  };
  // The layer wraps as layer & 31 would: 37 gives 5, 63 gives 31, -1 gives 31 and -27 gives 5. The
  // C++ % operator would leave -1 negative and miss the bit.
  const Case cases[] = {{5, true},  {37, true}, {31, true},  {63, true}, {0, false},
                        {4, false}, {6, false}, {32, false}, {-1, true}, {-27, true}};
  for (const Case& c : cases) EXPECT_EQ(camera->RendersLayer(c.layer), c.rendered) << c.layer;
}

// Records the render signals and the current camera as each fires.
class RenderLog {
 public:
  // Both listeners capture this, so the log must stay at one address until its destructor removes
  // them.
  RenderLog() {
    pre_ = Camera::PreRender().Add([this](Camera& camera) { Note("pre", camera); });
    post_ = Camera::PostRender().Add([this](Camera& camera) { Note("post", camera); });
  }
  ~RenderLog() {
    Camera::PreRender().Remove(pre_);
    Camera::PostRender().Remove(post_);
  }
  std::vector<std::string> lines;

 private:
  // A line without the suffix also proves that Current() was the camera being rendered.
  void Note(const char* what, Camera& camera) {
    lines.push_back(std::string(what) + " " + camera.GetName() +
                    (Camera::Current() == &camera ? "" : " (not current)"));
  }
  int pre_ = 0;
  int post_ = 0;
};

TEST_F(CameraListTest, RenderSignalsFireOncePerCameraPerStepInListOrder) {
  MakeCamera("b", 1.0f);
  MakeCamera("a", 0.0f);
  MakeCamera("off")->SetEnabled(false);
  RenderLog log;
  Step();
  EXPECT_EQ(log.lines, (NameList{"pre a", "post a", "pre b", "post b"}));
  EXPECT_EQ(Camera::Current(), nullptr);
  Step();
  // Two enabled cameras with two signals each give 4 lines a step, so 8 after two.
  EXPECT_EQ(log.lines.size(), 8u);
}

TEST_F(CameraListTest, ARenderListenerMaySwitchOffALaterCamera) {
  Camera* first = MakeCamera("first", 0.0f);
  Camera* second = MakeCamera("second", 1.0f);
  RenderLog log;
  // The second camera is switched off after rendering has begun but before its turn, and must then
  // fire neither signal.
  const int id = Camera::PreRender().Add([&](Camera& camera) {
    if (&camera == first) second->SetEnabled(false);
  });
  Step();
  Camera::PreRender().Remove(id);
  EXPECT_EQ(log.lines, (NameList{"pre first", "post first"}));
}

TEST(CameraRenderHookTest, EachNewPlayerGetsItsOwnRenderHook) {
  // Players built one after another (possibly at the same address) each render their cameras
  // exactly once per step.
  auto clock = std::make_shared<engine::ManualClockSource>();
  // The player dies at the end of each round and its cameras go with it. Leftover cameras or a
  // doubled hook would push the count above 2, and a missing hook would leave it at 0.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto player = std::make_unique<engine::Player>(engine::PlayerOptions{clock, 0.25});
    SceneObject::Create("eye")->AddComponent<Camera>();
    SceneObject::Create("second eye")->AddComponent<Camera>();
    int renders = 0;
    const int id = Camera::PreRender().Add([&](Camera&) { ++renders; });
    player->Step();
    Camera::PreRender().Remove(id);
    EXPECT_EQ(renders, 2);
  }
  EXPECT_EQ(Camera::AllCamerasCount(), 0);
}

}  // namespace
