#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "http/HttpClient.h"
#include "http/Request.h"
#include "support/HttpTestServer.h"
#include "support/PlayerFixture.h"

namespace http_testing {

// A player and a real HTTP server on 127.0.0.1. Frames are stepped until what a test waits
// for has happened; the transfers move on the server's own threads meanwhile.
class HttpFixture : public testing_support::PlayerFixture {
 protected:
  // Steps frames until `done` holds; false (the test fails) when it still does not after a
  // generous bound, so a fault shows as a failure rather than a hang.
  bool StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ADD_FAILURE() << "gave up waiting";
        return false;
      }
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool StepUntilDone(const std::shared_ptr<engine::http::Request>& request) {
    return StepUntil([&] { return request->IsDone(); });
  }

  testing_support::HttpTestServer server_;
};

}  // namespace http_testing
