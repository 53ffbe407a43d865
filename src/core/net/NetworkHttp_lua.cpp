#include <algorithm>
#include <cstdint>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/net/NetworkHttp.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using lua::LuaTable;
using lua::Value;
using Form = NetworkHttp::Form;

// A form crosses to the scripts as a table of string fields. Its fields are taken in the
// order of their names, so the same table always gives the same body.
Form FormFromTable(const LuaTable& table, const char* what) {
  std::vector<std::pair<std::string, std::string>> fields;
  table.ForEach([&](const Value& key, const Value& value) {
    if (key.GetKind() != Value::Kind::String || value.GetKind() != Value::Kind::String) {
      throw std::invalid_argument(std::string(what) + ": form fields must be strings (got a " +
                                  key.TypeName() + " key with a " + value.TypeName() + " value)");
    }
    fields.emplace_back(key.AsString(), value.AsString());
  });
  std::sort(fields.begin(), fields.end());
  Form form;
  for (auto& [name, text] : fields) form.AddField(std::move(name), std::move(text));
  return form;
}

LuaTable TableFromForm(lua::LuaState& state, const Form& form) {
  LuaTable table = LuaTable::New(state);
  for (const Form::Field& field : form.Fields()) table.Set(field.name, Value(field.value));
  return table;
}

// The request slot as the scripts see it: page, tryTime and post (its completion stays on
// the engine side).
LuaTable TableFromRequest(lua::LuaState& state, const NetworkHttp::HttpRequest& request) {
  LuaTable table = LuaTable::New(state);
  table.Set("page", Value(request.page));
  table.Set("tryTime", Value(request.tryTime));
  if (request.post) table.Set("post", Value(TableFromForm(state, *request.post)));
  return table;
}

NetworkHttp::HttpRequest RequestFromTable(const LuaTable& table) {
  NetworkHttp::HttpRequest request;
  request.page = table.TryGet<std::string>("page", "");
  request.tryTime = table.TryGet<int>("tryTime", NetworkHttp::MAX_RETRY_TIME);
  const Value post = table.Get("post");
  if (post.GetKind() == Value::Kind::Table) {
    request.post = FormFromTable(post.AsTable(), "current_request.post");
  }
  return request;
}

}  // namespace

void RegisterNetworkHttp(lua::LuaState& state) {
  using lua::LuaFunction;
  using Text = std::optional<std::string>;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<NetworkHttp>(state, "NetworkHttp")
      .StaticField("MAX_RETRY_TIME", [] { return NetworkHttp::MAX_RETRY_TIME; })
      .StaticField(
          "HttpHost", [] { return NetworkHttp::HttpHost; },
          [](const Text& host) { NetworkHttp::HttpHost = host.value_or(""); })
      .StaticField(
          "UserParam", [] { return NetworkHttp::UserParam; },
          [](const Text& param) { NetworkHttp::UserParam = param.value_or(""); })
      .StaticField(
          "defaultPost",
          [owner] {
            return NetworkHttp::defaultPost ? TableFromForm(*owner, *NetworkHttp::defaultPost)
                                            : LuaTable();
          },
          [](const LuaTable& form) {
            if (form.IsEmpty()) {
              NetworkHttp::defaultPost.reset();
            } else {
              NetworkHttp::defaultPost = FormFromTable(form, "defaultPost");
            }
          })
      .StaticField(
          "current_request",
          [owner] {
            return NetworkHttp::current_request
                       ? TableFromRequest(*owner, *NetworkHttp::current_request)
                       : LuaTable();
          },
          [](const LuaTable& request) {
            if (request.IsEmpty()) {
              NetworkHttp::current_request.reset();
            } else {
              NetworkHttp::current_request = RequestFromTable(request);
            }
          })
      // Assigning puts another component (or none) in the live one's place until a component
      // starts: the static entry points then queue on it. The handle reads none once that
      // component is destroyed.
      .StaticField(
          "instance", [] { return NetworkHttp::instance.Get(); },
          [](NetworkHttp* http) { NetworkHttp::instance = http; })
      .Static("New", lua::ComponentConstructor<NetworkHttp>())
      .Static("AddressForLog", &NetworkHttp::AddressForLog)
      // The queue as an array of request slots, head first. Reading gives copies; assigning
      // an array replaces the queue with requests that have no completion.
      .Property(
          "request_list",
          [owner](const NetworkHttp& http) {
            std::vector<Value> requests;
            for (const NetworkHttp::HttpRequest& request : http.request_list) {
              requests.emplace_back(TableFromRequest(*owner, request));
            }
            return requests;
          },
          [](NetworkHttp& http, const LuaTable& requests) {
            std::list<NetworkHttp::HttpRequest> list;
            if (!requests.IsEmpty()) {
              for (int64_t i = 1, count = requests.Length(); i <= count; ++i) {
                const Value request = requests.Get(i);
                if (request.GetKind() != Value::Kind::Table) {
                  throw std::invalid_argument("request_list: entry " + std::to_string(i) +
                                              " is a " + request.TypeName() + ", not a table");
                }
                list.push_back(RequestFromTable(request.AsTable()));
              }
            }
            http.request_list = std::move(list);
          })
      .Static("SetHttpServer",
              [](const Text& server, const Text& userParam) {
                NetworkHttp::SetHttpServer(server.value_or(""), userParam.value_or(""));
              })
      .Static("SendRequest",
              [](const std::string& address, const Text& argument, const LuaFunction& function) {
                NetworkHttp::SendRequest(address, argument.value_or(""), function);
              })
      .Static("SendRequestFullUrl",
              [](const std::string& url, const LuaFunction& function) {
                NetworkHttp::SendRequestFullUrl(url, function);
              })
      .Static("SetRequest", [](const std::string& address, const LuaTable& form) {
        NetworkHttp::SetRequest(address,
                                form.IsEmpty() ? Form() : FormFromTable(form, "SetRequest"));
      });
}

}  // namespace orvessa
