#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/http/Form.h"
#include "platform/http/Request.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// The scripts' queue of small HTTP requests to a configured host. Requests wait in one
// first-in first-out list and are performed one at a time by a routine of the component,
// started at its first tick; a request that fails is tried again at once, up to
// MAX_RETRY_TIME tries in all, and only then hears of the failure. Each try ends after
// NetworkHttpSettings::requestTimeoutSeconds without a full answer (a failed try).
//
// The component is put on a scene object by the scripts or the scene; the static entry
// points queue on the live instance and throw std::runtime_error when there is none (the
// script binding raises it to the calling script). Log lines show request addresses without
// their query, which carries the user's parameters. Main thread only.
class NetworkHttp : public engine::Behaviour {
  ENGINE_COMPONENT(NetworkHttp)

 public:
  using Form = engine::http::Form;
  // The completion of a request: the finished request (its bytes, status and error) and
  // whether it succeeded.
  using DoneAction = std::function<void(const engine::http::Request& response, bool success)>;

  // Tries per request.
  static constexpr int MAX_RETRY_TIME = 3;

  struct HttpRequest {
    std::string page;  // the full address
    DoneAction act;
    std::optional<Form> post;
    int tryTime = MAX_RETRY_TIME;  // tries left
  };

  // Fields that go with every request, after the request's own; made empty at the first
  // tick when none is set. The scripts may read and replace it.
  static inline std::optional<Form> defaultPost;
  // A request slot for the scripts to read and set; the queue does not use it.
  static inline std::optional<HttpRequest> current_request;
  // The prefix of every relative request address.
  static inline std::string HttpHost;
  // Query text added to every relative request address.
  static inline std::string UserParam;
  // The live component (none before its first tick and after it is destroyed).
  static inline engine::Ref<NetworkHttp> instance;

  // The queue, in the order requests were added; the head is the one in flight.
  std::list<HttpRequest> request_list;

  static void SetHttpServer(const std::string& server, const std::string& userParam);

  // Queues HttpHost + address + "?" + argument (nothing for an empty argument) + "&" +
  // UserParam (when set). The script function is called with the response body on success
  // and with no argument after the last failed try. Writes "page url : " and the address.
  static void SendRequest(const std::string& address, const std::string& argument,
                          const lua::LuaFunction& function);
  static void SendRequest(const std::string& address, const std::string& argument, DoneAction act);
  // Queues the address as it is; no log line.
  static void SendRequestFullUrl(const std::string& url, const lua::LuaFunction& function);
  static void SendRequestFullUrl(const std::string& url, DoneAction act);
  // Queues a post of the form to HttpHost + address + "?" + UserParam (when set), without a
  // completion. Writes "page url : " and the address.
  static void SetRequest(const std::string& address, const Form& form);

  // The address as log lines show it: scheme, host (and port) and path, without user
  // information, query or fragment.
  static std::string AddressForLog(const std::string& url);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static NetworkHttp& LiveInstance();
  static void Queue(HttpRequest request);
  static DoneAction ScriptCompletion(const lua::LuaFunction& function);
  static std::string RelativePage(const std::string& address, const std::string& argument);

  // The request body: the request's form, then defaultPost, joined by "&" when both have
  // fields. Empty means a GET.
  static std::vector<uint8_t> BodyOf(const HttpRequest& request);
  engine::Routine RunQueue();
};

}  // namespace orvessa
