#pragma once

// Marks a class (or enumeration) of the layer's own plumbing: socket wrappers, frame codecs,
// streams, settings and state structs, our own error types. Scripts never see it, so the
// script-surface check (tools/script-surface) does not ask for its members to be bound.
// Written on the declaration: `class ORVESSA_INTERNAL TcpSocket {`.
//
// Only clang keeps the annotation (the check reads the headers through libclang); for GCC the
// marker is empty, since it would warn about an attribute it ignores.
#if defined(__clang__)
#define ORVESSA_INTERNAL __attribute__((annotate("orvessa-internal")))
#else
#define ORVESSA_INTERNAL
#endif
