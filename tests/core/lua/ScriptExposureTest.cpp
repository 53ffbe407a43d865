#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "resources/update/DownLoadHelper.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

class ScriptExposure : public ScriptFixture {};

TEST_F(ScriptExposure, AScriptMakesAnObjectMovesItAndReadsTheTime) {
  StepFrames(5);
  const auto results = Run(R"(
    local hero = SceneObject.New('Hero')
    hero.Tag = 'Player'
    local t = hero.Transform
    t.Position = Vector3.New(1, 2, 3)
    t:Translate({x = 1, y = 0, z = 0}, 0)
    t.Rotation = Quaternion.Euler(0, 90, 0)
    local ahead = Vector3.Add(t.Position, t.Forward)
    local child = SceneObject.New('Sword')
    child.Transform:SetParent(t, false)
    hero.Name = 'Knight'
    return t.Position.x, ahead.x, Time.FrameCount, Time.TimeSeconds, child.Transform.Parent == t,
           t:GetChild(0) == child.Transform, KEGUITools.GetHierarchy(child), hero:CompareTag('Player')
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_FLOAT_EQ(static_cast<float>(results[0].AsNumber()), 2.0f);
  EXPECT_NEAR(results[1].AsNumber(), 3.0, 1e-5);  // forward turned onto +x
  EXPECT_EQ(results[2].AsInteger(), engine::Time::FrameCount());
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), engine::Time::TimeAsDouble());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), "Knight\\Sword ");
  EXPECT_TRUE(results[7].AsBool());

  engine::SceneObject* hero = engine::SceneObject::Find("Knight");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->GetTag(), "Player");
  EXPECT_EQ(hero->GetTransform()->Position(), engine::Vector3(2, 2, 3));
}

TEST_F(ScriptExposure, StaleProxiesRefuseUseOnceTheObjectIsGone) {
  Run(R"(
    hero = SceneObject.New('Hero')
    heroTransform = hero.Transform
    later = SceneObject.New('Later')
    Object.Destroy(later)
    Object.DestroyImmediate(hero)
  )");
  EXPECT_TRUE(Global("hero").IsNil());
  EXPECT_THAT(ErrorOf("return hero.Name"), HasSubstr("attempt to use a destroyed SceneObject"));
  EXPECT_THAT(ErrorOf("return heroTransform.Position"),
              HasSubstr("attempt to use a destroyed Transform"));
  EXPECT_THAT(ErrorOf("heroTransform:Translate(Vector3.One)"),
              HasSubstr("attempt to use a destroyed Transform"));
  EXPECT_EQ(ErrorOf("Object.Destroy(hero) return SceneObject.Find('Hero') == nil"), "");

  // A deferred destroy leaves the object usable until the frame's destroy phase.
  EXPECT_EQ(Run("return later.Name")[0].AsString(), "Later");
  Step();
  EXPECT_THAT(ErrorOf("return later.Name"), HasSubstr("attempt to use a destroyed SceneObject"));
}

TEST_F(ScriptExposure, InterfaceRectanglesAndImages) {
  engine::ui::RegisterUiTypes();
  const auto results = Run(R"(
    local panel = SceneObject.New('Panel')
    local rect = panel:AddComponent('RectTransform')
    rect.SizeDelta = Vector2.New(200, 50)
    rect:SetSizeWithCurrentAnchors(1, 80)
    local image = panel:AddComponent('Image')
    image.Color = Color.New(1, 0, 0)
    image.Enabled = false
    return rect.RectSize.x, rect.RectSize.y, image.Color.a, panel:GetComponent('Image') == image,
           rect.Transform == panel.Transform
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsNumber(), 200.0);
  EXPECT_EQ(results[1].AsNumber(), 80.0);
  EXPECT_EQ(results[2].AsNumber(), 1.0);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  auto* image = engine::SceneObject::Find("Panel")->GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->IsEnabled());
  EXPECT_EQ(image->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(ScriptExposure, ResourcesTextAssetsAndTheLog) {
  const std::filesystem::path folder = Folder() / "resources";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Notes.txt", std::ios::binary) << "line one\nline two";
  engine::Resources::SetFolder(folder.string());
  const auto results = Run(R"(
    local notes = Resources.Load('Notes')
    Debug.Log('loaded ' .. notes.Name)
    Debug.LogWarning('careful')
    return notes.Text, #notes.Bytes, Resources.Load('Missing') == nil
  )");
  engine::Resources::SetFolder("");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "line one\nline two");
  EXPECT_EQ(results[1].AsInteger(), 17);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(log_.Contains("loaded Notes"));
  EXPECT_EQ(log_.Warnings().size(), 1u);
}

TEST_F(ScriptExposure, ValueTypesAreTablesWithFunctionsOverThem) {
  const auto results = Run(R"(
    local turned = Quaternion.Rotate(Quaternion.AngleAxis(90, Vector3.Up), Vector3.Forward)
    local ray = Ray.New(Vector3.New(0, 0, -10), {0, 0, 5})
    local box = Bounds.New(Vector3.Zero, Vector3.New(2, 2, 2))
    local hit, distance = Bounds.IntersectRay(box, ray)
    local grown = Bounds.Encapsulate(box, {x = 5, y = 0, z = 0})
    local h, s, v = Color.RGBToHSV(Color.Red)
    local q = Quaternion.Euler({x = 0, y = 30, z = 0})
    return turned.x, ray.direction.z, hit, distance, Bounds.Size(grown).x, box.extents.x,
           Color.New(0, 0, 1).a, v, Vector2.Distance(Vector2.Zero, {3, 4}),
           Vector4.Dot(Vector4.One, Vector4.New(1, 2, 3, 4)), Quaternion.EulerAngles(q).y
  )");
  ASSERT_EQ(results.size(), 11u);
  EXPECT_NEAR(results[0].AsNumber(), 1.0, 1e-5);
  EXPECT_NEAR(results[1].AsNumber(), 1.0, 1e-6);  // the direction was normalized
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_NEAR(results[3].AsNumber(), 9.0, 1e-5);
  EXPECT_NEAR(results[4].AsNumber(), 6.0, 1e-5);
  EXPECT_NEAR(results[5].AsNumber(), 1.0, 1e-6);  // the box itself is unchanged
  EXPECT_EQ(results[6].AsNumber(), 1.0);
  EXPECT_NEAR(results[7].AsNumber(), 1.0, 1e-6);
  EXPECT_NEAR(results[8].AsNumber(), 5.0, 1e-6);
  EXPECT_NEAR(results[9].AsNumber(), 10.0, 1e-6);
  EXPECT_NEAR(results[10].AsNumber(), 30.0, 1e-3);
  EXPECT_THAT(ErrorOf("Vector3.Add({1, 2}, Vector3.One)"),
              HasSubstr("bad argument #1 to 'Add' (Vector3 expected, got table)"));
  EXPECT_THAT(ErrorOf("Vector3.Zero = 1"), HasSubstr("field 'Zero' of Vector3 is read-only"));
}

TEST_F(ScriptExposure, ProgramClassesReachTheirEngineSide) {
  orvessa::DownLoadHelper::IsReconnectCoroutine = 0;
  Run("DownLoadHelper.IsReconnectCoroutine = 2");
  EXPECT_EQ(orvessa::DownLoadHelper::IsReconnectCoroutine, 2);
  orvessa::DownLoadHelper::IsReconnectCoroutine = 0;

  auto* widget = engine::SceneObject::Create("Icon")->AddComponent<orvessa::Anim_Widget>();
  state_.SetGlobal("widget", lua::Value(widget));
  Run("widget.OnAnimComplete = function() completed = (completed or 0) + 1 end widget:FadeOut()");
  EXPECT_EQ(widget->LastPlayOpt(), 2);
  widget->PlayOnAnimComplete();
  widget->PlayOnAnimComplete();  // one-shot
  EXPECT_EQ(Global("completed").AsInteger(), 1);

  const auto results = Run(R"(
    local support = AndroidReturnSupport.New(SceneObject.New('Entry'))
    return Helper.GetStrHash(''), #Helper.WriteUShort(258), Helper.ReadUInt16(Helper.WriteUShort(258), 0),
           DateEx.GetTimeArray(90061001)[2], DateEx.TIME_DAY,
           LuaModule.FormatLuaModuleName('UI.Login.lua'), LuaModule.Instance ~= LuaModule,
           AndroidReturnSupport.Instance == support, support.Name
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsInteger(), 258);
  EXPECT_EQ(results[3].AsInteger(), 1);  // hours of 1 d 1 h 1 min 1 s 1 ms
  EXPECT_EQ(results[4].AsInteger(), 86'400'000);
  EXPECT_EQ(results[5].AsString(), "UI/Login");
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_EQ(results[8].AsString(), "Entry");
  EXPECT_THAT(ErrorOf("Helper.ReadUInt16('x', 0)"), HasSubstr("Out of range"));
}

}  // namespace
}  // namespace orvessa_testing
