#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::http {

class Request;

// The transfer engine behind every Request: one curl multi handle, polled once a frame on the
// main thread by a hook of the running player. The hook runs in the Tick phase, after the
// components' ticks and just before the frame's routine pass, so a routine waiting on a
// request resumes in the very frame the transfer ends (and a request started by a routine
// moves on from the next frame). curl's callbacks only fill the requests' own buffers; the
// requests are finished, and their completion handlers run, after the poll has returned.
//
// The hook is added to the running player when the first request starts under it. When that
// player goes away every request still in flight is aborted. Main thread only.
class HttpClient {
 public:
  static HttpClient& Instance();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Transfers in flight.
  size_t ActiveCount() const { return active_.size(); }

  // One poll without waiting: moves every transfer along, then finishes those that ended.
  // The player's hook calls it; calling it by hand is harmless.
  void Pump();

  // Ends every request in flight with a network error whose text is `reason`.
  void AbortAll(const std::string& reason);

 private:
  friend class Request;

  HttpClient();
  ~HttpClient() = delete;  // lives as long as the process

  // Adds a prepared request to the multi handle; fails it when there is no running player.
  void Start(std::shared_ptr<Request> request);
  void Abort(Request& request);
  void EnsureHook();
  // Takes the request out of the multi handle and the active list; null when not active.
  std::shared_ptr<Request> Detach(Request& request);
  // Runs the completion of finished requests, each on its own so one failing handler does
  // not keep the others from hearing of their end.
  static void FinishAll(const std::vector<std::shared_ptr<Request>>& finished);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<Request>> active_;
  // Alive while the hook sits on a player: the player drops it when it goes.
  std::weak_ptr<void> hookToken_;
};

}  // namespace engine::http
