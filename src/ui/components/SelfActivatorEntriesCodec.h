#pragma once

// The template forms of activation entries, shared by SelfActivatorComp and StateActivatorComp.

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldCodecs.h"
#include "platform/engine/serial/RecordCodec.h"
#include "ui/components/SelfActivatorComp.h"

// How an entry is read from and written to a template; its target is resolved once the whole
// tree is built, so a copy acts on its own parts.
template <>
struct engine::FieldCodec<orvessa::SelfActivatorComp::Entry>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SelfActivatorComp::Entry>,
                          orvessa::SelfActivatorComp::Entry, engine::Ref<engine::SceneObject>,
                          orvessa::SelfActivatorComp::Action, float> {
  static constexpr Layout kLayout =
      MakeLayout("an activation entry", {"target", &orvessa::SelfActivatorComp::Entry::target},
                 {"action", &orvessa::SelfActivatorComp::Entry::action},
                 {"delay", &orvessa::SelfActivatorComp::Entry::delay});
};

// The list record: {"entries": [entry, ...]}.
template <>
struct engine::FieldCodec<orvessa::SelfActivatorComp::Entries>
    : engine::RecordCodec<engine::FieldCodec<orvessa::SelfActivatorComp::Entries>,
                          orvessa::SelfActivatorComp::Entries,
                          std::vector<orvessa::SelfActivatorComp::Entry>> {
  static constexpr Layout kLayout =
      MakeLayout("an entry list", {"entries", &orvessa::SelfActivatorComp::Entries::entries});
};
