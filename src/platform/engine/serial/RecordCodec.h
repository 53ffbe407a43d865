#pragma once

#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/SerializationContext.h"

namespace engine {

// One named member of a plain record kept in a template field.
template <class Record, class T>
struct RecordMember {
  const char* name;
  T Record::*member;
};

// How a plain record (a struct of field values, such as one entry of a list field) is read
// from and written to a JSON object: every listed member under its own name. A member left
// out keeps its default; an unknown member refuses the whole entry, so a misspelt name is
// reported instead of silently dropped. Errors name the member after the entry
// ("_targets[2]._offsetOrder"). A record holding references is deferred like its members.
//
//   template <>
//   struct engine::FieldCodec<Entry>
//       : engine::RecordCodec<engine::FieldCodec<Entry>, Entry, bool, int> {
//     static constexpr Layout kLayout = MakeLayout("an entry", {"On", &Entry::On},
//                                                  {"Count", &Entry::Count});
//   };
template <class Codec, class Record, class... Types>
struct RecordCodec {
  static constexpr bool kDeferred = (FieldCodec<Types>::kDeferred || ...);

  struct Layout {
    const char* what;  // the entry's kind, for messages ("an order entry")
    std::tuple<RecordMember<Record, Types>...> members;
  };

  static constexpr Layout MakeLayout(const char* what, RecordMember<Record, Types>... members) {
    return Layout{what, std::tuple<RecordMember<Record, Types>...>(members...)};
  }

  static bool Read(const nlohmann::json& value, Record& out, SerializationContext& context) {
    const Layout& layout = Codec::kLayout;
    if (!value.is_object()) {
      context.Error(std::string("expected ") + layout.what + " (an object), got " +
                    json_values::KindName(value));
      return false;
    }
    for (const auto& item : value.items()) {
      const std::string& key = item.key();
      const bool known = std::apply(
          [&key](const auto&... listed) { return ((key == listed.name) || ...); }, layout.members);
      if (!known) {
        context.Error("unknown member \"" + key + "\" in " + layout.what);
        return false;
      }
    }
    return std::apply(
        [&](const auto&... listed) { return (ReadMember(value, listed, out, context) && ...); },
        layout.members);
  }

  static nlohmann::json Write(const Record& value, SerializationContext& context) {
    const Layout& layout = Codec::kLayout;
    nlohmann::json entry = nlohmann::json::object();
    std::apply(
        [&](const auto&... listed) {
          ((entry[listed.name] = WriteMember(value, listed, context)), ...);
        },
        layout.members);
    return entry;
  }

 private:
  template <class T>
  static nlohmann::json WriteMember(const Record& value, const RecordMember<Record, T>& listed,
                                    SerializationContext& context) {
    return FieldCodec<T>::Write(value.*listed.member, context);
  }

  template <class T>
  static bool ReadMember(const nlohmann::json& entry, const RecordMember<Record, T>& listed,
                         Record& out, SerializationContext& context) {
    const auto found = entry.find(listed.name);
    if (found == entry.end()) return true;
    auto at = context.AtField(context.CurrentLocation().field + "." + listed.name);
    return FieldCodec<T>::Read(*found, out.*listed.member, context);
  }
};

}  // namespace engine
