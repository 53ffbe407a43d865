/*
 * Drives the KEGUITools sprite, material, colour and grey functions from Lua chunks and checks the
 * result on the C++ side. A test packs the atlases, loads the ones it needs, builds scene objects,
 * publishes them as Lua globals and then runs calls against those globals. Effects are read back
 * from the images, renderers and labels, and failures from the recorded complaint channels or the
 * engine log. The toolkit keeps static state and one current Lua state, so the fixture resets and
 * swaps these around each test. Some effects come only in a later frame, and those tests step the
 * engine before they look.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppDefine.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/PrefabAtlasRecoderMulti.h"
#include "sprites/PrefabAtlasWatcher.h"
#include "sprites/SpriteFixture.h"
#include "sprites/SpriteSleeperImage.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/MariaterlGray.h"
#include "ui/components/UIImageAgent.h"
#include "ui/components/UIImageHelper.h"
#include "ui/window/UIWindowAsset.h"

namespace sprites_test {
namespace {

using engine::SceneObject;
using engine::ui::Image;
using orvessa::AppDefine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The toolkit's sprite family called by scripts in a real Lua state, over the fixture's packed
// atlases "Login" (LoginButton, LoginFrame) and "Hud" (Coin, res_unkown). "printd", "warning"
// and "errord" record what the complaint channels write as "<channel>:<text>".
class KEGUIToolsSprites : public SpriteFixture {
 protected:
  // The static tables are cleared before anything is registered, so nothing from an earlier test
  // is seen here. The toolkit's current Lua state is saved in previous_ before it is replaced; the
  // other way round the old pointer would be lost. The complaint recorders go in after the
  // bindings are installed.
  KEGUIToolsSprites() {
    orvessa::KEGUITools::ResetStatics();
    orvessa::AtlasPrefabRefDict::ResetStatics();
    orvessa::PreloadMaterialDict::ResetStatics();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(state_);
    previous_ = orvessa::ToolkitLuaState();
    orvessa::SetToolkitLuaState(&state_);
    testing_support::RecordComplaintChannels(state_);
  }
  // The body of the destructor runs before the members are destroyed, so the toolkit has already
  // been pointed back at previous_ when state_ goes away. Without that step it would keep a
  // pointer to a dead Lua state.
  ~KEGUIToolsSprites() override {
    orvessa::KEGUITools::ResetStatics();
    orvessa::AtlasPrefabRefDict::ResetStatics();
    orvessa::PreloadMaterialDict::ResetStatics();
    orvessa::SetToolkitLuaState(previous_);
  }

  // Gives back the values the chunk returns, in order. Callers that index the result directly, as
  // with [0], must pass a chunk that returns something.
  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(state_, chunk);
  }
  // Wraps the body in a pcall, so a raised Lua error comes back as text and a clean run as the
  // empty string. The body may hold several statements; the first that raises ends it. An empty
  // result list means that the wrapper itself gave nothing back, which is kept distinct from
  // success by the marker text.
  std::string ErrorOf(const std::string& body) {
    const auto results = Run("local ok, message = pcall(function() " + body +
                             " end) return ok and '' or tostring(message)");
    return results.empty() ? "<chunk failed>" : results[0].AsString();
  }
  // Takes the complaints recorded so far and leaves the record empty. Complaints pile up over
  // several Run calls until this is called, so a test that skips it sees older messages in its
  // next check.
  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }
  // Sets a Lua global to the object. Using the same name again replaces the earlier object, which
  // the loops below rely on when they make a new image for each pass.
  void Expose(const std::string& name, engine::Object* object) {
    state_.SetGlobal(name, lua::Value(object));
  }

  // The load finishes over later frames, so the helper steps until the manager reports the tag as
  // loaded. ASSERT_TRUE requires a function returning void, and it leaves only this helper: the
  // calling test still goes on to its own checks.
  void Load(const std::string& tag) {
    Mgr().LoadAtals(tag, nullptr, false, false);
    ASSERT_TRUE(StepUntil([&] { return Mgr().IsAtlasLoadedByTag(tag); }));
  }
  // The RectTransform is added before the parent is set and before the Image is added. The Image
  // is returned, and its scene object is reached through it.
  static Image* NewImage(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<engine::ui::RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Image>();
  }
  // Reduces a sprite to the name it was packed under, so that a cloned sprite compares equal to
  // "Coin" and a missing sprite reads as "none". Tests that care about the very same sprite object
  // compare pointers instead.
  static std::string Shown(const engine::Sprite* sprite) {
    return sprite ? orvessa::sprites_detail::StripClone(sprite->GetName()) : "none";
  }
  static std::string Shown(const Image* image) { return Shown(image->GetSprite().Get()); }

  lua::LuaState state_;

 private:
  lua::LuaState* previous_ = nullptr;
};

// Covers which kinds of target lead to an image. The Image itself, its scene object and either
// form of its transform all work. A scene object that holds only a SpriteRenderer changes nothing
// and reports nothing; the renderer has to be passed itself.
TEST_F(KEGUIToolsSprites, SetSpriteFindsItsImageByTheExactKindAndDropsEveryClone) {
  PackAndReadIndex();
  Load("Hud");
  Image* image = NewImage("Icon");
  SceneObject* bare = SceneObject::Create("Bare");
  auto* renderer = SceneObject::Create("Unit")->AddComponent<engine::SpriteRenderer>();
  Expose("image", image);
  Expose("holder", image->GetSceneObject());
  Expose("trans", image->GetTransform());
  Expose("rect", image->GetSceneObject()->GetComponent<engine::ui::RectTransform>());
  Expose("bare", bare);
  Expose("renderer", renderer);
  Expose("rendererObject", renderer->GetSceneObject());
  // Each row gives the call and what both targets show afterwards. In the second row the marker is
  // removed wherever it stands, not just at the end: 'Co(Clone)in(Clone)' becomes 'Coin'.
  const struct {
    const char* call;
    const char* imageShows;
    const char* rendererShows;
  } cases[] = {
      {"KEGUITools.SetSprite(image, 'Coin(Clone)')", "Coin", "none"},
      {"KEGUITools.SetSprite(holder, 'Co(Clone)in(Clone)')", "Coin", "none"},
      {"KEGUITools.SetSprite(trans, 'Coin')", "Coin", "none"},
      {"KEGUITools.SetSprite(rect, 'Coin')", "Coin", "none"},
      {"KEGUITools.SetSprite(bare, 'Coin')", "none", "none"},
      {"KEGUITools.SetSprite(rendererObject, 'Coin')", "none", "none"},
      {"KEGUITools.SetSprite(renderer, 'Coin')", "none", "Coin"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.call);
    // Both targets are emptied before each row. Otherwise a "Coin" left by the row before would
    // let a call that does nothing pass, and would break the rows that expect "none".
    image->SetSprite(nullptr);
    renderer->SetSprite(nullptr);
    Run(each.call);
    EXPECT_EQ(Shown(image), each.imageShows);
    EXPECT_EQ(Shown(renderer->GetSprite().Get()), each.rendererShows);
    EXPECT_THAT(Said(), IsEmpty());
  }
  // All three calls sit in one chunk, so three warnings also prove that a bad argument is reported
  // without raising a Lua error, which would have stopped the chunk at the first call. An empty
  // name and a nil name are treated alike.
  Run("KEGUITools.SetSprite(nil, 'Coin') KEGUITools.SetSprite(image, '') "
      "KEGUITools.SetSprite(image, nil)");
  EXPECT_THAT(Said(),
              ElementsAre("warning:[ERROR]Set Sprite failed, param 1# is null, spriteName is Coin.",
                          "warning:[ERROR]Set Sprite failed, param 2# is null",
                          "warning:[ERROR]Set Sprite failed, param 2# is null"));
}

// The call reaches the image on the given transform as well as those below it, and passes over
// images on inactive objects. The sprite may be given as a name or as a sprite object.
TEST_F(KEGUIToolsSprites, ImagesBelowATransformGetTheSpriteWhenActive) {
  PackAndReadIndex();
  Load("Hud");
  Image* panel = NewImage("Panel");
  Image* child = NewImage("Child", panel->GetSceneObject());
  Image* hidden = NewImage("Hidden", panel->GetSceneObject());
  hidden->GetSceneObject()->SetActive(false);
  Expose("panel", panel->GetTransform());
  Expose("coin", Mgr().GetSprite("Coin", false));
  Run("KEGUITools.SetImagesSprite(panel, 'Coin(Clone)')");
  EXPECT_EQ(Shown(panel), "Coin");
  EXPECT_EQ(Shown(child), "Coin");
  EXPECT_EQ(Shown(hidden), "none");
  // A value that is not a sprite clears them; a sprite is shown as it is.
  Run("KEGUITools.SetImagesSprite(panel, panel)");
  EXPECT_EQ(Shown(child), "none");
  Run("KEGUITools.SetImagesSprite(panel, coin)");
  // Compared by pointer: the image must hold the manager's own sprite, not a copy of it. For the
  // same reason the name read back next is compared in full, without removing a clone marker.
  EXPECT_EQ(child->GetSprite().Get(), Mgr().GetSprite("Coin", false));
  EXPECT_EQ(Run("return KEGUITools.GetImageSpriteName(panel)")[0].AsString(),
            Mgr().GetSprite("Coin", false)->GetName());
}

// The same two calls run under each atlas mode with equal results, which shows that a
// UIImageHelper on the object decides the outcome before the mode does.
TEST_F(KEGUIToolsSprites, TheImageHelperServesAloneInEveryModeAndAnAgentHandsOnToItsImage) {
  PackAndReadIndex();
  Load("Hud");
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    AppDefine::AtlasMode = mode;
    Image* image = NewImage("Helped");
    image->GetSceneObject()->AddComponent<orvessa::UIImageHelper>();
    // The sleeper is there as a witness. If the call went past the helper, the unloaded
    // 'LoginButton' could reach the sleeper and leave a complaint.
    image->GetSceneObject()->AddComponent<orvessa::SpriteSleeperImage>();
    Expose("image", image);
    Run("KEGUITools.SetSprite(image, 'Coin')");
    EXPECT_EQ(Shown(image), "Coin");
    // The helper shows loaded sprites only: an atlas not loaded gives none, not the default,
    // and neither the sleeper nor the atlas references are asked (nothing is reported).
    Run("KEGUITools.SetSprite(image, 'LoginButton')");
    EXPECT_EQ(Shown(image), "none");
    EXPECT_THAT(Said(), IsEmpty());
  }
  AppDefine::AtlasMode = 2;
  Image* shown = NewImage("Shown");
  Image* agentImage = NewImage("Agent");
  // The agent sits on one image and names another. The call is made on the agent's object, and the
  // sprite must land on the named image while the agent's own image stays empty.
  agentImage->GetSceneObject()->AddComponent<orvessa::UIImageAgent>()->image = shown;
  Expose("agent", agentImage->GetSceneObject());
  Run("KEGUITools.SetSprite(agent, 'Coin')");
  EXPECT_EQ(Shown(shown), "Coin");
  EXPECT_EQ(Shown(agentImage), "none");
  // Agents that point at each other end with a complaint instead of going round for ever.
  shown->GetSceneObject()->AddComponent<orvessa::UIImageAgent>()->image = agentImage;
  Run("KEGUITools.SetSprite(agent, 'Coin')");
  EXPECT_THAT(Said(), ElementsAre(HasSubstr("image agents lead round in a loop")));
}

// In mode 2 a loaded sprite is shown directly. For one whose atlas is not loaded, the call needs a
// PrefabAtlasRecoderMulti above the image, and that recorder must reference the atlas; then the
// sprite arrives once the atlas has loaded. The test walks through each way this can fail before
// the one that succeeds.
TEST_F(KEGUIToolsSprites, ModeTwoShowsALoadedSpriteAtOnceAndWaitsForAReferencedAtlas) {
  // Each line pairs a prefab name with an atlas tag. The file must exist before packing so that it
  // is delivered with the index, and AtlasPrefabRefDict::Init comes after that because it reads
  // the delivered data. The recorders then look themselves up by the name given to their Init,
  // "Win" or "Other".
  WriteFile(SpriteSource() / "aprefdict.txt", "Win:Login\nOther:Hud\n");
  PackAndReadIndex("", R"({"name": "aprefdict.txt", "files": ["aprefdict.txt"]})");
  orvessa::AtlasPrefabRefDict::Init();
  Load("Hud");
  AppDefine::AtlasMode = 2;
  SceneObject* window = SceneObject::Create("Win");
  window->AddComponent<orvessa::UIWindowAsset>();
  window->AddComponent<orvessa::PrefabAtlasRecoderMulti>()->Init("Win");
  Image* inWindow = NewImage("InWindow", window);
  Image* loose = NewImage("Loose");
  Expose("inWindow", inWindow);
  Expose("loose", loose);

  // Only Hud is loaded, so 'Coin' works on an image that has no recorder above it. References
  // matter only when the atlas still has to come.
  Run("KEGUITools.SetSprite(loose, 'Coin')");
  EXPECT_EQ(Shown(loose), "Coin");
  const struct {
    const char* call;
    const char* warning;
  } failures[] = {
      {"KEGUITools.SetSprite(loose, 'NotListed')",
       "warning:[ERROR]SetSprite failed, not found atlas by spriteName:NotListed"},
      {"KEGUITools.SetSprite(loose, 'LoginButton')",
       "warning:[ERROR]SetSprite failed, not found PrefabAtlasRecoderMulti in target parent."},
  };
  // The two rows fail at different steps. 'NotListed' has no atlas in the index at all, while
  // 'LoginButton' is known to belong to Login but the loose image has no recorder among its
  // parents.
  for (const auto& each : failures) {
    SCOPED_TRACE(each.call);
    Run(each.call);
    EXPECT_THAT(Said(), ElementsAre(each.warning));
    EXPECT_EQ(Shown(loose), "Coin") << "a failed call leaves the image as it was";
  }
  // One log line for each of the two rows above. The count is taken here, before the refused Login
  // sprite below can add to the log.
  EXPECT_EQ(log_.CountContaining("[ERROR]SetSprite failed\n"), 2);

  // "Other" references Hud only, so its Login sprite is refused.
  SceneObject* other = SceneObject::Create("Other");
  other->AddComponent<orvessa::UIWindowAsset>();
  other->AddComponent<orvessa::PrefabAtlasRecoderMulti>()->Init("Other");
  Expose("inOther", NewImage("InOther", other));
  Run("KEGUITools.SetSprite(inOther, 'LoginFrame')");
  EXPECT_THAT(Said(), ElementsAre("warning:[ERROR]SetSprite failed, not found atlas (Login) ref in "
                                  "PrefabAtlasRecoderMulti."));

  // The window references Login: the image's watcher applies the sprite once the atlas comes.
  Run("KEGUITools.SetSprite(inWindow, 'LoginFrame')");
  // The watcher is already on the image's object when the call returns, although Login is loaded
  // only on the next line. It is what carries the wanted sprite over the wait.
  EXPECT_NE(inWindow->GetSceneObject()->GetComponent<orvessa::PrefabAtlasWatcher>(), nullptr);
  Mgr().LoadAtals("Login", nullptr, false, false);
  ASSERT_TRUE(StepUntil([&] { return Shown(inWindow) == "LoginFrame"; }));
  EXPECT_THAT(Said(), IsEmpty());
}

// In mode 0 a loaded sprite is bound without any helper on the object. The second half switches to
// mode 1 with a SpriteSleeperImage, where an unknown name must produce the sleeper's warning
// rather than pass silently.
TEST_F(KEGUIToolsSprites, ModeZeroBindsThroughTheManagerAndASleeperHearsOfAnUnknownName) {
  PackAndReadIndex();
  Load("Hud");
  AppDefine::AtlasMode = 0;
  Image* image = NewImage("Bound");
  Expose("image", image);
  Run("KEGUITools.SetSprite(image, 'Coin')");
  EXPECT_EQ(Shown(image), "Coin");

  AppDefine::AtlasMode = 1;
  // With this setting the call also announces the sprite name on "printd", which is why two
  // complaints are expected below and not just the warning.
  AppDefine::AtlasLog = 2;
  Image* sleeping = NewImage("Sleeping");
  sleeping->GetSceneObject()->AddComponent<orvessa::SpriteSleeperImage>();
  Expose("sleeping", sleeping);
  Run("KEGUITools.SetSprite(sleeping, 'Missing')");
  EXPECT_THAT(Said(), ElementsAre("printd:-- SetSprite, spriteName is Missing.",
                                  HasSubstr("warning:Not found sprite spriteName=Missing url=")));
}

TEST_F(KEGUIToolsSprites, GetSpriteReadsAnAtlasOrTheIndexAndGivesTheWaitingSpriteWhileNotLoaded) {
  PackAndReadIndex();
  Load("Hud");
  // Held in a Ref for the length of the test, since the raw pointer is handed to Lua and used
  // there as a direct argument.
  engine::Ref<engine::SpriteAtlas> hud(Mgr().GetAtlasInfo("Hud")->Atlas.Get());
  Expose("hud", hud.Get());
  Expose("plain", SceneObject::Create("Plain"));
  // Nine values come back in the order written, and the checks below use that order counted from
  // zero. The comparisons with nil are made in Lua, so entries 6 to 8 arrive as booleans. A nil
  // atlas argument makes GetSprite look the name up in the index, as the form with one argument
  // does.
  const auto results = Run(R"(
    return KEGUITools.GetSprite('Coin'), KEGUITools.GetSprite(hud, 'Coin'),
           KEGUITools.GetSprite(nil, 'Coin'), KEGUITools.GetSprite(nil, 'LoginButton'),
           KEGUITools.GetSpriteAtlasCount(hud), KEGUITools.GetSpriteAtlasCount(plain),
           KEGUITools.GetSprite(plain, 'Coin') == nil, KEGUITools.ToSprite(plain) == nil,
           KEGUITools.ToSprinte(KEGUITools.GetSprite('Coin')) ~= nil
  )");
  ASSERT_EQ(results.size(), 9u);
  // A value that is not a sprite fails the cast and reads as "none", so a wrong kind of object
  // shows up as a plain mismatch.
  auto shown = [](const lua::Value& value) {
    return Shown(dynamic_cast<engine::Sprite*>(value.AsObject().Get()));
  };
  EXPECT_EQ(shown(results[0]), "Coin");
  EXPECT_EQ(shown(results[1]), "Coin");
  EXPECT_EQ(shown(results[2]), "Coin");
  // Login was never loaded. The script gets the manager's placeholder instead of nil, along with
  // the warning checked below.
  EXPECT_EQ(results[3].AsObject().Get(), Mgr().WattingSprite()) << "the waiting sprite";
  // Hud holds two sprites, Coin and res_unkown. An object that is not an atlas counts as 0.
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_TRUE(results[8].AsBool());
  EXPECT_THAT(Said(), ElementsAre("warning:[WARN]Sprite not loaded, sprite:LoginButton tag:Login",
                                  HasSubstr("param1 obj not SpriteAtlas type=SceneObject")));
  EXPECT_TRUE(log_.Contains("obj is not a atlas"));
}

// Covers fitting an image to its sprite within limits, and a timed fill whose length follows from
// the image's width.
TEST_F(KEGUIToolsSprites, SizesAndFillsFollowTheSprite) {
  PackAndReadIndex();
  engine::Ref<engine::Sprite> big(engine::ObjectStore::Current()->Create<engine::Sprite>(
      "Big", nullptr, engine::Rect(0, 0, 300, 200), engine::Vector2(0.5f, 0.5f)));
  Mgr().AddSprite("Big", big.Get());
  Image* image = NewImage("Sized");
  image->SetSprite(big);
  Expose("image", image);
  auto* rect = image->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  // Expected sizes worked out in 32-bit floats by a Python script (struct 'f' rounding).
  const struct {
    // The sprite is 300 by 200 and keeps its proportions. A limit of 0 leaves that side free: with
    // 0 and 100 the height is halved to 100, so the width becomes 150. With 100 and 100 the width
    // needs a third, giving 100 by 66.67. Limits of 400 and 300 are larger than the sprite, which
    // is not enlarged.
    float maxX, maxY, width, height;
  } cases[] = {
      {0, 100, 150.0f, 100.0f},
      {100, 100, 100.0f, 66.66667175292969f},
      {0, 0, 300.0f, 200.0f},
      {400, 300, 300.0f, 200.0f},
  };
  // The rows share one image, so they also show that the size is worked out from the sprite and
  // not from the current rectangle: after the shrunken second row, the third gives 300 by 200
  // again.
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.maxX << " x " << each.maxY);
    Run("KEGUITools.RejustImageSize(image, " + std::to_string(each.maxX) + ", " +
        std::to_string(each.maxY) + ")");
    EXPECT_FLOAT_EQ(rect->GetRect().width, each.width);
    EXPECT_FLOAT_EQ(rect->GetRect().height, each.height);
  }
  // The width of 200 sets the time of the fill below: at a speed of 50 it takes 200 / 50 = 4
  // seconds, which is the returned value. The duration of 0 passed in is replaced by it.
  rect->SetSizeDelta({200, 10});
  Expose("trans", image->GetTransform());
  image->SetFillAmount(0);
  const auto results = Run(R"(
    done = 0
    return KEGUITools.UpdateImageFillAmount(trans, 1, function() done = done + 1 end,
                                            0, 50, false)
  )");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 4.0);
  // Half of the 4 seconds has passed after 100 frames, so a frame counts as 0.02 seconds and the
  // whole fill takes 200. The next 110 frames go a little beyond the end, which also shows that
  // the callback runs once and not again in the frames after it.
  StepFrames(100);
  EXPECT_NEAR(image->GetFillAmount(), 0.5f, 0.05f);
  StepFrames(110);
  EXPECT_FLOAT_EQ(image->GetFillAmount(), 1.0f);
  EXPECT_EQ(state_.GetGlobal("done").AsInteger(), 1);
  // No image: the duration comes back unchanged.
  Expose("plain", SceneObject::Create("Plain")->GetTransform());
  EXPECT_DOUBLE_EQ(
      Run("return KEGUITools.UpdateImageFillAmount(plain, 1, nil, 3, 50, false)")[0].AsNumber(),
      3.0);
  EXPECT_TRUE(log_.Contains("!Input param1 get image is null."));
}

// A ColorReplaceHelper takes the colour for itself: it goes into the renderer's property block
// under the helper's field name, and the label and the renderer's own colour stay white. Without a
// helper, the image and the label on the object both take the colour.
TEST_F(KEGUIToolsSprites, ColoursGoThroughTheColourHelperAloneWhenItIsThere) {
  PackAndReadIndex();
  SceneObject* labelled = SceneObject::Create("Labelled");
  labelled->AddComponent<engine::ui::RectTransform>();
  auto* label = labelled->AddComponent<engine::ui::Text>();
  auto* renderer = labelled->AddComponent<engine::SpriteRenderer>();
  labelled->AddComponent<orvessa::ColorReplaceHelper>()->colorFieldName = "_Color";
  Image* plainImage = NewImage("PlainImage");
  auto* plainLabel = plainImage->GetSceneObject()->AddComponent<engine::ui::Text>();
  Expose("labelled", labelled->GetTransform());
  Expose("plain", plainImage->GetSceneObject());
  Run("KEGUITools.SetColor(labelled, Color.New(1, 0, 0, 1)) "
      "KEGUITools.SetColor(plain, Color.New(0, 1, 0, 1)) KEGUITools.SetColor(nil, Color.New(0, 0, "
      "0, 1))");
  EXPECT_EQ(label->GetColor(), engine::Color::White()) << "the label keeps its colour";
  EXPECT_EQ(renderer->GetColor(), engine::Color::White());
  // The property block is read back because the renderer's plain colour would not show the change.
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_Color"), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(plainImage->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(plainLabel->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_THAT(Said(), ElementsAre("errord:SetColor faild,param 1# is null.\n"));
}

// The grey material and the grey text colour come from a holder object found in the scene, here by
// its tag. What SetGray adds depends on the target: a leaf gets Anim_NGray whatever the text flag
// says, and an object with children gets Anim_NGrayWithText.
TEST_F(KEGUIToolsSprites, GreyTakesTheHolderMaterialAndALeafGetsAPlainGreyWithoutChildren) {
  PackAndReadIndex();
  engine::Ref<engine::Material> grey(
      engine::ObjectStore::Current()->Create<engine::Material>(nullptr));
  grey->SetName("Grey");
  SceneObject* holder = SceneObject::Create("Holder");
  holder->SetTag("PreloadGray");
  auto* source = holder->AddComponent<orvessa::Anim_NGrayWithText>();
  source->SetGrayMtl(grey.Get());
  source->SetColorDefault(engine::Color(0.2f, 0.2f, 0.2f, 1));

  for (bool ignoreText : {false, true}) {
    SCOPED_TRACE(ignoreText);
    // A new leaf for each pass, so that the component found afterwards was added by this pass's
    // call and not by the one before.
    Image* leaf = NewImage("Leaf");
    Expose("leaf", leaf->GetSceneObject());
    Run(std::string("KEGUITools.SetGray(leaf, true, ") + (ignoreText ? "true" : "false") +
        ", false)");
    auto* added = leaf->GetSceneObject()->GetComponent<orvessa::Anim_NGray>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(leaf->GetSceneObject()->GetComponent<orvessa::Anim_NGrayWithText>(), nullptr);
    // Checked without a step in between: the plain grey acts inside the call. The text variant
    // further down acts one frame later.
    EXPECT_EQ(leaf->GetMaterial().Get(), grey.Get());
    EXPECT_TRUE(orvessa::PreloadMaterialDict::IsUsingGrey(leaf->GetSceneObject()));
    Run("KEGUITools.SetGray(leaf, false, false, false)");
    EXPECT_EQ(leaf->GetMaterial().Get(), nullptr);
    EXPECT_FALSE(orvessa::PreloadMaterialDict::IsUsingGrey(leaf->GetSceneObject()));
  }

  // A control with children and no grey component gets a grey-with-text one in the holder's
  // text colour, which greys the child image and the child label in its delayed pass, on the
  // next frame.
  Image* button = NewImage("Button");
  Image* icon = NewImage("Icon", button->GetSceneObject());
  SceneObject* caption = SceneObject::Create("Caption");
  caption->GetTransform()->SetParent(button->GetTransform(), false);
  auto* text = caption->AddComponent<engine::ui::Text>();
  Expose("button", button->GetSceneObject());
  Run("KEGUITools.SetGray(button, true, false, false)");
  auto* withText = button->GetSceneObject()->GetComponent<orvessa::Anim_NGrayWithText>();
  ASSERT_NE(withText, nullptr);
  EXPECT_EQ(withText->ColorDefault(), engine::Color(0.2f, 0.2f, 0.2f, 1));
  EXPECT_EQ(icon->GetMaterial().Get(), nullptr) << "not inside the call";
  Step();
  EXPECT_EQ(icon->GetMaterial().Get(), grey.Get());
  EXPECT_EQ(text->GetColor(), engine::Color(0.2f, 0.2f, 0.2f, 1));
  // Taking the grey away is delayed in the same way, so a step is needed before the icon has lost
  // its material and the caption is white again.
  Run("KEGUITools.SetGray(button, false, false, false)");
  Step();
  EXPECT_EQ(icon->GetMaterial().Get(), nullptr);
  EXPECT_EQ(text->GetColor(), engine::Color::White());
  // The holder was found by its tag, so the complaint about a missing holder must not have been
  // logged at any point in the test.
  EXPECT_FALSE(log_.Contains("Missing PreGray Object!"));
}

// MakeButtonGray on a disabled button adds the grey component but does not switch the grey on.
// RestoreGrayButton enables the button even though it was disabled before the grey call.
TEST_F(KEGUIToolsSprites, AButtonAlreadyDisabledOnlyGainsTheGreyComponent) {
  PackAndReadIndex();
  Image* image = NewImage("Off");
  auto* button = image->GetSceneObject()->AddComponent<engine::ui::Button>();
  button->SetEnabled(false);
  Expose("off", image->GetSceneObject());
  Run("KEGUITools.MakeButtonGray(off) KEGUITools.MakeButtonGray(nil)");
  auto* grey = image->GetSceneObject()->GetComponent<orvessa::Anim_NGrayWithText>();
  ASSERT_NE(grey, nullptr);
  EXPECT_FALSE(grey->IsEnabledGray());
  EXPECT_FALSE(button->IsEnabled());
  Run("KEGUITools.RestoreGrayButton(off)");
  EXPECT_TRUE(button->IsEnabled());
}

// Covers renderers reached through a transform or scene object, then named materials, the grey
// holder's material and styles. Its complaints are collected once, at the very end.
TEST_F(KEGUIToolsSprites, SpriteRenderersMaterialsAndStylesAreReachedThroughTheObject) {
  PackAndReadIndex();
  Load("Hud");
  SceneObject* unit = SceneObject::Create("Unit");
  auto* body = unit->AddComponent<engine::SpriteRenderer>();
  SceneObject* flagObject = SceneObject::Create("Flag");
  flagObject->GetTransform()->SetParent(unit->GetTransform(), false);
  auto* flag = flagObject->AddComponent<engine::SpriteRenderer>();
  SceneObject* ownVariants = SceneObject::Create("Own");
  ownVariants->GetTransform()->SetParent(unit->GetTransform(), false);
  auto* own = ownVariants->AddComponent<engine::SpriteRenderer>();
  // Marks this child as having its own material variants. SetSpriteRenderColor passes it over, yet
  // SetSpriteRenderOrder still reaches it.
  ownVariants->AddComponent<orvessa::ReplaceSecTexture>();
  Expose("unit", unit->GetTransform());
  Expose("unitObject", unit);
  Expose("body", body);
  // The order of the last two calls matters: 9 is asked for after 7, so a final order of 7 proves
  // that the call on the bare renderer had no effect. The unknown child 'Nope' and the nil target
  // do not stop the chunk either.
  Run(R"(
    KEGUITools.ChangeSprite(unit, 'Flag', 'Coin')
    KEGUITools.ChangeSprite(unit, 'Nope', 'Coin')
    KEGUITools.SetSpriteRenderSprite(unit, 'Coin')
    KEGUITools.SetSpriteRenderColor(unitObject, Color.New(0, 0, 1, 1))
    KEGUITools.SetSpriteRenderColor(nil, Color.New(0, 0, 1, 1))
    KEGUITools.SetSpriteRenderOrder(unitObject, 7)
    KEGUITools.SetSpriteRenderOrder(body, 9)
  )");
  EXPECT_EQ(Shown(flag->GetSprite().Get()), "Coin");
  EXPECT_EQ(Shown(body->GetSprite().Get()), "Coin");
  EXPECT_TRUE(log_.Contains("ChangeSprite failed. not found child, uri=Nope in Unit"));
  EXPECT_EQ(body->GetColor(), engine::Color(0, 0, 1, 1));
  EXPECT_EQ(flag->GetColor(), engine::Color(0, 0, 1, 1));
  EXPECT_EQ(own->GetColor(), engine::Color::White()) << "own material variants are skipped";
  // A renderer passed as itself is not a scene object or transform: the order stays 7.
  EXPECT_EQ(body->GetSortingOrder(), 7);
  EXPECT_EQ(own->GetSortingOrder(), 7);
  // An empty name clears the renderer here, unlike SetSprite, where it is refused with a warning.
  Run("KEGUITools.SetSpriteRenderSprite(unit, '')");
  EXPECT_EQ(body->GetSprite().Get(), nullptr);

  // Materials by name, and the grey holder's material on an image and its label.
  engine::Ref<engine::Material> glow(
      engine::ObjectStore::Current()->Create<engine::Material>(nullptr));
  // Scripts ask for the material by this name once it is in the dictionary. The same call sets it
  // on an image's object and on a renderer passed directly, and an empty name takes it off the
  // image.
  glow->SetName("Glow");
  orvessa::PreloadMaterialDict::AddDefine(glow.Get());
  Image* image = NewImage("Shiny");
  auto* label = image->GetSceneObject()->AddComponent<engine::ui::Text>();
  Expose("shiny", image->GetSceneObject());
  Run("KEGUITools.SetSpriteMaterail(shiny, 'Glow') KEGUITools.SetSpriteMaterail(body, 'Glow')");
  EXPECT_EQ(image->GetMaterial().Get(), glow.Get());
  EXPECT_EQ(body->GetSharedMaterial().Get(), glow.Get());
  Run("KEGUITools.SetSpriteMaterail(shiny, '')");
  EXPECT_EQ(image->GetMaterial().Get(), nullptr);

  engine::Ref<engine::Material> grey(
      engine::ObjectStore::Current()->Create<engine::Material>(nullptr));
  // This material has no name set; 'UI/Grey' is served from the MariaterlGray component in the
  // scene. The change covers both the image and the label on the object.
  SceneObject::Create("GreyHolder")->AddComponent<orvessa::MariaterlGray>()->material = grey;
  Run("KEGUITools.ChangeUIMaterial(shiny, 'UI/Grey')");
  EXPECT_EQ(image->GetMaterial().Get(), grey.Get());
  EXPECT_EQ(label->GetMaterial().Get(), grey.Get());
  Run("KEGUITools.ChangeUIMaterial(shiny, '')");
  EXPECT_EQ(label->GetMaterial().Get(), nullptr);

  // Styles: no object, and an object without a modifier, are reported.
  Run("KEGUITools.ChangeStyle(nil, 'on') KEGUITools.ChangeStyle(shiny, 'on')");
  EXPECT_THAT(Said(), ElementsAre("errord:SetSpriteRenderColor faild,param 1# is null.\n",
                                  "printd:ChangeStyle failed. not found Transform, p=on",
                                  "warning:Not found StyleModifier!"));
}

// The holder is found by its name this time, with no tag, and its grey component sits on an
// inactive child. The material must still be picked up from there, while inactive components below
// the panel are left out of the greying.
TEST_F(KEGUIToolsSprites, GreyWithChildrenHandlesEveryActiveGreyComponentBelow) {
  PackAndReadIndex();
  engine::Ref<engine::Material> grey(
      engine::ObjectStore::Current()->Create<engine::Material>(nullptr));
  SceneObject* holder = SceneObject::Create("PreGray");
  SceneObject* holderChild = SceneObject::Create("Inner");
  holderChild->GetTransform()->SetParent(holder->GetTransform(), false);
  holderChild->AddComponent<orvessa::Anim_NGrayWithText>()->SetGrayMtl(grey.Get());
  holderChild->SetActive(false);

  Image* panel = NewImage("Panel");
  Image* first = NewImage("First", panel->GetSceneObject());
  Image* second = NewImage("Second", panel->GetSceneObject());
  Image* hidden = NewImage("Hidden", panel->GetSceneObject());
  first->GetSceneObject()->AddComponent<orvessa::Anim_NGray>();
  // One child carries the plain component and another the text variant, so the step after each
  // call is needed for the second even though the first changes at once.
  second->GetSceneObject()->AddComponent<orvessa::Anim_NGrayWithText>();
  hidden->GetSceneObject()->AddComponent<orvessa::Anim_NGray>();
  hidden->GetSceneObject()->SetActive(false);
  Expose("panel", panel->GetSceneObject());
  Run("KEGUITools.SetGrayWithChild(panel, true)");
  Step();  // the grey-with-text pass is a delayed call
  EXPECT_EQ(first->GetMaterial().Get(), grey.Get());
  EXPECT_EQ(second->GetMaterial().Get(), grey.Get());
  EXPECT_EQ(hidden->GetMaterial().Get(), nullptr) << "inactive components are left alone";
  EXPECT_EQ(panel->GetMaterial().Get(), nullptr) << "the panel has no grey component";
  Run("KEGUITools.SetGrayWithChild(panel, false)");
  Step();
  EXPECT_EQ(first->GetMaterial().Get(), nullptr);
  EXPECT_EQ(second->GetMaterial().Get(), nullptr);
  EXPECT_THAT(Said(), IsEmpty());
}

// Separates two kinds of bad argument. An object of the wrong kind raises a Lua error naming the
// expected type. Nil depends on the function: ChangeSprite and SetSpriteRenderSprite raise an
// error for it, while RejustImageSize, SetNativeSize and SetGray accept it and do nothing.
TEST_F(KEGUIToolsSprites, TypedArgumentsOfTheWrongKindAreLuaArgumentErrors) {
  PackAndReadIndex();
  Expose("object", SceneObject::Create("Object"));
  Expose("trans", SceneObject::Create("Trans")->GetTransform());
  const struct {
    const char* body;
    const char* error;
  } cases[] = {
      {"KEGUITools.ChangeSprite(nil, 'a', 'Coin')", "Transform expected, got nil"},
      {"KEGUITools.SetSpriteRenderSprite(nil, 'Coin')", "Transform expected, got nil"},
      {"KEGUITools.SetSpriteRenderSprite(object, 'Coin')", "Transform expected, got SceneObject"},
      {"KEGUITools.RejustImageSize(object, 1, 1)", "Image expected"},
      {"KEGUITools.SetGray(trans, true, false, false)", "SceneObject expected"},
  };
  // ErrorOf catches each raised error, and only a part of the message is compared because the Lua
  // text around it may hold more, such as the position in the chunk.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.body);
    EXPECT_THAT(ErrorOf(each.body), HasSubstr(each.error));
  }
  // Nil where the call allows it ends without effect.
  EXPECT_EQ(ErrorOf("KEGUITools.RejustImageSize(nil, 1, 1) KEGUITools.SetNativeSize(nil) "
                    "KEGUITools.SetGray(nil, true, false, false)"),
            "");
}

}  // namespace
}  // namespace sprites_test
