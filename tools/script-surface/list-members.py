#!/usr/bin/python3
"""Lists the script surface of the client layer: every public member of every program class,
under the name and in the place the scripts reach it (docs/scripting.md, "The script surface").

The headers of the system folders (--folders, the build's list of subsystem folders under src/)
are parsed once, as one translation unit, with the include
paths, definitions and language level of a system source in the build's compile_commands.json.
Each output line is one script name, tab-separated:

    <class path>  <member>  <kind>  <place>  <access>  <header>

  class path  the class table ("KEGUITools", "Corvane.Utils.Name", "GameMode", "Log.LogLevel")
  kind        static function, instance function, field, static field, property, constant,
              enumeration value, constructor; or unbound (a member scripts must not reach)
  place       "class" (on the class table) or "instance" (on the objects of the class); "none"
              for an unbound member
  access      "read" or "read-write" (read-write members must also be assignable); "none"
              for an unbound member
  header      the header declaring the class, under src/ ("ui/window/UIModule.h")

The kind gives the form: functions and constructors are called, every other kind is read (and
assigned when read-write) as a value. A static member is on the class table; an instance member
is on the objects, also for a class with one instance, whose static `Instance` (`_instance`)
reads as that object. A nullary reader is a property when it has a writer `SetX(value)`, or
when its declaration carries ORVESSA_PROPERTY (core/Internal.h): then it is read-only. A class
marked ORVESSA_SCRIPT_CLASS("<path>") lists its members under that class path: a family of a
class table that several subsystems fill.

Lines are sorted, so the listing of the same headers is always the same text. Needs Debian's
python3-clang-14 (the system Python's clang.cindex).
"""

import argparse
import json
import os
import shlex
import sys
import time

import clang.cindex as ci

PROGRAM_NAMESPACES = ("orvessa", "Corvane", "Larkspan")
INTERNAL_ANNOTATION = "orvessa-internal"
SCRIPT_TABLE_ANNOTATION = "orvessa-script-table"
PROPERTY_ANNOTATION = "orvessa-property"
# A class whose members are on another class table: "orvessa-script-class=<path>".
SCRIPT_CLASS_ANNOTATION = "orvessa-script-class="
# The static readers of a one-instance class that give its object: scripts read them as values.
INSTANCE_READERS = ("Instance", "_instance")
ENGINE_OBJECT = "engine::Object"
LIBCLANG = "/usr/lib/llvm-14/lib/libclang.so.1"
# clang 14 cannot read libstdc++ 12's <source_location>; the fuzz build's stand-in serves here too.
SOURCE_LOCATION_SHIM = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..",
                                    "cmake", "SourceLocationForClang14.h")

# The few members whose script form the headers cannot show, by (class path, C++ name): the
# script name, kind, place and access they have instead.
OVERRIDES = {
    # A listener slot that scripts assign (reading it gives nil); C++ only has the writer.
    ("Anim_Widget", "SetOnAnimComplete"): ("OnAnimComplete", "property", "instance", "read-write"),
    # The engine's object base already declares DeleteSelf, so the C++ name differs.
    ("KBehaviour", "DeleteSelfComponent"): ("DeleteSelf", "instance function", "instance", "read"),
    # A write-only flag that scripts assign (reading it gives nil); C++ only has the writer.
    ("SightManager", "SetForceUpdate"): ("ForceUpdate", "property", "instance", "read-write"),
    # Write-only flags and slots of the same kind.
    ("CameraBounceHelper", "SetEnableRaise"): ("EnableRaise", "property", "instance", "read-write"),
    ("CameraBounceHelper", "SetLockRaise"): ("LockRaise", "property", "instance", "read-write"),
    ("TouchInputSupport", "SetThroughUIObj"): ("ThroughUIObj", "property", "instance",
                                               "read-write"),
    ("ReplaceSecTexture", "SetEnableManualUpdate"): ("EnableManualUpdate", "property", "instance",
                                                     "read-write"),
    ("ShadowHelper", "SetEnableClampGround"): ("EnableClampGround", "property", "instance",
                                               "read-write"),
    ("ProceduralElememt", "SetShowFlagAlways"): ("ShowFlagAlways", "property", "instance",
                                                 "read-write"),
    ("World", "SetElementFocusCheckRadius"): ("ElementFocusCheckRadius", "property", "instance",
                                              "read-write"),
    ("ProceduralMgr", "SetPulseUpdate"): ("PulseUpdate", "property", "instance", "read-write"),
    ("ProceduralMgr", "SetPulseViewTileUpdate"): ("PulseViewTileUpdate", "property", "instance",
                                                  "read-write"),
    ("ProceduralMgr", "SetPulseRefreshVisiable"): ("PulseRefreshVisiable", "static field",
                                                   "class", "read-write"),
    # Events that scripts read as a value with Add and Remove; C++ subscribes and unsubscribes
    # through the two functions, which make the one script member.
    ("DragPanMover", "AddOnMoveXY"): ("OnMoveXY", "property", "instance", "read"),
    ("DragPanMover", "RemoveOnMoveXY"): ("OnMoveXY", "property", "instance", "read"),
    ("SceneManager", "AddFingerActionEvent"): ("fingerActionEvent", "property", "instance", "read"),
    ("SceneManager", "RemoveFingerActionEvent"): ("fingerActionEvent", "property", "instance",
                                                  "read"),
}

# Public members that are not script surface, so scripts must not reach them: the test hooks that
# put a class's process state back (by name, in every class), and the members kept off the
# script interface (by class path and name).
TEST_HOOKS = ("ResetStatics",)
UNBOUND = {
    ("Helper", "DebugLogBitArray"),
    ("KEGUITools", "AddClickInternal"),
    # The resource module's collection request and its state: the engine side's own.
    ("KResourceModule", "MakeCollectDirty"),
    ("KResourceModule", "IsUnloadUnusedDone"),
    # The march manager's debug dump of simply mode and a setting it only stores.
    ("TroopsMgr", "PrintSimplyInfo"),
    ("TroopsMgr", "BOX_SIZE_MONSTER"),
    # The march rules the engine side keeps to itself.
    ("TroopsMgr", "ConvertToDirection"),
    ("TroopsMgr", "SetPathColor"),
    # The march count, the engine side's own.
    ("TroopsMgr", "GetTroopsNum"),
    ("TroopsMgr", "GetScoutNum"),
    # The march manager's gesture handlers other than OnTap: the dispatcher's to call.
    ("TroopsMgr", "OnDragStart"),
    ("TroopsMgr", "OnDragInProgress"),
    ("TroopsMgr", "OnDragEnd"),
    ("TroopsMgr", "OnPinch"),
    ("TroopsMgr", "OnPreDragStart"),
    # The building manager's public operations that are kept off the scripts'
    # interface (direct switches and the selection routine of the engine side).
    ("BuildManager", "DeleteBuild"),
    ("BuildManager", "SetExistBuildActive"),
    ("BuildManager", "SetBuildActive"),
    ("BuildManager", "StartCoroutineWrap"),
    # The world's one-line object description for the logs stays engine-side.
    ("World", "GetElementInfo"),
    # The symbol manager's record lookups by id stay engine-side (GetTroopsItemLod2 serves
    # the scripts).
    ("TroopsItemLod2", "IsExist"),
    ("TroopsItemLod2", "Get"),
    # The formation builder's per-row matrix cap: the builder's own step.
    ("FormationTroops", "GetOneMaxtrixMaxNum"),
    # The border manager's drawing steps: the engine side's own, behind its script entries.
    ("BorderLinesMgr", "CreateBorderLine"),
    ("BorderLinesMgr", "CreateBorderLineAndQuad"),
    ("BorderLinesMgr", "CreateBorderQuad"),
    ("BorderLinesMgr", "CreateLine"),
    ("BorderLinesMgr", "CreateQuad"),
    ("BorderLinesMgr", "ResetCheckDistance"),
}

K = ci.CursorKind
CLASS_KINDS = (K.CLASS_DECL, K.STRUCT_DECL)
FUNCTION_KINDS = (K.CXX_METHOD, K.FUNCTION_TEMPLATE)


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source-dir", required=True, help="the repository root")
    parser.add_argument("--compile-commands", required=True, help="the build's compile_commands.json")
    parser.add_argument("--folders", nargs="+", required=True,
                        help="the system's subsystem folders under src/")
    parser.add_argument("--output", help="write the listing here (default: stdout)")
    parser.add_argument("--timing", action="store_true", help="print parse and walk times to stderr")
    return parser.parse_args()


def system_headers(src, folders):
    headers = []
    for folder in folders:
        for root, dirs, files in os.walk(os.path.join(src, folder)):
            dirs.sort()
            headers += [os.path.join(root, f) for f in sorted(files) if f.endswith(".h")]
    return headers


def parser_flags(compile_commands, src, folders):
    """Include paths, definitions and -std of the first system source the build compiles; the
    compiler's other flags (warnings, optimisation, sanitizers) do not change what a header
    declares."""
    with open(compile_commands) as f:
        entries = json.load(f)
    prefixes = tuple(os.path.join(src, "src", folder) + os.sep for folder in folders)
    entry = next((e for e in entries if e["file"].startswith(prefixes)), None)
    if entry is None:
        sys.exit(f"list-members: {compile_commands} compiles no source of the system folders")
    words = entry.get("arguments") or shlex.split(entry["command"])
    flags, i = [], 1
    while i < len(words):
        word = words[i]
        if word in ("-I", "-isystem", "-D", "-include"):
            flags += [word, words[i + 1]]
            i += 1
        elif word.startswith(("-I", "-D", "-std=", "-isystem")):
            flags.append(word)
        i += 1
    return flags


def has_annotation(cursor, annotation):
    return any(c.kind == K.ANNOTATE_ATTR and c.spelling == annotation
               for c in cursor.get_children())


def script_class(cursor):
    """The class table a class marked ORVESSA_SCRIPT_CLASS puts its members on, else None."""
    for child in cursor.get_children():
        if child.kind == K.ANNOTATE_ATTR and child.spelling.startswith(SCRIPT_CLASS_ANNOTATION):
            return child.spelling[len(SCRIPT_CLASS_ANNOTATION):]
    return None


def is_internal(cursor):
    return has_annotation(cursor, INTERNAL_ANNOTATION)


def is_interface(cls):
    """An abstract interface: its public members are pure virtual functions and its destructor.
    Every concrete class implementing it declares the overrides, which are listed there."""
    public = [m for m in cls.get_children() if is_public(m) and m.kind != K.CXX_ACCESS_SPEC_DECL]
    return cls.is_abstract_record() and all(
        m.kind == K.DESTRUCTOR or (m.kind == K.CXX_METHOD and m.is_pure_virtual_method())
        for m in public)


def is_internal_namespace(name, parents):
    return (name == "detail" or name.endswith("_detail") or name == ""
            or (parents == ["orvessa"] and name == "app"))


def is_public(cursor):
    return cursor.access_specifier == ci.AccessSpecifier.PUBLIC


def is_deleted(cursor):
    return cursor.availability == ci.AvailabilityKind.NOT_AVAILABLE


def qualified_name(cursor):
    parts = []
    while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
        parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


class Lister:
    def __init__(self, src, folders):
        self.src = os.path.realpath(src)
        self.system_prefixes = tuple(os.path.join(self.src, "src", folder) + os.sep
                                     for folder in folders)
        self.lines = set()
        self.header = ""  # of the class or enumeration being listed

    def in_system(self, cursor):
        location = cursor.location.file
        return location is not None and os.path.realpath(location.name).startswith(
            self.system_prefixes)

    def header_of(self, cursor):
        return os.path.relpath(os.path.realpath(cursor.location.file.name),
                               os.path.join(self.src, "src"))

    # --- the walk: namespaces, classes, enumerations ---

    def walk(self, tu):
        for cursor in tu.cursor.get_children():
            if cursor.kind == K.NAMESPACE and cursor.spelling in PROGRAM_NAMESPACES:
                self.walk_namespace(cursor, [cursor.spelling])

    def walk_namespace(self, namespace, names):
        for cursor in namespace.get_children():
            if not self.in_system(cursor):
                continue
            if cursor.kind == K.NAMESPACE:
                if not is_internal_namespace(cursor.spelling, names):
                    self.walk_namespace(cursor, names + [cursor.spelling])
            elif cursor.kind in CLASS_KINDS and cursor.is_definition() and not is_internal(cursor):
                self.header = self.header_of(cursor)
                path = script_class(cursor) or script_path(names, cursor.spelling)
                self.list_class(cursor, path)
            elif cursor.kind == K.ENUM_DECL and cursor.is_definition() and not is_internal(cursor):
                self.header = self.header_of(cursor)
                self.list_enum(cursor, script_path(names, cursor.spelling))

    def list_enum(self, enum, path):
        for value in enum.get_children():
            if value.kind == K.ENUM_CONSTANT_DECL:
                self.add(path, value.spelling, "enumeration value", "class", "read")

    # --- one class ---

    def list_class(self, cls, path):
        if is_interface(cls):
            return
        # A struct that crosses as a plain table: its fields are the table's keys, not members.
        script_table = has_annotation(cls, SCRIPT_TABLE_ANNOTATION)
        engine_object = ENGINE_OBJECT in self.base_names(cls)
        members = self.own_members(cls)
        # A class with one instance: scripts reach the object through `Instance`, never make one.
        singleton = any(m.spelling == "Instance" and is_static(m) for m in members)
        properties = property_pairs(members)
        read_only = marked_properties(members, qualified_name(cls))
        abstract = cls.is_abstract_record()
        # A function a platform base also declares (an override, the type description's
        # StaticType) is the engine's member, bound with the engine's types.
        engine_names = self.engine_names(cls)
        for m in members:
            name = m.spelling
            if m.kind in FUNCTION_KINDS:
                if name.startswith("operator") or is_deleted(m) or name in engine_names:
                    continue
                static = is_static(m)
                place = "class" if static else "instance"
                kind = "static field" if static else "property"
                if (static, name) in properties:
                    self.add(path, name, kind, place, "read-write")
                elif name.startswith("Set") and (static, name[3:]) in properties:
                    continue  # the writing half of a property
                elif (static, name) in read_only:
                    self.add(path, name, kind, place, "read")
                else:
                    kind = "static function" if static else "instance function"
                    self.add(path, name, kind, place, "read")
            elif m.kind == K.CONSTRUCTOR:
                if (engine_object or singleton or abstract or is_deleted(m)
                        or m.is_copy_constructor() or m.is_move_constructor()):
                    continue
                self.add(path, "New", "constructor", "class", "read")
            elif m.kind == K.FIELD_DECL and not script_table:
                access = "read" if m.type.is_const_qualified() else "read-write"
                self.add(path, name, "field", "instance", access)
            elif m.kind == K.VAR_DECL:  # a static data member
                if m.type.is_const_qualified():  # constexpr ones too
                    self.add(path, name, "constant", "class", "read")
                else:
                    self.add(path, name, "static field", "class", "read-write")
            elif m.kind == K.ENUM_DECL and m.is_definition():
                self.list_enum(m, f"{path}.{name}")

    def own_members(self, cls):
        """The class's public members, and those it takes from a public base that is not a
        program class of its own: an internal helper, a class template (ComponentSingleton<T>),
        or a class in a detail namespace. Members of a program base are listed under that base;
        members of an engine base belong to the engine's bindings."""
        members = [m for m in cls.get_children() if is_public(m)]
        for base in cls.get_children():
            if base.kind != K.CXX_BASE_SPECIFIER or not is_public(base):
                continue
            definition = base_definition(base)
            if definition is None or not self.in_system(definition):
                continue
            if is_internal(definition) or definition.kind == K.CLASS_TEMPLATE or \
                    self.in_internal_namespace(definition):
                members += self.own_members(definition)
        return members

    @staticmethod
    def in_internal_namespace(cursor):
        names = qualified_name(cursor).split("::")[:-1]
        return any(is_internal_namespace(n, names[:i]) for i, n in enumerate(names) if i > 0)

    def base_names(self, cls):
        """Qualified names of every base, transitively (through class templates too)."""
        names = []
        for definition in base_definitions(cls):
            names.append(qualified_name(definition))
            names += self.base_names(definition)
        return names

    def engine_names(self, cls):
        """Names of the functions that the class's platform bases declare."""
        names = set()
        for definition in base_definitions(cls):
            if not self.in_system(definition):
                names |= {m.spelling for m in definition.get_children()
                          if m.kind in FUNCTION_KINDS}
            names |= self.engine_names(definition)
        return names

    def add(self, path, member, kind, place, access):
        member, kind, place, access = OVERRIDES.get((path, member), (member, kind, place, access))
        if member in TEST_HOOKS or (path, member) in UNBOUND:
            kind, place, access = "unbound", "none", "none"
        self.lines.add("\t".join((path, member, kind, place, access, self.header)))


def script_path(namespaces, name):
    """orvessa's classes are globals; the framework's sit at their dotted namespace path."""
    inner = namespaces[1:] if namespaces[0] == "orvessa" else namespaces
    return ".".join(inner + [name])


def is_static(cursor):
    if cursor.kind == K.VAR_DECL:
        return True
    if cursor.kind == K.CXX_METHOD:
        return cursor.is_static_method()
    if cursor.kind == K.FUNCTION_TEMPLATE:
        # libclang gives a member template no storage class: read its declaration's words.
        for token in cursor.get_tokens():
            if token.spelling == cursor.spelling:
                return False
            if token.spelling == "static":
                return True
    return False


def parameter_count(method):
    return sum(1 for c in method.get_children() if c.kind == K.PARM_DECL)


def property_pairs(members):
    """(static, X) for every reader X() whose only forms take no parameter, with a writer
    SetX(value) of the same kind: `InitProgress()` / `SetInitProgress(v)` is one property."""
    readers, writers = {}, set()
    for m in members:
        if m.kind not in FUNCTION_KINDS or is_deleted(m):
            continue
        key = (is_static(m), m.spelling)
        readers.setdefault(key, True)
        readers[key] = readers[key] and parameter_count(m) == 0
        if m.spelling.startswith("Set") and parameter_count(m) == 1:
            writers.add((key[0], m.spelling[3:]))
    return {key for key, nullary in readers.items() if nullary and key in writers}


def marked_properties(members, class_name):
    """(static, X) for every reader X() that reads as a value without a writer: the static
    `Instance` (`_instance`) of a one-instance class, and a reader marked ORVESSA_PROPERTY. A
    marked reader that takes parameters is a mistake in the header and stops the listing."""
    nullary, instance_readers, marked = {}, set(), set()
    for m in members:
        if m.kind not in FUNCTION_KINDS or is_deleted(m):
            continue
        key = (is_static(m), m.spelling)
        nullary[key] = nullary.get(key, True) and parameter_count(m) == 0
        if has_annotation(m, PROPERTY_ANNOTATION):
            marked.add(key)
        elif key[0] and m.spelling in INSTANCE_READERS:
            instance_readers.add(key)
    for key in sorted(marked):
        if not nullary[key]:
            sys.exit(f"list-members: {class_name}::{key[1]} is marked ORVESSA_PROPERTY but takes "
                     "parameters; scripts read a property without any")
    return marked | {key for key in instance_readers if nullary[key]}


def base_definitions(cls):
    """The definitions of the class's direct bases that libclang can find."""
    for base in cls.get_children():
        if base.kind == K.CXX_BASE_SPECIFIER:
            definition = base_definition(base)
            if definition is not None:
                yield definition


def base_definition(base):
    """The definition of a base class; an implicitly instantiated template
    (ComponentSingleton<X>) reads as its template, whose members libclang does keep."""
    declaration = base.type.get_declaration()
    if declaration.kind == K.NO_DECL_FOUND:
        return None
    template = ci.conf.lib.clang_getSpecializedCursorTemplate(declaration)
    if template is not None and template.kind == K.CLASS_TEMPLATE and \
            next(declaration.get_children(), None) is None:
        return template.get_definition() or template
    return declaration.get_definition()


def main():
    args = parse_args()
    ci.Config.set_library_file(LIBCLANG)
    src = os.path.realpath(args.source_dir)
    started = time.monotonic()
    headers = system_headers(os.path.join(src, "src"), args.folders)
    umbrella = "".join(f'#include "{h}"\n' for h in headers)
    flags = ["-x", "c++", "-include", SOURCE_LOCATION_SHIM]
    flags += parser_flags(args.compile_commands, src, args.folders)
    tu = ci.Index.create().parse("script-surface.cpp", args=flags,
                                 unsaved_files=[("script-surface.cpp", umbrella)],
                                 options=ci.TranslationUnit.PARSE_SKIP_FUNCTION_BODIES)
    errors = [d for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        for d in errors[:20]:
            print(f"list-members: {d.location.file}:{d.location.line}: {d.spelling}",
                  file=sys.stderr)
        sys.exit(1)
    parsed = time.monotonic()
    lister = Lister(src, args.folders)
    lister.walk(tu)
    text = "".join(line + "\n" for line in sorted(lister.lines))
    if args.output:
        tmp = args.output + ".tmp"
        with open(tmp, "w") as f:
            f.write(text)
        os.replace(tmp, args.output)
    else:
        sys.stdout.write(text)
    if args.timing:
        print(f"list-members: {len(headers)} headers parsed in {parsed - started:.2f} s, "
              f"{len(lister.lines)} members listed in {time.monotonic() - parsed:.2f} s",
              file=sys.stderr)


if __name__ == "__main__":
    main()
