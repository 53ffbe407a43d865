/*
 * Draws straight to the screen after a camera has rendered. While enabled, the component listens
 * to the post-render event and answers for the camera on its own scene object with a white quad in
 * an inverting blend. A second path, registered as a message, checks the grid steps and sends the
 * sub and main grids as one batch of lines. Both paths share _mat: the first to find it empty
 * fills it with its own blend settings, and the other then draws with that same material.
 */
#include "device/devtest/ExampleClass.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/HideFlags.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/ImmediateDraw.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace example_class {

using engine::ImmediateDraw;

// Blend factors and the depth test's compare function, by the engine's numbers.
constexpr int kBlendZero = 0;
constexpr int kBlendSrcAlpha = 5;
constexpr int kBlendOneMinusDstColor = 4;
constexpr int kBlendOneMinusSrcAlpha = 10;
constexpr int kCullOff = 0;
constexpr int kCompareAlways = 8;

// One line, as two vertices of the open line batch.
void Line(float x0, float y0, float z0, float x1, float y1, float z1) {
  ImmediateDraw::Vertex3(x0, y0, z0);
  ImmediateDraw::Vertex3(x1, y1, z1);
}

}  // namespace example_class

const engine::TypeInfo& ExampleClass::StaticType() {
  static const engine::TypeInfo type = [] {
    using E = ExampleClass;
    engine::TypeInfo info("ExampleClass", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<E>(); });
    info.AddField(engine::MakeField("_mat", &E::_mat))
        .AddField(engine::MakeField("showMain", &E::showMain))
        .AddField(engine::MakeField("showSub", &E::showSub))
        .AddField(engine::MakeField("gridSizeX", &E::gridSizeX))
        .AddField(engine::MakeField("gridSizeY", &E::gridSizeY))
        .AddField(engine::MakeField("gridSizeZ", &E::gridSizeZ))
        .AddField(engine::MakeField("smallStep", &E::smallStep))
        .AddField(engine::MakeField("largeStep", &E::largeStep))
        .AddField(engine::MakeField("startX", &E::startX))
        .AddField(engine::MakeField("startY", &E::startY))
        .AddField(engine::MakeField("startZ", &E::startZ))
        .AddField(engine::MakeField("mainColor", &E::mainColor))
        .AddField(engine::MakeField("subColor", &E::subColor));
    info.AddMessage("CreateLineMaterial", &E::CreateLineMaterial)
        .AddMessage("OnPostRender2", &E::OnPostRender2);
    return info;
  }();
  return type;
}

void ExampleClass::OnEnable() {
  // The listener holds a Ref, not the bare pointer, so a call that comes after this object is gone
  // finds null and draws nothing.
  const engine::Ref<ExampleClass> self(this);
  postRenderListener_ = engine::Camera::PostRender().Add([self](engine::Camera& camera) {
    ExampleClass* live = self.Get();
    // The event also reports other cameras; without this test the quad would be drawn once for
    // each camera that renders.
    if (live && camera.GetSceneObject() == live->GetSceneObject()) live->OnPostRender();
  });
}

void ExampleClass::OnDisable() {
  engine::Camera::PostRender().Remove(postRenderListener_);
  postRenderListener_ = 0;
}

engine::Material* ExampleClass::MakeColoredMaterial(int srcBlend, int dstBlend,
                                                    bool depthTestAlways) {
  engine::Shader* shader = engine::Shader::Find(ColoredShaderName);
  if (!shader) return nullptr;
  engine::Material* material = engine::Material::Create(shader);
  if (!material) return nullptr;
  material->SetHideFlags(engine::HideFlags::HiddenAndNeverSaved);
  material->SetInt("_SrcBlend", srcBlend);
  material->SetInt("_DstBlend", dstBlend);
  material->SetInt("_Cull", example_class::kCullOff);
  material->SetInt("_ZWrite", 0);
  if (depthTestAlways) material->SetInt("_ZTest", example_class::kCompareAlways);
  return material;
}

void ExampleClass::OnPostRender() {
  using engine::ImmediateDraw;
  // White times one minus the screen colour, plus nothing of the old colour: a channel at 0.25
  // becomes 1 × (1 − 0.25) + 0 = 0.75.
  if (!_mat) {
    _mat =
        MakeColoredMaterial(example_class::kBlendOneMinusDstColor, example_class::kBlendZero, true);
  }
  // Saved before LoadOrtho replaces it and restored by PopMatrix, so that later drawing does not
  // inherit the flat projection.
  ImmediateDraw::PushMatrix();
  ImmediateDraw::LoadOrtho();
  ImmediateDraw::SetPass(_mat.Get());
  ImmediateDraw::Begin(ImmediateDraw::Mode::Quads);
  ImmediateDraw::SetColor(engine::Color::White());
  ImmediateDraw::Vertex3(0.0f, 0.0f, 0.0f);
  ImmediateDraw::Vertex3(100.0f, 0.0f, 0.0f);
  ImmediateDraw::Vertex3(100.0f, 100.0f, 0.0f);
  ImmediateDraw::Vertex3(0.0f, 100.0f, 0.0f);
  ImmediateDraw::End();
  ImmediateDraw::PopMatrix();
}

void ExampleClass::CreateLineMaterial() {
  if (_mat) return;
  _mat = MakeColoredMaterial(example_class::kBlendSrcAlpha, example_class::kBlendOneMinusSrcAlpha,
                             false);
}

void ExampleClass::OnPostRender2() {
  using engine::ImmediateDraw;
  // Written as "not greater than 0" so that a NaN step is refused too. The step of a hidden grid
  // is not checked. With the default fields showMain is true and largeStep is 0, so the call ends
  // here.
  if ((showSub && !(smallStep > 0.0f)) || (showMain && !(largeStep > 0.0f))) {
    if (!warnedStep_) {
      warnedStep_ = true;
      engine::Debug::LogWarning(
          Format("ExampleClass: the grid step must be positive (sub {0}, main {1})", smallStep,
                 largeStep));
    }
    return;
  }
  CreateLineMaterial();
  ImmediateDraw::SetPass(_mat.Get());
  // DrawGrid sends a colour and vertices but opens no batch, so it must run between Begin and End.
  // The main grid goes last, over the sub grid.
  ImmediateDraw::Begin(ImmediateDraw::Mode::Lines);
  if (showSub) DrawGrid(smallStep, subColor);
  if (showMain) DrawGrid(largeStep, mainColor);
  ImmediateDraw::End();
}

void ExampleClass::DrawGrid(float step, const engine::Color& color) const {
  using example_class::Line;
  engine::ImmediateDraw::SetColor(color);
  const auto sizeX = static_cast<float>(gridSizeX);
  const auto sizeY = static_cast<float>(gridSizeY);
  const auto sizeZ = static_cast<float>(gridSizeZ);
  // The positions 0, step, 2 step, ... up to the size, counted so that no rounding drifts.
  const auto along = [step](float size, auto&& visit) {
    // Size 10 with step 2.5 gives 0, 2.5, 5, 7.5 and 10; step 3 stops at 9, so no line marks the
    // far edge. Size 0 gives the single position 0, a negative size none.
    for (int n = 0; static_cast<float>(n) * step <= size; ++n) visit(static_cast<float>(n) * step);
  };
  // Each level y gets its X and Z lines here; the last pass adds the uprights. Sizes 2 × 1 × 2 at
  // step 1 make 2 × (3 + 3) = 12 level lines and 3 × 3 = 9 uprights.
  along(sizeY, [&](float y) {
    along(sizeZ, [&](float z) {
      Line(startX, startY + y, startZ + z, startX + sizeX, startY + y, startZ + z);
    });
    along(sizeX, [&](float x) {
      Line(startX + x, startY + y, startZ, startX + x, startY + y, startZ + sizeZ);
    });
  });
  along(sizeZ, [&](float z) {
    along(sizeX, [&](float x) {
      Line(startX + x, startY, startZ + z, startX + x, startY + sizeY, startZ + z);
    });
  });
}

}  // namespace orvessa
