#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "platform/http/HttpClient.h"
#include "platform/http/Request.h"
#include "support/HttpTestServer.h"
#include "support/PlayerFixture.h"

namespace http_testing {

// A player and a real HTTP server on 127.0.0.1. Frames are stepped until what a test waits
// for has happened; the transfers move on the server's own threads meanwhile.
class HttpFixture : public testing_support::PlayerFixture {
 protected:
  bool StepUntilDone(const std::shared_ptr<engine::http::Request>& request) {
    return StepUntil([&] { return request->IsDone(); });
  }

  testing_support::HttpTestServer server_;
};

}  // namespace http_testing
