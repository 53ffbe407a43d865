#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiControlsFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Primitive.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexHelper.h"

namespace {

using engine::Color32;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Image;
using engine::ui::MeshEffect;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

// Moves every vertex of the mesh one unit right: what a rebuild ran shows in the positions.
class ShiftRight : public MeshEffect {
  ENGINE_COMPONENT(ShiftRight)

 public:
  ShiftRight() : MeshEffect(Mode::ActiveOnly) {}
  explicit ShiftRight(Mode mode) : MeshEffect(mode) {}
  void ModifyMesh(VertexHelper& mesh) override {
    for (int i = 0; i < mesh.GetCurrentVertCount(); ++i) {
      UIVertex vertex = mesh.PopulateUIVertex(i);
      vertex.position.x += 1.0f;
      mesh.SetUIVertex(vertex, i);
    }
  }
};

const engine::TypeInfo& ShiftRight::StaticType() {
  static const engine::TypeInfo type("ShiftRight", &MeshEffect::StaticType(),
                                     [] { return std::make_unique<ShiftRight>(); });
  return type;
}

// The same effect, acting whatever its own state.
class ShiftRightAlways : public ShiftRight {
  ENGINE_COMPONENT(ShiftRightAlways)

 public:
  ShiftRightAlways() : ShiftRight(Mode::Always) {}
};

const engine::TypeInfo& ShiftRightAlways::StaticType() {
  static const engine::TypeInfo type("ShiftRightAlways", &ShiftRight::StaticType(),
                                     [] { return std::make_unique<ShiftRightAlways>(); });
  return type;
}

// Lets no point hit the graphic on its object (or below it).
class RefuseHits : public engine::Behaviour, public engine::ui::ICanvasRaycastFilter {
  ENGINE_COMPONENT(RefuseHits)

 public:
  bool IsRaycastLocationValid(const Vector2& /*screenPoint*/, engine::Camera* /*camera*/) override {
    return false;
  }
};

const engine::TypeInfo& RefuseHits::StaticType() {
  static const engine::TypeInfo type("RefuseHits", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<RefuseHits>(); });
  return type;
}

class InterfaceMeshTest : public ui_testing::UiControlsFixture {
 protected:
  // A 100 x 50 image centred on the canvas, its pivot in the middle.
  Image* MakeImage(const std::string& name = "Picture") {
    return Element(root_, name, Vector2(0, 0), Vector2(100, 50))->GetComponent<Image>();
  }

  static std::vector<float> Xs(const VertexHelper& mesh) {
    std::vector<float> xs;
    for (const UIVertex& vertex : mesh.GetVertices()) xs.push_back(vertex.position.x);
    return xs;
  }
};

// The canvas rebuilds the dirty graphics below it that are active and enabled when it lays
// itself out; a graphic switched off keeps its old mesh and gets a new one once it is back.
TEST_F(InterfaceMeshTest, TheCanvasRebuildsDirtyActiveGraphics) {
  Image* image = MakeImage();
  engine::Texture2D* sheet = engine::Texture2D::Create(200, 100);
  image->SetSprite(engine::Ref<engine::Sprite>(
      engine::Sprite::Create(sheet, engine::Rect(50, 25, 100, 50), Vector2(0.5f, 0.5f))));
  canvas_->UpdateLayout();
  const VertexHelper& mesh = image->GetMesh();
  ASSERT_EQ(mesh.GetCurrentVertCount(), 4);
  EXPECT_EQ(mesh.GetIndices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
  const Vector3 corners[4] = {{-50, -25, 0}, {-50, 25, 0}, {50, 25, 0}, {50, -25, 0}};
  const Vector2 uvs[4] = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh.GetVertices()[i].position, corners[i]) << i;
    EXPECT_EQ(mesh.GetVertices()[i].uv0, uvs[i]) << i;
  }
  EXPECT_FALSE(image->IsDirty());

  image->SetColor(engine::Color(1, 0, 0, 1));
  image->GetSceneObject()->SetActive(false);
  canvas_->UpdateLayout();
  EXPECT_EQ(mesh.GetVertices()[0].color.r, 255);
  EXPECT_EQ(mesh.GetVertices()[0].color.g, 255) << "not rebuilt while switched off";
  image->GetSceneObject()->SetActive(true);
  EXPECT_TRUE(image->IsDirty());
  canvas_->UpdateLayout();
  EXPECT_EQ(mesh.GetVertices()[0].color.g, 0);
}

// Mesh effects run in a rebuild after the graphic's own mesh: one that acts only while active
// is skipped while switched off, one that acts always is not; switching an effect asks for a
// rebuild.
TEST_F(InterfaceMeshTest, MeshEffectsRunByTheirMode) {
  struct Case {
    const char* name;
    bool always;
    bool enabled;
    float shift;
  };
  for (const Case& c : std::vector<Case>{{"active-only, on", false, true, 1.0f},
                                         {"active-only, off", false, false, 0.0f},
                                         {"always, off", true, false, 1.0f},
                                         {"always, on", true, true, 1.0f}}) {
    SCOPED_TRACE(c.name);
    Image* image = MakeImage(c.name);
    MeshEffect* effect =
        c.always
            ? static_cast<MeshEffect*>(image->GetSceneObject()->AddComponent<ShiftRightAlways>())
            : image->GetSceneObject()->AddComponent<ShiftRight>();
    canvas_->UpdateLayout();
    effect->SetEnabled(c.enabled);
    EXPECT_EQ(image->IsDirty(), !c.enabled) << "switching it off asks for a rebuild";
    image->Rebuild();
    EXPECT_EQ(Xs(image->GetMesh()),
              (std::vector<float>{-50 + c.shift, -50 + c.shift, 50 + c.shift, 50 + c.shift}));
  }
}

// The vertex list as a triangle stream and back; clearing keeps the room, so a rebuild of the
// same size grows nothing.
TEST_F(InterfaceMeshTest, TriangleStreamsAndTheRoomTheyKeep) {
  VertexHelper mesh;
  const UIVertex quad[4] = {
      UIVertex::Make({0, 0, 0}, Color32(), {0, 0}), UIVertex::Make({0, 1, 0}, Color32(), {0, 1}),
      UIVertex::Make({1, 1, 0}, Color32(), {1, 1}), UIVertex::Make({1, 0, 0}, Color32(), {1, 0})};
  mesh.AddUIVertexQuad(quad);
  mesh.AddUIVertexQuad(quad);
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 12u);
  const std::vector<int> corners = {0, 1, 2, 2, 3, 0};
  for (size_t i = 0; i < stream.size(); ++i) {
    EXPECT_EQ(stream[i].uv0, quad[corners[i % 6]].uv0) << i;
  }

  stream.push_back(quad[0]);  // 13: the last one makes no triangle
  const size_t room = mesh.GetVertices().capacity();
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
  EXPECT_EQ(mesh.GetCurrentVertCount(), 12);
  EXPECT_EQ(mesh.GetCurrentIndexCount(), 12);
  EXPECT_GE(mesh.GetVertices().capacity(), room);

  log_.Clear();
  mesh.AddTriangle(0, 1, 12);
  EXPECT_EQ(mesh.GetCurrentIndexCount(), 12);
  EXPECT_EQ(log_.Errors().size(), 1u);
  EXPECT_EQ(mesh.PopulateUIVertex(12).position, Vector3());
}

// A label draws one quad a drawn character, one line high, lines set by the alignment; spaces,
// line feeds and tags draw nothing.
TEST_F(InterfaceMeshTest, TextsDrawAQuadPerCharacter) {
  struct Case {
    engine::ui::TextAnchor alignment;
    std::vector<float> lefts;  // of each glyph
    float top;                 // of the first line
  };
  // Size 10: a unit advances 5, a line is 12 high; the box is 100 x 50, centred.
  for (const Case& c :
       std::vector<Case>{{engine::ui::TextAnchor::UpperLeft, {-50, -45, -35, -50, -45}, 25},
                         {engine::ui::TextAnchor::MiddleCenter, {-10, -5, 5, -5, 0}, 12},
                         {engine::ui::TextAnchor::LowerRight, {30, 35, 45, 40, 45}, -1}}) {
    SceneObject* object = Element(root_, "Label", Vector2(0, 0), Vector2(100, 50), false);
    auto* text = object->AddComponent<engine::ui::Text>();
    text->SetFontSize(10);
    text->SetAlignment(c.alignment);
    text->SetText("a<b>b</b> c\nde");
    text->Rebuild();
    const VertexHelper& mesh = text->GetMesh();
    ASSERT_EQ(mesh.GetCurrentVertCount(), 20);
    for (size_t g = 0; g < c.lefts.size(); ++g) {
      const UIVertex& bottomLeft = mesh.GetVertices()[g * 4];
      const UIVertex& topRight = mesh.GetVertices()[g * 4 + 2];
      EXPECT_FLOAT_EQ(bottomLeft.position.x, c.lefts[g]) << g;
      EXPECT_FLOAT_EQ(topRight.position.x - bottomLeft.position.x, 5.0f) << g;
      EXPECT_FLOAT_EQ(topRight.position.y, c.top - (g < 3 ? 0.0f : 12.0f)) << g;
      EXPECT_FLOAT_EQ(topRight.position.y - bottomLeft.position.y, 12.0f) << g;
    }
    engine::DestroyImmediate(object);
  }
}

// The built-in quad, the white texture and what an image is drawn with.
TEST_F(InterfaceMeshTest, QuadPrimitiveAndTextures) {
  SceneObject* quad = engine::CreatePrimitive(engine::PrimitiveType::Quad);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->GetName(), "Quad");
  ASSERT_NE(quad->GetComponent<engine::MeshRenderer>(), nullptr);
  const engine::Mesh* mesh = quad->GetComponent<engine::MeshFilter>()->GetMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetVertices().size(), 4u);
  EXPECT_EQ(mesh->GetTriangles(), (std::vector<int>{0, 3, 1, 3, 0, 2}));
  for (const Vector3& normal : mesh->GetNormals()) EXPECT_EQ(normal, Vector3(0, 0, -1));
  EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1, 1, 0));

  Image* image = MakeImage();
  engine::Texture* white = image->GetMainTexture();
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white, engine::Texture2D::WhiteTexture());
  const auto* pixels = dynamic_cast<engine::Texture2D*>(white);
  ASSERT_NE(pixels, nullptr);
  for (const Color32& pixel : pixels->GetPixels32()) EXPECT_EQ(pixel.r & pixel.a, 255);
  engine::Texture2D* sheet = engine::Texture2D::Create(8, 8);
  image->SetSprite(engine::Ref<engine::Sprite>(
      engine::Sprite::Create(sheet, engine::Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f))));
  EXPECT_EQ(image->GetMainTexture(), sheet);
}

// A ray-cast filter on the graphic's object or above it can turn a hit away; a rect mask gives
// the rectangle it clips to.
TEST_F(InterfaceMeshTest, RaycastFiltersAndRectMasks) {
  SceneObject* panel = Element(root_, "Panel", Vector2(0, 0), Vector2(200, 200), false);
  auto* mask = panel->AddComponent<engine::ui::RectMask2D>();
  EXPECT_EQ(mask->GetClipRect(), engine::Rect(-100, -100, 200, 200));
  SceneObject* button = Element(panel, "Button", Vector2(0, 0), Vector2(50, 50));
  const Vector2 centre(640, 360);
  ASSERT_EQ(engine::ui::EventSystem::RaycastAll(centre).size(), 1u);
  auto* filter = panel->AddComponent<RefuseHits>();
  EXPECT_TRUE(engine::ui::EventSystem::RaycastAll(centre).empty());
  filter->SetEnabled(false);
  EXPECT_EQ(engine::ui::EventSystem::RaycastAll(centre).size(), 1u);
  button->AddComponent<RefuseHits>();
  EXPECT_TRUE(engine::ui::EventSystem::RaycastAll(centre).empty());
}

}  // namespace
