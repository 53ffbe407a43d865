// The zoom-driven members that scale, move, switch a renderer or set a shader global: what each
// writes at a distance change, set up by a real Lua state over a real zoom-level manager and a
// real curve registry.

#include <string>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "camera/ZoomCurveType.h"
#include "overlays/LodMeshRenderer.h"
#include "overlays/LodScale.h"
#include "overlays/SelfBillboardComp.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"

namespace {

using engine::Vector3;
using orvessa::ZoomCurveType;

// Flat curves evaluate to within a rounding error of their value.
bool Near(const Vector3& a, const Vector3& b) {
  return (a - b).Magnitude() < 1e-5f;
}

class LodPlacementTest : public zoom_testing::ZoomFixture {
 protected:
  LodPlacementTest() {
    // Flat curves, numbered as the scripts number them.
    SetFlatCurve(ZoomCurveType::AllUIScaleCurve, 2.0f);           // 0
    SetFlatCurve(ZoomCurveType::ElemFollowLabelScale, 0.5f);      // 13
    SetFlatCurve(ZoomCurveType::ElemFollowLabelOffset, 4.0f);     // 14
    SetFlatCurve(ZoomCurveType::MonsterFollowLabelOffset, 3.0f);  // 15
    SetFlatCurve(ZoomCurveType::ElemStateIconOffset, 5.0f);       // 16
    MoveTo(30.0f);
  }
  ~LodPlacementTest() override {
    engine::Shader::SetGlobalFloat("_IconSetScale", 0.0f);
    engine::Shader::SetGlobalFloat("_LabelFade", 0.0f);
  }

  // "Subject" at local position (1, 2, 3), scale 1, with the components the chunk adds to it.
  engine::Transform* MakeSubject(const std::string& chunk) {
    engine::SceneObject* subject = Make("Subject");
    subject->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
    Run(chunk);
    Step();
    return subject->GetTransform();
  }
};

TEST_F(LodPlacementTest, EachMemberWritesItsScaleOrOffsetFromItsCurves) {
  const struct {
    const char* name;
    const char* chunk;
    Vector3 scale;
    Vector3 position;
  } cases[] = {
      {"scale: curve x rate", "LodScale.New(Subject)._scaleRate = 1.5", {3, 3, 3}, {1, 2, 3}},
      {"scale: another curve",
       "local s = LodScale.New(Subject) s:ResetCurveType(ZoomCurveType.ElemFollowLabelScale)",
       {0.5f, 0.5f, 0.5f},
       {1, 2, 3}},
      {"own curve at the distance",
       "local c = AnimationCurve.New() c:AddKey(0, 1) c:AddKey(100, 5) "
       "LodScale2.New(Subject)._curve = c",
       {3, 3, 3},
       {1, 2, 3}},
      {"scale and offset along z",
       "local l = LodScaleAndOffset.New(Subject) l._curveScale = 13 l.scaleRate = 4 "
       "l._curveOffset = 14 l.offsetRate = 0.5",
       {2, 2, 2},
       {1, 2, 2}},
      {"offset along y, no scale curve",
       "local l = LodScaleAndOffset.New(Subject) l._curveOffset = 14 l.offsetYAsix = true",
       {1, 1, 1},
       {1, 4, 3}},
      {"y and z curves",
       "local o = LodOffsetYZ.New(Subject) o._curveOffsetY = 15 "
       "o._curveOffsetZ = 16 o.offsetRate = 2",
       {1, 1, 1},
       {1, 6, 10}},
      {"y curve only", "LodOffsetYZ.New(Subject)._curveOffsetY = 15", {1, 1, 1}, {1, 3, 3}},
      {"no curves", "LodOffsetYZ.New(Subject)", {1, 1, 1}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    engine::Transform* subject = MakeSubject(c.chunk);
    // Placed again at every change, whatever moved it in between.
    subject->SetLocalPosition(Vector3(1, 2, 3));
    subject->SetLocalScale(Vector3(1, 1, 1));
    MoveTo(50.0f);
    EXPECT_TRUE(Near(subject->LocalScale(), c.scale)) << c.name;
    EXPECT_TRUE(Near(subject->LocalPosition(), c.position)) << c.name;
    engine::DestroyImmediate(subject->GetSceneObject());
    MoveTo(30.0f);
  }
}

// The own curve comes with the template (and with every copy of it); scripts share the one
// curve with the component, so changing its keys changes the scale at the next change.
TEST_F(LodPlacementTest, AnOwnCurveComesFromTheTemplateAndIsSharedWithTheScripts) {
  engine::SceneObject* sign = camera_test::InstantiateText("Sign", R"({"format": 1, "root": {
    "name": "Sign", "components": [{"type": "LodScale2", "fields": {"_curve": {
      "keys": [[0, 1, 0.02, 0.02], [100, 3, 0.02, 0.02]], "postWrapMode": "Clamp"}}}]}})");
  ASSERT_NE(sign, nullptr);
  state_.SetGlobal("sign", lua::Value(sign));
  Step();
  const struct {
    const char* chunk;
    float to;
    float scale;
  } steps[] = {
      {"", 50.0f, 2.0f},
      {"sign:GetComponent('LodScale2')._curve:AddKey(60, 10)", 60.0f, 10.0f},
      {"sign:GetComponent('LodScale2')._curve = nil", 70.0f, 10.0f},
  };
  for (const auto& s : steps) {
    Run(s.chunk);
    MoveTo(s.to);
    EXPECT_NEAR(sign->GetTransform()->LocalScale().y, s.scale, 1e-4f) << s.to;
  }
  log_.Clear();
  camera_test::InstantiateText("Bad", R"({"format": 1, "root": {"name": "Bad", "components": [
    {"type": "LodScale2", "fields": {"_curve": {"keys": 5}}}]}})");
  EXPECT_TRUE(log_.Contains("the curve is refused: it has no array \"keys\""));
}

// A curve switched from a script is read at the next distance change, not at once.
TEST_F(LodPlacementTest, ASwitchedCurveTakesEffectAtTheNextChange) {
  engine::Transform* subject = MakeSubject(R"(
    local o = LodOffsetYZ.New(Subject)
    o._curveOffsetY = 15
    o:ChangeCurve(16, 2)
    local l = LodScaleAndOffset.New(Subject)
    l._curveScale = 13
  )");
  MoveTo(40.0f);
  EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 3, 5)));
  EXPECT_TRUE(Near(subject->LocalScale(), Vector3(0.5f, 0.5f, 0.5f)));
  Run(R"(
    Subject:GetComponent('LodOffsetYZ'):ChangeCurve(ZoomCurveType.ElemFollowLabelOffset, 1)
    Subject:GetComponent('LodScaleAndOffset'):ChangeCurve(0, 0)
    Subject:GetComponent('LodScaleAndOffset'):ChangeCurve(99, 0)
  )");
  EXPECT_TRUE(log_.Contains(
      "LodScaleAndOffset.ChangeCurve: there is no zoom curve type 99 (on 'Subject')"));
  EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 3, 5)));
  MoveTo(45.0f);
  EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 4, 5)));
  EXPECT_TRUE(Near(subject->LocalScale(), Vector3(2, 2, 2)));
}

// A billboard places its object itself each frame, keeping the world offset from its parent: an
// enabled one gets the offset, a disabled one leaves it to the transform.
TEST_F(LodPlacementTest, TheOffsetGoesThroughAnEnabledBillboardOnly) {
  for (const bool enabled : {false, true}) {
    engine::SceneObject* unit = Make("Unit");
    unit->GetTransform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    engine::Transform* subject =
        MakeSubject(std::string("SelfBillboardComp.New(Subject).Enabled = ") +
                    (enabled ? "true" : "false") + R"(
      local l = LodScaleAndOffset.New(Subject)
      l._curveOffset = 14
      l.offsetYAsix = true
    )");
    subject->SetParent(unit->GetTransform(), false);
    // Moved under its parent after its start, the billboard reads its parent again.
    Run("Subject:GetComponent('SelfBillboardComp'):Reset()");
    Step();
    subject->SetLocalPosition(Vector3(1, 2, 3));
    MoveTo(40.0f);
    if (enabled) {
      EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 2, 3))) << "placed by the billboard";
      Step();
      EXPECT_TRUE(Near(subject->Position() - unit->GetTransform()->Position(), Vector3(1, 4, 3)));
    } else {
      EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 4, 3)));
    }
    engine::DestroyImmediate(unit);
    MoveTo(30.0f);
  }
}

TEST_F(LodPlacementTest, TheShaderGlobalFollowsItsCurveUnderItsName) {
  MakeSubject(R"(
    local icons = LodShaderProp.New(Subject)
    icons:ResetCurveType(13)
    local fade = LodShaderProp.New(Subject)
    fade._propName = '_LabelFade'
    local none = LodShaderProp.New(Subject)
    none._propName = ''
  )");
  MoveTo(40.0f);
  EXPECT_NEAR(engine::Shader::GetGlobalFloat("_IconSetScale"), 0.5f, 1e-5f);
  EXPECT_NEAR(engine::Shader::GetGlobalFloat("_LabelFade"), 2.0f, 1e-5f);
  // The empty name wrote nothing anywhere.
  EXPECT_EQ(engine::Shader::GetGlobalFloat(""), 0.0f);
}

// The renderer draws from the hide distance outwards; it is touched only when the wanted state
// changes, so a renderer switched on by someone else meanwhile stays on until then.
TEST_F(LodPlacementTest, TheMeshSwitchTouchesTheRendererOnlyWhenTheWantedStateChanges) {
  MakeSubject(R"(
    local lod = LodMeshRenderer.New(Subject)
    lod._hideDistance = 20
    lod._meshRenderer = Subject:AddComponent('MeshRenderer')
  )");
  auto* renderer = engine::SceneObject::Find("Subject")->GetComponent<engine::MeshRenderer>();
  const struct {
    const char* step;
    float to;
    bool enabled;
  } steps[] = {
      {"far: as it was", 25.0f, true},
      {"at the distance: drawn", 20.0f, true},
      {"near: off", 10.0f, false},
      {"switched on by a script", -1.0f, true},
      {"still near: untouched", 12.0f, true},
      {"far again", 30.0f, true},
      {"near again: off", 5.0f, false},
  };
  for (const auto& s : steps) {
    if (s.to < 0.0f) {
      Run("Subject:GetComponent('MeshRenderer').Enabled = true");
    } else {
      MoveTo(s.to);
    }
    EXPECT_EQ(renderer->IsEnabled(), s.enabled) << s.step;
  }
}

// Outside the world scene only the scale and the shader global apply their curves' default (1)
// when called; the others write nothing.
TEST_F(LodPlacementTest, WithoutAZoomLevelManagerOnlyScaleAndShaderGlobalApplyTheirDefault) {
  engine::Transform* subject = MakeSubject(R"(
    LodScale.New(Subject)._scaleRate = 3
    local l = LodScaleAndOffset.New(Subject)
    l._curveOffset = 14
    LodOffsetYZ.New(Subject)._curveOffsetY = 15
    LodShaderProp.New(Subject)
  )");
  engine::DestroyImmediate(world_);
  engine::Shader::SetGlobalFloat("_IconSetScale", 0.0f);
  subject->SetLocalPosition(Vector3(1, 2, 3));
  Run(R"(
    for _, name in ipairs({'LodScale', 'LodScaleAndOffset', 'LodOffsetYZ', 'LodShaderProp'}) do
      Subject:GetComponent(name):UpdateLod()
    end
  )");
  EXPECT_TRUE(Near(subject->LocalScale(), Vector3(3, 3, 3)));
  EXPECT_TRUE(Near(subject->LocalPosition(), Vector3(1, 2, 3)));
  EXPECT_EQ(engine::Shader::GetGlobalFloat("_IconSetScale"), 1.0f);
}

// With a zoom-level manager but no curve registry no curve can be read: each member says so
// and leaves everything as it is, and the notice reaches the other listeners.
TEST_F(LodPlacementTest, WithoutACurveRegistryNothingChangesAndEachMemberSaysSo) {
  engine::Transform* subject = MakeSubject(R"(
    LodScale.New(Subject)
    LodScaleAndOffset.New(Subject)._curveScale = 13
    LodOffsetYZ.New(Subject)._curveOffsetZ = 16
    LodShaderProp.New(Subject)
  )");
  const Vector3 scale = subject->LocalScale();
  const Vector3 position = subject->LocalPosition();
  engine::DestroyImmediate(curves_);
  engine::Shader::SetGlobalFloat("_IconSetScale", -1.0f);
  log_.Clear();
  MoveTo(60.0f);
  for (const char* who : {"LodScale.UpdateLod", "LodScaleAndOffset.UpdateLod",
                          "LodOffsetYZ.UpdateLod", "LodShaderProp.UpdateLod"}) {
    EXPECT_TRUE(log_.Contains(std::string(who) + ": there is no ZoomCurveDefine, nothing changes."))
        << who;
  }
  EXPECT_TRUE(Near(subject->LocalScale(), scale));
  EXPECT_TRUE(Near(subject->LocalPosition(), position));
  EXPECT_EQ(engine::Shader::GetGlobalFloat("_IconSetScale"), -1.0f);
}

}  // namespace
