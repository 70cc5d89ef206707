"""The objects the generators in tools/ write into scenes and prefabs, and references made from
the objects they point at.

A generator builds its objects as nodes (`obj`) and its prefab placements as `Placement`s
(`Prefabs.place` loads the prefab, so its inside can be pointed at). Every node knows its
parent, so it knows its path; a reference is made from the node it points at, `ref(node)` or
`ref(node, "Text")`, or from the object holding the component, `this("Light")`, and is spelled
only when the file is written: `"@/Canvas/MainUI"` in a scene, `"@./Model"` in a prefab.

Writing a file stops with every problem, each naming the paths, when a reference points at an
object that is not in the file, at a name an earlier sibling also has (the loader would find
that one instead), or at a component type the object does not have. Looking up a child that
is not there, or placing a prefab that has not been written, stops at once.
"""

import json
import os


class GeneratorError(Exception):
    """Bad scene data in a generator; the message names the objects' paths."""


def comp(type_name, **fields):
    """A component entry: its type, then its fields in the order given."""
    c = {"type": type_name}
    c.update(fields)
    return c


def round4(v):
    return round(v, 4)


def float4(v):
    return round(float(v), 4)


def _transform(pos, rot, scale, number):
    t = {}
    for key, value in (("position", pos), ("rotation", rot), ("scale", scale)):
        if value is not None:
            t[key] = [number(v) for v in value]
    return t


# ---------------------------------------------------------------- references


class Ref:
    """A reference to an object (or one of its components), spelled when its file is written."""

    def __init__(self, node, type_name):
        self.node = node
        self.type = type_name


def ref(node, type_name=None):
    """A reference to `node`, or to its component of `type_name`."""
    if not isinstance(node, (Node, Placement, Placed)):
        raise GeneratorError("ref() takes a node to point at, not %r" % (node,))
    return Ref(node, type_name)


def this(type_name=None):
    """A reference to the object that holds the component it is written in."""
    return Ref(None, type_name)


# ---------------------------------------------------------------- the tree


class _Entry:
    """What objects, placements and the objects inside placements share: a name, a parent."""

    parent = None

    @property
    def path(self):
        names = []
        at = self
        while at is not None:
            names.append(at.name)
            at = at.parent
        return "/".join(reversed(names))

    def child(self, path):
        """The object at a name path below this one; the first of equal names, as the loader."""
        at = self
        for name in path.split("/"):
            found = next((k for k in at.kids() if k.name == name), None)
            if found is None:
                raise GeneratorError("%s has no child %s (looking for %s)"
                                     % (at.path, name, path))
            at = found
        return at

    def has(self, type_name):
        return type_name == "Transform" or type_name in self.types()

    def component(self, type_name):
        """The entry of a component this object (or placement's override) writes."""
        found = next((c for c in self.components if c["type"] == type_name), None)
        if found is None:
            raise GeneratorError("%s has no %s component of its own" % (self.path, type_name))
        return found


class Node(_Entry):
    """An object: name, flags, transform, components and children."""

    def __init__(self, name, components=(), children=(), active=True, pos=None, rot=None,
                 scale=None, layer=None, tag=None):
        self.name = name
        self.active = active
        self.layer = layer
        self.tag = tag
        self.pos, self.rot, self.scale = pos, rot, scale
        self.components = list(components)
        self.children = []
        self.add(*children)

    def add(self, *children):
        """Puts objects or placements under this one, after its other children."""
        for c in children:
            if not isinstance(c, (Node, Placement)):
                raise GeneratorError("%s: a child is an object or a prefab placement, not %r"
                                     % (self.path, c))
            if c.parent is not None:
                raise GeneratorError("%s is already under %s; it cannot go under %s too"
                                     % (c.name, c.parent.path, self.path))
            c.parent = self
            self.children.append(c)
        return self

    def kids(self):
        return self.children

    def types(self):
        return [c["type"] for c in self.components]

    def to_json(self, writing, number):
        o = {"name": self.name}
        if not self.active:
            o["active"] = False
        if self.layer is not None:
            o["layer"] = self.layer
        if self.tag is not None:
            o["tag"] = self.tag
        t = _transform(self.pos, self.rot, self.scale, number)
        if t:
            o["transform"] = t
        if self.components:
            o["components"] = [writing.value(c, self, c["type"]) for c in self.components]
        if self.children:
            o["children"] = [k.to_json(writing, number) for k in self.children]
        return o


def obj(name, components=(), children=(), active=True, pos=None, rot=None, scale=None,
        layer=None, tag=None):
    return Node(name, components, children, active, pos, rot, scale, layer, tag)


def shape(name, pos, size, material, mesh="Primitive/Cube", rot=None, extra=()):
    """Something drawn with one mesh and one material, nothing more unless `extra`."""
    return Node(name, [comp("MeshFilter", mesh=mesh), comp("MeshRenderer", materials=[material])]
                + list(extra), pos=pos, rot=rot, scale=size)


class Placement(_Entry):
    """A prefab placed in a scene or in another prefab, with what its placement overrides.

    `source` is the prefab's root as a node (`Prefabs.load`, or the node the prefab was written
    from). `children` maps a name path inside the prefab to an override of that object. The
    numbers of an override's transform are written as given (to four places)."""

    def __init__(self, file, source, name=None, pos=None, rot=None, scale=None, active=None,
                 layer=None, components=(), children=None):
        self.file = file
        self.source = source
        self.own_name = name
        self.name = name or source.name
        self.pos, self.rot, self.scale = pos, rot, scale
        self.active = active
        self.layer = layer
        self.components = list(components)
        self.overrides = dict(children or {})
        for path in self.overrides:
            try:
                source.child(path)
            except GeneratorError as e:
                raise GeneratorError("%s: the override of %s: %s" % (file, path, e)) from None

    def kids(self):
        return [Placed(k, self) for k in _inside(self.source)]

    def types(self):
        return self.source.types() + [c["type"] for c in self.components]

    def to_json(self, writing, number):
        rooted = getattr(self.source, "scene_rooted", None)
        if rooted and (self.parent is not None or self.own_name):
            writing.problems.append("%s: %s reads its references from the scene's root, so it "
                                    "is placed there under its own name, %s"
                                    % (self.path, rooted, self.source.name))
        override = {}
        if self.own_name:
            override["name"] = self.own_name
        if self.layer is not None:
            override["layer"] = self.layer
        t = _transform(self.pos, self.rot, self.scale, round4)
        if t:
            override["transform"] = t
        if self.active is not None:
            override["active"] = self.active
        if self.components:
            override["components"] = [writing.value(c, self, c["type"])
                                       for c in self.components]
        if self.overrides:
            override["children"] = {path: writing.override(o, self.child(path))
                                    for path, o in self.overrides.items()}
        p = {"prefab": self.file}
        if override:
            p["override"] = override
        return p


def _inside(entry):
    """The children of an object as its file has them, looking through placements."""
    return entry.children if isinstance(entry, Node) else _inside(entry.source)


class Placed(_Entry):
    """An object inside a placed prefab, seen from where the prefab is placed."""

    components = ()  # its own are in its prefab; an override goes on the placement

    def __init__(self, source, parent):
        self.source = source
        self.parent = parent
        self.name = source.name

    def __eq__(self, other):
        return isinstance(other, Placed) and other.source is self.source and \
            other.parent == self.parent

    def __hash__(self):
        return id(self.source)

    def kids(self):
        return [Placed(k, self) for k in _inside(self.source)]

    def types(self):
        types = self.source.types()
        # The placements around this object may add components to it.
        rel = [self.name]
        at = self.parent
        while isinstance(at, (Placed, Placement)):
            if isinstance(at, Placement):
                override = at.overrides.get("/".join(reversed(rel)), {})
                types = types + [c["type"] for c in override.get("components", ())]
                break
            rel.append(at.name)
            at = at.parent
        return types


class Prefabs:
    """Reads the prefab files under an assets folder, to place them and point inside them."""

    def __init__(self, assets):
        self.assets = assets
        self.read = {}

    def load(self, file):
        if file not in self.read:
            path = os.path.join(self.assets, file)
            if not os.path.isfile(path):
                raise GeneratorError("%s: no such prefab in %s; run the generator in tools/ that "
                                     "writes it first" % (file, self.assets))
            with open(path, encoding="utf-8") as f:
                self.read[file] = self._entry(json.load(f))
        return self.read[file]

    def place(self, file, **override):
        return Placement(file, self.load(file), **override)

    def _entry(self, data):
        if "prefab" in data:
            o = data.get("override", {})
            return Placement(data["prefab"], self.load(data["prefab"]), name=o.get("name"),
                             components=o.get("components", ()), children=o.get("children"))
        return Node(data["name"], data.get("components", ()),
                    [self._entry(k) for k in data.get("children", ())],
                    active=data.get("active", True), layer=data.get("layer"))


# ---------------------------------------------------------------- writing


class _Writing:
    """Spells the references of one file and gathers what is wrong with them."""

    def __init__(self, file, roots, anchored):
        self.file = file
        self.roots = roots
        self.anchored = anchored  # "@./" paths below roots[0], else "@/" paths from a root
        self.problems = []

    def value(self, v, holder, where):
        if isinstance(v, Ref):
            return self.spell(v, holder, where)
        if isinstance(v, dict):
            return {k: self.value(x, holder, where if k == "type" else "%s.%s" % (where, k))
                    for k, x in v.items()}
        if isinstance(v, (list, tuple)):
            return [self.value(x, holder, where) for x in v]
        return v

    def override(self, o, holder):
        """An override of an object inside a placed prefab; its components are the object's."""
        return {k: [self.value(c, holder, c["type"]) for c in v] if k == "components"
                else self.value(v, holder, k) for k, v in o.items()}

    def spell(self, r, holder, where):
        target = holder if r.node is None else r.node
        said = "%s %s" % (holder.path, where)
        if r.type is not None and not target.has(r.type):
            self.problems.append("%s: %s has no %s component (it has %s)"
                                 % (said, target.path, r.type,
                                    ", ".join(target.types()) or "none"))
        chain = []
        at = target
        while at is not None:
            chain.append(at)
            at = at.parent
        if not any(chain[-1] is root for root in self.roots):
            self.problems.append("%s: the reference to %s is not resolved: %s is not in %s"
                                 % (said, target.path, chain[-1].name, self.file))
        else:
            self.check_first_of_name(chain, said, target)
        names = [n.name for n in reversed(chain)]
        if self.anchored:
            text = "@." if len(names) == 1 else "@./" + "/".join(names[1:])
        else:
            text = "@/" + "/".join(names)
        return text + (":" + r.type if r.type else "")

    def check_first_of_name(self, chain, said, target):
        for node in chain:
            siblings = node.parent.kids() if node.parent is not None else self.roots
            first = next(k for k in siblings if k.name == node.name)
            if first != node:
                self.problems.append("%s: the reference to %s would find another object: an "
                                     "earlier one there has the name %s"
                                     % (said, target.path, node.name))

    def done(self, data):
        if self.problems:
            raise GeneratorError("%s:\n  %s" % (self.file, "\n  ".join(self.problems)))
        return data


def scene_json(objects, file, number=round4):
    """The data of a scene file of these root objects; references read "@/Root/Child"."""
    writing = _Writing(file, list(objects), anchored=False)
    return writing.done({"objects": [o.to_json(writing, number) for o in objects]})


def prefab_json(root, file, number=round4, anchored=True):
    """The data of a prefab file; references read "@./Child" below its root ("@." the root).

    With anchored=False they read "@/Root/Child", for a prefab the scene places at its root
    under its own name; placing it anywhere else, or under another name, fails."""
    writing = _Writing(file, [root], anchored)
    data = writing.done(root.to_json(writing, number))
    if not anchored:
        root.scene_rooted = file
    return data
