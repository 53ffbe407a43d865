#include "platform/engine/physics/MeshCollider.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Mesh.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Bounds;
using engine::Mesh;
using engine::MeshCollider;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SceneObject;
using engine::Vector3;

class MeshColliderTest : public testing_support::PlayerFixture {
 protected:
  static MeshCollider* Collider(const std::string& name, Mesh* mesh) {
    auto* collider = SceneObject::Create(name)->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    return collider;
  }

  // A square of side 1 at y = 0 over x and z from 0 to 1, facing up (clockwise seen from
  // above).
  static Mesh* UpSquare(float y = 0.0f) {
    Mesh* mesh = Mesh::Create("square");
    mesh->SetVertices({{0, y, 0}, {0, y, 1}, {1, y, 1}, {1, y, 0}});
    mesh->SetTriangles({0, 1, 3, 1, 2, 3});
    return mesh;
  }

  static void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
  }
};

// The world box is the box around the mesh's box as the object's transform (its parents'
// included) places it: moved, scaled (a negative scale mirrors), turned (a quarter turn swaps
// the sides, an eighth widens the box to hold the turned corners).
TEST_F(MeshColliderTest, WorldBoundsHoldTheMeshBoxAsTheTransformPlacesIt) {
  Mesh* mesh = Mesh::Create("block");
  // The box from (0, 0, 0) to (2, 1, 4); the middle vertex changes nothing.
  mesh->SetVertices({{0, 0, 0}, {1, 0.5f, 1}, {2, 1, 4}});

  struct Case {
    const char* what;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    bool underParent;  // a parent at (1, 2, 3) scaled 2
    Vector3 min;
    Vector3 max;
  };
  const float s = 0.70710677f;
  const Case cases[] = {
      {"in place", {}, {}, {1, 1, 1}, false, {0, 0, 0}, {2, 1, 4}},
      {"moved", {10, 0, -5}, {}, {1, 1, 1}, false, {10, 0, -5}, {12, 1, -1}},
      {"scaled", {}, {}, {2, 3, 0.5f}, false, {0, 0, 0}, {4, 3, 2}},
      {"mirrored", {}, {}, {-1, 1, 1}, false, {-2, 0, 0}, {0, 1, 4}},
      {"quarter turn", {}, {0, 90, 0}, {1, 1, 1}, false, {0, 0, -2}, {4, 1, 0}},
      {"eighth turn", {}, {0, 45, 0}, {1, 1, 1}, false, {0, 0, -2 * s}, {6 * s, 1, 4 * s}},
      {"turned under a moved, scaled parent",
       {},
       {0, 90, 0},
       {1, 1, 1},
       true,
       {1, 2, -1},
       {9, 4, 3}},
  };
  for (const Case& c : cases) {
    MeshCollider* collider = Collider(c.what, mesh);
    engine::Transform* transform = collider->GetTransform();
    if (c.underParent) {
      engine::Transform* parent = SceneObject::Create("parent")->GetTransform();
      parent->SetPosition({1, 2, 3});
      parent->SetLocalScale({2, 2, 2});
      transform->SetParent(parent, false);
    }
    transform->SetLocalPosition(c.position);
    transform->SetLocalEulerAngles(c.euler);
    transform->SetLocalScale(c.scale);

    Bounds bounds;
    ASSERT_TRUE(collider->WorldBounds(bounds)) << c.what;
    ExpectNear(bounds.Min(), c.min, c.what);
    ExpectNear(bounds.Max(), c.max, c.what);
  }

  // The box follows the mesh as it is now.
  MeshCollider* collider = Collider("follows", mesh);
  mesh->SetVertices({{-1, -1, -1}, {1, 1, 1}});
  Bounds bounds;
  ASSERT_TRUE(collider->WorldBounds(bounds));
  ExpectNear(bounds.Min(), {-1, -1, -1}, "new vertices");
  ExpectNear(bounds.Max(), {1, 1, 1}, "new vertices");
}

// Without a mesh (none given, none set, the mesh destroyed) the collider has no extent: the
// empty box, whatever the box held before, and no ray hits it.
TEST_F(MeshColliderTest, WithoutAMeshTheBoxIsEmptyAndNothingHits) {
  struct Case {
    const char* what;
    bool giveMesh;
    bool thenNone;
    bool destroyMesh;
  };
  const Case cases[] = {
      {"never given", false, false, false},
      {"set to none", true, true, false},
      {"mesh destroyed", true, false, true},
  };
  for (const Case& c : cases) {
    Mesh* mesh = UpSquare();
    MeshCollider* collider = Collider(c.what, c.giveMesh ? mesh : nullptr);
    collider->GetTransform()->SetPosition({5, 5, 5});
    if (c.thenNone) collider->SetSharedMesh(nullptr);
    if (c.destroyMesh) engine::DestroyImmediate(mesh);

    EXPECT_EQ(collider->GetSharedMesh(), nullptr) << c.what;
    Bounds bounds({7, 7, 7}, {3, 3, 3});
    EXPECT_FALSE(collider->WorldBounds(bounds)) << c.what;
    EXPECT_EQ(bounds.center, Vector3::Zero()) << c.what;
    EXPECT_EQ(bounds.extents, Vector3::Zero()) << c.what;
    EXPECT_FALSE(Physics::Raycast(Ray({5.5f, 10, 5.5f}, {0, -1, 0}))) << c.what;
    engine::DestroyImmediate(collider->GetSceneObject());
  }
}

// Rays hit the front of the mesh's triangles as the transform places them: the nearest
// triangle, its point, its world normal and the distance. The back of a triangle, a point
// beside the mesh, a ray that ends short and a ray starting on the surface miss.
TEST_F(MeshColliderTest, RaysHitTheFrontOfTheNearestTriangle) {
  // Up-facing squares at y = 0 and y = 2 in one mesh, placed 4 wide over x and z from 0 to 4.
  Mesh* stacked = Mesh::Create("stacked");
  stacked->SetVertices({{0, 0, 0},
                        {0, 0, 1},
                        {1, 0, 1},
                        {1, 0, 0},  //
                        {0, 2, 0},
                        {0, 2, 1},
                        {1, 2, 1},
                        {1, 2, 0}});
  stacked->SetTriangles({0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7});
  MeshCollider* collider = Collider("stacked", stacked);
  collider->GetTransform()->SetLocalScale({4, 1, 4});

  struct Case {
    const char* what;
    Ray ray;
    float maxDistance;
    bool hits;
    Vector3 point;
    Vector3 normal;
    float distance;
  };
  const Case cases[] = {
      {"down onto the upper square",
       Ray({1, 5, 1}, {0, -1, 0}),
       Physics::kInfinity,
       true,
       {1, 2, 1},
       {0, 1, 0},
       3},
      {"down onto its second triangle",
       Ray({3.5f, 5, 3.9f}, {0, -1, 0}),
       Physics::kInfinity,
       true,
       {3.5f, 2, 3.9f},
       {0, 1, 0},
       3},
      {"slanted",
       Ray({0, 4, 0}, {1, -1, 1}),
       Physics::kInfinity,
       true,
       {2, 2, 2},
       {0, 1, 0},
       3.4641016f},
      {"between the squares, down",
       Ray({1, 1, 1}, {0, -1, 0}),
       Physics::kInfinity,
       true,
       {1, 0, 1},
       {0, 1, 0},
       1},
      {"up from below: the backs",
       Ray({1, -3, 1}, {0, 1, 0}),
       Physics::kInfinity,
       false,
       {},
       {},
       0},
      {"beside the mesh", Ray({4.5f, 5, 1}, {0, -1, 0}), Physics::kInfinity, false, {}, {}, 0},
      {"short of the mesh", Ray({1, 5, 1}, {0, -1, 0}), 2.9f, false, {}, {}, 0},
      {"starting on the lower square",
       Ray({1, 0, 1}, {0, -1, 0}),
       Physics::kInfinity,
       false,
       {},
       {},
       0},
      {"along the upper square", Ray({-1, 2, 1}, {1, 0, 0}), Physics::kInfinity, false, {}, {}, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_EQ(Physics::Raycast(c.ray, hit, c.maxDistance), c.hits) << c.what;
    if (!c.hits) continue;
    EXPECT_EQ(hit.collider, collider) << c.what;
    ExpectNear(hit.point, c.point, c.what);
    ExpectNear(hit.normal, c.normal, c.what);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
  }
}

// The side a triangle faces turns with the object: turned upside down, the square is hit from
// below only, and its normal points down.
TEST_F(MeshColliderTest, TheFacingSideTurnsWithTheObject) {
  MeshCollider* collider = Collider("flipped", UpSquare());
  collider->GetTransform()->SetLocalEulerAngles({0, 0, 180});  // covers x from -1 to 0

  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(Ray({-0.5f, 3, 0.5f}, {0, -1, 0}), hit));
  ASSERT_TRUE(Physics::Raycast(Ray({-0.5f, -3, 0.5f}, {0, 1, 0}), hit));
  ExpectNear(hit.point, {-0.5f, 0, 0.5f}, "from below");
  ExpectNear(hit.normal, {0, -1, 0}, "from below");
}

// Meshes without a triangle to hit: only vertices, or triangles without area (a repeated
// corner, corners on one line). A box behind them is still hit, and among several colliders
// all hits come nearest first.
TEST_F(MeshColliderTest, TrianglesWithoutAreaAreNeverHit) {
  struct Case {
    const char* what;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
  };
  const Case cases[] = {
      {"no triangles", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {}},
      {"a repeated corner", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {0, 0, 2}},
      {"corners on one line", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, {0, 1, 2}},
  };
  auto* box = SceneObject::Create("box")->AddComponent<engine::BoxCollider>();
  box->GetTransform()->SetPosition({0, -5, 0.5f});
  for (const Case& c : cases) {
    Mesh* mesh = Mesh::Create(c.what);
    mesh->SetVertices(c.vertices);
    mesh->SetTriangles(c.triangles);
    MeshCollider* collider = Collider(c.what, mesh);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 5, 0.5f}, {0, -1, 0}));
    ASSERT_EQ(hits.size(), 1u) << c.what;
    EXPECT_EQ(hits[0].collider, box) << c.what;
    engine::DestroyImmediate(collider->GetSceneObject());
  }

  Collider("square", UpSquare(-1.0f))->GetTransform()->SetPosition({-0.5f, 0, 0});
  const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 5, 0.5f}, {0, -1, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->GetSceneObject()->GetName(), "square");
  EXPECT_NEAR(hits[0].distance, 6.0f, 1e-4f);
  EXPECT_EQ(hits[1].collider, box);
}

}  // namespace
