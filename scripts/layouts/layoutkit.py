"""Building blocks for level layouts: a track laid like a turtle walks, items placed along it by
distance and side, static shapes merged into one renderer per material, and the JSON written in
the repository's own layout (short values on one line)."""

import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PREFABS = ROOT / "content" / "prefabs"
LINE_WIDTH = 110


# --- numbers and the file format -------------------------------------------------------------

def num(value):
    """A number as the files write it: two decimals at most, whole numbers without a point."""
    value = round(float(value), 2)
    if value == 0:
        return 0
    return int(value) if value == int(value) else value


def vec(*values):
    return [num(v) for v in values]


def _inline(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def _format(value, indent, prefix):
    one = _inline(value)
    if len(indent) + len(prefix) + len(one) <= LINE_WIDTH or not isinstance(value, (dict, list)):
        return one
    inner = indent + "  "
    if isinstance(value, dict):
        rows = [f"{inner}{json.dumps(k)}: {_format(v, inner, json.dumps(k) + ': ')}"
                for k, v in value.items()]
        return "{\n" + ",\n".join(rows) + "\n" + indent + "}"
    rows = [inner + _format(v, inner, "") for v in value]
    return "[\n" + ",\n".join(rows) + "\n" + indent + "]"


def write_json(path, value):
    path.write_text(_format(value, "", "") + "\n")


def read_prefab(name):
    return json.loads((PREFABS / f"{name}.json").read_text())


def read_renderer(name):
    return next(c for c in read_prefab(name)["components"] if c["class"] == "MeshRenderer")


# --- geometry ----------------------------------------------------------------------------------

def forward(heading):
    h = math.radians(heading)
    return math.sin(h), math.cos(h)


def right(heading):
    h = math.radians(heading)
    return math.cos(h), -math.sin(h)


def heading_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


# Heights of a climbing road are kept to whole steps of this many metres, so the solid under it
# meets the road's surface exactly once the file's two decimals have rounded them.
HEIGHT_STEP = 0.02


class Track:
    """A road's centre line, walked from a start point: straights and arcs (a positive angle turns
    right). Samples lie at most `step` metres apart, so items can be placed by distance along it.
    A straight may climb or drop; bends keep the height they are reached at."""

    def __init__(self, x, z, heading, width=14.0, step=4.0, piece=24.0, lead=0.0):
        """`lead` metres of straight road come before (x, z), where distance 0 then lies."""
        self.width = width
        self.step = step
        self.piece = piece
        self.lead = lead
        fx, fz = forward(heading)
        self.samples = [(x - fx * lead, z - fz * lead, heading, 0.0)]
        self.heights = [0.0]  # of the road's surface at each sample
        if lead:
            self.straight(lead)

    @property
    def end(self):
        return self.samples[-1]

    @property
    def length(self):
        """Distance from (x, z) to the road's end."""
        return self.end[3] - self.lead

    def straight(self, length, rise=0.0):
        """`rise` metres up along it (down when negative), eased in and out so that it leaves and
        meets level road without a kink; a climbing one is sampled as finely as a bend."""
        x, z, h, s = self.end
        y = self.heights[-1]
        fx, fz = forward(h)
        pieces = max(1, math.ceil(length / (self.step if rise else self.piece)))
        for i in range(1, pieces + 1):
            t = length * i / pieces
            self.samples.append((x + fx * t, z + fz * t, h, s + t))
            eased = y + rise * (1 - math.cos(math.pi * i / pieces)) / 2
            self.heights.append(round(eased / HEIGHT_STEP) * HEIGHT_STEP)
        return self

    def arc(self, radius, angle):
        x, z, h, s = self.end
        side = 1 if angle > 0 else -1
        rx, rz = right(h)
        cx, cz = x + rx * radius * side, z + rz * radius * side
        arc_length = abs(math.radians(angle)) * radius
        pieces = max(2, math.ceil(arc_length / self.step))
        for i in range(1, pieces + 1):
            a = h + angle * i / pieces
            ax, az = right(a)
            self.samples.append((cx - ax * radius * side, cz - az * radius * side, a, s + arc_length * i / pieces))
            self.heights.append(self.heights[-1])
        return self

    def _span(self, s):
        """The sample span distance `s` lies in, and how far along it."""
        s = max(0.0, min(s + self.lead, self.end[3]))
        for i, ((_, _, _, s0), (_, _, _, s1)) in enumerate(zip(self.samples, self.samples[1:])):
            if s <= s1 or s1 == self.end[3]:
                return i, 0 if s1 == s0 else (s - s0) / (s1 - s0)
        return len(self.samples) - 2, 1.0

    def at(self, s, d=0.0):
        """Where distance `s` along the track and `d` metres to its right lie, and the heading."""
        if len(self.samples) < 2:
            x, z, h, _ = self.end
            return x, z, h
        i, t = self._span(s)
        (x0, z0, _, _), (x1, z1, _, _) = self.samples[i], self.samples[i + 1]
        x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
        h = heading_of(x1 - x0, z1 - z0)
        rx, rz = right(h)
        return x + rx * d, z + rz * d, h

    def height(self, s):
        """The road's surface at distance `s`."""
        if len(self.samples) < 2:
            return self.heights[-1]
        i, t = self._span(s)
        return self.heights[i] + (self.heights[i + 1] - self.heights[i]) * t

    def pitch(self, s):
        """The turn about its own right axis that lays a part along the road at distance `s`: negative
        up a climb, as a nose raised turns backwards about that axis."""
        if len(self.samples) < 2:
            return 0.0
        i, _ = self._span(s)
        run = self.samples[i + 1][3] - self.samples[i][3]
        return 0.0 if run == 0 else -math.degrees(math.atan2(self.heights[i + 1] - self.heights[i], run))

    def distance(self, x, z):
        """How far the point lies from the centre line."""
        best = float("inf")
        for (x0, z0, _, _), (x1, z1, _, _) in zip(self.samples, self.samples[1:]):
            dx, dz = x1 - x0, z1 - z0
            span = dx * dx + dz * dz
            t = 0 if span == 0 else max(0.0, min(1.0, ((x - x0) * dx + (z - z0) * dz) / span))
            best = min(best, math.hypot(x - x0 - dx * t, z - z0 - dz * t))
        return best

    def edge(self, d):
        """The polyline `d` metres to the right of the centre line."""
        points = []
        for x, z, h, _ in self.samples:
            rx, rz = right(h)
            points.append((x + rx * d, z + rz * d))
        return points

    def spans(self, d=0.0):
        """Consecutive samples `d` metres right of the centre line as (centre x, centre z, length,
        heading, the road's height at the first, at the second)."""
        points = self.edge(d)
        for i, ((x0, z0), (x1, z1)) in enumerate(zip(points, points[1:])):
            length = math.hypot(x1 - x0, z1 - z0)
            if length > 1e-6:
                yield ((x0 + x1) / 2, (z0 + z1) / 2, length, heading_of(x1 - x0, z1 - z0), self.heights[i],
                       self.heights[i + 1])


def sloped(length, y0, y1):
    """The length of a part laid from height `y0` to `y1` over `length` metres, and its pitch."""
    return math.hypot(length, y1 - y0), -math.degrees(math.atan2(y1 - y0, length))


def open_spans(a, b, skip):
    """The parts of the distance range a..b outside every skipped range."""
    spans = [(a, b)]
    for lo, hi in skip:
        spans = [piece for x, y in spans
                 for piece in ((x, min(y, lo)), (max(x, hi), y)) if piece[1] - piece[0] > 1e-6]
    return spans


def segments(points):
    """Consecutive point pairs as (centre x, centre z, length, heading)."""
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, z1 - z0)
        if length > 1e-6:
            yield (x0 + x1) / 2, (z0 + z1) / 2, length, heading_of(x1 - x0, z1 - z0)


# --- merged static shapes ----------------------------------------------------------------------

class Merged:
    """Static shapes of one material drawn as one mesh; turned boxes that stop cars get a box
    collider each on a child of their own, as a mesh part can only collide unturned."""

    def __init__(self, name, material, shadows=True, solid=False):
        """A `solid` group collides as the one mesh it draws, which a climbing road's shapes need:
        a sloped part cannot carry a box collider."""
        self.name = name
        self.material = material
        self.shadows = shadows
        self.solid = solid
        self.parts = []
        self.colliders = []

    def part(self, mesh, position, rotation=None, color=None, scale=None, collide=False):
        entry = {"mesh": mesh, "position": vec(*position)}
        if rotation is not None and any(num(r) != 0 for r in rotation):
            entry["rotation"] = vec(*rotation)
        if scale is not None:
            entry["scale"] = vec(*scale)
        if color is not None:
            entry["color"] = vec(*color)
        turned = "rotation" in entry
        if collide and "box" in mesh and not turned and scale is None:
            entry["collide"] = True
        elif collide:
            self.colliders.append((mesh, position, rotation or (0, 0, 0), scale))
        self.parts.append(entry)
        return self

    def box(self, size, position, heading=0.0, color=None, collide=False):
        return self.part({"box": vec(*size)}, position, (0, heading, 0), color, collide=collide)

    def piece(self, prefab, position, heading=0.0, scale=None):
        """A kit prefab's look placed as one part of this mesh."""
        return self.part(read_renderer(prefab)["mesh"], position, (0, heading, 0), scale=scale)

    def objects(self):
        if not self.parts:
            return []
        renderer = {"class": "MeshRenderer"}
        if not self.shadows:
            renderer["castShadows"] = False
        renderer["material"] = self.material
        renderer["mesh"] = {"parts": self.parts}
        if self.solid:
            renderer["collide"] = True
        made = {"name": self.name, "components": [renderer]}
        if self.colliders:
            made["children"] = []
            for i, (mesh, position, rotation, scale) in enumerate(self.colliders):
                if "box" not in mesh:
                    raise ValueError(f"{self.name}: only boxes collide when turned")
                size = mesh["box"] if scale is None else [a * b for a, b in zip(mesh["box"], scale)]
                made["children"].append({
                    "name": f"Block {i}",
                    "position": vec(*position),
                    "rotation": vec(*rotation),
                    "components": [{"class": "BoxCollider", "size": vec(*size)}],
                })
        return [made]


# --- a layout ----------------------------------------------------------------------------------

def reshape(entry, mesh):
    """A placed ramp or jump drawn and colliding as another shape than its prefab's."""
    entry["overrides"] = {"MeshRenderer": {"mesh": mesh}, "MeshCollider": {"shape": mesh}}
    return entry


class Layout:
    def __init__(self, name, seed):
        self.name = name
        self.random = random.Random(seed)
        self.children = []
        self.course = []
        self.merged = {}
        self.health = []
        self.spawns = []
        self.counts = {}

    def group(self, name, material, shadows=True, solid=False):
        if name not in self.merged:
            self.merged[name] = Merged(name, material, shadows, solid)
        return self.merged[name]

    def add(self, obj):
        self.children.append(obj)
        return obj

    def ground(self, size, material, centre=(0, 0), cells=8):
        w, d = size
        ground = self.add({"name": "Ground"})
        if any(num(c) != 0 for c in centre):
            ground["position"] = vec(centre[0], 0, centre[1])
        ground.update({
            "components": [
                {"class": "MeshRenderer", "castShadows": False, "mesh": {"plane": vec(w, d)}, "material": material},
                {"class": "MeshCollider", "shape": {"grid": [num(w), num(d), cells]}},
            ],
        })

    def land(self, material, inner, outer=600, centre=(0, 0)):
        """Flat land from the ground's edge to the horizon, seen but never driven on."""
        w, d = inner
        band_z = (outer - d) / 2
        band_x = (outer - w) / 2
        cx, cz = centre
        land = self.group("Land", material, shadows=False)
        land.part({"plane": vec(outer, band_z)}, (cx, 0, cz + d / 2 + band_z / 2))
        land.part({"plane": vec(outer, band_z)}, (cx, 0, cz - d / 2 - band_z / 2))
        land.part({"plane": vec(band_x, d)}, (cx + w / 2 + band_x / 2, 0, cz))
        land.part({"plane": vec(band_x, d)}, (cx - w / 2 - band_x / 2, 0, cz))

    def item(self, prefab, position, heading=0.0, name=None):
        """A course prefab, named by its kind and a running number."""
        label = name or read_prefab(prefab)["name"]
        n = self.counts.get(label, 0) + 1
        self.counts[label] = n
        entry = {"prefab": prefab}
        if n > 1 or name:
            entry["name"] = label if n == 1 else f"{label} {n}"
        entry["position"] = vec(*position)
        entry["rotation"] = vec(0, heading, 0)
        self.course.append(entry)
        return entry

    def along(self, track, prefab, s, d=0.0, y=0.0, turn=0.0):
        """A course prefab `y` metres above the road's surface."""
        x, z, h = track.at(s, d)
        return self.item(prefab, (x, track.height(s) + y, z), h + turn)

    def hurdle(self, track, s, side):
        """A hurdle against one edge of the road, with a concrete block at its open end that
        keeps every car a safe width off it."""
        d = side * (track.width / 2 - 2.2)
        self.along(track, "hurdle", s, d)
        x, z, h = track.at(s, d - side * 3.0)
        blocks = self.group("Blocks", {"texture": "concrete", "tiling": 2, "color": [1.15, 1.05, 0.6]})
        blocks.box((1.6, 1.0, 1.0), (x, track.height(s) + 0.5, z), h, collide=True)

    def coins(self, track, s0, s1, d=0.0, spacing=4.0):
        s = s0
        while s <= s1 + 1e-6:
            self.along(track, "coin", s, d, 1)
            s += spacing

    def start(self, track, s=6.0):
        x, z, h = track.at(s)
        self.add({"name": "Start", "position": vec(x, track.height(s) + 0.5, z), "rotation": vec(0, h, 0)})
        lx, lz, _ = track.at(s + 9, track.width / 2 - 1.2)
        self.add({"prefab": "start-lights", "position": vec(lx, track.height(s + 9), lz),
                  "rotation": vec(0, h + 180, 0)})
        return h

    def finish(self, track, s=None):
        s = track.length - 8 if s is None else s
        self.along(track, "finish-line", s)

    def spawn(self, position):
        self.spawns.append(position)

    def chasers(self, track, start=6.0):
        """Six spawn points on the road behind the start, so opponents chase the player down the
        course instead of meeting it head on."""
        for i in range(6):
            self.spawn_along(track, start - 8 - 4 * i, (-3.5, 3.5)[i % 2])

    def spawn_along(self, track, s, d=0.0):
        x, z, _ = track.at(s, d)
        self.spawn((x, track.height(s) + 0.5, z))

    def heal(self, position):
        self.health.append(position)

    def heal_along(self, track, s, d=0.0):
        x, z, _ = track.at(s, d)
        self.heal((x, track.height(s) + 1, z))

    def road(self, track, material, lines=(0.95, 0.95, 0.9), kerbs=None, name="Road"):
        """The road's surface in pieces that overlap at the bends, a dashed centre line and, if
        given, kerbs of two alternating colours along both edges."""
        surface = self.group(name, material, shadows=False)
        for x, z, length, h, y0, y1 in track.spans():
            length, pitch = sloped(length, y0, y1)
            surface.part({"plane": vec(track.width, length + 1.2)}, (x, (y0 + y1) / 2 + 0.03, z), (pitch, h, 0))
        marks = self.group("Road Marks", [1, 1, 1], shadows=False)
        if lines:
            s = 2.0 - track.lead
            while s < track.length - 2:
                x, z, h = track.at(s)
                marks.part({"box": vec(0.25, 0.02, 3)}, (x, track.height(s) + 0.05, z), (track.pitch(s), h, 0), lines)
                s += 7.0
        if kerbs:
            for side in (-1, 1):
                for i, (x, z, length, h, y0, y1) in enumerate(track.spans(side * (track.width / 2 - 0.4))):
                    length, pitch = sloped(length, y0, y1)
                    marks.part({"box": vec(0.8, 0.1, length + 0.3)}, (x, (y0 + y1) / 2 + 0.06, z), (pitch, h, 0),
                               kerbs[i % 2])

    def walls(self, track, kind, sides=(-1, 1), skip=(), gap=0.3):
        """Walls along the road's edges that keep the cars on it; `skip` lists (from, to)
        distances left open where another road crosses. A kind's height and colour may be
        drawn per piece."""
        height, thick, material, name, color = kind
        group = self.group(name, material)
        dist = [s - track.lead for _, _, _, s in track.samples]
        for side in sides:
            points = track.edge(side * (track.width / 2 + thick / 2 + gap))
            for i in range(len(points) - 1):
                for a, b in open_spans(dist[i], dist[i + 1], skip):
                    t0 = (a - dist[i]) / (dist[i + 1] - dist[i])
                    t1 = (b - dist[i]) / (dist[i + 1] - dist[i])
                    (x0, z0), (x1, z1) = points[i], points[i + 1]
                    ax, az = x0 + (x1 - x0) * t0, z0 + (z1 - z0) * t0
                    bx, bz = x0 + (x1 - x0) * t1, z0 + (z1 - z0) * t1
                    length = math.hypot(bx - ax, bz - az)
                    if length < 0.5:
                        continue
                    h = heading_of(bx - ax, bz - az)
                    # Beside a climbing road a piece rises from the ground and stands its full
                    # height above the road's higher end.
                    tall = (height(self.random) if callable(height) else height) + max(track.height(a),
                                                                                       track.height(b))
                    shade = color(self.random) if callable(color) else color
                    extend = thick if not skip else min(thick, 0.4)
                    group.box((thick, tall, length + extend), ((ax + bx) / 2, tall / 2, (az + bz) / 2), h,
                              shade, collide=True)

    def deck(self, track, material, width, name="Embankment"):
        """The ground a climbing road runs on: solid from the level of the land up to the road's
        surface, sloped as the road is, colliding as drawn. Its pieces reach past each other at
        the bends as far as the turn opens their outer corners."""
        group = self.group(name, material, solid=True)
        spans = list(track.spans())
        headings = [span[3] for span in spans]
        for i, (x, z, length, h, y0, y1) in enumerate(spans):
            if y0 <= 0 and y1 <= 0:
                continue
            turns = [abs((headings[j] - h + 180) % 360 - 180) for j in (i - 1, i + 1) if 0 <= j < len(spans)]
            reach = width * math.tan(math.radians(max(turns, default=0) / 2))
            low, high = min(y0, y1), max(y0, y1)
            if low > 0:
                group.box((width, low, length + reach), (x, low / 2, z), h)
            if high > low:
                group.part({"ramp": vec(width, high - low, length)}, (x, (low + high) / 2, z),
                           (0, h if y1 > y0 else h + 180, 0))

    def fences(self, track, sides=(-1, 1), gap=0.4):
        """Wooden fences of the kit along the road's edges, each piece a box to the cars."""
        kit = read_renderer("kit-fence")
        group = self.group("Fences", kit["material"])
        # The kit's post and rails, a rail stretched over each piece's length.
        parts = kit["mesh"]["parts"]
        post = parts[0]["mesh"], parts[0]["position"][1]
        rail_size = parts[3]["mesh"]["box"]
        rail = {"box": [rail_size[0], rail_size[1], 1]}, [p["position"][1] for p in parts[3:5]]
        for side in sides:
            for x, z, length, h in segments(track.edge(side * (track.width / 2 + gap))):
                rx, rz = right(h)
                fx, fz = forward(h)
                back = length / 2
                group.part(post[0], (x - fx * back, post[1], z - fz * back), (0, h, 0))
                for y in rail[1]:
                    group.part(rail[0], (x + rx * 0.08, y, z + rz * 0.08), (0, h, 0), scale=(1, 1, length + 0.3))
                group.colliders.append(({"box": [0.4, 1.4, length + 0.3]}, (x, 0.7, z), (0, h, 0), None))

    def scatter(self, prefabs, clear, reach, count, centre=(0, 0), seed=1):
        """Kit scenery strewn by the game between a clear rectangle and an outer one."""
        n = sum(1 for c in self.children if c.get("name", "").startswith("Scenery"))
        scatter = self.add({"name": "Scenery" if n == 0 else f"Scenery {n + 1}"})
        if any(num(c) != 0 for c in centre):
            scatter["position"] = vec(centre[0], 0, centre[1])
        scatter["components"] = [{
            "class": "SceneryScatter",
            "pieces": list(prefabs),
            "clear": vec(*clear),
            "reach": vec(*reach),
            "count": count,
            "seed": seed,
        }]

    def strew(self, prefabs, centre, reach, count, clear_of, margin):
        """Kit scenery strewn inside the course, merged per material, kept `margin` metres off
        the centre line of every road in `clear_of`."""
        placed = 0
        for _ in range(count * 40):
            if placed >= count:
                break
            x = centre[0] + self.random.uniform(-reach[0], reach[0])
            z = centre[1] + self.random.uniform(-reach[1], reach[1])
            turn = self.random.uniform(0, 360)
            prefab = self.random.choice(prefabs)
            size = round(self.random.uniform(0.8, 1.25), 2)
            if any(track.distance(x, z) < margin for track in clear_of):
                continue
            self.scenery(prefab, (x, 0, z), turn, size)
            placed += 1

    def scenery(self, prefab, position, heading=0.0, size=1.0):
        material = read_renderer(prefab)["material"]
        key = "Scenery " + json.dumps(material, sort_keys=True)
        group = self.merged.get(key)
        if group is None:
            group = self.group(key, material)
        group.piece(prefab, position, heading, None if size == 1 else (size, size, size))

    def brief(self, goal):
        return {
            "class": "LevelBrief",
            "banner": "/Canvas/Objective",
            "goal": goal,
            "healthPoints": [f"{self.name}/Health/Point {i}" for i in range(len(self.health))],
        }

    def build(self, goal):
        if len(self.spawns) != 6:
            raise ValueError(f"{self.name}: six spawn points, not {len(self.spawns)}")
        children = list(self.children)
        names = {}
        for key, group in self.merged.items():
            label = key if not key.startswith("Scenery ") else "Props"
            names[label] = names.get(label, 0) + 1
            if names[label] > 1:
                group.name = f"{label} {names[label]}"
            else:
                group.name = label
            children.extend(group.objects())
        children.extend({"name": f"Spawn {i}", "position": vec(*p)} for i, p in enumerate(self.spawns))
        children.append({"name": "Health", "children": [
            {"name": f"Point {i}", "position": vec(*p)} for i, p in enumerate(self.health)]})
        children.append({"name": "Course", "children": self.course})
        return {"name": self.name, "components": [self.brief(goal)], "children": children}
