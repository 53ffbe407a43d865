/*
 * Answers picture requests in tests over a real local socket, from bodies held in memory. The
 * constructor registers one catch-all handler, binds a free port and starts a listening thread;
 * the Serve methods fill the tables which that handler reads, also while the server is running.
 * Requests are handled on other threads than the test's, so the tables and counts are shared under
 * one mutex. The destructor ends the loop and joins the thread before those tables go away.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/PngFiles.h"

namespace web_picture_testing {

using testing_support::MakePng;
using testing_support::PlainPng;
using testing_support::Rgba;

// A real HTTP server on 127.0.0.1 that answers GET requests for the paths given to Serve with
// their bodies (status 200) and every other path with 404. A body served by ServeDropped
// announces its whole length and the connection drops after half of it; one served by
// ServeSlowly arrives in four pieces with a pause before each. It counts the requests per path.
class PictureServer {
 public:
  PictureServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      // Counted before the lookup, so requests answered with 404 count too. The path carries no
      // query: /text?user=x counts for /text.
      ++counts_[request.path];
      const auto found = bodies_.find(request.path);
      if (found == bodies_.end()) {
        response.status = 404;
        response.set_content("missing", "text/plain");
        return;
      }
      // A copy, because the provider below runs after this handler has returned and released the
      // mutex, when the entry may already have been replaced.
      const std::string body = found->second;
      const auto pause = pauses_.find(request.path);
      if (pause == pauses_.end() && !dropped_.contains(request.path)) {
        response.set_content(body, "application/octet-stream");
        return;
      }
      const bool drop = dropped_.contains(request.path);
      const std::chrono::milliseconds wait =
          pause == pauses_.end() ? std::chrono::milliseconds(0) : pause->second;
      // Rounded up so that at most four pieces cover the body: 10 bytes go out as 3, 3, 3 and 1.
      const size_t piece = std::max<size_t>(1, (body.size() + 3) / 4);
      response.set_content_provider(
          body.size(), "application/octet-stream",
          [body, drop, wait, piece](size_t offset, size_t, httplib::DataSink& sink) {
            // Checked between pieces, so the cut falls on a piece boundary: of 10 bytes, offsets 0
            // and 3 are sent and offset 6 is refused, which leaves 6 bytes delivered.
            if (drop && offset >= body.size() / 2) return false;  // drops the connection
            std::this_thread::sleep_for(wait);
            const size_t length = std::min(piece, body.size() - offset);
            sink.write(body.data() + offset, length);
            return true;
          });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the picture server could not bind 127.0.0.1");
    // Listening blocks, hence the thread. The wait after it matters for the destructor: stop()
    // does nothing to a server that is not running yet, and join() would then not return.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PictureServer() {
    server_.stop();
    thread_.join();
  }
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  void Serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
  }
  void ServeDropped(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    // The mark belongs to the path and stays when Serve later replaces the body.
    dropped_.insert(path);
    bodies_[path] = std::move(body);
  }
  void ServeSlowly(const std::string& path, std::string body, std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    pauses_[path] = pause;
    bodies_[path] = std::move(body);
  }
  std::string Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  int RequestsFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::map<std::string, int> counts_;
  std::set<std::string> dropped_;
  std::map<std::string, std::chrono::milliseconds> pauses_;
};

}  // namespace web_picture_testing
