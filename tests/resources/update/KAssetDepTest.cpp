/*
 * Checks the components that load an asset by path and put it into a target component such as an
 * image, a text or a particle system. Create attaches one to the target's scene object and starts
 * its load; the asset is applied in a later frame, and a watch routine tells those who wait.
 * Components that have been initialised are listed in a shared container, and WaitDep gathers the
 * ones under a root object so that a caller hears once when they are done. The tests step frames
 * by hand, which separates what a call does at once from what comes later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/helper/Debuger.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "resources/loaders/AbstractResourceLoader.h"
#include "resources/loaders/KResourceModule.h"
#include "resources/loaders/typed/SpriteLoader.h"
#include "resources/loaders/typed/TypedLoaderBundles.h"
#include "resources/update/KAssetDep.h"
#include "resources/update/KAudioSourceDep.h"
#include "resources/update/KImageDep.h"
#include "resources/update/KMaterialDep.h"
#include "resources/update/KParticleSystemDep.h"
#include "resources/update/KSpriteRendererDep.h"
#include "resources/update/KTextDep.h"
#include "resources/update/KUGUIDep.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AbstractResourceLoader;
using orvessa::KAssetDep;

constexpr const char* kStar = "ui/star.texture.json";

class KAssetDepTest : public loader_test::TypedLoaderFixture {
 protected:
  // The material has to be described before the bundles are packed, or it would not be in them. A
  // constructor cannot use ASSERT_TRUE, so the result of packing is kept in packed_ for the tests
  // to check.
  KAssetDepTest() {
    AddMaterialDescription("spark", "Custom/Glow", "shaders/glow.shader.json", "[]");
    packed_ = PackTypedBundles();
  }

  // Compares addresses without following dep, so a pointer to a destroyed component can be asked
  // about too.
  bool InContainer(const KAssetDep* dep) const {
    return std::any_of(KAssetDep::AssetDepsContainer().begin(),
                       KAssetDep::AssetDepsContainer().end(),
                       [dep](const engine::Ref<KAssetDep>& listed) { return listed.Get() == dep; });
  }
  template <class C>
  static C* NewWith(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<C>();
  }
  // Gives up after 100 steps, so a component that cannot finish fails the test instead of hanging
  // it.
  void StepUntilFinished(const KAssetDep* dep) {
    for (int i = 0; i < 100 && !dep->IsFinishDependency; ++i) Step();
    ASSERT_TRUE(dep->IsFinishDependency);
  }

  bool packed_ = false;
};

TEST_F(KAssetDepTest, ALateAssetIsAppliedAndWaitersHearOfItFromTheWatchRoutine) {
  ASSERT_TRUE(packed_);
  auto* image = NewWith<engine::ui::Image>("Icon");
  int before = 0;
  // Added ahead of Create, because the event is raised while Create runs: the count is 1 as soon
  // as it returns.
  KAssetDep::BeforeEvent().Add([&before](KAssetDep*) { ++before; });
  std::vector<std::string> order;
  KAssetDep::FinishEvent().Add([&order](KAssetDep*) { order.emplace_back("finish event"); });

  auto* dep = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "star");
  ASSERT_NE(dep, nullptr);
  EXPECT_EQ(dep->ResourcePath, kStar);
  EXPECT_EQ(dep->DependencyComponent.Get(), image);
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(InContainer(dep));
  EXPECT_FALSE(dep->IsFinishDependency);
  EXPECT_FALSE(image->GetSprite());
  ASSERT_EQ(dep->ResourceLoaders().size(), 1U);
  // Holds the watch routine while the load is under way and is empty again once the waiters have
  // been told.
  EXPECT_TRUE(dep->ExistCustomUpdate().has_value());

  engine::Object* reported = nullptr;
  dep->AddFinishCallback([&](KAssetDep* finished, engine::Object* object) {
    EXPECT_EQ(finished, dep);
    reported = object;
    order.emplace_back("callback");
  });
  StepUntilFinished(dep);
  // One more frame for the watch routine, since the finished flag can be set before the callbacks
  // run.
  StepFrames(1);
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->GetTexture()->GetWidth(), 16);
  EXPECT_EQ(dep->DependencyObject.Get(), image->GetSceneObject());
  // An image component reports the scene object, not the sprite; other kinds report something
  // else, as a later test shows.
  EXPECT_EQ(reported, image->GetSceneObject());
  EXPECT_EQ(order, (std::vector<std::string>{"finish event", "callback"}));
  EXPECT_FALSE(dep->ExistCustomUpdate().has_value());

  // After the finish a callback runs at once; a second Init loads nothing more.
  int immediate = 0;
  dep->AddFinishCallback([&immediate](KAssetDep*, engine::Object*) { ++immediate; });
  EXPECT_EQ(immediate, 1);
  dep->Init();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(dep->ResourceLoaders().size(), 1U);
}

TEST_F(KAssetDepTest, ATemplatesDependencyLoadsWhenItsInstanceWakes) {
  ASSERT_TRUE(packed_);
  orvessa::app::RegisterSubsystems();
  engine::SceneObject* original = engine::TemplateAsset::Load("Icon", "icon.prefab.json", R"({
    "format": 1, "root": {"name": "Icon", "components": [
      {"type": "Image"},
      {"type": "KImageDep", "fields": {"DependencyComponent": {"ref": "", "component": "Image"},
        "ResourcePath": "ui/star.texture.json", "AssetName": "star", "Args": ["a", "b"]}}]}})",
                                                              {});
  ASSERT_NE(original, nullptr);
  // There is no Create here: the fields come from the template, and waking the instance starts the
  // load by itself.
  engine::SceneObject* icon = engine::Instantiate(original);
  auto* dep = icon->GetComponent<orvessa::KImageDep>();
  ASSERT_NE(dep, nullptr);
  EXPECT_EQ(dep->AssetName, "star");
  EXPECT_EQ(dep->Args, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(InContainer(dep));
  StepUntilFinished(dep);
  EXPECT_TRUE(icon->GetComponent<engine::ui::Image>()->GetSprite());
  engine::DestroyImmediate(original);
}

// A finished component need not have an asset. A failed load ends the wait in the same way, so a
// caller must look at the target to learn whether the asset arrived.
TEST_F(KAssetDepTest, AFailedLoadFinishesWithANullAssetAndLogsOnlyWhereTheAssetIsTheResult) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  auto* image = NewWith<engine::ui::Image>("Icon");
  auto* label = NewWith<engine::ui::Text>("Label");
  auto* imageDep = KAssetDep::Create<orvessa::KImageDep>(image, "ui/none.texture.json", "");
  auto* fontDep = KAssetDep::Create<orvessa::KUGUIDep>(label, "fonts/none.font.json", "");
  StepUntilFinished(imageDep);
  StepUntilFinished(fontDep);
  EXPECT_FALSE(image->GetSprite());
  // The scene object is reported even without a sprite, so the image's failure does not log a null
  // result. The font component reports the font itself, which is null here, and that is logged
  // once.
  EXPECT_EQ(imageDep->DependencyObject.Get(), image->GetSceneObject());
  EXPECT_FALSE(label->GetFont());
  EXPECT_FALSE(fontDep->DependencyObject);
  EXPECT_EQ(
      log.CountContaining("[OnFinishLoadDependencies]Null ResultObject: fonts/none.font.json"), 1);
  EXPECT_EQ(log.CountContaining("[OnFinishLoadDependencies]Null ResultObject: ui/none"), 0);
}

TEST_F(KAssetDepTest, EachMemberAppliesItsAssetAndReportsItsFinishObject) {
  ASSERT_TRUE(packed_);
  auto* renderer = NewWith<engine::SpriteRenderer>("Renderer");
  auto* source = NewWith<engine::AudioSource>("Speaker");
  auto* label = NewWith<engine::ui::Text>("Label");
  // Both texts start alike, so the two font components can be compared: KTextDep adds a blank when
  // the font arrives, KUGUIDep leaves the text alone.
  label->SetText("Hi");
  auto* plain = NewWith<engine::ui::Text>("Plain");
  plain->SetText("Hi");
  auto* spriteDep = KAssetDep::Create<orvessa::KSpriteRendererDep>(renderer, kStar, "");
  auto* audioDep = KAssetDep::Create<orvessa::KAudioSourceDep>(source, "audio/click.wav", "");
  auto* textDep = KAssetDep::Create<orvessa::KTextDep>(label, "fonts/main.font.json", "");
  auto* uguiDep = KAssetDep::Create<orvessa::KUGUIDep>(plain, "fonts/main.font.json", "");
  for (const KAssetDep* dep :
       {static_cast<const KAssetDep*>(spriteDep), static_cast<const KAssetDep*>(audioDep),
        static_cast<const KAssetDep*>(textDep), static_cast<const KAssetDep*>(uguiDep)}) {
    StepUntilFinished(dep);
  }
  ASSERT_TRUE(renderer->GetSprite());
  EXPECT_EQ(spriteDep->DependencyObject.Get(), renderer->GetSceneObject());
  ASSERT_TRUE(source->Clip());
  EXPECT_FLOAT_EQ(source->Clip()->GetLength(), 0.5F);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(audioDep->DependencyObject.Get(), source);
  ASSERT_TRUE(label->GetFont());
  EXPECT_EQ(label->GetFont()->GetName(), "Main");
  EXPECT_EQ(textDep->DependencyObject.Get(), label->GetFont().Get());
  // Two components that ask for one path end up with the same font object.
  EXPECT_EQ(plain->GetFont().Get(), label->GetFont().Get());
  EXPECT_EQ(plain->GetText(), "Hi");
  // The text gains exactly one blank each time its font arrives.
  EXPECT_EQ(label->GetText(), "Hi ");
  // The reset drops the loaders and clears the finished state, so the next Init loads again. The
  // second arrival of the font adds a second blank to the one already there.
  textDep->ClearAndReset();
  EXPECT_TRUE(textDep->ResourceLoaders().empty());
  textDep->Init();
  StepUntilFinished(textDep);
  EXPECT_EQ(label->GetText(), "Hi  ");
}

TEST_F(KAssetDepTest, AParticleSystemStaysStoppedAndHiddenUntilItsMaterialIsIn) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* object = engine::SceneObject::Create("Sparks");
  auto* renderer = object->AddComponent<engine::ParticleSystemRenderer>();
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  ASSERT_TRUE(particles->IsPlaying());  // plays from its wake
  auto* dep =
      KAssetDep::Create<orvessa::KParticleSystemDep>(particles, "materials/spark.smat.json", "");
  // Create itself stops the particles and hides the renderer, so nothing is drawn before the
  // material is there.
  EXPECT_FALSE(particles->IsPlaying());
  EXPECT_FALSE(renderer->IsEnabled());
  Step();
  EXPECT_FALSE(particles->IsPlaying());
  StepUntilFinished(dep);
  ASSERT_TRUE(renderer->GetSharedMaterial());
  EXPECT_EQ(renderer->GetSharedMaterial()->GetName(), "spark");
  EXPECT_TRUE(renderer->IsEnabled());
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_EQ(dep->DependencyObject.Get(), renderer->GetSharedMaterial().Get());
}

TEST_F(KAssetDepTest, DestroyedWhileLoadingItRunsNoCallbackAndReleasesItsLoader) {
  ASSERT_TRUE(packed_);
  auto* image = NewWith<engine::ui::Image>("Icon");
  auto* dep = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "");
  // The test's own pointer keeps the loader alive, so it can be looked at after the component is
  // gone.
  const std::shared_ptr<AbstractResourceLoader> loader = dep->ResourceLoaders().front();
  int callbacks = 0;
  int finishEvents = 0;
  dep->AddFinishCallback([&callbacks](KAssetDep*, engine::Object*) { ++callbacks; });
  KAssetDep::FinishEvent().Add([&finishEvents](KAssetDep*) { ++finishEvents; });
  engine::Destroy(image->GetSceneObject());
  // Destroy takes effect with the frame, hence the step before the checks. From here on dep is
  // used as an address alone.
  Step();
  EXPECT_FALSE(InContainer(dep));
  EXPECT_EQ(loader->RefCount(), 0);
  // The load runs to its end although the component has given up its reference. These frames would
  // bring up a callback if the component were still wired to it.
  StepFrames(20);
  EXPECT_TRUE(loader->IsCompleted());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(finishEvents, 0);
}

TEST_F(KAssetDepTest, DuringQuitADestroyedComponentReleasesNothing) {
  ASSERT_TRUE(packed_);
  auto* image = NewWith<engine::ui::Image>("Icon");
  auto* dep = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "");
  const std::shared_ptr<AbstractResourceLoader> loader = dep->ResourceLoaders().front();
  // The same destruction as in the test above, with the quit flag set first: the loader's count
  // stays at 1 instead of falling to 0.
  KAssetDep::IsQuitApplication = true;
  engine::Destroy(image->GetSceneObject());
  Step();
  EXPECT_EQ(loader->RefCount(), 1);
}

TEST_F(KAssetDepTest, CreateReturnsAnExistingComponentAndABrokenTemplateRaises) {
  ASSERT_TRUE(packed_);
  auto* image = NewWith<engine::ui::Image>("Icon");
  auto* first = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "");
  auto* second = KAssetDep::Create<orvessa::KImageDep>(image, "ui/other.texture.json", "");
  // The existing component is returned as it is and the second path is dropped, so calling Create
  // again cannot point a target at another asset.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->ResourcePath, kStar);
  EXPECT_EQ(image->GetSceneObject()->GetComponents<orvessa::KImageDep>().size(), 1U);

  // A dependency of the wrong kind raises before any load starts.
  auto* label = NewWith<engine::ui::Text>("Label");
  // KImageDep needs an image and is given a text, which raises. A null target, by contrast, gives
  // null without an exception.
  EXPECT_THROW(KAssetDep::Create<orvessa::KImageDep>(label, kStar, ""),
               orvessa::AssertFailedException);
  EXPECT_EQ(KAssetDep::Create<orvessa::KImageDep>(nullptr, kStar, ""), nullptr);
}

TEST_F(KAssetDepTest, WaitDepCallsBackOnceAfterTheLastOfItsComponents) {
  ASSERT_TRUE(packed_);
  // No components: the callback runs before WaitDep returns.
  engine::SceneObject* empty = engine::SceneObject::Create("Empty");
  int emptyCalls = 0;
  // A caller must be ready for this: the callback can run before the returned waiter has been
  // stored anywhere.
  auto none = KAssetDep::WaitDep(empty, [&emptyCalls] { ++emptyCalls; });
  EXPECT_EQ(emptyCalls, 1);
  EXPECT_TRUE(none->IsFinished());

  // Three images under one root whose sprite is loaded already; one sits on an inactive child
  // that never woke, which WaitDep initialises.
  auto preload = orvessa::SpriteLoader::Load(kStar, {});
  // With the sprite in memory the loads below can finish very early, a case in which the callback
  // might come too soon or more than once.
  for (int i = 0; i < 100 && !preload->IsCompleted(); ++i) Step();
  engine::SceneObject* root = engine::SceneObject::Create("Window");
  std::vector<orvessa::KImageDep*> deps;
  for (const char* name : {"A", "B", "C"}) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(root->GetTransform());
    // Switched off before the components are added, so the dependency does not wake and is not
    // listed until WaitDep reaches it.
    if (std::string(name) == "C") child->SetActive(false);
    deps.push_back(
        KAssetDep::Create<orvessa::KImageDep>(child->AddComponent<engine::ui::Image>(), kStar, ""));
  }
  EXPECT_FALSE(InContainer(deps[2]));
  int calls = 0;
  // -1 stands for not called. The callback counts the components finished at that moment, so a 2
  // would mean that it ran ahead of the last one.
  int finishedWhenCalled = -1;
  auto waiter = KAssetDep::WaitDep(root, [&] {
    ++calls;
    finishedWhenCalled = 0;
    for (const auto* dep : deps) finishedWhenCalled += dep->IsFinishDependency ? 1 : 0;
  });
  EXPECT_TRUE(InContainer(deps[2]));
  EXPECT_EQ(waiter->AssetDeps.size(), 3U);
  EXPECT_EQ(waiter->WaitObject.Get(), root);
  StepFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(finishedWhenCalled, 3);
  EXPECT_TRUE(waiter->IsFinished());
  StepFrames(3);
  EXPECT_EQ(calls, 1);
  preload->Release();
}

TEST_F(KAssetDepTest, TheRoutineFormOfWaitDepEndsOnceEveryComponentHasFinished) {
  ASSERT_TRUE(packed_);
  engine::SceneObject* root = engine::SceneObject::Create("Window");
  auto* image = root->AddComponent<engine::ui::Image>();
  auto* dep = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "");
  // Sits on an object outside the window, so the wait on the window must end although this one
  // does not.
  auto* stuck =
      KAssetDep::Create<orvessa::KMaterialDep>(NewWith<engine::ui::Image>("Slot"), "m", "");
  const engine::RoutineHandle handle = KAssetDep::WaitDep(root);
  auto ended = std::make_shared<bool>(false);
  // The lambda captures nothing and takes its values as parameters. A coroutine copies parameters
  // into its frame, but captures stay in the lambda object, which is a temporary here and gone
  // after the call.
  orvessa::KResourceModule::StartLoaderRoutine(
      [](engine::RoutineHandle h, std::shared_ptr<bool> flag) -> engine::Routine {
        auto wait = engine::Yield::Wait(h);
        co_yield std::move(wait);
        *flag = true;
      }(handle, ended));
  StepUntilFinished(dep);
  StepFrames(3);
  EXPECT_TRUE(*ended);
  // A material slot loads nothing and never finishes.
  EXPECT_FALSE(stuck->IsFinishDependency);
}

// A frame lasts 0.02 s: 495 frames give 9.9 s and no message, 505 give 10.1 s and at least one.
// From then on each frame adds one, so 5 more frames add 5.
TEST_F(KAssetDepTest, AComponentStillLoadingAfterTenSecondsSaysSoOnEveryFrame) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  auto* slot =
      KAssetDep::Create<orvessa::KMaterialDep>(NewWith<engine::ui::Image>("Slot"), "m", "");
  const std::string message = "超过10秒未完成的依赖资源: Slot";
  StepFrames(495);  // 9.9 s of game time
  EXPECT_EQ(log.CountContaining(message), 0);
  StepFrames(10);
  const int afterTen = log.CountContaining(message);
  EXPECT_GT(afterTen, 0);
  StepFrames(5);
  EXPECT_EQ(log.CountContaining(message), afterTen + 5);
  EXPECT_FALSE(slot->IsFinishDependency);
}

TEST_F(KAssetDepTest, AResetWhileLoadingStartsOverWithOneWatchRoutine) {
  ASSERT_TRUE(packed_);
  auto* image = NewWith<engine::ui::Image>("Icon");
  auto* dep = KAssetDep::Create<orvessa::KImageDep>(image, kStar, "");
  int callbacks = 0;
  // Added before the reset and called once after the second load: a reset keeps the waiting
  // callbacks while it drops the loaders.
  dep->AddFinishCallback([&callbacks](KAssetDep*, engine::Object*) { ++callbacks; });
  dep->ClearAndReset();
  EXPECT_TRUE(dep->ResourceLoaders().empty());
  // The first watch routine is stopped (its warning goes through Log.Warning, which writes
  // nothing) and a new one waits for the new load.
  dep->Init();
  EXPECT_EQ(dep->ResourceLoaders().size(), 1U);
  EXPECT_EQ(
      std::count_if(KAssetDep::AssetDepsContainer().begin(), KAssetDep::AssetDepsContainer().end(),
                    [dep](const engine::Ref<KAssetDep>& listed) { return listed.Get() == dep; }),
      1);
  StepUntilFinished(dep);
  // Leaves room for the first watch routine to call back as well, had it not been stopped.
  StepFrames(2);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(image->GetSprite());
  EXPECT_FALSE(dep->ExistCustomUpdate().has_value());
}

TEST_F(KAssetDepTest, TheDependenciesContainerIsOneObjectKeptAcrossSceneLoads) {
  engine::SceneObject* container = KAssetDep::DependenciesContainer();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->GetName(), "[AssetDep]");
  EXPECT_EQ(KAssetDep::DependenciesContainer(), container);
  // The object lives in a scene other than the active one, so unloading the active scene does not
  // take it along.
  EXPECT_NE(container->GetScene(), engine::SceneManager::GetActiveScene());
}

// In the editor two development checks watch the family: a waiter names what is still
// unfinished after 20 s, and a finished component whose reported object was destroyed is
// named.
class KAssetDepInTheEditorTest : public loader_test::TypedLoaderFixture {
 protected:
  KAssetDepInTheEditorTest() {
    ConfigureAsEditor();
    packed_ = PackTypedBundles();
  }

  bool packed_ = false;
};

TEST_F(KAssetDepInTheEditorTest, DevelopmentChecksNameUnfinishedAndLostDependencies) {
  ASSERT_TRUE(packed_);
  testing_support::LogCapture log;
  engine::SceneObject* root = engine::SceneObject::Create("Window");
  engine::SceneObject* slotObject = engine::SceneObject::Create("Slot");
  slotObject->GetTransform()->SetParent(root->GetTransform());
  // The slot stays unfinished and sits below the root, so the waiter has two components to watch:
  // this one and the font on the root itself.
  KAssetDep::Create<orvessa::KMaterialDep>(slotObject->AddComponent<engine::ui::Image>(),
                                           "materials/slot", "");
  auto* label = root->AddComponent<engine::ui::Text>();
  auto* text = KAssetDep::Create<orvessa::KUGUIDep>(label, "fonts/main.font.json", "");
  KAssetDep::WaitDep(root, {});
  for (int i = 0; i < 100 && !text->IsFinishDependency; ++i) Step();
  ASSERT_TRUE(text->IsFinishDependency);
  StepFrames(5);
  EXPECT_EQ(log.CountContaining("却被销毁"), 0);

  // The font the text finished with goes: the walk over the list names it.
  ASSERT_TRUE(label->GetFont());
  // The text component reported this font as its finish object, so its loss is what the check
  // looks for. The component and its label stay in place.
  engine::DestroyImmediate(label->GetFont().Get());
  StepFrames(5);
  EXPECT_TRUE(log.Contains("加载完的依赖对象: fonts/main.font.json, 加载完成对象 Main 却被销毁"));

  EXPECT_EQ(log.CountContaining("超过20s时间AssetDep未加载完"), 0);
  // The waiter's message comes once, unlike the ten-second message, which repeats on each frame.
  // The frames stepped before count as well, so the 20 s are passed by the end.
  StepFrames(1000);  // 20 s of game time
  EXPECT_EQ(log.CountContaining("超过20s时间AssetDep未加载完: materials/slot"), 1);
  EXPECT_EQ(log.CountContaining("target: Slot"), 1);
  EXPECT_EQ(log.CountContaining("超过20s时间AssetDep未加载完: fonts/main.font.json"), 0);
}

TEST_F(KAssetDepTest, ScriptsCreateComponentsAndWaitForThem) {
  ASSERT_TRUE(packed_);
  orvessa::app::RegisterSubsystems();
  lua::LuaState& lua = LuaStateOf(*orvessa::LuaModule::Instance());
  orvessa::ScriptBindingList::Shared().InstallInto(lua);
  auto* image = NewWith<engine::ui::Image>("Icon");
  lua.SetGlobal("image", lua::Value(image));
  // BeforeEvent takes two forms: given a function it adds it and returns an id, and given that id
  // it takes the function out again. The pair surrounds one Create, so befores ends at 1. Globals
  // such as dep and waiter outlive this chunk and are read by the next one, while id is local to
  // it.
  testing_support::RunChunk(lua, R"(
    befores = 0
    local id = KAssetDep.BeforeEvent(function(dep) befores = befores + 1 end)
    dep = KAssetDep.Create('KImageDep', image, 'ui/star.texture.json', 'star')
    KAssetDep.BeforeEvent(id)
    dep:AddFinishCallback(function(d, object) finishedWith = object end)
    -- The callback lists read as lists of functions; the watch routine as its handle.
    local queued = dep.LoadedDependenciesCallback
    waiting = {#queued, type(queued[1]), #dep.TexturesLoadedCallback,
               type(dep.ExistCustomUpdate)}
    waiter = KAssetDep.WaitDep(image.SceneObject, function() waited = true end)
    unknown = KAssetDep.Create('KNoSuchDep', image, 'x', '')
  )");
  StepFrames(10);
  const std::vector<lua::Value> seen = testing_support::RunChunk(lua, R"(
    return befores, dep.ResourcePath, dep.IsFinishDependency, finishedWith == image.SceneObject,
           waited == true, waiter.IsFinished, #dep.ResourceLoaders, unknown == nil,
           #KAssetDep.AssetDepsContainer, table.concat(waiting, ' '),
           #dep.LoadedDependenciesCallback
  )");
  EXPECT_EQ(seen[0].AsInteger(), 1);
  EXPECT_EQ(seen[1].AsString(), kStar);
  EXPECT_TRUE(seen[2].AsBool());
  EXPECT_TRUE(seen[3].AsBool());
  EXPECT_TRUE(seen[4].AsBool());
  EXPECT_TRUE(seen[5].AsBool());
  EXPECT_EQ(seen[6].AsInteger(), 1);
  // An unknown type name gives the script nil instead of an error.
  EXPECT_TRUE(seen[7].AsBool());
  EXPECT_EQ(seen[8].AsInteger(), 1);
  // Noted right after the callback was added: one waiting callback that is a function, no texture
  // callbacks, and the watch routine as a number.
  EXPECT_EQ(seen[9].AsString(), "1 function 0 number");
  // The queue is empty again once its callback has run.
  EXPECT_EQ(seen[10].AsInteger(), 0);
  // Drops the script's hold on the native objects and functions while the Lua state still exists.
  testing_support::RunChunk(lua,
                            "dep = nil waiter = nil image = nil finishedWith = nil waiting = nil");
}

}  // namespace
