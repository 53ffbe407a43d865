/*
 * Checks how transforms combine through parents, how siblings are ordered and what happens to
 * children when a parent is destroyed. The tests build small hierarchies with Make, set values in
 * local or world space and read them back in the other. In these tests yaw 90 turns +z into +x and
 * +x into -z, which the expected numbers rely on.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

class TransformTest : public testing_support::PlayerFixture {
 protected:
  static Transform* Make(const char* name) { return SceneObject::Create(name)->GetTransform(); }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  // Rotations go through float sines and cosines, so a result such as 0 comes out slightly off and
  // an exact compare would fail.
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesComeThroughTheParentChain) {
  Transform* parent = Make("parent");
  Transform* child = Make("child");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  child->SetParent(parent, false);
  child->SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +z into +x; scale 2 doubles the offset.
  ExpectNear(child->Position(), {12, 0, 0});
  ExpectNear(child->Forward(), {1, 0, 0});
  ExpectNear(child->LossyScale(), {2, 2, 2});
  ExpectNear(child->EulerAngles(), {0, 90, 0});
  ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
  // The offset from the parent is (0, 0, -4). Undoing yaw 90 makes it (4, 0, 0), and dividing by
  // the scale 2 gives the local (2, 0, 0).
  child->SetPosition({10, 0, -4});
  ExpectNear(child->LocalPosition(), {2, 0, 0});  // world -z is the parent's local +x
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({5, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 180, 0));

  Transform* kept = Make("kept");
  kept->SetLocalPosition({1, 2, 3});
  kept->SetParent(parent, true);
  ExpectNear(kept->Position(), {1, 2, 3});
  // The world offset (1 - 5, 2, 3) = (-4, 2, 3) is turned back by 180 degrees about y, which flips
  // x and z: (4, 2, -3).
  ExpectNear(kept->LocalPosition(), {4, 2, -3});
  ExpectNear(kept->EulerAngles(), {0, 0, 0});

  Transform* local = Make("local");
  local->SetLocalPosition({1, 2, 3});
  local->SetParent(parent, false);
  ExpectNear(local->LocalPosition(), {1, 2, 3});
  // Here the local values stay and the world position follows: (1, 2, 3) turns into (-1, 2, -3),
  // and adding the parent's x of 5 gives (4, 2, -3).
  ExpectNear(local->Position(), {4, 2, -3});

  kept->SetParent(nullptr, true);
  ExpectNear(kept->Position(), {1, 2, 3});
  EXPECT_EQ(kept->GetParent(), nullptr);
}

TEST_F(TransformTest, ACycleIsRefused) {
  Transform* a = Make("a");
  Transform* b = Make("b");
  b->SetParent(a);
  b->GetSceneObject()->GetTransform();
  // b is already below a, so this would close a loop. The call is refused with an error and a
  // stays a root, as it does when set as its own parent.
  a->SetParent(b);
  EXPECT_EQ(a->GetParent(), nullptr);
  a->SetParent(a);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(log_.Errors().size(), 2u);
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
  Transform* root = Make("root");
  Transform* first = Make("first");
  Transform* second = Make("second");
  Transform* third = Make("third");
  for (Transform* child : {first, second, third}) child->SetParent(root);
  // The order goes from first, second, third to third, first, second, so `first` has index 1.
  // Moving `first` to the end then gives third, second, first.
  third->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), third);
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  first->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), first);
  second->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(second->GetSiblingIndex(), 2);
  EXPECT_EQ(root->GetChild(3), nullptr);
  // The clamped index and the child that does not exist log one error between them.
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(first->HierarchyPath(), "root/first");
  EXPECT_EQ(first->Root(), root);
  EXPECT_TRUE(first->IsChildOf(root));

  // Root objects are ordered within their scene.
  Transform* other = Make("other");
  other->SetAsFirstSibling();
  EXPECT_EQ(other->GetSceneObject()->GetScene().GetRootObjects().front(), other->GetSceneObject());
}

TEST_F(TransformTest, RotationHelpers) {
  Transform* t = Make("t");
  t->SetPosition({0, 0, 0});
  t->LookAt(Vector3{10, 0, 0});
  ExpectNear(t->EulerAngles(), {0, 90, 0});
  t->Rotate({0, 90, 0});
  ExpectNear(t->Forward(), {0, 0, -1});
  t->SetRotation(Quaternion::Identity());
  t->SetPosition({1, 0, 0});
  t->RotateAround(Vector3::Zero(), Vector3::Up(), 90);
  // The quarter turn about the origin carries +x to -z, and it turns the object itself as well as
  // moving it.
  ExpectNear(t->Position(), {0, 0, -1});
  t->Translate({0, 0, 1});  // in its own space: RotateAround turned it to face +x
  ExpectNear(t->Position(), {1, 0, -1});
}

TEST_F(TransformTest, DestroyingAnObjectDestroysItsChildren) {
  Transform* parent = Make("parent");
  Transform* child = Make("child");
  child->SetParent(parent);
  // A raw pointer would dangle after the destroy; a Ref tests false once its object is gone.
  engine::Ref<SceneObject> childObject(child->GetSceneObject());
  engine::DestroyImmediate(parent->GetSceneObject());
  EXPECT_FALSE(childObject);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().RootCount(), 0);
}

}  // namespace
