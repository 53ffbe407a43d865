// The segment sprite stretched between two points: its placement, stretch, pattern repeat and
// direction, the camp sprite it shows, and its missing renderer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathRender.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace {

using engine::Vector3;
using orvessa::PathRender;

class PathRenderTest : public orvessa_testing::ScriptFixture {
 protected:
  // A sprite of `width` x `height` pixels at 100 pixels per unit.
  static engine::Sprite* NewSprite(const std::string& name, float width, float height) {
    return engine::ObjectStore::Current()->Create<engine::Sprite>(
        name, nullptr, engine::Rect(0, 0, width, height), engine::Vector2(0.5f, 0.5f));
  }

  // A segment object under a parent of the scale, with a sprite renderer and a material.
  PathRender* NewSegment(float parentScale) {
    engine::SceneObject* parent = Make("Segments");
    parent->GetTransform()->SetLocalScale(Vector3(parentScale, parentScale, parentScale));
    engine::SceneObject* segment = Make("Segment", parent);
    auto* renderer = segment->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Sprites/Default")));
    auto* path = segment->AddComponent<PathRender>();
    path->CampFriend = NewSprite("friend", 200, 50);
    path->CampEnemy = NewSprite("enemy", 100, 100);
    return path;
  }
};

// The object stands at the midpoint, scaled along x by the distance over the sprite's drawn
// width, its negative x axis from the start to the end, and the material repeats the pattern by
// the sprite's proportions times the stretch.
TEST_F(PathRenderTest, TheSpriteSpansTheTwoPoints) {
  struct Case {
    const char* what;
    Vector3 start;
    Vector3 end;
    bool isFriend;  // friend sprite 2 x 0.5 units, enemy 1 x 1
    float parentScale;
    float scaleX;
    float repeat;
  };
  const Case cases[] = {
      {"friend along +x", {0, 0, 0}, {8, 0, 0}, true, 1, 4, 16},
      {"enemy along -z", {1, 0, 5}, {1, 0, -1}, false, 1, 6, 6},
      {"diagonal under a parent of scale 2", {0, 0, 0}, {6, 0, 8}, false, 2, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PathRender* path = NewSegment(c.parentScale);
    Step();                                                 // start: takes the renderer
    path->GetTransform()->SetLocalScale(Vector3(9, 9, 9));  // reset by adjusting
    path->Init(c.start, c.end, c.isFriend);
    engine::Transform* placement = path->GetTransform();
    const Vector3 mid = (c.start + c.end) * 0.5f;
    EXPECT_NEAR(Vector3::Distance(placement->Position(), mid), 0.0f, 1e-4f);
    EXPECT_NEAR(placement->LocalScale().x, c.scaleX, 1e-4f);
    EXPECT_FLOAT_EQ(placement->LocalScale().y, 1.0f);
    EXPECT_NEAR(path->render->GetMaterial()->GetFloat("_Repeat"), c.repeat, 1e-3f);
    const Vector3 along = (c.end - c.start).Normalized();
    EXPECT_NEAR(Vector3::Distance(placement->Right() * -1.0f, along), 0.0f, 1e-4f);
    EXPECT_EQ(path->render->GetSprite().Get(),
              (c.isFriend ? path->CampFriend : path->CampEnemy).Get());
    EXPECT_EQ(path->StartPoint, c.start);
    EXPECT_EQ(path->EndPoint, c.end);
  }
  EXPECT_TRUE(log_.Errors().empty()) << ::testing::PrintToString(log_.Errors());
}

// Without a sprite renderer the start logs its error, and later calls change nothing.
TEST_F(PathRenderTest, WithoutASpriteRendererNothingIsAdjusted) {
  auto* path = Make("Bare")->AddComponent<PathRender>();
  Step();
  EXPECT_EQ(log_.CountContaining("can't find spriterenderer in pathrender"), 1);
  path->Init({0, 0, 0}, {4, 0, 0}, true);
  EXPECT_EQ(path->GetTransform()->Position(), Vector3(0, 0, 0));
  // Scripts reach the fields and calls.
  const std::vector<lua::Value> read = Run(R"(
    local path = SceneObject.Find('Bare'):GetComponent('PathRender')
    path:Test()
    path:Init(Vector3.New(0, 0, 0), Vector3.New(2, 0, 0), false)
    return path.render == nil, path.EndPoint.x
  )");
  ASSERT_EQ(read.size(), 2U);
  EXPECT_TRUE(read[0].AsBool());
  EXPECT_DOUBLE_EQ(read[1].AsNumber(), 2.0);
  EXPECT_EQ(log_.CountContaining("can't find spriterenderer in pathrender"), 2);
}

}  // namespace
