/*
 * Runs short Lua chunks against the sprite classes and checks what crosses between the scripts and
 * C++: values, nil, tables, callbacks, enums and errors. A chunk's return values come back as a
 * list in the order they were returned, and ErrorOf gives the text of a chunk that must fail.
 * Locals end with their chunk, so a test that continues in a later chunk keeps its state in Lua
 * globals or finds the object again by name. Work that is spread over frames moves on through the
 * step calls between chunks. The classes keep static state, so the fixture resets it before and
 * after each test.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "sprites/AtlasPrefabRefDict.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/materials/KEMaterialPool.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/web/WebSpriteRecoder.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The sprite subsystem's classes as the scripts reach them, through the real bindings.
class SpritesScriptBindings : public ScriptFixture {
 protected:
  // Clears whatever earlier code in the same process left in these statics, so a test starts with
  // no cached pictures, materials or atlas tables.
  SpritesScriptBindings() {
    orvessa::WebSpriteRecoder::ResetStatics();
    orvessa::SpriteResourceMgr::ResetStatics();
    orvessa::AtlasPrefabRefDict::ResetStatics();
    orvessa::KEMaterialPool::ResetStatics();
    orvessa::PreloadMaterialDict::ResetStatics();
  }
  // Lua that makes a window (a canvas) with an image below it: the locals `window` and `image`.
  static constexpr const char* kWindowWithImage = R"(
    local window = SceneObject.New('Win')
    window:AddComponent('RectTransform')
    window:AddComponent('Canvas')
    local icon = SceneObject.New('Icon')
    icon.Transform:SetParent(window.Transform, false)
    local image = icon:AddComponent('Image')
  )";

  // Runs before the base fixture's destructor, so the statics are emptied while the base fixture
  // still exists.
  ~SpritesScriptBindings() override {
    orvessa::KEMaterialPool::ResetStatics();
    orvessa::PreloadMaterialDict::ResetStatics();
    orvessa::WebSpriteRecoder::ResetStatics();
    orvessa::SpriteResourceMgr::ResetStatics();
    orvessa::AtlasPrefabRefDict::ResetStatics();
  }
};

TEST_F(SpritesScriptBindings, TheWebPictureCacheIsReadAsCopiesAndCountedThroughTheStatics) {
  // Reading webTextures gives copies. Ref on the class brings the cached count to 1; copy:Ref()
  // raises the copy to 2, and a second read of the cache still gives 1. The loose item goes up
  // twice and down once, which leaves 1.
  const auto results = Run(R"(
    WebSpriteRecoder.Push('http://h/a.png', nil, nil)
    WebSpriteRecoder.Ref('http://h/a.png')
    local copy = WebSpriteRecoder.webTextures['http://h/a.png']
    copy:Ref()
    local item = WebSpriteRecoder.TextureItem.New(nil, nil)
    item:Ref() item:Ref() item:UnRef()
    WebSpriteRecoder.unloadDictTime = 5
    return WebSpriteRecoder.webTextures['http://h/a.png'].refCount, copy.refCount,
           item.refCount, WebSpriteRecoder.unloadDictTime, WebSpriteRecoder.WebSpriteName
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsInteger(), 1);
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 5.0);
  EXPECT_EQ(results[4].AsString(), "__webdown");
  // Assigning a table of entries replaces the cache.
  Run("WebSpriteRecoder.webTextures = {['http://h/b.png'] = WebSpriteRecoder.TextureItem.New()}");
  // One entry is left, so the assignment dropped a.png instead of merging the two tables.
  ASSERT_EQ(orvessa::WebSpriteRecoder::webTextures.size(), 1u);
  EXPECT_EQ(orvessa::WebSpriteRecoder::webTextures.count("http://h/b.png"), 1u);
  // The number 1 is not a TextureItem, so the assignment raises an error that names the expected
  // shape.
  EXPECT_THAT(ErrorOf("WebSpriteRecoder.webTextures = {x = 1}"), HasSubstr("URL to TextureItem"));
}

TEST_F(SpritesScriptBindings, ScriptsFeedTheSceneHelperAndSwitchStyles) {
  // The table here has names but no sprites, and ChangeStyle still stores the name in current. The
  // two HandleBatchOrder calls pass a renderer without a sprite and a nil; both must return
  // without raising an error.
  const auto results = Run(R"(
    local object = SceneObject.New('Badge')
    local helper = SpriteResourceHelper.New(object)
    local define = SelfSpriteStyleDefine.New(object)
    define.sytleNames = {'on', 'off'}
    local modifier = SelfSpriteStyleModifier.New(object)
    local image = object:AddComponent('Image')
    modifier.define = define
    modifier.target = image
    local flag = FlagSpriteRender.New(object)
    flag.ignore = true
    modifier:ChangeStyle('off')
    local renderer = SceneObject.New('Unit'):AddComponent('SpriteRenderer')
    local util = MeshInstancedUtil.Instance
    util:HandleBatchOrder(renderer, 0)
    util:HandleBatchOrder(nil, 0)
    return #helper._spritesList, #helper:GetTextures(), define.sytleNames[2], modifier.current,
           modifier.defulatId, flag.ignore, SpriteResourceHelper.UIBaseCameraTag,
           #util.ordergroups, util == MeshInstancedUtil.Instance
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_EQ(results[1].AsInteger(), 0);
  // Lua lists start at 1, so index 2 is the second name.
  EXPECT_EQ(results[2].AsString(), "off");
  EXPECT_EQ(results[3].AsString(), "off");
  EXPECT_EQ(results[4].AsInteger(), 0);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsString(), "UIBaseCamera");
  // Two reads of Instance must compare equal in Lua, since scripts may hold one and test it
  // against another.
  EXPECT_TRUE(results[8].AsBool());
  // The message counts entries the way Lua does, so the first bad one is entry 1.
  EXPECT_THAT(ErrorOf("SpriteResourceHelper.New(SceneObject.New('H'))._spritesList = {1}"),
              HasSubstr("SpriteResourceHelper._spritesList: entry 1"));
  // The key must be an integer texture id; a string key is rejected with an error instead of being
  // skipped.
  EXPECT_THAT(ErrorOf("MeshInstancedUtil.Instance.ordergroups = {{texId2OrderMap = {a = 1}}}"),
              HasSubstr("integer texture ids"));
}

TEST_F(SpritesScriptBindings, ARecoderKeepsItsTargetsAndTheAtlasModuleRunsOnTheSharedHost) {
  // Init gives the script a positive integer for the routine it started. Progress is read in the
  // same chunk, before a frame has run, and is still 0. The sprender field was not assigned and
  // reads as nil.
  const auto results = Run(R"(
    local object = SceneObject.New('Picture')
    local recoder = WebSpriteRecoder.New(object)
    local image = object:AddComponent('Image')
    recoder.image = image
    recoder.url = 'http://h/c.png'
    local module = SpriteAtlasExtModule.New()
    local routine = module:Init()
    return recoder.image == image, recoder.sprender, recoder.url, module.InitProgress,
           math.type(routine), routine > 0
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_EQ(results[2].AsString(), "http://h/c.png");
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 0.0);
  EXPECT_EQ(results[4].AsString(), "integer");
  EXPECT_TRUE(results[5].AsBool());
  // Gives the started routine two frames to run; it must leave nothing in reports_.
  Step();
  Step();
  EXPECT_TRUE(reports_.empty());
}

// A nil URL from a script is refused like an empty one: the function hears nil at once and
// nothing is fetched.
TEST_F(SpritesScriptBindings, ARecoderRefusesANilURLWithAWarning) {
  // The variable got starts at 1, so nil afterwards shows that the function really received nil.
  // Both locals are read right after SetSprite with no step between, so the call has to happen
  // inside SetSprite.
  const auto results = Run(R"(
    local object = SceneObject.New('Picture')
    local recoder = WebSpriteRecoder.New(object)
    recoder.image = object:AddComponent('Image')
    local called, got = false, 1
    recoder:SetSprite(nil, 4, 2, function(sprite) called, got = true, sprite end)
    return called, got, recoder.url, recoder.activedMaterial, recoder.isWebActived
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].IsNil());
  // The nil URL is stored as an empty string, so a script that reads url gets a string back.
  EXPECT_EQ(results[2].AsString(), "");
  EXPECT_EQ(results[3].AsString(), "AvatarCircleHead");
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_EQ(log_.CountContaining("WebSpriteRecoder.SetSprite: refused (no URL)"), 1);
}

// Scripts register materials and twins and switch an image between its looks; the overloads
// are told apart by the target's kind.
TEST_F(SpritesScriptBindings, ScriptsRegisterMaterialsAndSwitchLooks) {
  // Two materials are named 'Plain' and the lookup must return the first, so a later registration
  // does not replace an earlier one. The grey twin is found through 'Plain(Clone)', so the clone
  // suffix does not count in the lookup, and it can also be found under its own name. A nil target
  // must pass without an error.
  const auto results = Run(R"(
    local function named(name) local m = Material.New(nil) m.Name = name return m end
    local plain, grey, other = named('Plain'), named('PlainGrey'), named('Plain')
    PreloadMaterialDict.AddDefine(plain)
    PreloadMaterialDict.AddDefine(other)
    PreloadMaterialDict.AddGreyDefine('Plain', grey)
    local image = SceneObject.New('Icon'):AddComponent('Image')
    PreloadMaterialDict.ChangeMaterial(image, plain)
    local normal = image.Material
    PreloadMaterialDict.ChangeMaterial2Grey(image, PreloadMaterialDict.GetGreyMaterial('Plain(Clone)'))
    local greyed = image.Material
    PreloadMaterialDict.ChangeMaterial(nil, plain)
    return PreloadMaterialDict.GetByName('Plain') == plain, normal == plain, greyed == grey,
           PreloadMaterialDict.GetByName('PlainGrey') == grey,
           PreloadMaterialDict.GetByObj(image.SceneObject) == grey
  )");
  ASSERT_EQ(results.size(), 5u);
  // Each result is a comparison made in Lua; the index in the failure message tells which one was
  // false.
  for (size_t i = 0; i < results.size(); ++i) EXPECT_TRUE(results[i].AsBool()) << i;
}

// Script callbacks of the pool receive one array; a borrow of a material nobody can load is
// answered with nil in its place once the load has failed.
TEST_F(SpritesScriptBindings, PoolCallbacksReceiveOneArray) {
  // calls is a global because later chunks read it. The array holds the name, the material and the
  // extra argument, in that order. The callback stores whether the material was nil, since a nil
  // stored in a table would leave a gap. The second borrow passes a string where a function
  // belongs, which is accepted and adds no call.
  Run(R"(
    calls = {}
    KEMaterialPool.BorrowMatAsyn('Nowhere', function(array)
      calls[#calls + 1] = {array[1], array[2] == nil, array[3]}
    end, 'extra')
    KEMaterialPool.BorrowMatAsyn('Nowhere', 'not a function', 'ignored')
    KEMaterialPool.SetPrefab(nil, nil, nil, true)
  )");
  // The failed load is answered in a later frame, so the test steps until the first call arrives.
  ASSERT_TRUE(StepUntil([&] { return Run("return #calls")[0].AsInteger() > 0; }));
  // A few more frames give a second, unwanted call time to show up before the count is checked.
  StepFrames(3);
  const auto results = Run(R"(
    return #calls, calls[1][1], calls[1][2], calls[1][3], KEMaterialPool.HavePrefab('Nowhere'),
           KEMaterialPool.WrapPath('Glow'), PreloadMaterialDict.FixName('A (Instance)(Clone)')
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsString(), "Nowhere");
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "extra");
  EXPECT_FALSE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "materials/Glow.mat");
  // Both suffixes are removed, not just the last one.
  EXPECT_EQ(results[6].AsString(), "A");
}

TEST_F(SpritesScriptBindings,
       TheSpriteManagerTakesScriptListsAndCallbacksAndRemovesTheSameFunction) {
  // printd is replaced to catch the line about the missing sprite. Unlisted names have fixed
  // answers: size 100 by 100, tag id -1 and a nil sprite. A nil exclude list is accepted, and
  // 'Bag' is then not excluded. The event's functions are called with a dot because they take no
  // self. tick and unloaded are globals, since removal in a later chunk needs the very same
  // function.
  const auto results = Run(R"(
    local mgr = SpriteResourceMgr.Instance
    printd = function(text) logged = text end
    SpriteResourceMgr.NotFoundLog = true
    mgr:SetAtlasRefOnDisable({'Main', 'Bag'})
    mgr:SetAtlasRefExclude(nil)
    local width, height = mgr:GetSpriteSize('unlisted')
    ticks = 0
    tick = function() ticks = ticks + 1 end
    mgr:AddOnAtlasLoaded('Login', tick)
    unloaded = mgr.OnAtlasUnloaded
    unloaded.Add(tick)
    local counted = unloaded.Count()
    unloaded.Remove(tick)
    return SpriteResourceMgr.NotFoundLog, mgr:IsAtlasRefOnDisable('Bag'),
           mgr:IsAtlasRefExclude('Bag'), width, height, counted, unloaded.Count(),
           mgr:GetAtlasTagId('unlisted'), mgr:GetSprite('unlisted', true)
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_DOUBLE_EQ(results[3].AsNumber(), 100.0);
  EXPECT_DOUBLE_EQ(results[4].AsNumber(), 100.0);
  // Counted between Add and Remove, hence 1; the next result is read after Remove and is 0.
  EXPECT_EQ(results[5].AsInteger(), 1);
  EXPECT_EQ(results[6].AsInteger(), 0);
  EXPECT_EQ(results[7].AsInteger(), -1);
  EXPECT_TRUE(results[8].IsNil());
  EXPECT_EQ(Global("logged").AsString(), "SpriteResourceMgr not found sprite, name=unlisted");

  // A recorded atlas queues its tag; the script's callback runs in the late tick until the
  // same function is removed again.
  auto* atlas = static_cast<engine::SpriteAtlas*>(engine::ObjectStore::Current()->Adopt(
      std::make_unique<engine::SpriteAtlas>("Login", "Login")));
  // The manager is fetched from C++ here, so the callback the script added must be held by this
  // same object.
  orvessa::SpriteResourceMgr* mgr = orvessa::SpriteResourceMgr::Instance();
  mgr->UpdateContainer("Login", atlas);
  Step();
  EXPECT_EQ(Global("ticks").AsInteger(), 1);
  // Removal goes by the function itself, so the global tick has to be still set here.
  Run("SpriteResourceMgr.Instance:RemoveOnAtlasLoaded('Login', tick)");
  // The same atlas is recorded again after the removal; the count has to stay at 1.
  mgr->UpdateContainer("Login", atlas);
  Step();
  EXPECT_EQ(Global("ticks").AsInteger(), 1);
  // Releases the script's references to the function and the event before the fixture is torn
  // down.
  Run("tick = nil unloaded = nil");
}

// Classes of one object read `Instance` as that object (a value, not a function and not the
// class table); its members are on the object only, and the test hooks are not there at all.
TEST_F(SpritesScriptBindings, OneObjectClassesReadTheirInstanceAsTheObject) {
  // Reading an instance member through the class table gives nil and no error, so a script that
  // forgets Instance sees nil. The two component classes have no Instance until a component of
  // theirs exists.
  const auto results = Run(R"(
    local util, mgr = MeshInstancedUtil.Instance, SpriteResourceMgr.Instance
    return type(util), util ~= MeshInstancedUtil, util == MeshInstancedUtil.Instance,
           MeshInstancedUtil.HandleBatchOrder, MeshInstancedUtil.ordergroups,
           type(util.ordergroups), type(mgr), mgr == SpriteResourceMgr.GetInstance(),
           SpriteResourceMgr.GetAtlasTag, type(mgr.OnAtlasUnloaded), mgr.OnAtlasUnloaded.Count(),
           FontExtenUtil.Instance, PreloadMaterialDict.Instance, type(AtlasPrefabRefDict.Empty),
           #AtlasPrefabRefDict.Empty
  )");
  ASSERT_EQ(results.size(), 15u);
  EXPECT_EQ(results[0].AsString(), "userdata");
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].IsNil()) << "an instance member is not on the class table";
  EXPECT_TRUE(results[4].IsNil());
  EXPECT_EQ(results[5].AsString(), "table");
  EXPECT_EQ(results[6].AsString(), "userdata");
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_TRUE(results[8].IsNil());
  EXPECT_EQ(results[9].AsString(), "table") << "the event is a value";
  EXPECT_EQ(results[10].AsInteger(), 0);
  EXPECT_TRUE(results[11].IsNil()) << "no scene holds the font component";
  EXPECT_TRUE(results[12].IsNil());
  EXPECT_EQ(results[13].AsString(), "table");
  EXPECT_EQ(results[14].AsInteger(), 0);

  // Creating the component is what sets Instance; the same reads that gave nil above now give the
  // new objects.
  const auto components = Run(R"(
    local fonts = FontExtenUtil.New(SceneObject.New('Fonts'))
    local materials = PreloadMaterialDict.New(SceneObject.New('Materials'))
    return FontExtenUtil.Instance == fonts, type(FontExtenUtil.Instance.FontLoaded),
           FontExtenUtil.ChangeExtenDefine, PreloadMaterialDict.Instance == materials
  )");
  ASSERT_EQ(components.size(), 4u);
  EXPECT_TRUE(components[0].AsBool());
  EXPECT_EQ(components[1].AsString(), "table");
  EXPECT_TRUE(components[2].IsNil());
  EXPECT_TRUE(components[3].AsBool());

  // These hooks are called from C++ by fixtures such as this one. The class tables themselves must
  // exist, because Lua raises an error when nil is indexed.
  for (const char* hook :
       {"SpriteResourceMgr", "AtlasPrefabRefDict", "KEMaterialPool", "PreloadMaterialDict",
        "WebSpriteRecoder", "ReplaceSecTexture", "AnimSpriteMateReplaceHelper"}) {
    EXPECT_TRUE(Run(std::string("return ") + hook + ".ResetStatics")[0].IsNil()) << hook;
  }
}

// A script's stray group count is refused with an error line: no groups are made.
TEST_F(SpritesScriptBindings, AStrayBatchGroupFromAScriptIsRefused) {
  // The sprite has a texture, so the group number is the one reason left for the refusal. The
  // script finds the object by its name.
  auto* shadow = engine::SceneObject::Create("Shadow")->AddComponent<engine::SpriteRenderer>();
  shadow->SetSprite(engine::Ref<engine::Sprite>(engine::Sprite::Create(
      engine::Texture2D::Create(2, 2), engine::Rect(0, 0, 2, 2), engine::Vector2(0.5f, 0.5f))));
  // The shared utility keeps its groups from one test to the next, so the chunk returns the
  // difference and not the total. 1e9 is a float in Lua, and it still arrives as the whole number
  // 1000000000 in the log.
  const auto results = Run(R"(
    local renderer = SceneObject.Find('Shadow'):GetComponent('SpriteRenderer')
    local util = MeshInstancedUtil.Instance
    local before = #util.ordergroups
    util:HandleBatchOrder(renderer, 1e9)
    return #util.ordergroups - before
  )");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_TRUE(log_.Contains("order group 1000000000 refused"));
}

// The outlets under an image's canvas: none without an image or a canvas, an empty array for
// a canvas without outlets.
TEST_F(SpritesScriptBindings, OutletsOfNoImageOrNoCanvasAreNone) {
  // The window code is joined in front so that both parts form one chunk; its locals would be gone
  // in a second Run. The array in empty is taken before the outlet is added and its length is read
  // afterwards: it stays 0, so a result does not follow later changes.
  const auto results = Run(std::string(kWindowWithImage) + R"(
    local loose = SceneObject.New('Loose'):AddComponent('Image')
    local empty = SpriteResourceMgr.GetLuaOutletArray(image)
    local outlet = window:AddComponent('UILuaOutlet')
    local found = SpriteResourceMgr.GetLuaOutletArray(image)
    return SpriteResourceMgr.GetLuaOutletArray(nil), SpriteResourceMgr.GetLuaOutletArray(loose),
           type(empty), #empty, #found, found[1] == outlet
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].IsNil());
  EXPECT_TRUE(results[1].IsNil());
  EXPECT_EQ(results[2].AsString(), "table");
  EXPECT_EQ(results[3].AsInteger(), 0);
  EXPECT_EQ(results[4].AsInteger(), 1);
  EXPECT_TRUE(results[5].AsBool());
}

TEST_F(SpritesScriptBindings, ScriptsReachTheLazyWindowContainerAndItsSleepers) {
  // The sleeper is made through the container but sits on the image's object. The end callback is
  // set while the sprite change is still waiting, so ended is 0 when it is copied into pending.
  // GetContainer accepts the image or a transform and finds the container on the window above.
  const auto results = Run(std::string(kWindowWithImage) + R"(
    local container = SpriteAtlasContainer.New(window)
    container.IsRefOnDestroy = false
    local sleeper = container:AddSleeper(image)
    ended = 0
    sleeper:SetSprite('Unlisted')
    sleeper:SetOnRequestEndCall(function() ended = ended + 1 end)
    local pending = ended
    local found = SpriteAtlasContainer.GetContainer(image) == container
    local byTransform = SpriteAtlasContainer.GetContainer(icon.Transform) == container
    return container.IsRefOnDestroy, sleeper.Container == container,
           sleeper:ConID() == container:GetInstanceID(), sleeper:IsInited(), pending, found,
           byTransform, SpriteAtlasContainer.GetSpriteInfo(nil), sleeper:GetSpriteName()
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), 0) << "kept while the change is pending";
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsString(), "Null");
  // Read before the first tick: a name was already requested, yet the sleeper still reports
  // "Null".
  EXPECT_EQ(results[8].AsString(), "Null");
  Step();
  EXPECT_EQ(Global("ended").AsInteger(), 1) << "the first tick handled the change";
  // ended was 1 after the tick. With no change waiting, the new callback runs inside the setter
  // and adds 10, so the return line already sees 11.
  const auto later = Run(R"(
    local sleeper = SceneObject.Find('Icon'):GetComponent('SpriteSleeperImage')
    sleeper:SetOnRequestEndCall(function() ended = ended + 10 end)
    return ended, sleeper:IsInited(), sleeper.SpriteName
  )");
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later[0].AsInteger(), 11) << "nothing pending: at once";
  EXPECT_TRUE(later[1].AsBool());
  EXPECT_EQ(later[2].AsString(), "Unlisted");
}

TEST_F(SpritesScriptBindings, WindowAtlasTagsCrossAsTablesOrNilAndTheReplacerTakesItsEnum) {
  // The order of the lines matters. The first two reads come before Init, when there is no table
  // yet, and give nil. FindRef runs while the assigned tags are in place and finds 'Hud';
  // recoder:Init('Main') then replaces them with the table's answer, and 'Main' is not listed.
  const auto results = Run(R"(
    local before = AtlasPrefabRefDict.FindAtlasRef('Main')
    local noTable = AtlasPrefabRefDict.instatnce
    AtlasPrefabRefDict.Init()
    local window = SceneObject.New('Main')
    local recoder = PrefabAtlasRecoderMulti.New(window)
    recoder.atlasTags = {'Login', 'Hud'}
    local found = recoder:FindRef('Hud')
    recoder:Init('Main')
    local replace = SelfSpriteReplace.New(window)
    replace.resType = SelfSpriteReplace.ResoucesType.FromBundle
    local carrier = PrefabSpriteRecoder.New(SceneObject.New('Carrier'))
    return before, noTable, #AtlasPrefabRefDict.FindAtlasRef(''),
           AtlasPrefabRefDict.instatnce:HasKey('Main'), found, recoder.atlasTags,
           replace.resType, carrier.atlasTag, AtlasPrefabRefDict.DataSplitVertical
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_TRUE(results[0].IsNil());
  EXPECT_TRUE(results[1].IsNil());
  // After Init a lookup can answer with an empty table, which a script can measure with #, unlike
  // the nil it got before.
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].IsNil()) << "Init with an unlisted name leaves no tags";
  // The enum value reaches the script as a plain number.
  EXPECT_EQ(results[6].AsInteger(), 1);
  EXPECT_EQ(results[7].AsString(), "");
  EXPECT_EQ(results[8].AsString(), "|");
}

}  // namespace
}  // namespace orvessa_testing
