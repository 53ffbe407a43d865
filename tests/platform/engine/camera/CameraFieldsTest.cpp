/*
 * Sets a camera's serialized fields, copies the component and reads them back from the copy, then
 * creates components by their type name. Most fields get a value of their own, so two fields bound
 * to each other's accessors would show up as a mismatch.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Camera;

using CameraFieldsTest = testing_support::PlayerFixture;

// A copy goes through the serialized fields of the type description, so every field read
// back equal shows it is bound to the right getter and setter.
TEST_F(CameraFieldsTest, ACopyKeepsTheSerializedSettings) {
  Camera* camera = engine::SceneObject::Create("eye")->AddComponent<Camera>();
  camera->SetFieldOfView(45.0f);
  // A negative near plane is kept as given and not clamped, and the copy has to preserve that too.
  camera->SetNearClipPlane(-3000.0f);
  camera->SetFarClipPlane(300.0f);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(7.5f);
  camera->SetViewportRect({0.1f, 0.2f, 0.3f, 0.4f});
  camera->SetDepth(3.0f);
  // 0x21 sets bits 0 and 5, so a mask reduced to a single layer would be noticed.
  camera->SetCullingMask(0x21);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.1f, 0.2f, 0.3f, 0.0f});

  Camera* copy = engine::InstantiateComponent(camera);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->FieldOfView(), 45.0f);
  EXPECT_EQ(copy->NearClipPlane(), -3000.0f);
  EXPECT_EQ(copy->FarClipPlane(), 300.0f);
  EXPECT_TRUE(copy->IsOrthographic());
  EXPECT_EQ(copy->OrthographicSize(), 7.5f);
  EXPECT_EQ(copy->ViewportRect(), engine::Rect(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(copy->Depth(), 3.0f);
  EXPECT_EQ(copy->CullingMask(), 0x21);
  EXPECT_EQ(copy->ClearFlags(), engine::CameraClearFlags::SolidColor);
  EXPECT_EQ(copy->BackgroundColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.0f));
  // The original and its copy are both counted.
  EXPECT_EQ(Camera::AllCamerasCount(), 2);
}

TEST_F(CameraFieldsTest, TheTypesAreFoundByName) {
  engine::SceneObject* object = engine::SceneObject::Create("by name");
  for (const char* name : {"Camera", "AudioSource", "AudioListener"}) {
    // The name is looked up at run time, and the three types can share one object.
    engine::Component* component = object->AddComponent(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_STREQ(component->TypeName(), name);
  }
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
