/*
 * Runs one script that places a sphere, a box and a plane, casts rays at them through the Lua
 * physics functions and returns fifteen values. The C++ side checks those values by position, so
 * the script's return list and the indices below it must change together.
 */
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

class PhysicsScriptTest : public orvessa_testing::ScriptFixture {};

// Scripts add colliders, set their shapes and cast rays: the first hit as a table, all hits
// nearest first, the mask and distance honoured.
TEST_F(PhysicsScriptTest, ScriptsCastRaysAgainstTheirColliders) {
  const auto results = Run(R"(
    local far = SceneObject.New('far')
    far.Transform.Position = Vector3.New(0, 0, 20)
    local box = far:AddComponent('BoxCollider')
    box.Size = Vector3.New(2, 2, 2)
    local near = SceneObject.New('near')
    near.Transform.Position = Vector3.New(0, 0, 5)
    near.Layer = 9
    local sphere = near:AddComponent('SphereCollider')
    sphere.Radius = 2
    local ground = SceneObject.New('ground'):AddComponent('PlaneCollider')
    ground.Size = Vector2.New(4, 4)

    local ray = Ray.New(Vector3.New(0, 0, 0), Vector3.New(0, 0, 1))
    local found, hit = Physics.Raycast(ray)
    local all = Physics.RaycastAll(ray)
    local maskedFound, masked = Physics.Raycast(ray, nil, Physics.DefaultRaycastLayers & ~(1 << 9))
    local shortFound, short = Physics.Raycast(ray, 10)
    local downFound, down = Physics.Raycast(Ray.New(Vector3.New(1, 3, 1), Vector3.New(0, -1, 0)))
    return found, hit.collider == sphere, hit.distance, hit.point.z, hit.normal.z,
           hit.transform == near.Transform, #all, all[2].collider == box,
           maskedFound and masked.collider == box, shortFound, short,
           downFound and down.collider == ground, down.distance, ground.Size.x, box.Size.y
  )");
  ASSERT_EQ(results.size(), 15u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  // The sphere's centre is at z 5 and its radius is 2, so the ray from the origin enters it at 5 -
  // 2 = 3. There the normal points back along the ray, hence z -1.
  EXPECT_NEAR(results[2].AsNumber(), 3.0, 1e-5);
  EXPECT_NEAR(results[3].AsNumber(), 3.0, 1e-5);
  EXPECT_NEAR(results[4].AsNumber(), -1.0, 1e-5);
  EXPECT_TRUE(results[5].AsBool());
  // The sphere at 3 comes before the box around z 20, so the box is entry 2. The ground, in whose
  // plane this ray runs, is not among the hits.
  EXPECT_EQ(results[6].AsNumber(), 2.0);
  EXPECT_TRUE(results[7].AsBool());
  // Clearing bit 9, the layer of `near`, lets the ray pass the sphere and reach the box.
  EXPECT_TRUE(results[8].AsBool());
  EXPECT_TRUE(results[9].AsBool());  // the sphere lies within 10
  // Index 10 is the hit table `short`, hence the step from 9 to 11.
  EXPECT_TRUE(results[11].AsBool());
  EXPECT_NEAR(results[12].AsNumber(), 3.0, 1e-5);
  EXPECT_EQ(results[13].AsNumber(), 4.0);
  EXPECT_EQ(results[14].AsNumber(), 2.0);
}

}  // namespace
