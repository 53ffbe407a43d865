/*
 * Runs the typed loaders for audio, fonts, textures, sprites, shaders, materials and script
 * progress against real packed bundles. A test starts loaders, steps frames until they complete,
 * and checks what the callbacks received, what was logged and which loaders are left after
 * release. The fixtures write their material descriptions and pack in the constructor, so the
 * bundles exist before a load starts. The progress tests use a Lua state obtained from the Lua
 * module and pass their results back through script globals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/LoaderDiagnostics.h"
#include "resources/loaders/typed/AudioLoader.h"
#include "resources/loaders/typed/FontLoader.h"
#include "resources/loaders/typed/KLuaProgressLoader.h"
#include "resources/loaders/typed/MaterialLoader.h"
#include "resources/loaders/typed/ShaderLoader.h"
#include "resources/loaders/typed/SpriteLoader.h"
#include "resources/loaders/typed/TextureLoader.h"
#include "resources/loaders/typed/TypedLoaderBundles.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::MaterialLoader;

// What one typed callback saw.
template <class T>
struct Answer {
  // Counted and not just flagged, so that a callback that runs twice is noticed.
  int calls = 0;
  bool ok = false;
  // A plain pointer that does not keep the asset alive, so it must not be followed once the loader
  // has been disposed.
  T* asset = nullptr;

  // The returned function captures this object's address, so the Answer must stay in place and
  // outlive the loader's last call to it.
  std::function<void(bool, T*)> Callback() {
    return [this](bool isOk, T* loaded) {
      ++calls;
      ok = isOk;
      asset = loaded;
    };
  }
};

class TypedLoadersTest : public loader_test::TypedLoaderFixture {
 protected:
  TypedLoadersTest() {
    // The shader has _MainTex, _Color, _Bright and _Offset, so these entries should take effect.
    // _Tint, _Missing and _Far name properties it lacks, one each for colour, range and vector.
    // Types 0 to 3 stand for texture, colour, range and vector, and the entry of type 4 must pass
    // without an error.
    AddMaterialDescription("glow", "Custom/Glow", "shaders/glow.shader.json", R"json([
      {"Type": 0, "PropName": "_MainTex", "PropValue": "tex/glow.texture.json|2|2|0.5|0"},
      {"Type": 1, "PropName": "_Color", "PropValue": "RGBA(1, 0, 0, 1)"},
      {"Type": 1, "PropName": "_Tint", "PropValue": "RGBA(0, 1, 0, 1)"},
      {"Type": 2, "PropName": "_Bright", "PropValue": "1.5"},
      {"Type": 2, "PropName": "_Missing", "PropValue": "2"},
      {"Type": 3, "PropName": "_Offset", "PropValue": "(1, 2, 3, 4)"},
      {"Type": 3, "PropName": "_Far", "PropValue": "(5, 6, 7, 8)"},
      {"Type": 4, "PropName": "_Target", "PropValue": "ignored"}])json");
    // Broken values between good ones: each is skipped, the rest still apply.
    AddMaterialDescription("broken", "Custom/Glow", "shaders/glow.shader.json", R"json([
      {"Type": 1, "PropName": "_Color", "PropValue": "RGBA(1, 0)"},
      {"Type": 0, "PropName": "_MainTex", "PropValue": "tex/glow.texture.json|2|2"},
      {"Type": 2, "PropName": "_Bright", "PropValue": "bright"},
      {"Type": 0, "PropName": "_MaskTex", "PropValue": "tex/none.texture.json"},
      {"Type": 3, "PropName": "_Offset", "PropValue": "(9, 8, 7, 6)"}])json");
    // Descriptions the reader refuses: each is one log line and no asset.
    AddBundleFile("materials/props.smat.json", R"({"ShaderName": "Diffuse", "Props": 3})");
    // The type is expected as a number, so a word in its place makes the whole description
    // unreadable.
    AddBundleFile("materials/type.smat.json", R"({"Props": [{"Type": "Color"}]})");
    AddBundleFile("materials/json.smat.json", R"({"ShaderName": )");
    // Comes last, because only what has been added by now goes into the bundle list.
    packed_ = PackTypedBundles();
  }

  // Steps until the loader completes (at most 100 frames).
  template <class L>
  void Finish(const std::shared_ptr<L>& loader) {
    // The limit makes a stuck loader fail at the next line instead of hanging the run. That failed
    // assertion leaves only this helper, so the calling test carries on with its own checks.
    for (int i = 0; i < 100 && !loader->IsCompleted(); ++i) Step();
    ASSERT_TRUE(loader->IsCompleted());
  }

  bool packed_ = false;
};

TEST_F(TypedLoadersTest, BridgeLoadersHandOnTheirAssetTypedOrNothing) {
  ASSERT_TRUE(packed_);
  Answer<engine::AudioClip> audio;
  Answer<engine::Font> font;
  Answer<engine::Texture> texture;
  Answer<engine::Font> wrongKind;
  // All four loads are started before the first frame, so they are in progress side by side.
  auto audioLoader = orvessa::AudioLoader::Load("audio/click.wav", audio.Callback());
  auto fontLoader = orvessa::FontLoader::Load("fonts/main.font.json", font.Callback());
  auto textureLoader = orvessa::TextureLoader::Load("tex/glow.texture.json", texture.Callback());
  // A texture asked for as a font: the loader completes, the callback gets no font.
  auto wrongLoader = orvessa::FontLoader::Load("ui/star.texture.json", wrongKind.Callback());
  Finish(audioLoader);
  Finish(fontLoader);
  Finish(textureLoader);
  Finish(wrongLoader);

  ASSERT_EQ(audio.calls, 1);
  EXPECT_TRUE(audio.ok);
  ASSERT_NE(audio.asset, nullptr);
  EXPECT_FLOAT_EQ(audio.asset->GetLength(), 0.5F);
  ASSERT_EQ(font.calls, 1);
  ASSERT_NE(font.asset, nullptr);
  EXPECT_EQ(font.asset->GetName(), "Main");
  ASSERT_EQ(texture.calls, 1);
  ASSERT_NE(texture.asset, nullptr);
  // The middle number fits 64 x 32 pixels at the one byte per pixel of ETC2_RGBA8, which makes
  // 2048.
  EXPECT_EQ(textureLoader->Desc(), "64*32-2048-ETC2_RGBA8");
  EXPECT_EQ(textureLoader->Progress(), 1.0F);
  // The count shows that the callback did run, since a null pointer is also the starting value of
  // the Answer.
  EXPECT_EQ(wrongKind.calls, 1);
  EXPECT_EQ(wrongKind.asset, nullptr);
}

TEST_F(TypedLoadersTest, AMissingBundleAnswersFalseAndNullOnceWithTheTextureError) {
  ASSERT_TRUE(packed_);
  // Begins capturing before the loads start, so an error from any of their frames is seen.
  testing_support::LogCapture log;
  Answer<engine::Texture> texture;
  Answer<engine::Sprite> sprite;
  auto textureLoader = orvessa::TextureLoader::Load("tex/none.texture.json", texture.Callback());
  auto spriteLoader = orvessa::SpriteLoader::Load("ui/none.texture.json", sprite.Callback());
  Finish(textureLoader);
  Finish(spriteLoader);
  // Leaves time for a second answer, which the counts of 1 would then reveal.
  StepFrames(3);
  // The flag and the pointer already start as false and null, so the count is what proves that an
  // answer arrived.
  EXPECT_EQ(texture.calls, 1);
  EXPECT_FALSE(texture.ok);
  EXPECT_EQ(texture.asset, nullptr);
  EXPECT_EQ(sprite.calls, 1);
  EXPECT_FALSE(sprite.ok);
  EXPECT_EQ(sprite.asset, nullptr);
  EXPECT_TRUE(log.Contains("[TextureLoader:OnAssetLoaded]Is not OK: tex/none.texture.json"));
  EXPECT_EQ(textureLoader->Desc(), "");
}

TEST_F(TypedLoadersTest, TwoSpriteRequestsShareOneLoaderAndGetTwoSpritesOverTheWholeTexture) {
  ASSERT_TRUE(packed_);
  Answer<engine::Sprite> first;
  Answer<engine::Sprite> second;
  auto a = orvessa::SpriteLoader::Load("ui/star.texture.json", first.Callback());
  auto b = orvessa::SpriteLoader::Load("ui/star.texture.json", second.Callback());
  // The same url gives the same loader, and each Load adds one reference, so each caller owes a
  // Release of its own.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->RefCount(), 2);
  Finish(a);
  ASSERT_NE(first.asset, nullptr);
  ASSERT_NE(second.asset, nullptr);
  // Each request gets its own sprite object, while the texture behind them is shared.
  EXPECT_NE(first.asset, second.asset);
  EXPECT_EQ(first.asset->GetTexture(), second.asset->GetTexture());
  // The rectangle is the full 16 x 8 texture, and the pivot of 0.5, 0.5 is its centre.
  EXPECT_FLOAT_EQ(first.asset->GetRect().width, 16.0F);
  EXPECT_FLOAT_EQ(first.asset->GetRect().height, 8.0F);
  EXPECT_FLOAT_EQ(first.asset->GetNormalizedPivot().x, 0.5F);
  EXPECT_FLOAT_EQ(first.asset->GetNormalizedPivot().y, 0.5F);
  // The loader's result is the texture, so Asset (the result as a sprite) is none.
  EXPECT_EQ(a->Asset(), nullptr);
  // A request after completion answers before Load returns, with a sprite of its own.
  Answer<engine::Sprite> late;
  orvessa::SpriteLoader::Load("ui/star.texture.json", late.Callback());
  // No frame is stepped between Load and this check, so the callback must have run inside the
  // call.
  EXPECT_EQ(late.calls, 1);
  EXPECT_NE(late.asset, first.asset);
}

TEST_F(TypedLoadersTest, AShaderLoadsAsItsBundlesMainAssetAndGoesWithTheLoader) {
  ASSERT_TRUE(packed_);
  Answer<engine::Shader> shader;
  // The shader is asked for by its bundle url, extension included, unlike the textures above,
  // which are named by asset path.
  auto loader =
      orvessa::ShaderLoader::Load(ShaderBundleUrl("shaders/glow.shader.json"), shader.Callback());
  Finish(loader);
  ASSERT_NE(shader.asset, nullptr);
  EXPECT_TRUE(shader.ok);
  EXPECT_EQ(loader->Desc(), "Custom/Glow");
  // This reference does not keep the shader alive and turns false once the shader is destroyed.
  // The plain pointer in the Answer could not show that.
  const engine::Ref<engine::Shader> held(shader.asset);
  loader->Release();
  // Passes are repeated until one returns 0, so that loaders let go by an earlier pass can be
  // collected as well.
  while (AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
  StepFrames(2);
  EXPECT_FALSE(held);
}

TEST_F(TypedLoadersTest, AMaterialIsBuiltPropertyByPropertyFromItsDescription) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  Answer<engine::Material> answer;
  auto loader = MaterialLoader::Load("materials/glow.smat.json", answer.Callback());
  Finish(loader);
  ASSERT_TRUE(answer.ok);
  engine::Material* material = answer.asset;
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(loader->Mat(), material);
  EXPECT_EQ(material->GetName(), "glow");
  EXPECT_EQ(loader->Desc(), "Custom/Glow");
  ASSERT_NE(material->GetShader(), nullptr);
  EXPECT_EQ(material->GetShader()->GetName(), "Custom/Glow");

  // "tex/glow.texture.json|2|2|0.5|0" gives the texture path, then scale 2, 2 and offset 0.5, 0.
  // The width of 64 shows that the right texture was found.
  engine::Texture* texture = material->GetTexture("_MainTex");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 64);
  EXPECT_FLOAT_EQ(material->GetTextureScale("_MainTex").x, 2.0F);
  EXPECT_FLOAT_EQ(material->GetTextureScale("_MainTex").y, 2.0F);
  EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.5F);
  EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").y, 0.0F);
  const engine::Color red = material->GetColor("_Color");
  EXPECT_EQ(std::vector<float>({red.r, red.g, red.b, red.a}), std::vector<float>({1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(material->GetFloat("_Bright"), 1.5F);
  const engine::Vector4 offset = material->GetVector("_Offset");
  EXPECT_EQ(std::vector<float>({offset.x, offset.y, offset.z, offset.w}),
            std::vector<float>({1, 2, 3, 4}));

  // A colour or vector the shader lacks is skipped silently; a range it lacks is an error.
  EXPECT_FALSE(material->HasProperty("_Tint"));
  EXPECT_FALSE(material->HasProperty("_Far"));
  EXPECT_FALSE(material->HasProperty("_Missing"));
  EXPECT_EQ(log.CountContaining("[_SetMatRange]Cannot find shader property: _Missing"), 1);
  // A single error for the whole description also proves that _Tint, _Far and the entry of type 4
  // logged none.
  EXPECT_EQ(log.Errors().size(), 1U) << log.Errors().front();

  // Disposal releases the texture loaders and destroys the material.
  const engine::Ref<engine::Material> held(material);
  loader->Release();
  while (AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
  StepFrames(2);
  EXPECT_FALSE(held);
  // The texture loader was started by the material loader and not by this test, so a count of 0
  // shows that the material loader gave its reference back.
  EXPECT_EQ(AbstractResourceLoader::GetCount<orvessa::TextureLoader>(), 0);
}

TEST_F(TypedLoadersTest, ValuesOutsideTheGrammarAreSkippedOneByOneAndTheRestStillApply) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  Answer<engine::Material> answer;
  // The handle is dropped but Release is not called, so the loader and its material are still
  // there for the checks below.
  Finish(MaterialLoader::Load("materials/broken.smat.json", answer.Callback()));
  ASSERT_NE(answer.asset, nullptr);
  // "tex/glow.texture.json|2|2" has three parts, so the whole value is refused. The path in it is
  // good, but it is not used on its own.
  EXPECT_EQ(answer.asset->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(answer.asset->GetTexture("_MaskTex"), nullptr);
  // _Offset is the last entry of the description, so its value shows that the loader went on after
  // all four bad ones.
  const engine::Vector4 offset = answer.asset->GetVector("_Offset");
  EXPECT_FLOAT_EQ(offset.x, 9.0F);
  EXPECT_FLOAT_EQ(offset.w, 6.0F);
  // _MaskTex is not in this list because its text is well formed. It fails later, when the texture
  // is loaded.
  for (const char* skipped : {"_Color", "_MainTex", "_Bright"}) {
    EXPECT_EQ(log.CountContaining(std::string("[MaterialLoader]Skipped property ") + skipped), 1)
        << skipped;
  }
  // A texture that cannot be loaded is its own error.
  EXPECT_TRUE(log.Contains("找不到纹理: tex/none.texture.json"));
}

TEST_F(TypedLoadersTest, LoadersDisposedBeforeTheyFinishGiveBackWhatTheyStarted) {
  ASSERT_TRUE(packed_);
  Answer<engine::Sprite> spriteAnswer;
  Answer<engine::Font> fontAnswer;
  Answer<engine::Material> materialAnswer;
  // The handles are kept so that the loaders can still be questioned after their disposal.
  auto sprite = orvessa::SpriteLoader::Load("ui/star.texture.json", spriteAnswer.Callback());
  auto font = orvessa::FontLoader::Load("fonts/main.font.json", fontAnswer.Callback());
  auto material = MaterialLoader::Load("materials/glow.smat.json", materialAnswer.Callback());
  // Released at once and disposed by the pass while their loads still run.
  sprite->Release(true);
  font->Release(true);
  material->Release(true);
  // No frame has run since the releases, so Release(true) must have disposed the loaders within
  // the call.
  EXPECT_TRUE(sprite->IsDisposedFinished());
  EXPECT_TRUE(font->IsDisposedFinished());
  EXPECT_TRUE(material->IsDisposedFinished());
  // Disposal does not end a load that is under way, so all three are stepped together until they
  // complete, for at most 100 frames.
  for (int i = 0;
       i < 100 && !(sprite->IsCompleted() && font->IsCompleted() && material->IsCompleted()); ++i) {
    Step();
  }
  // They still complete, and every callback hears (false, null) once.
  ASSERT_TRUE(sprite->IsCompleted());
  ASSERT_TRUE(font->IsCompleted());
  ASSERT_TRUE(material->IsCompleted());
  EXPECT_EQ(spriteAnswer.calls, 1);
  EXPECT_FALSE(spriteAnswer.ok);
  EXPECT_EQ(spriteAnswer.asset, nullptr);
  EXPECT_EQ(fontAnswer.calls, 1);
  EXPECT_FALSE(fontAnswer.ok);
  EXPECT_EQ(fontAnswer.asset, nullptr);
  EXPECT_EQ(materialAnswer.calls, 1);
  EXPECT_FALSE(materialAnswer.ok);
  EXPECT_EQ(materialAnswer.asset, nullptr);
  StepFrames(2);
  while (AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
  // The file and texture loaders were started by the typed loaders, so these counts show that
  // nothing they began is still held after an early disposal.
  EXPECT_EQ(AbstractResourceLoader::GetCount<orvessa::AssetFileLoader>(), 0);
  EXPECT_EQ(AbstractResourceLoader::GetCount<orvessa::TextureLoader>(), 0);
  // The disposed loader must not keep a material that was finished too late.
  EXPECT_EQ(material->Mat(), nullptr);
}

// The shader of a description: its own bundle, else the engine's shader of its name, else
// "Diffuse".
struct ShaderFallbackCase {
  const char* name;
  const char* material;
  const char* shader;
};

// Builds on TypedLoadersTest for its "glow" description. The other two descriptions are added by
// the packing step itself.
class ShaderFallback : public TypedLoadersTest,
                       public ::testing::WithParamInterface<ShaderFallbackCase> {};

TEST_P(ShaderFallback, TakesTheFirstShaderFound) {
  ASSERT_TRUE(packed_);
  const ShaderFallbackCase& c = GetParam();
  Answer<engine::Material> answer;
  Finish(MaterialLoader::Load(std::string("materials/") + c.material + ".smat.json",
                              answer.Callback()));
  ASSERT_NE(answer.asset, nullptr);
  ASSERT_NE(answer.asset->GetShader(), nullptr);
  EXPECT_EQ(answer.asset->GetShader()->GetName(), c.shader);
  // Falling back to another shader still counts as a success, so a caller cannot tell from the
  // flag which shader was used.
  EXPECT_TRUE(answer.ok);
}

// "glow" finds the bundle it names. "standard" names a bundle that was not packed, but the engine
// knows a shader called "Standard". "nowhere" fails at both steps and ends with "Diffuse".
INSTANTIATE_TEST_SUITE_P(
    Chain, ShaderFallback,
    ::testing::Values(ShaderFallbackCase{"OwnBundle", "glow", "Custom/Glow"},
                      ShaderFallbackCase{"EngineShaderByName", "standard", "Standard"},
                      ShaderFallbackCase{"Diffuse", "nowhere", "Diffuse"}),
    [](const ::testing::TestParamInfo<ShaderFallbackCase>& param) { return param.param.name; });

TEST_F(TypedLoadersTest, AMissingDescriptionCompletesFalseAndNullAfterTheNullMaterialError) {
  ASSERT_TRUE(packed_);
  // The first path is a bundle holding plain text, the second has no bundle at all, and the last
  // three hold JSON with a wrong Props, a wrong Type or a missing end. All five must look the same
  // to the caller.
  for (const std::string path :
       {"materials/plain.txt", "materials/absent.smat.json", "materials/props.smat.json",
        "materials/type.smat.json", "materials/json.smat.json"}) {
    // A new capture for each path keeps the count of 1 below tied to that path alone.
    testing_support::LogCapture log;
    Answer<engine::Material> answer;
    Finish(MaterialLoader::Load(path, answer.Callback()));
    EXPECT_EQ(answer.calls, 1) << path;
    EXPECT_FALSE(answer.ok) << path;
    EXPECT_EQ(answer.asset, nullptr) << path;
    EXPECT_EQ(log.CountContaining("[MaterialLoader:OnFinishe] Null Material: " + path), 1) << path;
  }
}

// In the editor, the shader and the material a loader delivers are listed among the loaded
// assets under their own kinds while they live.
class TypedLoadersInTheEditorTest : public loader_test::TypedLoaderFixture {
 protected:
  TypedLoadersInTheEditorTest() {
    // Switches to the editor setup before anything is packed or loaded, because the listing under
    // test belongs to the editor.
    ConfigureAsEditor();
    AddMaterialDescription("glow", "Custom/Glow", "shaders/glow.shader.json", "[]");
    packed_ = PackTypedBundles();
  }

  // The live entry `name` of the loaded-asset group `type`, or null.
  static engine::SceneObject* ListedAsset(const std::string& type, const std::string& name) {
    return DiagnosticsEntry(orvessa::LoaderDiagnostics::kLoadedAssetGroup, type, name);
  }

  bool packed_ = false;
};

TEST_F(TypedLoadersInTheEditorTest, TheShaderAndTheMaterialAreListedWhileTheyLive) {
  ASSERT_TRUE(packed_);
  const std::string shaderUrl = ShaderBundleUrl("shaders/glow.shader.json");
  const std::string materialUrl = "materials/glow.smat.json";
  // Loads without a callback, so completion is polled and the material is read from the loader
  // itself.
  auto material = MaterialLoader::Load(materialUrl, {});
  for (int i = 0; i < 100 && !material->IsCompleted(); ++i) Step();
  ASSERT_NE(material->Mat(), nullptr);
  // The entry is named after the shader's bundle url with its extension, so the plain asset path
  // would not find it.
  engine::SceneObject* shaderEntry = ListedAsset("Shader", "Lo-Shader-" + shaderUrl);
  ASSERT_NE(shaderEntry, nullptr);
  EXPECT_EQ(shaderEntry->GetComponent<orvessa::LoadedAssetDebugInfo>()->asset.Get(),
            material->Mat()->GetShader());
  // Here the name ends in the path given to Load, without a bundle extension.
  engine::SceneObject* materialEntry = ListedAsset("Material", "Lo-Material-" + materialUrl);
  ASSERT_NE(materialEntry, nullptr);
  EXPECT_EQ(materialEntry->GetComponent<orvessa::LoadedAssetDebugInfo>()->asset.Get(),
            material->Mat());

  // The material goes with its loader, and its entry follows it.
  material->Release();
  while (AbstractResourceLoader::DoGarbageCollect() > 0) {
  }
  StepFrames(2);
  // Looked up afresh by name, because the entry pointer found earlier may no longer be valid.
  EXPECT_EQ(ListedAsset("Material", "Lo-Material-" + materialUrl), nullptr);
}

class LuaProgressLoaderTest : public loader_test::TypedLoaderFixture {
 protected:
  // The subsystems are registered before the Lua module is asked for its state. The bindings then
  // make KLuaProgressLoader known to the scripts of these tests.
  LuaProgressLoaderTest() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(Lua());
  }
  // Clears the globals so that no later script in the same state finds them. A progressDone left
  // at true would end the wait of the timing test at its first frame. The check avoids running a
  // script in a state that is already closed.
  ~LuaProgressLoaderTest() override {
    if (Lua().IsOpen())
      testing_support::RunChunk(Lua(), "progressDone = nil owner = nil steps = nil");
  }
  static lua::LuaState& Lua() { return LuaStateOf(*orvessa::LuaModule::Instance()); }
};

TEST_F(LuaProgressLoaderTest, CompletesWithItsUrlOnceTheScriptReportsOne) {
  // 0.5 at the first poll, 1.0 at the second 0.2 s later; the loader sees the 1 at the third
  // poll, 0.4 s after it started.
  testing_support::RunChunk(Lua(), R"(
    owner = {name = 'owner'}
    steps = {}
    local values = {0.5, 1.0}
    local n = 0
    loader = KLuaProgressLoader.Load('progress:login', function(ok) progressDone = ok end,
      function(o) n = n + 1; steps[#steps + 1] = o.name; return values[n] or 1.0 end, owner, 0.2)
  )");
  // Read before any frame is stepped, so it is the time at which the loader started.
  const double started = engine::Time::TimeAsDouble();
  double completedAt = -1.0;
  for (int frame = 0; frame < 100 && completedAt < 0; ++frame) {
    Step();
    // Until the callback has run, the global is nil, which reads as false here.
    if (Lua().GetGlobal("progressDone").AsBool()) completedAt = engine::Time::TimeAsDouble();
  }
  ASSERT_GE(completedAt, 0.0);
  // The tolerance leaves room for polls that can only happen on whole frames.
  EXPECT_NEAR(completedAt - started, 0.4, 0.05);
  const std::vector<lua::Value> seen = testing_support::RunChunk(
      Lua(), "return #steps, steps[1], loader.Progress, loader.ResultObject");
  // Two calls for three polls: the function runs at 0 s and 0.2 s, and at 0.4 s the loader
  // completes on the 1.0 it already has. The recorded name shows that the owner table is passed to
  // the function.
  EXPECT_EQ(seen[0].AsInteger(), 2);
  EXPECT_EQ(seen[1].AsString(), "owner");
  EXPECT_DOUBLE_EQ(seen[2].AsNumber(), 1.0);
  EXPECT_EQ(seen[3].AsString(), "progress:login");
  testing_support::RunChunk(Lua(), "loader:Release() loader = nil");
}

TEST_F(LuaProgressLoaderTest, DisposedBeforeItCompletesItTellsItsCallbackFalseAndStopsPolling) {
  // The interval is 0, so a loader still alive would go on polling during the frames stepped below
  // and raise the count above 1.
  testing_support::RunChunk(Lua(), R"(
    polls, answers = 0, {}
    local loader = KLuaProgressLoader.Load('progress:dropped',
      function(ok) answers[#answers + 1] = ok end,
      function() polls = polls + 1; return 0.5 end, nil, 0)
    loader:Release(true)
  )");
  StepFrames(5);
  const std::vector<lua::Value> seen =
      testing_support::RunChunk(Lua(), "return polls, #answers, answers[1]");
  // Polled once when it started, never after its disposal.
  EXPECT_EQ(seen[0].AsInteger(), 1);
  EXPECT_EQ(seen[1].AsInteger(), 1);
  EXPECT_FALSE(seen[2].AsBool());
  // A nil would also read as false in the line above, so the kind is checked to make sure the
  // callback was given a real false.
  EXPECT_EQ(seen[2].GetKind(), lua::Value::Kind::Boolean);
  testing_support::RunChunk(Lua(), "polls = nil answers = nil");
}

TEST_F(LuaProgressLoaderTest, ASecondRequestByNameSharesTheFirstLoaderAndItsFunction) {
  // The two functions differ on purpose: the first reports 0 and can never finish the loader,
  // while the second would finish it with 1. If the second request replaced the function, both
  // secondCalls and IsCompleted would show it.
  testing_support::RunChunk(Lua(), R"(
    firstCalls, secondCalls = 0, 0
    a = KLuaProgressLoader.Load('progress:shared', nil, function() firstCalls = firstCalls + 1; return 0 end, nil, 0)
    b = KLuaProgressLoader.Load('progress:shared', nil, function() secondCalls = secondCalls + 1; return 1 end, nil, 0)
  )");
  StepFrames(3);
  const std::vector<lua::Value> seen = testing_support::RunChunk(
      Lua(), "return a == b, a.RefCount, firstCalls > 0, secondCalls, a.IsCompleted");
  EXPECT_TRUE(seen[0].AsBool());
  EXPECT_EQ(seen[1].AsInteger(), 2);
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_EQ(seen[3].AsInteger(), 0);
  EXPECT_FALSE(seen[4].AsBool());
  // Two loads added two references, so it takes two releases to give the shared loader up.
  testing_support::RunChunk(Lua(), "a:Release() b:Release() a = nil b = nil");
}

}  // namespace
