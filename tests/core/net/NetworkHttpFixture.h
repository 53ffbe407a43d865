#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "core/net/NetworkHttp.h"
#include "core/net/NetworkHttpSettings.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "support/HttpTestServer.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {

// A Lua state with every binding, a live NetworkHttp (started by one frame) and a real HTTP
// server. The script function `record` notes each call in `calls` (its argument count and
// first argument) and logs "called <count>", so tests see the order of calls and log lines.
class NetworkHttpFixture : public ScriptFixture {
 protected:
  NetworkHttpFixture() {
    ForgetQueueState();
    host_ = engine::SceneObject::Create("Http");
    http_ = host_->AddComponent<orvessa::NetworkHttp>();
    Step();
    Run(R"(
      calls = {}
      function record(...)
        calls[#calls + 1] = {n = select('#', ...), body = ...}
        Debug.Log('called ' .. select('#', ...))
      end
    )");
  }
  ~NetworkHttpFixture() override { ForgetQueueState(); }

  void TearDown() override {
    // Queued requests hold script functions; they go with the component.
    if (http_) engine::DestroyImmediate(http_.Get());
    ScriptFixture::TearDown();
  }

  static void ForgetQueueState() {
    orvessa::NetworkHttp::HttpHost.clear();
    orvessa::NetworkHttp::UserParam.clear();
    orvessa::NetworkHttp::defaultPost.reset();
    orvessa::NetworkHttp::current_request.reset();
  }

  bool StepUntilQueueEmpty() {
    return StepUntil([this] { return http_->request_list.empty(); });
  }
  int64_t CallCount() { return Run("return #calls")[0].AsInteger(); }

  // The built-in request settings while the test runs.
  testing_support::ScopedSettings<orvessa::NetworkHttpSettings> httpSettings_{{}};
  testing_support::HttpTestServer server_;
  engine::SceneObject* host_ = nullptr;
  engine::Ref<orvessa::NetworkHttp> http_;
};

}  // namespace orvessa_testing
