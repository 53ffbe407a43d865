/*
 * Queues HTTP requests on the live component and performs them one after the other. The static
 * entry points build an HttpRequest and append it to request_list; RunQueue, started in OnStart,
 * takes the head, sends it, waits for the answer and then either tries again or removes it and
 * runs its completion. The addresses are fixed when a request is queued, but the body and the
 * time-out are worked out anew for each try, so a change to defaultPost also reaches requests
 * already waiting.
 */
#include "core/net/NetworkHttp.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/net/NetworkHttpSettings.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

using engine::http::Request;

// Aborts the request in flight when the queue's routine goes away with its component, so a
// destroyed queue leaves nothing running.
struct InFlight {
  std::shared_ptr<Request> request;
  InFlight() = default;
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  ~InFlight() {
    if (request) request->Abort();
  }
};

}  // namespace

const engine::TypeInfo& NetworkHttp::StaticType() {
  static const engine::TypeInfo type("NetworkHttp", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<NetworkHttp>(); });
  return type;
}

void NetworkHttp::SetHttpServer(const std::string& server, const std::string& userParam) {
  HttpHost = server;
  UserParam = userParam;
}

void NetworkHttp::SendRequest(const std::string& address, const std::string& argument,
                              const lua::LuaFunction& function) {
  SendRequest(address, argument, ScriptCompletion(function));
}

void NetworkHttp::SendRequest(const std::string& address, const std::string& argument,
                              DoneAction act) {
  // Called for its exception: without a live instance nothing is built or logged. Queue looks the
  // instance up again.
  LiveInstance();
  HttpRequest request;
  request.page = RelativePage(address, argument);
  request.act = std::move(act);
  Log::Info("page url : {0}", AddressForLog(request.page));
  Queue(std::move(request));
}

void NetworkHttp::SendRequestFullUrl(const std::string& url, const lua::LuaFunction& function) {
  SendRequestFullUrl(url, ScriptCompletion(function));
}

void NetworkHttp::SendRequestFullUrl(const std::string& url, DoneAction act) {
  LiveInstance();
  HttpRequest request;
  request.page = url;
  request.act = std::move(act);
  Queue(std::move(request));
}

void NetworkHttp::SetRequest(const std::string& address, const Form& form) {
  LiveInstance();
  HttpRequest request;
  request.page = HttpHost + address;
  if (!UserParam.empty()) request.page += "?" + UserParam;
  request.post = form;
  Log::Info("page url : {0}", AddressForLog(request.page));
  Queue(std::move(request));
}

std::string NetworkHttp::RelativePage(const std::string& address, const std::string& argument) {
  std::string page = HttpHost + address + "?" + argument;
  if (!UserParam.empty()) page += "&" + UserParam;
  return page;
}

std::string NetworkHttp::AddressForLog(const std::string& url) {
  std::string address = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = address.find("://");
  const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t hostEnd = std::min(address.find('/', hostStart), address.size());
  const size_t at = address.rfind('@', hostEnd == 0 ? 0 : hostEnd - 1);
  if (scheme != std::string::npos && at != std::string::npos && at >= hostStart) {
    address.erase(hostStart, at + 1 - hostStart);
  }
  return address;
}

NetworkHttp& NetworkHttp::LiveInstance() {
  if (!instance) {
    throw std::runtime_error(
        "NetworkHttp has no live instance: the component must be on an active scene object and "
        "have ticked once");
  }
  return *instance.Get();
}

void NetworkHttp::Queue(HttpRequest request) {
  LiveInstance().request_list.push_back(std::move(request));
}

NetworkHttp::DoneAction NetworkHttp::ScriptCompletion(const lua::LuaFunction& function) {
  // A nil script function becomes an empty action, which RunQueue tests for before calling.
  if (function.IsEmpty()) return {};
  return [function](const Request& response, bool success) {
    if (success) {
      // Success passes one argument even when the body is empty, so the script can tell it from a
      // failure, which passes none.
      function.Call({lua::Value(response.Bytes())});
    } else {
      function.Call({});
    }
  };
}

std::vector<uint8_t> NetworkHttp::BodyOf(const HttpRequest& request) {
  std::vector<uint8_t> body;
  if (request.post) body = request.post->Data();
  // A non-empty defaultPost gives even a request without a form a body, which turns it from a GET
  // into a POST.
  if (defaultPost && !defaultPost->IsEmpty()) {
    // Two url-encoded forms make one only with "&" between them.
    if (!body.empty()) body.push_back('&');
    const std::vector<uint8_t> shared = defaultPost->Data();
    body.insert(body.end(), shared.begin(), shared.end());
  }
  return body;
}

void NetworkHttp::OnStart() {
  if (!defaultPost) defaultPost.emplace();
  instance = this;
  StartRoutine(RunQueue());
}

void NetworkHttp::OnDestroy() {
  // Another component may have taken the slot since; only the own entry is cleared.
  if (instance.Get() == this) instance = nullptr;
}

engine::Routine NetworkHttp::RunQueue() {
  // A completion may destroy this component, so this handle is checked after it, before the loop
  // touches request_list again.
  const engine::Ref<NetworkHttp> self(this);
  InFlight inFlight;
  while (true) {
    if (request_list.empty()) {
      co_yield nullptr;
      continue;
    }
    HttpRequest& head = request_list.front();
    const std::vector<uint8_t> body = BodyOf(head);
    const double timeout = NetworkHttpSettings::Current().requestTimeoutSeconds;
    inFlight.request =
        body.empty() ? Request::Get(head.page, timeout) : Request::Post(head.page, body, timeout);
    {
      auto wait = engine::Yield::Until(inFlight.request);
      co_yield std::move(wait);
    }
    // Moved out so that InFlight no longer holds the finished request and won't abort it when the
    // routine ends.
    const std::shared_ptr<Request> response = std::move(inFlight.request);
    inFlight.request = nullptr;

    if (!response->Error().empty()) {
      // With 3 tries the count goes to 2 and 1, each followed by another try of the same head; at
      // 0 the request falls through and its completion hears of the failure. Later requests wait
      // meanwhile.
      head.tryTime -= 1;
      Log::Info("http request error:{0}  code:{1}TryTime Left:{2}", AddressForLog(head.page),
                response->Error(), head.tryTime);
      if (head.tryTime > 0) {
        // Tried again from the next frame on, with no delay of its own.
        co_yield nullptr;
        continue;
      }
    }
    // Finished: out of the queue before its completion runs, which may queue more.
    HttpRequest finished = std::move(request_list.front());
    request_list.pop_front();
    if (finished.act) finished.act(*response, response->Error().empty());
    if (!self) co_return;
    co_yield nullptr;
  }
}

}  // namespace orvessa
