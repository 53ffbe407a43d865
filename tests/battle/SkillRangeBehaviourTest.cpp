#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/SkillRangeBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace orvessa {

// The battle-slot follow the skill manager gives a full circle.
struct SkillRangeBehaviourAccess {
  static void Follow(SkillRangeBehaviour& range, std::function<engine::Vector3()> where) {
    range.followPosition_ = std::move(where);
  }
};

}  // namespace orvessa

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using orvessa::SkillRangeBehaviour;

constexpr float kDegrees = 0.05f;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The heading of a world point seen from `from`: 0 at +z, clockwise from above, in (−180, 180].
float HeadingOf(const Vector3& point, const Vector3& from) {
  return std::atan2(point.x - from.x, point.z - from.z) * engine::Mathf::Rad2Deg;
}

// Headings compared on the circle: 200 and −160 are the same heading.
void ExpectHeading(float actual, float expected) {
  EXPECT_NEAR(engine::Mathf::DeltaAngle(expected, actual), 0.0f, kDegrees)
      << "heading " << actual << ", expected " << expected;
}

const engine::Mesh& MeshOf(const SceneObject& object) {
  const auto* filter = object.GetComponent<engine::MeshFilter>();
  EXPECT_NE(filter, nullptr);
  EXPECT_NE(filter->GetMesh(), nullptr);
  return *filter->GetMesh();
}

// The world heading of a mesh vertex of the object.
float VertexHeading(const SceneObject& object, size_t vertex, const Vector3& centre) {
  const engine::Mesh& mesh = MeshOf(object);
  return HeadingOf(object.GetTransform()->TransformPoint(mesh.GetVertices().at(vertex)), centre);
}

class SkillRangeBehaviourTest : public testing_support::PlayerFixture {
 protected:
  // A copy of an inactive indicator template, as the skill manager makes them: a mesh renderer
  // whose material's "_TintColor" has alpha 0.8, and the two wedge children, each with a
  // material of its own.
  SkillRangeBehaviour* Indicator() {
    if (!template_) {
      SceneObject* source = SceneObject::Create("skillrangesrcobj");
      source->SetActive(false);
      Renderer(*source);
      auto* range = source->AddComponent<SkillRangeBehaviour>();
      for (const char* name : {"s1", "s2"}) {
        SceneObject* wedge = SceneObject::Create(name);
        wedge->GetTransform()->SetParent(source->GetTransform(), false);
        Renderer(*wedge);
        (name[1] == '1' ? range->s1 : range->s2) = engine::Ref<SceneObject>(wedge);
      }
      template_ = engine::Ref<SceneObject>(source);
    }
    SceneObject* copy = engine::Instantiate(template_.Get());
    return copy->GetComponent<SkillRangeBehaviour>();
  }

  static engine::Material* MaterialOf(const SceneObject& object) {
    return object.GetComponent<engine::MeshRenderer>()->GetMaterial();
  }

 private:
  static void Renderer(SceneObject& object) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    engine::Material* material = engine::Material::Create(nullptr);
    material->SetColor("_TintColor", Color{1.0f, 1.0f, 1.0f, 0.8f});
    renderer->SetSharedMaterial(engine::Ref<engine::Material>(material));
  }

  engine::Ref<SceneObject> template_;
};

// The sector spans the headings facing ± range / 2, and its two wedges mark the last degree at
// each edge; facings of 0 or less and of 360 or more all count as 0.
TEST_F(SkillRangeBehaviourTest, TheSectorOpensTowardsTheFacing) {
  struct Case {
    float range;
    float facing;
    float dire;
    float facingUsed;
  };
  const std::vector<Case> cases = {
      {90.0f, 0.0f, -45.0f, 0.0f},      {90.0f, 90.0f, 45.0f, 90.0f},
      {60.0f, -30.0f, -60.0f, 0.0f},    {60.0f, 360.0f, -60.0f, 0.0f},
      {120.0f, 200.0f, 170.0f, 200.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.range) + " at " + std::to_string(c.facing));
    SkillRangeBehaviour* range = Indicator();
    SceneObject* object = range->GetSceneObject();
    ASSERT_TRUE(range->SetParam(5.0f, c.range, c.facing, kRed, 2.0f, 7));
    EXPECT_FLOAT_EQ(range->dire, c.dire);
    EXPECT_FLOAT_EQ(range->angleDegree, c.range);
    const Vector3 centre = object->GetTransform()->Position();
    const size_t last = 2 * static_cast<size_t>(range->Segments);
    ExpectHeading(VertexHeading(*object, 0, centre), c.facingUsed - c.range / 2.0f);
    ExpectHeading(VertexHeading(*object, last, centre), c.facingUsed + c.range / 2.0f);
    // The wedges: s2 from the low edge one degree in, s1 from one degree in to the high edge.
    const SceneObject& s1 = *range->s1.Get();
    const SceneObject& s2 = *range->s2.Get();
    ExpectHeading(VertexHeading(s2, 0, centre), c.facingUsed - c.range / 2.0f);
    ExpectHeading(VertexHeading(s2, 10, centre), c.facingUsed - c.range / 2.0f + 1.0f);
    ExpectHeading(VertexHeading(s1, 0, centre), c.facingUsed + c.range / 2.0f - 1.0f);
    ExpectHeading(VertexHeading(s1, 10, centre), c.facingUsed + c.range / 2.0f);
    // A partial sector follows nothing.
    EXPECT_EQ(range->troopsId, 0);
  }
}

// Multiples of 360 give a full ring without wedges that follows the march it was given;
// other ranges are reduced modulo 360.
TEST_F(SkillRangeBehaviourTest, FullRingsAndReducedRanges) {
  struct Case {
    float range;
    float angle;
    bool full;
  };
  const std::vector<Case> cases = {
      {360.0f, 360.0f, true}, {720.0f, 360.0f, true}, {370.0f, 10.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    SkillRangeBehaviour* range = Indicator();
    ASSERT_TRUE(range->SetParam(5.0f, c.range, 0.0f, kRed, 1.0f, 7));
    EXPECT_FLOAT_EQ(range->angleDegree, c.angle);
    EXPECT_EQ(range->troopsId, c.full ? 7 : 0);
    EXPECT_EQ(range->s1.Get()->GetComponent<engine::MeshFilter>() != nullptr, !c.full);
    EXPECT_EQ(range->s2.Get()->GetComponent<engine::MeshFilter>() != nullptr, !c.full);
    EXPECT_EQ(range->materials.size(), c.full ? 1u : 3u);
  }
}

// The mesh: 2n + 2 vertices in outer/inner pairs, 6n indices, texture coordinates over the
// outer radius and the colour in every vertex; the wedges reach 6 − 6 / 8.571428 = 5.3.
TEST_F(SkillRangeBehaviourTest, SectorAndWedgeMeshes) {
  SkillRangeBehaviour* range = Indicator();
  range->innerRadius = 2.0f;
  const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
  ASSERT_TRUE(range->SetParam(5.0f, 90.0f, 0.0f, tint, 1.5f, 0));
  const engine::Mesh& sector = MeshOf(*range->GetSceneObject());
  ASSERT_EQ(sector.GetVertices().size(), 122u);
  EXPECT_EQ(sector.GetTriangles().size(), 360u);
  EXPECT_NEAR(sector.GetVertices()[0].Magnitude(), 6.0f, 1e-4f);
  EXPECT_NEAR(sector.GetVertices()[1].Magnitude(), 2.0f, 1e-4f);
  // Vertex 0 lies at the full angle (90 degrees from +x: on +z), the last pair on +x.
  EXPECT_NEAR(sector.GetUV()[0].x, 0.5f, 1e-4f);
  EXPECT_NEAR(sector.GetUV()[0].y, 1.0f, 1e-4f);
  EXPECT_NEAR(sector.GetUV()[120].x, 1.0f, 1e-4f);
  for (const Color& color : sector.GetColors()) EXPECT_EQ(color, tint);
  EXPECT_TRUE(range->GetTransform()->LocalScale().Equals(Vector3{1.5f, 1.0f, 1.5f}));

  EXPECT_NEAR(range->s_radius, 0.7f, 1e-5f);
  for (const auto& wedge : {range->s1, range->s2}) {
    const engine::Mesh& mesh = MeshOf(*wedge.Get());
    ASSERT_EQ(mesh.GetVertices().size(), 12u);
    EXPECT_EQ(mesh.GetTriangles().size(), 30u);
    EXPECT_NEAR(mesh.GetVertices()[0].Magnitude(), 5.3f, 1e-4f);
  }
}

// A segment count below 1 leaves the mesh empty with an error line instead of dividing by it.
TEST_F(SkillRangeBehaviourTest, NoSegmentsGiveAnEmptyMesh) {
  SkillRangeBehaviour* range = Indicator();
  range->Segments = 0;
  ASSERT_TRUE(range->SetParam(5.0f, 360.0f, 0.0f, kRed, 1.0f, 0));
  EXPECT_TRUE(MeshOf(*range->GetSceneObject()).GetVertices().empty());
  EXPECT_EQ(log_.Errors().size(), 1u);
}

// A range of 0 or less is refused and leaves the indicator as it was.
TEST_F(SkillRangeBehaviourTest, RangesOfZeroOrLessAreRefused) {
  for (const float refused : {0.0f, -90.0f}) {
    SkillRangeBehaviour* range = Indicator();
    EXPECT_FALSE(range->SetParam(5.0f, refused, 0.0f, kRed, 1.0f, 0));
    EXPECT_FALSE(range->START);
    EXPECT_FLOAT_EQ(range->angleDegree, 250.0f);
    EXPECT_EQ(range->GetSceneObject()->GetComponent<engine::MeshFilter>(), nullptr);
  }
}

// The indicator lives `duration` seconds of game time and then destroys its object; a
// duration of 0 ends it on its first frame.
TEST_F(SkillRangeBehaviourTest, TheIndicatorEndsWhenItsTimeIsUp) {
  struct Case {
    float duration;
    int framesAlive;
  };
  // 50 frames a second.
  const std::vector<Case> cases = {{0.0f, 0}, {1.0f, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    SkillRangeBehaviour* range = Indicator();
    ASSERT_TRUE(range->SetParam(c.duration, 90.0f, 0.0f, kRed, 1.0f, 0));
    const engine::Ref<SceneObject> object(range->GetSceneObject());
    object.Get()->SetActive(true);
    StepFrames(c.framesAlive);
    EXPECT_TRUE(object);
    StepFrames(3);
    EXPECT_FALSE(object);
  }
}

// The alpha first falls from the material's own (0.8, held to at most 0.5) at 0.5 a second,
// turns every second and is written into the sector's and both wedges' materials.
TEST_F(SkillRangeBehaviourTest, TheAlphaPulses) {
  SkillRangeBehaviour* range = Indicator();
  ASSERT_TRUE(range->SetParam(10.0f, 90.0f, 0.0f, kRed, 1.0f, 0));
  EXPECT_FLOAT_EQ(range->breathe_a, 0.8f);
  SceneObject* object = range->GetSceneObject();
  object->SetActive(true);
  const std::vector<engine::Material*> tinted = {MaterialOf(*object), MaterialOf(*range->s1.Get()),
                                                 MaterialOf(*range->s2.Get())};
  struct Sample {
    int frames;
    float alpha;
  };
  // Cumulative frames after activation; the first frame clamps 0.8 down to 0.5.
  const std::vector<Sample> samples = {{1, 0.5f},   {26, 0.25f}, {51, 0.0f},
                                       {76, 0.25f}, {101, 0.5f}, {126, 0.25f}};
  int stepped = 0;
  for (const Sample& sample : samples) {
    StepFrames(sample.frames - stepped);
    stepped = sample.frames;
    SCOPED_TRACE(stepped);
    EXPECT_NEAR(range->breathe_a, sample.alpha, 0.021f);
    for (engine::Material* material : tinted) {
      const Color tint = material->GetColor("_TintColor");
      EXPECT_FLOAT_EQ(tint.a, range->breathe_a);
      EXPECT_FLOAT_EQ(tint.r, 1.0f);
    }
  }
}

// A full ring follows where it is told to; a ring given no march stays where it was put.
TEST_F(SkillRangeBehaviourTest, AFullRingFollowsItsMarch) {
  Vector3 march{3.0f, 0.0f, 4.0f};
  SkillRangeBehaviour* following = Indicator();
  ASSERT_TRUE(following->SetParam(10.0f, 360.0f, 0.0f, kRed, 1.0f, 2));
  orvessa::SkillRangeBehaviourAccess::Follow(*following, [&march] { return march; });
  SkillRangeBehaviour* fixed = Indicator();
  fixed->GetTransform()->SetPosition(Vector3{-5.0f, 0.0f, 0.0f});
  ASSERT_TRUE(fixed->SetParam(10.0f, 360.0f, 0.0f, kRed, 1.0f, 0));
  for (SkillRangeBehaviour* range : {following, fixed}) range->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_TRUE(following->GetTransform()->Position().Equals(march));
  march = Vector3{6.0f, 0.0f, 1.0f};
  Step();
  EXPECT_TRUE(following->GetTransform()->Position().Equals(march));
  EXPECT_TRUE(fixed->GetTransform()->Position().Equals(Vector3{-5.0f, 0.0f, 0.0f}));
}

// The scripts call SetParam on the component and read its fields as values.
TEST_F(SkillRangeBehaviourTest, ScriptsSetTheIndicatorUp) {
  SkillRangeBehaviour* range = Indicator();
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  lua.SetGlobal("range", lua::Value(range));
  const std::vector<lua::Value> results = testing_support::RunChunk(lua, R"(
    local ok = range:SetParam(3, 90, 0, {r = 0, g = 1, b = 0, a = 1}, 2, 0)
    return ok, range.dire, range.angleDegree, #range.materials, range.imgColor.g, range.s1.Name,
        range.START
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(results[1].AsNumber()), -45.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(results[2].AsNumber()), 90.0f);
  EXPECT_EQ(results[3].AsInteger(), 3);
  EXPECT_FLOAT_EQ(static_cast<float>(results[4].AsNumber()), 1.0f);
  EXPECT_EQ(results[5].AsString(), "s1");
  EXPECT_TRUE(results[6].AsBool());
}

}  // namespace
