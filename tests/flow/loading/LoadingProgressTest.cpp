/*
 * Checks how the loading screen turns its tracked loaders into one progress number and what its
 * tick does with that number. Scripts make the loaders with the Lua functions above, hand them to
 * Loading and leave results in Lua globals, which the C++ side reads back. The tests cover the
 * calls without a screen, then the progress when asked for directly, then the effects of stepped
 * frames. A screen has to exist before loaders or finishing functions are registered, because
 * without one they are dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "flow/loading/Loading.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

namespace {

using orvessa::Loading;

// Script loaders of three kinds, made by track(url, kind) and kept in `loaders`:
//   half  reports 0.5 every frame and never completes
//   done  reports 1 at once and completes in the next frame
//   full  reported 0.5 once and then had its progress set to 1: full but not completed
constexpr const char* kTrackers = R"(
  loaders = {}
  function make(url, kind)
    local value = kind == 'done' and 1 or 0.5
    local interval = kind == 'full' and 1000 or 0
    local loader = KLuaProgressLoader.Load(url, nil, function() return value end, nil, interval)
    loaders[url] = loader
    return loader
  end
  counts = {finished = 0, progressFinished = 0, update = 0}
  function note(name) return function() counts[name] = counts[name] + 1 end end
)";

class LoadingProgress : public loading_test::LoadingFixture {
 protected:
  // GoogleTest builds a new fixture for each test, so each test starts with an empty loaders table
  // and zeroed counts.
  LoadingProgress() { Run(kTrackers); }

  // The Lua table loaders is keyed by this text, so a repeated one would overwrite the entry of an
  // earlier case.
  static std::string Url(size_t caseIndex, size_t loader) {
    return "progress/" + std::to_string(caseIndex) + "/" + std::to_string(loader);
  }
  // Looks the table up by its global name on each call, because a case may have replaced counts
  // with a new table.
  static int Count(const std::string& name) {
    return static_cast<int>(Global("counts").AsTable().Get(name).AsInteger());
  }
};

TEST_F(LoadingProgress, WithoutAScreenThereIsNoProgressAndNothingIsTracked) {
  EXPECT_FLOAT_EQ(Loading::GetLoadingProgress(), -1.0F);
  EXPECT_TRUE(Loading::IsLoaderEmpty());
  Run(R"(
    Loading.AddLoader(make('lonely', 'half'))
    Loading.SetFinished(note('finished'))
    Loading.SetProgressAction(0.05, note('progressFinished'), note('update'))
    progress, empty = Loading.GetLoadingProgress(), Loading.IsLoaderEmpty()
  )");
  EXPECT_EQ(Global("progress").AsNumber(), -1.0);
  EXPECT_TRUE(Global("empty").AsBool());
  EXPECT_TRUE(log_.Contains("[Loading]AddLoader: there is no loading screen"));
  EXPECT_TRUE(log_.Contains("[Loading]SetFinished: there is no loading screen"));
  // A screen that appears later starts with nothing of that.
  MakeScreen();
  EXPECT_TRUE(Loading::IsLoaderEmpty());
  // Gives the new screen's tick several chances to call the functions that were set while there
  // was no screen.
  StepFrames(5);
  EXPECT_EQ(Count("finished") + Count("progressFinished") + Count("update"), 0);
}

TEST_F(LoadingProgress, TheTrackedProgressIsTheAverageAndOneEmptiesTheTracker) {
  struct Case {
    std::vector<std::string> kinds;
    float progress;
    bool emptied;
  };
  // A mean over the loaders, so "full" with "half" gives (1 + 0.5) / 2 = 0.75. With a screen, an
  // empty tracker reads as 1, not as the -1 that stands for no screen.
  const std::vector<Case> cases = {
      {{"half", "done"}, 0.75F, false},
      {{"done", "done"}, 1.0F, true},
      {{"half", "half"}, 0.5F, false},
      {{"full", "full"}, 1.0F, true},
      {{"full", "half"}, 0.75F, false},
      {{"done"}, 1.0F, true},
      {{}, 1.0F, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    Loading* screen = MakeScreen();
    for (size_t j = 0; j < c.kinds.size(); ++j) {
      Run("make('" + Url(i, j) + "', '" + c.kinds[j] + "')");
    }
    StepFrames(2);  // the "done" loaders complete
    for (size_t j = 0; j < c.kinds.size(); ++j) {
      // Set only after the frames above, once the progress function has reported its 0.5. The long
      // interval of this kind then keeps a new report from overwriting the 1.
      if (c.kinds[j] == "full") Run("loaders['" + Url(i, j) + "'].Progress = 1");
      Run("Loading.AddLoaderBackground(loaders['" + Url(i, j) + "'])");
    }
    // Adding keeps even loaders that have already completed. The tracker is emptied by the
    // progress query below, not by the adding.
    EXPECT_EQ(Loading::IsLoaderEmpty(), c.kinds.empty());
    Run("progress = Loading.GetLoadingProgress()");
    EXPECT_FLOAT_EQ(static_cast<float>(Global("progress").AsNumber()), c.progress);
    EXPECT_EQ(Loading::IsLoaderEmpty(), c.emptied);
    // Asked again, the answer stands.
    EXPECT_FLOAT_EQ(Loading::GetLoadingProgress(), c.progress);
    engine::DestroyImmediate(screen->GetSceneObject());
  }
}

TEST_F(LoadingProgress, TheTickCallsTheFinishingFunctionsOnceAndHidesOnlyForTheProgressAction) {
  struct Case {
    std::vector<std::string> kinds;
    bool setFinished;
    bool setProgressAction;
    int finished;
    int progressFinished;
    int updates;
    bool stillShown;
  };
  // Progress calls every 0.05 real seconds; frames are 0.02 s apart, so 12 frames give 4.
  const std::vector<Case> cases = {
      {{"half", "done"}, true, true, 0, 0, 4, true},
      {{"done", "done"}, true, true, 1, 1, 0, false},
      {{"done", "done"}, true, false, 1, 0, 0, true},
      {{"done"}, false, true, 0, 1, 0, false},
      {{"half"}, false, true, 0, 0, 4, true},
      {{}, true, true, 0, 0, 0, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    Loading* screen = MakeScreen();
    ASSERT_EQ(Loading::Instance(), screen);
    engine::SceneObject* object = screen->GetSceneObject();
    // The functions from note look counts up when they are called, so functions set in an earlier
    // case would count into this new table as well.
    Run("counts = {finished = 0, progressFinished = 0, update = 0}");
    if (c.setFinished) Run("Loading.SetFinished(note('finished'))");
    if (c.setProgressAction) {
      Run("Loading.SetProgressAction(0.05, note('progressFinished'), note('update'))");
    }
    for (size_t j = 0; j < c.kinds.size(); ++j) {
      Run("Loading.AddLoader(make('" + Url(i, j) + "', '" + c.kinds[j] + "'))");
    }
    // No finishing function runs for the case without loaders, although its progress would read 1:
    // the tick needs something tracked before it finishes.
    StepFrames(12);
    EXPECT_EQ(Count("finished"), c.finished);
    EXPECT_EQ(Count("progressFinished"), c.progressFinished);
    EXPECT_EQ(Count("update"), c.updates);
    EXPECT_EQ(object->ActiveSelf(), c.stillShown);

    // Tracking in the background leaves a hidden screen hidden; AddLoader shows it. The
    // functions went with their call: a new completed load calls nothing again.
    Run("Loading.AddLoaderBackground(make('" + Url(i, 100) + "', 'done'))");
    EXPECT_EQ(object->ActiveSelf(), c.stillShown);
    Run("Loading.AddLoader(make('" + Url(i, 101) + "', 'done'))");
    EXPECT_TRUE(object->ActiveSelf());
    StepFrames(3);
    const bool finishing = c.finished + c.progressFinished > 0;
    // Cases that have not finished still hold their functions, and the loaders added above may
    // complete the load and call them. The counts are therefore compared only where the functions
    // have already been used up.
    if (finishing) {
      EXPECT_EQ(Count("finished"), c.finished);
      EXPECT_EQ(Count("progressFinished"), c.progressFinished);
    }
    engine::DestroyImmediate(object);
    EXPECT_FALSE(Loading::_instance());
  }
}

}  // namespace
