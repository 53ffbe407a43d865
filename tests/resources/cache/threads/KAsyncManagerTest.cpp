#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KAsyncManager.h"
#include "resources/cache/KBehaviour.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Ref;
using orvessa::KAsyncManager;
using orvessa::KAsyncWorkers;
using orvessa::KBehaviour;

class KAsyncManagerTest : public testing_support::PlayerFixture {
 protected:
  KAsyncManagerTest() {
    orvessa::RegisterResourcesSubsystem();
    KBehaviour::ResetStatics();
  }
  ~KAsyncManagerTest() override { KBehaviour::ResetStatics(); }
};

// A worker as the system writes them: works in steps, checks its stop token between steps.
// Each step changes two counters under a lock; a worker cut off mid-step would leave them
// apart.
struct SteppingWorker {
  std::mutex mutex;
  int begun = 0;
  int finished = 0;
  std::atomic<int> running{0};
  std::atomic<int> ended{0};

  orvessa::WorkerThreadSet::Work Work() {
    return [this](const std::stop_token& stop) {
      ++running;
      while (!stop.stop_requested()) {
        const std::lock_guard<std::mutex> lock(mutex);
        ++begun;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ++finished;
      }
      ++ended;
    };
  }
  void WaitUntilRunning(int workers) {
    while (running.load() < workers) std::this_thread::yield();
  }
};

TEST_F(KAsyncManagerTest, TheManagerIsOneKeptObjectAndIsNoneOnceQuitting) {
  engine::ApplicationSettings stopped;
  stopped.dataPath = (Folder() / "data").string();
  stopped.isPlaying = false;
  engine::Application::Configure(stopped);
  EXPECT_EQ(KAsyncManager::Instance(), nullptr);  // the application is not running
  stopped.isPlaying = true;
  engine::Application::Configure(stopped);

  engine::SceneManager::RegisterScene("Next", [](engine::Scene) { return true; });
  KAsyncManager* manager = KAsyncManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->GetName(), "[AsyncManager]");
  EXPECT_EQ(KAsyncManager::Instance(), manager);
  engine::SceneManager::LoadScene("Next");
  Step();
  EXPECT_EQ(KAsyncManager::Instance(), manager);
  engine::SceneManager::UnregisterScene("Next");

  // Off the main thread nothing is made or handed out.
  KAsyncManager* fromWorker = manager;
  std::thread([&fromWorker] { fromWorker = KAsyncManager::Instance(); }).join();
  EXPECT_EQ(fromWorker, nullptr);

  Player().NotifyQuit();
  EXPECT_EQ(KAsyncManager::Instance(), nullptr);
}

TEST_F(KAsyncManagerTest, WorkersPostResultsThatRunOnTheMainThreadInOrder) {
  KAsyncManager* manager = KAsyncManager::Instance();
  ASSERT_NE(manager, nullptr);
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> results;
  bool allOnMain = true;
  std::atomic<bool> posted{false};
  KAsyncWorkers::Start(*manager, [&, manager](const std::stop_token&) {
    for (int i = 0; i < 100; ++i) {
      manager->AddMainThreadCallback([&, i] {
        results.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      });
    }
    posted = true;
  });
  while (!posted) std::this_thread::yield();
  EXPECT_TRUE(results.empty());  // nothing runs before the manager's tick
  Step();
  ASSERT_EQ(results.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(results[static_cast<size_t>(i)], i);
  EXPECT_TRUE(allOnMain);

  // A call queued by a call runs in the next tick.
  manager->AddMainThreadCallback(
      [&] { manager->AddMainThreadCallback([&] { results.push_back(-1); }); });
  Step();
  EXPECT_EQ(results.size(), 100u);
  Step();
  EXPECT_EQ(results.back(), -1);
  manager->StopAllThreads();
}

TEST_F(KAsyncManagerTest, StopAllThreadsStopsEveryWorkerBetweenStepsAndJoinsIt) {
  KAsyncManager* manager = KAsyncManager::Instance();
  ASSERT_NE(manager, nullptr);
  SteppingWorker worker;
  for (int i = 0; i < 4; ++i) KAsyncWorkers::Start(*manager, worker.Work());
  worker.WaitUntilRunning(4);
  EXPECT_EQ(KAsyncWorkers::Count(*manager), 4);

  manager->StopAllThreads();
  EXPECT_EQ(worker.ended.load(), 4);  // joined: every worker has returned
  EXPECT_EQ(KAsyncWorkers::Count(*manager), 0);
  const std::lock_guard<std::mutex> lock(worker.mutex);
  EXPECT_EQ(worker.begun, worker.finished);
  EXPECT_GT(worker.finished, 0);
}

TEST_F(KAsyncManagerTest, TheQuitNoticeAndDestructionStopTheWorkers) {
  struct Case {
    const char* name;
    bool quit;  // else the manager's object is destroyed
  };
  for (const Case& c : {Case{"quit notice", true}, Case{"destroy", false}}) {
    SCOPED_TRACE(c.name);
    KAsyncManager* manager = KAsyncManager::Instance();
    ASSERT_NE(manager, nullptr);
    SteppingWorker worker;
    KAsyncWorkers::Start(*manager, worker.Work());
    KAsyncWorkers::Start(*manager, worker.Work());
    worker.WaitUntilRunning(2);
    if (c.quit) {
      Player().NotifyQuit();
    } else {
      engine::DestroyImmediate(manager->GetSceneObject());
    }
    EXPECT_EQ(worker.ended.load(), 2);
    const std::lock_guard<std::mutex> lock(worker.mutex);
    EXPECT_EQ(worker.begun, worker.finished);
    if (c.quit) {
      // The quitting manager stays; destroy it so the next case makes a fresh one.
      engine::DestroyImmediate(manager->GetSceneObject());
      KBehaviour::ResetStatics();
    }
  }
}

}  // namespace
