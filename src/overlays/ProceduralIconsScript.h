#pragma once

#include <memory>

#include "overlays/ProceduralIcons.h"
#include "platform/lua/SharedObject.h"
#include "world/ProceduralScriptClasses.h"

// An icon set crosses to the scripts as a shared object of the streamed-object tree: as its
// own class wherever it is handed out, and taken back as any class of the tree it derives from.
template <>
struct lua::SharedClass<orvessa::ProceduralIcons> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::ProceduralIcons>>
    : orvessa::ProceduralFamilyStack<orvessa::ProceduralIcons> {};
