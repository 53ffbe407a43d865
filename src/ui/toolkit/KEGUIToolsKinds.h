#pragma once

namespace engine {
class Object;
}

namespace orvessa::toolkit_detail {

// The kinds of engine object the toolkit's resolvers tell apart. A script component is any
// component defined as a script: the game's own components and those of the interface
// toolkit. The engine's own components that are not scripts (camera, canvas, canvas group,
// audio, particle system) are `OtherComponent`; renderers are a kind of their own.
enum class ObjectKind { Null, SceneObject, Transform, Renderer, ScriptComponent, OtherComponent };

// Whether the object is there and not destroyed.
bool IsAlive(const engine::Object* object);
// The kind of `object`; Null for none or a destroyed object.
ObjectKind KindOf(const engine::Object* object);
// Whether the object is a component of the interface toolkit: a graphic, a control, a scroll
// view or a layout component.
bool IsInterfaceComponent(const engine::Object* object);

}  // namespace orvessa::toolkit_detail
