/*
 * Checks that CameraZoom limits its ideal amount and its current amount to two separate ranges.
 * The same rule is exercised through the C++ setters with default ranges, through ranges read from
 * template data, and through properties assigned in Lua. The fixture's camera serves only the
 * first test; the other two build and destroy their own.
 */
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraZoom.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::CameraZoom;

class CameraZoomTest : public testing_support::PlayerFixture {
 protected:
  CameraZoomTest() { orvessa::app::RegisterSubsystems(); }
  ~CameraZoomTest() override { engine::DestroyImmediate(camera_); }

  // Declared before zoom_ because members initialize in declaration order and zoom_ is added to
  // this object.
  engine::SceneObject* camera_ = engine::SceneObject::Create("Camera");
  CameraZoom* zoom_ = camera_->AddComponent<CameraZoom>();
};

TEST_F(CameraZoomTest, EachAmountIsKeptInItsOwnRange) {
  struct Case {
    float set;
    float ideal;
    float current;
  };
  // Target amount -12..14, current amount -16..18.
  const Case cases[] = {{5.0f, 5.0f, 5.0f},
                        {16.0f, 14.0f, 16.0f},
                        {30.0f, 14.0f, 18.0f},
                        {-14.0f, -12.0f, -14.0f},
                        {-30.0f, -12.0f, -16.0f}};
  // All rows share one component, so each starts from the amounts the previous row left. 16 tells
  // the ranges apart: the ideal amount stops at 14 while the current amount keeps 16.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    zoom_->SetIdealZoomAmount(c.set);
    zoom_->SetZoomAmount(c.set);
    EXPECT_FLOAT_EQ(zoom_->IdealZoomAmount(), c.ideal);
    EXPECT_FLOAT_EQ(zoom_->ZoomAmount(), c.current);
  }
}

TEST_F(CameraZoomTest, SceneDataSetsTheRangesAndAnUnchangedCurrentAmountStaysAsItIs) {
  engine::SerializationContext context("camera");
  engine::SceneObject* camera = engine::TemplateFormat::Read(
      R"({"format": 1, "root": {"name": "Camera", "components": [{"type": "CameraZoom",
          "fields": {"_minZoomAmount": 20, "_maxZoomAmount": 4000, "_minImmZoomAmount": 10,
                     "_maxImmZoomAmount": 5000, "_zoomAmount": 6000}}]}})",
      context);
  ASSERT_NE(camera, nullptr) << context.Summary();
  auto* zoom = camera->GetComponent<CameraZoom>();
  ASSERT_NE(zoom, nullptr);
  zoom->SetIdealZoomAmount(5.0f);
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 20.0f);
  zoom->SetIdealZoomAmount(4500.0f);
  EXPECT_FLOAT_EQ(zoom->IdealZoomAmount(), 4000.0f);
  // Only a new value is clamped.
  zoom->SetZoomAmount(6000.0f);
  // The loaded 6000 already exceeds the maximum of 5000, and setting the same number again leaves
  // it there.
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 6000.0f);
  // 5500 differs from the stored 6000, so this call does clamp, down to 5000.
  zoom->SetZoomAmount(5500.0f);
  EXPECT_FLOAT_EQ(zoom->ZoomAmount(), 5000.0f);
  engine::DestroyImmediate(camera);
}

using CameraZoomScript = orvessa_testing::ScriptFixture;

TEST_F(CameraZoomScript, ScriptsSetTheAmountsWithinTheRanges) {
  // Both amounts are read into a table first, because the component is destroyed along with its
  // camera.
  const auto results = Run(R"(
    local camera = SceneObject.New('Camera')
    local zoom = CameraZoom.New(camera)
    zoom.IdealZoomAmount = 100
    zoom.ZoomAmount = -100
    local values = {zoom.IdealZoomAmount, zoom.ZoomAmount}
    Object.DestroyImmediate(camera)
    return values[1], values[2]
  )");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 14.0);
  EXPECT_DOUBLE_EQ(results[1].AsNumber(), -16.0);
}

}  // namespace
