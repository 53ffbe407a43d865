#include "platform/engine/physics/Physics.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PlaneCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/PlayerFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Physics;
using engine::PlaneCollider;
using engine::Ray;
using engine::RaycastHit;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

class PhysicsTest : public testing_support::PlayerFixture {
 protected:
  template <class T>
  T* Make(const std::string& name, const Vector3& position, int layer = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<T>();
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }

  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->GetSceneObject()->GetName());
    return names;
  }
};

// Each shape, hit from outside, gives the entry point, the outward normal and the distance.
TEST_F(PhysicsTest, EachShapeReportsPointNormalAndDistance) {
  BoxCollider* box = Make<BoxCollider>("box", {0, 0, 10});
  box->SetSize({2, 4, 2});
  box->GetTransform()->SetLocalScale({2, 1, 1});  // 4 wide in the world
  SphereCollider* sphere = Make<SphereCollider>("sphere", {0, 20, 0});
  sphere->SetRadius(1.0f);
  sphere->GetTransform()->SetLocalScale({1, 3, 1});  // radius 3: the largest axis
  PlaneCollider* plane = Make<PlaneCollider>("plane", {0, -0.1f, 0});
  plane->SetSize({100, 100});

  struct Case {
    const char* name;
    Ray ray;
    Vector3 point;
    Vector3 normal;
    float distance;
  };
  const Case cases[] = {
      {"box", Ray({0, 0, 0}, {0, 0, 1}), {0, 0, 9}, {0, 0, -1}, 9.0f},
      {"box", Ray({-10, 0, 10}, {1, 0, 0}), {-2, 0, 10}, {-1, 0, 0}, 8.0f},
      {"sphere", Ray({0, 30, 0}, {0, -1, 0}), {0, 23, 0}, {0, 1, 0}, 7.0f},
      {"plane", Ray({3, 9.9f, 4}, {0, -1, 0}), {3, -0.1f, 4}, {0, 1, 0}, 10.0f},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.ray, hit)) << c.name;
    EXPECT_EQ(hit.collider->GetSceneObject()->GetName(), c.name);
    ExpectNear(hit.point, c.point);
    ExpectNear(hit.normal, c.normal);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
  }
}

// A turned box is hit on its turned face; its normal turns with it.
TEST_F(PhysicsTest, ATurnedBoxTurnsItsFaceNormal) {
  BoxCollider* box = Make<BoxCollider>("box", {0, 0, 10});
  box->GetTransform()->SetLocalEulerAngles({0, 45, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  // The corner of a unit box turned 45 degrees points at the origin: sqrt(0.5) in front.
  EXPECT_NEAR(hit.distance, 10.0f - 0.70710677f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(hit.normal.x), 0.70710677f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -0.70710677f, 1e-4f);
}

// Rays that must not hit: beside the shape, heading away, from inside, from behind the plane,
// beyond the distance, on a masked-out layer, disabled, on an inactive object.
TEST_F(PhysicsTest, MissesAndExclusions) {
  BoxCollider* box = Make<BoxCollider>("box", {0, 0, 10});
  SphereCollider* sphere = Make<SphereCollider>("sphere", {0, 0, -10}, 8);
  PlaneCollider* plane = Make<PlaneCollider>("plane", {0, -5, 0});
  plane->SetSize({4, 4});

  struct Case {
    const char* what;
    Ray ray;
    float maxDistance;
    int mask;
  };
  const Case cases[] = {
      {"beside the box", Ray({2, 0, 0}, {0, 0, 1}), Physics::kInfinity, -1},
      {"away from the box", Ray({0, 0, 12}, {0, 0, 1}), Physics::kInfinity, -1},
      {"inside the box", Ray({0, 0, 10}, {0, 0, 1}), Physics::kInfinity, 1},
      {"inside the sphere", Ray({0, 0, -10}, {0, 0, 1}), Physics::kInfinity, 1 << 8},
      {"short of the box", Ray({0, 0, 0}, {0, 0, 1}), 9.4f, -1},
      {"masked-out sphere", Ray({0, 0, 0}, {0, 0, -1}), Physics::kInfinity, ~(1 << 8)},
      {"under the plane", Ray({0, -6, 0}, {0, 1, 0}), Physics::kInfinity, 1},
      {"outside the plane", Ray({2.5f, 0, 0}, {0, -1, 0}), Physics::kInfinity, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Physics::Raycast(c.ray, c.maxDistance, c.mask)) << c.what;
  }
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), 9.5f, 1));
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));  // layer 8 is in the default mask

  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
  box->SetEnabled(true);
  box->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
  box->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
  engine::DestroyImmediate(sphere->GetSceneObject());
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1})));
}

// The default mask leaves out layer 2; an explicit mask may include it.
TEST_F(PhysicsTest, TheDefaultMaskSkipsTheIgnoreLayer) {
  Make<BoxCollider>("ignored", {0, 0, 5}, 2);
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, 1 << 2));
}

// All hits come nearest first whatever the order the colliders were made in; the first ray
// cast answers the nearest one.
TEST_F(PhysicsTest, AllHitsComeNearestFirst) {
  Make<BoxCollider>("far", {0, 0, 30});
  Make<SphereCollider>("near", {0, 0, 5});
  Make<BoxCollider>("middle", {0, 0, 15}, 3);
  Make<BoxCollider>("beside", {5, 0, 15});

  EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}))),
            (std::vector<std::string>{"near", "middle", "far"}));
  EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 20.0f)),
            (std::vector<std::string>{"near", "middle"}));
  EXPECT_EQ(Names(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, ~(1 << 3))),
            (std::vector<std::string>{"near", "far"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider->GetSceneObject()->GetName(), "near");
  EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 0}, {0, 1, 0})).empty());
}

// The buffer-filling cast gives RaycastAll's order (nearest first, equal distances in switch-on
// order) and, when the buffer is short, the nearest hits; it never writes past the buffer.
TEST_F(PhysicsTest, ABufferCastKeepsTheOrderOfAllHits) {
  Make<BoxCollider>("far", {0, 0, 30});
  Make<BoxCollider>("tie-first", {0, 0, 15});
  Make<SphereCollider>("near", {0, 0, 5});
  Make<BoxCollider>("tie-second", {0, 0, 15});
  const Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    int capacity;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {8, {"near", "tie-first", "tie-second", "far"}},
      {4, {"near", "tie-first", "tie-second", "far"}},
      {2, {"near", "tie-first"}},
      {1, {"near"}},
      {0, {}},
  };
  ASSERT_EQ(Names(Physics::RaycastAll(ray)), cases[0].names);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    std::vector<RaycastHit> buffer(static_cast<size_t>(c.capacity) + 1);
    Collider* const guard = buffer.back().collider;
    const int count = Physics::RaycastNonAlloc(ray, buffer.data(), c.capacity);
    EXPECT_EQ(buffer.back().collider, guard);
    buffer.resize(static_cast<size_t>(count));
    EXPECT_EQ(Names(buffer), c.names);
  }
  RaycastHit hit;
  EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 1, 0}), &hit, 1), 0);
}

}  // namespace

namespace {

// A box collider's world bounds are its centre and size carried through its object's transform
// (position, scale, turn), as an emit volume reads them.
TEST_F(PhysicsTest, ABoxReportsItsWorldBoundsThroughItsTransform) {
  auto* box = Make<BoxCollider>("Box", Vector3(10.0f, 1.0f, -4.0f));
  box->SetCenter(Vector3(1.0f, 0.0f, 0.0f));
  box->SetSize(Vector3(2.0f, 4.0f, 6.0f));
  box->GetTransform()->SetLocalScale(Vector3(3.0f, 1.0f, 0.5f));
  engine::Bounds bounds;
  ASSERT_TRUE(box->WorldBounds(bounds));
  ExpectNear(bounds.center, Vector3(13.0f, 1.0f, -4.0f));
  ExpectNear(bounds.extents, Vector3(3.0f, 2.0f, 1.5f));
  // A quarter turn about y swaps the ground extents.
  box->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  ASSERT_TRUE(box->WorldBounds(bounds));
  ExpectNear(bounds.extents, Vector3(1.5f, 2.0f, 3.0f));
}

}  // namespace
