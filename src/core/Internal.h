#pragma once

// Marks a class (or enumeration) of the layer's own plumbing: socket wrappers, frame codecs,
// streams, settings and state structs, our own error types. Scripts never see it, so the
// script-surface check (tools/script-surface) does not ask for its members to be bound.
// Written on the declaration: `class ORVESSA_INTERNAL TcpSocket {`.
//
// ORVESSA_SCRIPT_TABLE marks a struct or class that crosses to the scripts as a plain table, one
// key a field (`struct ORVESSA_SCRIPT_TABLE MessageHead {`): its fields are keys of the tables its
// binding makes and reads, so the check does not look for them on proxies. Its other members
// (a `New` on its class table) are checked as usual.
//
// ORVESSA_PROPERTY marks a reader without parameters and without a `SetX` writer that scripts
// read as a value, not call: a flag, a path root, a count (`ORVESSA_PROPERTY static bool
// IsEditorHost();`, `ORVESSA_PROPERTY bool Empty() const;`). The check then looks for a read-only
// static field on the class table, or a read-only property on the objects. A reader with a
// writer (`InitProgress()` / `SetInitProgress(v)`) is a read-write property without the marker.
//
// ORVESSA_SCRIPT_CLASS("KEGUITools") marks a class whose members scripts reach on another class
// table: the static toolkit's families and the toolbox's parts that a higher subsystem serves.
// Each such class is bound by its own subsystem onto the one table (lua::Registrant); the check
// lists its members under that table's path, in the forms it gives any class.
//
// Only clang keeps the annotations (the check reads the headers through libclang); for GCC the
// markers are empty, since it would warn about an attribute it ignores.
#if defined(__clang__)
#define ORVESSA_INTERNAL __attribute__((annotate("orvessa-internal")))
#define ORVESSA_SCRIPT_TABLE __attribute__((annotate("orvessa-script-table")))
#define ORVESSA_PROPERTY __attribute__((annotate("orvessa-property")))
#define ORVESSA_SCRIPT_CLASS(path) __attribute__((annotate("orvessa-script-class=" path)))
#else
#define ORVESSA_INTERNAL
#define ORVESSA_SCRIPT_TABLE
#define ORVESSA_PROPERTY
#define ORVESSA_SCRIPT_CLASS(path)
#endif
