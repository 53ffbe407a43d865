/*
 * Checks the curve registry from its enum numbers up to its use by scripts: the table of members,
 * the loading of JSON curve data, the values cached per sight distance, and access from Lua and
 * from a template. The registry tests load a fixture file into a ZoomCurveDefine component and
 * read it back through the static calls. Where the distance matters, a camera rig and a
 * SightManager are built first and the camera is moved before GetValue is asked. Registry and
 * manager both keep static state, so it is cleared around every fixture test.
 */
#include "camera/ZoomCurveDefine.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraZoom.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveType.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/AssetResolvers.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::SightManager;
using orvessa::ZoomCurveDefine;
using orvessa::ZoomCurveType;

constexpr int32_t AllUIScale = static_cast<int32_t>(ZoomCurveType::AllUIScaleCurve);
constexpr int32_t FingerSlide = static_cast<int32_t>(ZoomCurveType::FingerSlideScaleCurve);
constexpr int32_t SelectEffect = static_cast<int32_t>(ZoomCurveType::MapBuildSelectEffect);

// A file that cannot be opened gives an empty string and no error, so the caller has to notice it,
// as MakeScene does by asserting on LoadCurves.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Clears the statics on both sides of a test. As a fixture member it is constructed after the base
// fixture and destroyed before it, so both resets run while the player of the base still exists.
struct CurveStateReset {
  CurveStateReset() { Reset(); }
  ~CurveStateReset() { Reset(); }
  static void Reset() {
    ZoomCurveDefine::ResetStatics();
    SightManager::ResetStatics();
  }
};

TEST(ZoomCurveTypeTest, TheMembersHaveTheirGroupNumbersAndNothingLiesBetweenTheGroups) {
  EXPECT_EQ(orvessa::kZoomCurveTypes.size(), 93u);
  struct Case {
    int32_t value;
    const char* name;  // "" for a number that is no member
  };
  // The non-members sit at the edges of the gaps: 24 and 99 enclose the gap before 100, and 128
  // follows 127. The number 343 shows that a group can have a gap of its own.
  const Case cases[] = {{0, "AllUIScaleCurve"},
                        {10, "FingerSlideScaleCurve"},
                        {23, "MonsterBossLabelOffset"},
                        {24, ""},
                        {99, ""},
                        {100, "MapBuildingTitleOffsetCurve"},
                        {107, "MapBuildingTitleZoomCurve"},
                        {127, "MapMonsterLabelUIOffset2"},
                        {128, ""},
                        {200, "CityBuildingZoomInCurve"},
                        {304, "MapBuildSelectEffect"},
                        {310, "MonsterBossGorvund"},
                        {327, "MonsterCentaur"},
                        {340, "MonsterModelHuolong"},
                        {343, ""},
                        {357, "MonsterModelKnight"},
                        {400, "None"},
                        {-1, ""}};
  for (const Case& c : cases) {
    const auto type = orvessa::ZoomCurveTypeOf(c.value);
    EXPECT_EQ(type.has_value(), c.name[0] != '\0') << c.value;
    if (!type) continue;
    // The way back from name to number is checked too, so a table row whose name and value had
    // drifted apart would fail here.
    const auto named = orvessa::ZoomCurveTypeNamed(c.name);
    ASSERT_TRUE(named.has_value()) << c.name;
    EXPECT_EQ(static_cast<int32_t>(*named), c.value) << c.name;
  }
}

class ZoomCurveDefineTest : public testing_support::PlayerFixture {
 protected:
  ZoomCurveDefineTest() { orvessa::app::RegisterSubsystems(); }

  // The registry with the curves of the fixture file, and, when asked, the rig and the zoom-level
  // manager at sight distance 0.
  void MakeScene(bool withSight = true) {
    // A failed ASSERT leaves only this helper, not the test that called it. With withSight false
    // no manager is made, so a test must set sight_ itself before it calls MoveTo.
    if (withSight) {
      ASSERT_NE(camera_test::MakeSightRig(), nullptr);
      ASSERT_NE(camera_test::MakeSightWorld(), nullptr);
    }
    registryObject_ = engine::SceneObject::Create("ZoomCurves");
    registry_ = registryObject_->AddComponent<ZoomCurveDefine>();
    ASSERT_TRUE(registry_->LoadCurves(
        ReadFile(std::string(ORVESSA_TEST_FIXTURES) + "/camera/zoomcurves.json")));
    Step();
    sight_ = SightManager::Instance();
  }
  // Moves the camera to sight distance `s` (the rig's camera has field of view 25).
  void MoveTo(float s) {
    camera_test::SetMoverDistance(s);
    // Gives the manager the new distance at once, without stepping a frame.
    sight_->UpdateDistance(engine::Vector3());
  }

  CurveStateReset reset_;
  engine::SceneObject* registryObject_ = nullptr;
  ZoomCurveDefine* registry_ = nullptr;
  SightManager* sight_ = nullptr;
};

TEST_F(ZoomCurveDefineTest, TheFileGivesTheCurvesAndTheOthersHaveNoKeys) {
  MakeScene(false);
  EXPECT_EQ(ZoomCurveDefine::Get(FingerSlide)->Evaluate(2500.0f), 3.0f);
  EXPECT_NEAR(ZoomCurveDefine::Get(AllUIScale)->Evaluate(50.0f), 1.5f, 1e-5f);
  const auto select = ZoomCurveDefine::Get(SelectEffect);
  EXPECT_EQ(select->PreWrapMode(), engine::WrapMode::Loop);
  EXPECT_NEAR(select->Evaluate(3.5f), 25.0f, 1e-4f);  // forth and back after its end
  // A member that the file leaves out still has a curve object, only with no keys, and so has 400,
  // the member None. Null is kept for numbers outside the enum, such as 24.
  EXPECT_EQ(ZoomCurveDefine::Get(static_cast<int32_t>(ZoomCurveType::TreeScaleCurve))->Length(), 0);
  EXPECT_EQ(ZoomCurveDefine::Get(400)->Length(), 0);
  EXPECT_EQ(ZoomCurveDefine::Get(24), nullptr);
}

TEST_F(ZoomCurveDefineTest, AFileThatIsNoCurveDataIsRefusedWholeAndTheCurvesStay) {
  MakeScene(false);
  // Kept to compare by identity: a refused file must leave the same curve object in place, not an
  // equal replacement.
  const auto before = ZoomCurveDefine::Get(FingerSlide);
  struct Case {
    const char* text;
    const char* complaint;
  };
  // The NoSuchCurve case puts a well-formed curve in front of the unknown name. A loader that
  // applied curves while reading would leave the key value 9 behind, and the check at 100 would no
  // longer give 3.
  const Case cases[] = {
      {"not json", "is not a JSON object"},
      {R"({"format": 2, "curves": {}})", "is not of format 1"},
      {R"({"format": 1})", "has no object \"curves\""},
      {R"({"format": 1, "curves": {"FingerSlideScaleCurve": {"keys": [[0, 9]]},
          "NoSuchCurve": {"keys": []}}})",
       "names no curve type: NoSuchCurve"},
      {R"({"format": 1, "curves": {"FingerSlideScaleCurve": {"keys": [[0, 9, 1]]}}})",
       "The curve FingerSlideScaleCurve is refused: a key is not"},
      {R"({"format": 1, "curves": {"FingerSlideScaleCurve": {"keys": [[0, "9"]]}}})",
       "a key is not"},
      {R"({"format": 1, "curves": {"FingerSlideScaleCurve": {"keys": [[1, 2], [1, 3]]}}})",
       "two keys at time 1"},
      {R"({"format": 1, "curves": {"FingerSlideScaleCurve": {"keys": [], "preWrapMode": "Up"}}})",
       "\"preWrapMode\" is not a wrap mode name"},
  };
  for (const Case& c : cases) {
    // Without clearing, a complaint logged by an earlier case could satisfy a later one; two
    // neighbouring cases share the text "a key is not".
    log_.Clear();
    EXPECT_FALSE(registry_->LoadCurves(c.text)) << c.text;
    EXPECT_TRUE(log_.Contains(c.complaint)) << c.text;
    EXPECT_EQ(ZoomCurveDefine::Get(FingerSlide), before);
    EXPECT_EQ(before->Evaluate(100.0f), 3.0f) << c.text;
  }
}

TEST_F(ZoomCurveDefineTest, AtDistanceZeroEveryMemberAnswersOneWithoutEvaluating) {
  MakeScene();
  ASSERT_EQ(sight_->CurrentDistance(), 0.0f);
  for (const orvessa::ZoomCurveTypeName& member : orvessa::kZoomCurveTypes) {
    // The default 7 differs from the expected 1, so a fallback to the default cannot pass for the
    // cache's answer.
    EXPECT_EQ(ZoomCurveDefine::GetValue(static_cast<int32_t>(member.type), 7.0f), 1.0f)
        << member.name;
  }
  // The cache is keyed by curve number, so 93 entries mean one for each member asked.
  EXPECT_EQ(ZoomCurveDefine::cache().size(), 93u);
}

TEST_F(ZoomCurveDefineTest, TheCacheAnswersUntilTheSightDistanceChanges) {
  MakeScene();
  MoveTo(50.0f);
  EXPECT_NEAR(ZoomCurveDefine::GetValue(AllUIScale, 7.0f), 1.5f, 1e-5f);
  // New keys: the value cached at this distance stands, so the curve was evaluated once.
  ZoomCurveDefine::Get(AllUIScale)->SetKeys({engine::Keyframe(0, 5), engine::Keyframe(100, 5)});
  // The curve is now flat at 5, so a fresh evaluation would give 5; 1.5 can only come from the
  // cache.
  EXPECT_NEAR(ZoomCurveDefine::GetValue(AllUIScale, 7.0f), 1.5f, 1e-5f);
  // The first element of an entry is the sight distance its value belongs to. At 60 it no longer
  // matches, so the next GetValue evaluates the new keys and returns 5.
  const auto entry = ZoomCurveDefine::cache().at(AllUIScale);
  EXPECT_EQ(entry[0], 50.0f);
  MoveTo(60.0f);
  EXPECT_EQ(ZoomCurveDefine::GetValue(AllUIScale, 7.0f), 5.0f);
}

TEST_F(ZoomCurveDefineTest, ANumberThatIsNoMemberGivesTheDefaultAndIsNotCached) {
  MakeScene();
  // At distance 0 a member would answer 1, so getting 7 there shows that membership is decided
  // before the cache can answer.
  for (float distance : {0.0f, 80.0f}) {
    if (distance != 0.0f) MoveTo(distance);
    EXPECT_EQ(ZoomCurveDefine::GetValue(24, 7.0f), 7.0f) << distance;
    EXPECT_EQ(ZoomCurveDefine::cache().count(24), 0u) << distance;
  }
}

TEST_F(ZoomCurveDefineTest, WithoutAManagerTheDefaultAndWithoutARegistryTheError) {
  MakeScene(false);
  EXPECT_EQ(ZoomCurveDefine::GetValue(FingerSlide, 3.0f), 3.0f);

  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  ASSERT_NE(camera_test::MakeSightWorld(), nullptr);
  Step();
  sight_ = SightManager::Instance();
  // The registry goes while the manager stays, which separates the two conditions: a missing
  // manager gives the default, a missing registry raises an error once a curve is needed.
  engine::DestroyImmediate(registryObject_);
  EXPECT_EQ(ZoomCurveDefine::Instance(), nullptr);
  // The cache answers at distance 0; elsewhere the curve is needed.
  EXPECT_EQ(ZoomCurveDefine::GetValue(FingerSlide, 3.0f), 1.0f);
  MoveTo(200.0f);
  // Caught by hand because the message is compared as well; ADD_FAILURE covers the case where
  // nothing is thrown.
  try {
    ZoomCurveDefine::GetValue(FingerSlide, 3.0f);
    ADD_FAILURE() << "no error without a registry";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Need one ZoomCurveDefine component instance.");
  }
  EXPECT_THROW(ZoomCurveDefine::Get(FingerSlide), std::runtime_error);
}

class ZoomCurveScripts : public orvessa_testing::ScriptFixture {
 protected:
  ZoomCurveScripts() { orvessa::app::RegisterSubsystems(); }
  CurveStateReset reset_;
};

TEST_F(ZoomCurveScripts, ScriptsReachTheCurvesByNumberAndByFieldAndShareTheirKeys) {
  engine::SceneObject* object = engine::SceneObject::Create("ZoomCurves");
  ZoomCurveDefine* registry = object->AddComponent<ZoomCurveDefine>();
  // No file is loaded here, so the two added keys are the only ones and the count of 2 is exact.
  // AddKey is used in both its forms, with time and value and with a key table. The pcall shows
  // that Get with a number outside the enum returns nil to Lua and raises no error.
  const auto results = Run(R"(
    local curve = ZoomCurveDefine.Get(ZoomCurveType.FingerSlideScaleCurve)
    curve:AddKey(0, 2)
    curve:AddKey({time = 10, value = 4, inTangent = 0.2, outTangent = 0})
    local same = ZoomCurveDefine.Instance.FingerSlideScaleCurve == curve
    local keys = curve.keys
    local ok, err = pcall(function() return ZoomCurveDefine.Get(24) end)
    return same, #keys, keys[2].inTangent, curve:Evaluate(10), ZoomCurveType.MonsterBossGorvund,
      ok and err == nil, curve.postWrapMode == WrapMode.ClampForever
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_FLOAT_EQ(static_cast<float>(results[2].AsNumber()), 0.2f);
  EXPECT_EQ(results[3].AsNumber(), 4.0);
  EXPECT_EQ(results[4].AsInteger(), 310);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].AsBool());
  // C++ sees both keys, so the script edited the registry's own curve and not a copy.
  EXPECT_EQ(registry->Get(FingerSlide)->Length(), 2);
}

TEST_F(ZoomCurveScripts, TheSampleSceneObjectReadsItsCurveFileFromTheResourcesFolderOnWake) {
  // The resources folder is a static setting that outlives this test, so the old one is remembered
  // and put back at the end.
  const std::string previousFolder = engine::Resources::GetFolder();
  engine::Resources::SetFolder(std::string(ORVESSA_SAMPLE_GAME) + "/Resources");
  // The folder must be set before this call, since the resolver looks up the asset "zoomcurves"
  // there. Load only yields the template; the live registry comes from Instantiate.
  engine::SceneObject* source = engine::TemplateAsset::Load(
      "ZoomCurves", "template 'ZoomCurves'", R"({"format": 1, "root": {"name": "ZoomCurves",
        "components": [{"type": "ZoomCurveDefine", "fields": {"_curveData": {"asset": "zoomcurves"}}}]}})",
      engine::ResourcesFolderResolver());
  ASSERT_NE(source, nullptr);
  ASSERT_NE(engine::Instantiate(source), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
  ASSERT_NE(ZoomCurveDefine::Instance(), nullptr);
  EXPECT_EQ(ZoomCurveDefine::Get(FingerSlide)->Evaluate(300.0f), 3.0f);
  EXPECT_GT(ZoomCurveDefine::Get(AllUIScale)->Length(), 1);
  engine::Resources::SetFolder(previousFolder);
}

}  // namespace
