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
// Only clang keeps the annotations (the check reads the headers through libclang); for GCC the
// markers are empty, since it would warn about an attribute it ignores.
#if defined(__clang__)
#define ORVESSA_INTERNAL __attribute__((annotate("orvessa-internal")))
#define ORVESSA_SCRIPT_TABLE __attribute__((annotate("orvessa-script-table")))
#define ORVESSA_PROPERTY __attribute__((annotate("orvessa-property")))
#else
#define ORVESSA_INTERNAL
#define ORVESSA_SCRIPT_TABLE
#define ORVESSA_PROPERTY
#endif
