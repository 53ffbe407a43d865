/*
 * Drives all transfers from one curl multi handle. Start puts a prepared request into active_,
 * Pump advances the transfers and collects the ended ones, and Detach is the one way out of the
 * list. Each ending follows the same order: detach, record the result with Conclude or Fail, then
 * Finish, which lets handlers run only once the bookkeeping is complete.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/Player.h"
#include "platform/http/Request.h"

namespace engine::http {

namespace {

CURLM* AsMulti(void* multi) {
  return static_cast<CURLM*>(multi);
}

// Held by the client's phase hook; the player drops it with the hook when it goes, and the
// requests it was carrying end then.
struct HookToken {
  HookToken() = default;
  HookToken(const HookToken&) = delete;
  HookToken& operator=(const HookToken&) = delete;
  // Copying is deleted above so that this runs once per hook.
  ~HookToken() { HttpClient::Instance().AbortAll("the player stopped"); }
};

}  // namespace

HttpClient& HttpClient::Instance() {
  // Never destroyed: requests may still be held while static objects go at exit.
  static HttpClient* client = new HttpClient();
  return *client;
}

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

void HttpClient::Start(std::shared_ptr<Request> request) {
  Player* player = Player::Current();
  if (!player || !multi_) {
    request->Fail(!multi_ ? "the transfer engine could not be set up"
                          : "no player is running to carry the request");
    request->Finish();
    return;
  }
  // Must follow the player check, because EnsureHook uses Player::Current() without testing it.
  EnsureHook();
  if (curl_multi_add_handle(AsMulti(multi_), static_cast<CURL*>(request->handle_)) != CURLM_OK) {
    request->Fail("the transfer could not be started");
    request->Finish();
    return;
  }
  // This reference keeps the request alive during the transfer even if the caller drops its own.
  active_.push_back(std::move(request));
}

void HttpClient::EnsureHook() {
  if (!hookToken_.expired()) return;
  auto token = std::make_shared<HookToken>();
  hookToken_ = token;
  // The lambda holds the last strong reference once this method returns, so hookToken_ expires
  // exactly when the hook is destroyed.
  Player::Current()->AddPhaseHook(FramePhase::Tick, [token] { HttpClient::Instance().Pump(); });
}

std::shared_ptr<Request> HttpClient::Detach(Request& request) {
  auto found =
      std::find_if(active_.begin(), active_.end(),
                   [&](const std::shared_ptr<Request>& item) { return item.get() == &request; });
  if (found == active_.end()) return nullptr;
  // Taken before the erase, which might otherwise destroy the request while its handle is still in
  // the multi handle.
  std::shared_ptr<Request> held = std::move(*found);
  active_.erase(found);
  if (request.handle_)
    curl_multi_remove_handle(AsMulti(multi_), static_cast<CURL*>(request.handle_));
  return held;
}

void HttpClient::Pump() {
  if (active_.empty()) return;
  int running = 0;
  const CURLMcode polled = curl_multi_perform(AsMulti(multi_), &running);
  if (polled != CURLM_OK) {
    AbortAll(curl_multi_strerror(polled));
    return;
  }
  // Collect first: finishing runs completion handlers, which may start or abort requests.
  std::vector<std::shared_ptr<Request>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    // Reads back the Request pointer that Prepare stored with CURLOPT_PRIVATE.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    if (!request) continue;
    // Copied before Detach, since removing the easy handle invalidates the message.
    const CURLcode result = message->data.result;
    std::shared_ptr<Request> held = Detach(*request);
    if (!held) continue;
    held->Conclude(result);
    finished.push_back(std::move(held));
  }
  FinishAll(finished);
}

void HttpClient::Abort(Request& request) {
  std::shared_ptr<Request> held = Detach(request);
  // A request that is already detached keeps its result and is not finished a second time, even if
  // a handler aborts it while it waits its turn in FinishAll.
  if (!held) return;
  held->Fail("Request aborted");
  FinishAll({held});
}

void HttpClient::AbortAll(const std::string& reason) {
  std::vector<std::shared_ptr<Request>> finished;
  // The list is emptied before any handler runs, so a request started by a handler is not aborted
  // by this loop.
  while (!active_.empty()) {
    std::shared_ptr<Request> held = Detach(*active_.front());
    held->Fail(reason);
    finished.push_back(std::move(held));
  }
  FinishAll(finished);
}

void HttpClient::FinishAll(const std::vector<std::shared_ptr<Request>>& finished) {
  for (const std::shared_ptr<Request>& request : finished) {
    RunGuarded([&] { request->Finish(); });
  }
}

}  // namespace engine::http
