#!/usr/bin/env python3
"""Writes the layouts of levels 0 to 7 (content/prefabs/level-layout-00.json to -07.json) from the
short descriptions below. The output is the same on every run: rerun it after changing a level
and commit both.

    python3 scripts/layouts/make_layouts.py
"""

import json
import math
import re

from layoutkit import (PREFABS, ROOT, Layout, Track, forward, num, read_renderer, reshape, right, segments, vec,
                       write_json)

# Road behind the start of a race with opponents, where they set off to chase the player.
PIT = 30.0
BLOCKS = {"texture": "concrete", "tiling": 2, "color": [1.15, 1.05, 0.6]}
BARRIER = (1.2, 0.7, {"texture": "barrier", "tiling": [4, 1.2]}, "Barriers", None)
KERBS = ((0.9, 0.12, 0.1), (0.95, 0.95, 0.95))


def read_material(prefab):
    return read_renderer(prefab)["material"]


def goal_text(opponents):
    if opponents == 0:
        return "Reach the finish line before the time runs out!"
    them = "opponent" if opponents == 1 else "opponents"
    return f"Reach the finish line before the time runs out! Knocking out {opponents} {them} wins too."


def caps(layout, track, kind, ends=("start", "end")):
    """Walls across the road's open ends, so the only way on is along it."""
    height, thick, material, name, color = kind
    group = layout.group(name, material)
    for end in ends:
        s = -track.lead if end == "start" else track.length
        x, z, h = track.at(s)
        group.box((track.width + 2 * thick + 0.6, height, thick), (x, height / 2, z), h, color, collide=True)


# --- level 0: the training ground --------------------------------------------------------------

def training():
    layout = Layout("Layout Training Ground", seed=100)
    track = Track(-30, -62, 0)
    track.straight(72).arc(30, 180).straight(72)
    layout.ground((170, 190), {"texture": "grass", "tiling": 6})
    layout.land({"texture": "grass", "tiling": 6}, (170, 190))
    layout.road(track, {"texture": "asphalt", "tiling": 6}, kerbs=KERBS)
    layout.walls(track, BARRIER)
    caps(layout, track, BARRIER)
    layout.start(track)
    layout.finish(track)
    # First the throttle and the coins in a line, then a ring, then the gentle loop.
    layout.coins(track, 24, 48)
    layout.along(track, "ring", 62, 0, 2.2)
    layout.coins(track, 80, 100, -3)
    layout.along(track, "ring", 118, -2, 2.2)
    layout.coins(track, 132, 150, -3)
    layout.along(track, "big-ring", 170, 0, 3.6)
    layout.along(track, "ball", 184, 3, 1)
    layout.along(track, "barrier-wall", 190, 2)
    layout.hurdle(track, 206, -1)
    layout.coins(track, 200, 212, 2.5)
    for s in (90, 104, 118, 132, 146):
        layout.along(track, "kit-cone", s, 5.5)
    for s, d in ((40, -6), (150, 6), (206, 6.4)):
        layout.along(track, "sign", s, d * 1.35)
    layout.along(track, "beacon", 4, -8.5)
    layout.along(track, "beacon", 4, 8.5)
    layout.heal_along(track, 110, 3)
    for s in (60, 90, 120, 150, 180, 210):
        layout.spawn_along(track, s, 4)
    # Spectators and the countryside beyond the barriers.
    layout.scenery("scenery-grandstand", (-55, 0, -35), 90)
    layout.scenery("scenery-grandstand", (55, 0, -35), -90)
    layout.scenery("scenery-billboard", (0, 0, -20), 0)
    layout.scenery("scenery-tyres", (-4, 0, -40), 0)
    layout.scenery("scenery-tyres", (4, 0, -50), 40)
    layout.scatter(["scenery-broadleaf", "scenery-broadleaf", "scenery-pine", "scenery-haybale"],
                   clear=(75, 85), reach=(150, 160), count=55, seed=1)
    layout.strew(["scenery-broadleaf", "scenery-haybale"], (0, -28), (14, 30), 8, [track], 11)
    return layout, 0


# --- level 1: a countryside lane with rings ----------------------------------------------------

def countryside():
    layout = Layout("Layout Countryside", seed=101)
    track = Track(-80, -110, 0, lead=PIT)
    track.straight(20).arc(30, 60).arc(30, -120).arc(30, 60).straight(10).arc(40, 160).straight(10)
    track.arc(30, -100).arc(30, 40)
    layout.ground((220, 240), {"texture": "grass", "tiling": 6}, centre=(-10, -25))
    layout.land({"texture": "grass", "tiling": 6}, (220, 240), centre=(-10, -25))
    layout.road(track, {"texture": "dirt", "tiling": 5, "color": [1.1, 1.0, 0.9]}, lines=None)
    layout.fences(track)
    caps(layout, track, (1.4, 0.4, read_material("kit-fence"), "Fences", None))
    layout.start(track)
    layout.finish(track)
    length = track.length
    for i, s in enumerate(range(40, int(length) - 30, 26)):
        layout.along(track, "ring", s, (-2, 2)[i % 2], 2.2)
    for s0 in (52, 118, 184, 250):
        layout.coins(track, s0, s0 + 12, 0)
    layout.along(track, "big-ring", length * 0.45, 0, 3.6)
    layout.along(track, "big-ring", length * 0.85, 0, 3.6)
    layout.along(track, "ball", 100, -3, 1)
    layout.along(track, "ball", 210, 3, 1)
    layout.along(track, "barrier-wall", 160, 0)
    # On the outside of the long right-hand sweep, seen across the bend, where the line hugs the inside.
    layout.hurdle(track, 232, -1)
    for s in (70, 150, 240):
        layout.along(track, "crate", s, 5.8, 0.6)
    layout.heal_along(track, length * 0.55, 0)
    layout.heal_along(track, length * 0.75, -3)
    layout.chasers(track)
    layout.strew(["scenery-building", "scenery-billboard"], (-10, -20), (100, 100), 4, [track], 24)
    layout.scatter(["scenery-broadleaf", "scenery-broadleaf", "scenery-broadleaf", "scenery-haybale", "scenery-pine"],
                   clear=(110, 110), reach=(180, 180), count=55, centre=(-10, -20), seed=3)
    layout.strew(["scenery-broadleaf", "scenery-broadleaf", "scenery-haybale"], (-10, -20), (105, 105), 50,
                 [track], 14)
    return layout, 1


# --- level 2: a figure of eight -----------------------------------------------------------------

def figure_eight():
    layout = Layout("Layout Figure Eight", seed=102)
    lobe = 30.0
    quarter = math.pi * lobe * 135 / 180
    track = Track(0, -lobe * math.sqrt(2) - lobe, 270)
    track.arc(lobe, 135).straight(2 * lobe).arc(lobe, -270).straight(2 * lobe).arc(lobe, 135)
    crossings = (quarter + lobe, quarter + 3 * lobe + 2 * quarter)
    skip = [(c - 9.2, c + 9.2) for c in crossings]
    layout.ground((200, 300), {"texture": "concrete", "tiling": 8, "color": [0.95, 0.95, 0.95]})
    layout.land({"texture": "grass", "tiling": 6}, (200, 300))
    layout.road(track, {"texture": "asphalt", "tiling": 6}, kerbs=KERBS)
    layout.walls(track, BARRIER, skip=skip)
    layout.start(track)
    north = quarter + 2 * lobe + quarter
    layout.finish(track, north)
    for c in crossings:
        x, z, h = track.at(c)
        layout.group("Road Marks", [1, 1, 1], shadows=False).piece("kit-crossing", (x, 0, z), h)
    layout.coins(track, 14, 40, -2)
    layout.along(track, "ring", 55, -2, 2.2)
    layout.along(track, "ring", 75, 2, 2.2)
    layout.along(track, "big-ring", crossings[0] + 22, 0, 3.6)
    layout.coins(track, crossings[0] + 30, crossings[0] + 50, -2)
    layout.along(track, "ring", north - 20, 0, 2.2)
    for s in (north + 30, north + 60, crossings[1] - 25):
        layout.along(track, "ring", s, 0, 2.2)
    layout.along(track, "big-ring", crossings[1] + 30, 0, 3.6)
    layout.coins(track, crossings[1] + 40, crossings[1] + 64, 2)
    # One against the inside of the first bend, with the coins leading round it wide: a car running
    # wide off the bend meets the barriers, not the hurdle.
    layout.hurdle(track, 44, 1)
    layout.hurdle(track, north - 45, -1)
    layout.along(track, "barrier-wall", crossings[0] - 18, 0)
    layout.along(track, "ball", crossings[0] + 40, 3, 1)
    layout.along(track, "crate", crossings[0] + 12, -6, 0.6)
    layout.along(track, "crate", crossings[0] + 14, -6, 0.6)
    layout.heal_along(track, crossings[0] + 8, 4)
    layout.heal_along(track, north - 30, -4)
    for i in range(6):
        layout.spawn_along(track, track.length - 4 - 4 * i, (-3.5, 3.5)[i % 2])
    for x, z, h in ((-70, 0, 90), (70, 0, -90)):
        layout.scenery("scenery-grandstand", (x, 0, z), h)
    for x, z, h in ((0, 92, 180), (0, -115, 0)):
        layout.scenery("scenery-billboard", (x, 0, z), h)
    for x, z in ((-20, 0), (20, 0), (0, 60), (0, -60)):
        layout.scenery("scenery-tyres", (x, 0, z), x * 3 + z)
    layout.scatter(["scenery-pine", "scenery-broadleaf", "scenery-billboard", "scenery-building"],
                   clear=(110, 160), reach=(170, 220), count=60, seed=5)
    return layout, 2


# --- level 3: a canyon run ----------------------------------------------------------------------

ROCK_MATERIAL = {"texture": "dirt", "tiling": 6, "color": [1.2, 0.78, 0.5]}


def rock_colour(rng):
    return (rng.uniform(0.85, 1.1), rng.uniform(0.8, 1.0), rng.uniform(0.75, 0.95))


def canyon():
    layout = Layout("Layout Canyon", seed=103)
    track = Track(-110, -110, 45, width=18, piece=10, lead=PIT)
    track.straight(30).arc(60, 30).arc(60, -60).arc(60, 60).arc(60, -30).straight(20)
    rock = (lambda r: r.uniform(9, 17), 5, ROCK_MATERIAL, "Rock Walls", rock_colour)
    layout.ground((300, 360), {"texture": "sand", "tiling": 6})
    layout.land({"texture": "sand", "tiling": 6}, (300, 360))
    layout.road(track, {"texture": "dirt", "tiling": 5, "color": [1.05, 0.9, 0.75]}, lines=None)
    layout.walls(track, rock, gap=0.6)
    caps(layout, track, (12, 5, ROCK_MATERIAL, "Rock Walls", (0.95, 0.9, 0.85)))
    layout.start(track)
    layout.finish(track)
    length = track.length
    jump = 95
    # From left of the middle into the rock wall: on the bend a straight jump any narrower leaves a
    # slot between its side and the wall that a shoved bike drops into and cannot leave.
    x, z, h = track.at(jump, 4.5)
    reshape(layout.item("layout-jump", (x, 2, z), h, name="Jump"), {"ramp": [11, 4, 18]})
    layout.along(track, "big-ring", jump + 22, 4, 6.5)
    for s, d in ((50, 5), (80, -6), (140, 6), (175, -5), (205, 6)):
        x, z, h = track.at(s, d)
        layout.item("kit-boulder", (x, 0, z), h * 3)
    layout.coins(track, 30, 50, -3)
    layout.coins(track, jump - 20, jump + 8, -5)
    layout.coins(track, 150, 166, 0)
    for s in (65, 125, 190, 215):
        layout.along(track, "ring", s, 0, 2.2)
    layout.along(track, "big-ring", length - 40, 0, 3.6)
    layout.hurdle(track, 145, 1)
    layout.hurdle(track, 200, -1)
    layout.along(track, "barrier-wall", 88, -5)
    layout.along(track, "barrier-wall", 180, 0)
    layout.along(track, "ball", 130, -3, 1)
    for s, d in ((81, -2.5), (141, 2.5), (176, -1.5)):
        layout.along(track, "barrel", s, d, 0.6)
    layout.heal_along(track, 120, -6)
    layout.heal_along(track, 185, 5)
    layout.chasers(track)
    mesas = layout.group("Mesas", ROCK_MATERIAL)
    rng = layout.random
    for _ in range(26):
        while True:
            x, z = rng.uniform(-200, 200), rng.uniform(-260, 260)
            if abs(x) > 120 or abs(z) > 180:
                break
        w, d, hgt = rng.uniform(20, 45), rng.uniform(20, 45), rng.uniform(18, 45)
        mesas.box((w, hgt, d), (x, hgt / 2, z), rng.uniform(0, 90), rock_colour(rng))
        mesas.box((w * 0.7, hgt * 0.3, d * 0.7), (x, hgt + hgt * 0.15, z), rng.uniform(0, 90), rock_colour(rng))
    layout.strew(["kit-boulder"], (0, 0), (110, 170), 30, [track], 20)
    return layout, 2


# --- level 4: tiers with jumps ------------------------------------------------------------------

def tiers():
    layout = Layout("Layout Tiers", seed=104)
    track = Track(-60, -100, 0, width=28, piece=10, lead=PIT)
    track.straight(130).arc(25, 90).straight(100).arc(25, 90).straight(40)
    layout.ground((240, 240), {"texture": "concrete", "tiling": 8, "color": [0.9, 0.88, 0.85]}, centre=(10, -20))
    layout.land({"texture": "dirt", "tiling": 6}, (240, 240), centre=(10, -20))
    layout.road(track, {"texture": "asphalt", "tiling": 6}, kerbs=KERBS)
    layout.walls(track, BARRIER)
    caps(layout, track, BARRIER)
    layout.start(track)
    layout.finish(track)
    tier_material = {"texture": "metal", "tiling": 3, "color": [0.75, 0.8, 0.9]}
    tiers_group = layout.group("Tiers", tier_material)
    lane = 8.0  # the raised lane's centre, to the right of the road's middle
    stripes = layout.group("Tier Edges", [1, 1, 1])

    tier_width = 11.0

    def platform(s0, s1, top):
        x, z, h = track.at((s0 + s1) / 2, lane)
        tiers_group.box((tier_width, top, s1 - s0), (x, top / 2, z), h, collide=True)
        ex, ez, _ = track.at((s0 + s1) / 2, lane - 5.6)
        stripes.box((0.3, 0.3, s1 - s0), (ex, top + 0.15, ez), h, (1, 0.75, 0.1))

    def ramp(s_top, base, height):
        """A ramp rising along the road to `base + height` at distance `s_top`, as wide as the tier
        it climbs: a narrower one leaves a slot beside it, walled in by the tier's face, that a car
        drives into and cannot turn round in."""
        prefab, length = ("layout-ramp", 10) if height <= 2.5 else ("layout-jump", 18)
        x, z, h = track.at(s_top - length / 2, lane)
        ramp = layout.item(prefab, (x, base + height / 2, z), h, name="Ramp" if prefab == "layout-ramp" else "Jump")
        reshape(ramp, {"ramp": vec(tier_width, height, length)})

    def divider(s0, s1):
        """A low wall between the ground lane and a ramp's side, so only a car lined up with the
        ramp climbs it."""
        x, z, h = track.at((s0 + s1) / 2, lane - 5.8)
        layout.group("Blocks", BLOCKS).box((0.6, 1, s1 - s0), (x, 0.5, z), h, collide=True)

    # First straight: up one tier, up a second and off its end, with room to land before the bend.
    ramp(30, 0, 2.5)
    divider(12, 30)
    platform(30, 60, 2.5)
    ramp(60, 2.5, 2.5)
    platform(60, 85, 5)
    layout.along(track, "big-ring", 108, 0, 3.6)
    # Second straight: one tier with a kicker at its end.
    s2 = 130 + 39.3
    ramp(s2 + 20, 0, 2.5)
    divider(s2 + 2, s2 + 20)
    platform(s2 + 20, s2 + 55, 2.5)
    ramp(s2 + 55, 2.5, 2.5)
    layout.along(track, "big-ring", s2 + 80, -3, 3.6)
    s3 = s2 + 100 + 39.3
    # The ground lane keeps its own pickups and hazards.
    layout.coins(track, 20, 36, -8)
    layout.coins(track, 66, 86, -8)
    layout.coins(track, s2 + 5, s2 + 30, 0)
    layout.along(track, "ring", 118, -4, 2.2)
    layout.along(track, "ring", s2 + 90, -6, 2.2)
    layout.along(track, "ring", s3 + 10, 0, 2.2)
    # On the outside of both bends, where the whole width is open, and beside the second tier's
    # landing; none beside a tier, where the ground lane is narrow enough to be pinned in.
    layout.hurdle(track, 148, -1)
    layout.hurdle(track, s2 + 66, -1)
    layout.hurdle(track, s2 + 112, -1)
    layout.along(track, "barrier-wall", s2 + 40, -8)
    layout.along(track, "ball", 100, -6, 1)
    layout.along(track, "ball", s3 + 4, -6, 1)
    for s in (92, 94):
        layout.along(track, "crate", s, -12, 0.6)
    for s in (s2 + 85, s2 + 87, s2 + 89):
        layout.along(track, "crate", s, 10, 0.6)
    layout.heal_along(track, 112, -5)
    layout.heal_along(track, s2 + 50, -4)
    layout.heal_along(track, s2 + 96, -4)
    # Opponents wait on the ground lane ahead, where the tiers narrow it.
    for s in (s2 + 10, s2 + 50, s2 + 95, s3 - 10, s3 + 5, s3 + 20):
        layout.spawn_along(track, s, -6)
    layout.scenery("scenery-grandstand", (-20, 0, -40), 0)
    layout.scenery("scenery-grandstand", (20, 0, 0), 180)
    for x, z, h in ((-100, -60, 90), (-100, 10, 90), (60, -60, -90)):
        layout.scenery("scenery-building", (x, 0, z), h, 1.3)
    layout.scatter(["scenery-building", "scenery-tyres", "scenery-billboard", "scenery-pine"],
                   clear=(125, 125), reach=(185, 185), count=50, centre=(10, -20), seed=7)
    return layout, 2


# --- level 5: a town block ----------------------------------------------------------------------

def building_colour(rng):
    return rng.choice([(1.2, 1.0, 0.8), (1.1, 0.65, 0.5), (0.75, 0.85, 1.1), (1.15, 1.05, 0.6), (0.8, 0.7, 0.7),
                       (0.7, 0.95, 0.8)])


def town():
    layout = Layout("Layout Town", seed=105)
    track = Track(-80, -100, 0, width=16, piece=12, lead=PIT)
    track.straight(40).arc(12, 90).straight(70).arc(12, -90).straight(50).arc(12, -90).straight(50)
    track.arc(12, 90).straight(40)
    corner = 12 * math.pi / 2
    junctions = [40 + corner + 35, 40 + corner + 70 + corner + 25, track.length - 40 - corner - 25]
    skip = [(j - 9, j + 9) for j in junctions]
    layout.ground((240, 280), {"texture": "concrete", "tiling": 4, "color": [0.8, 0.8, 0.82]}, centre=(-20, 0))
    layout.land({"texture": "concrete", "tiling": 6, "color": [0.7, 0.7, 0.72]}, (240, 280), centre=(-20, 0))
    layout.road(track, {"texture": "asphalt", "tiling": 6}, lines=(0.95, 0.8, 0.2))
    fronts = (lambda r: r.uniform(9, 28), 10, {"texture": "concrete", "tiling": 6}, "Buildings", building_colour)
    layout.walls(track, fronts, skip=skip, gap=2.2)
    caps(layout, track, (14, 10, {"texture": "concrete", "tiling": 6}, "Buildings", (0.9, 0.85, 0.8)))
    layout.start(track)
    layout.finish(track)
    windows = layout.group("Windows", {"color": [0.25, 0.32, 0.45], "emission": [0.04, 0.06, 0.1]})
    walk = layout.group("Pavements", {"texture": "concrete", "tiling": 2, "color": [1.05, 1.05, 1.05]}, shadows=False)
    dist = [q - track.lead for _, _, _, q in track.samples]
    for side in (-1, 1):
        for i, (x, z, length, h) in enumerate(segments(track.edge(side * (track.width / 2 + 1.1)))):
            mid = (dist[i] + dist[i + 1]) / 2
            if any(a <= mid <= b for a, b in skip):
                continue
            walk.box((2.2, 0.12, length + 0.4), (x, 0.06, z), h)
            fx, fz = x + right(h)[0] * side * 1.05, z + right(h)[1] * side * 1.05
            for floor in range(3):
                windows.box((0.1, 1.3, max(length - 2, 1)), (fx, 3 + 3 * floor, fz), h)
    marks = layout.group("Road Marks", [1, 1, 1], shadows=False)
    for j in junctions:
        for side in (-1, 1):
            # A side street that roadworks close a little way in.
            x, z, h = track.at(j, side * (track.width / 2 + 8))
            layout.group("Road", {"texture": "asphalt", "tiling": 6}, shadows=False).part(
                {"plane": [16, 16]}, (x, 0.03, z), (0, h, 0))
            # Across the street and into the buildings on both sides, so nothing slips round it.
            bx, bz, _ = track.at(j, side * (track.width / 2 + 12))
            layout.group("Blocks", BLOCKS).box((0.8, 1.1, 18.8), (bx, 0.55, bz), h, (1.2, 0.5, 0.2), collide=True)
            for k in (-5, 0, 5):
                cx, cz, _ = track.at(j + k, side * (track.width / 2 + 10))
                layout.item("kit-cone", (cx, 0, cz), h)
            sx, sz, _ = track.at(j + side * 11, 0)
            marks.piece("kit-crossing", (sx, 0, sz), h)
        layout.along(track, "ring", j, 0, 2.2)
    lamps = layout.group("Lamps", read_material("kit-lamp"))
    s = 10.0
    side = 1
    while s < track.length - 10:
        x, z, h = track.at(s, side * (track.width / 2 + 1.6))
        lamps.piece("kit-lamp", (x, 0, z), h + (90 if side < 0 else -90))
        s += 22
        side = -side
    layout.coins(track, 16, 36, 0)
    layout.coins(track, junctions[0] + 14, junctions[0] + 30, -3)
    layout.coins(track, junctions[1] + 14, junctions[1] + 34, 3)
    layout.along(track, "big-ring", 40 + corner + 10, 0, 3.6)
    layout.along(track, "big-ring", junctions[2] + 20, 0, 3.6)
    # Each on a straight, in sight from the start or the corner before it, never in a corner,
    # where the buildings hide it: the first beside the opening coins, the others on the outside of
    # the corner ahead, off the line that cuts in to it.
    for s, side in ((24, 1), (junctions[0] + 18, 1), (junctions[2] + 14, -1)):
        layout.hurdle(track, s, side)
    layout.along(track, "barrier-wall", junctions[1] - 14, 0)
    layout.along(track, "barrier-wall", track.length - 30, 3)
    for s, d in ((junctions[0] + 8, -6), (junctions[1] - 6, 6), (junctions[2] + 6, 6)):
        layout.along(track, "ball", s, d, 1)
    # Each alone between building fronts, never at a junction, where only the low roadworks block
    # stands beside the road, and farther from the next than a blast reaches, so one throw never
    # adds to another's.
    for s, d in ((40 + corner + 17, -6), (junctions[1] + 17, -6), (junctions[2] - 17, 6)):
        layout.along(track, "barrel", s, d, 0.6)
    for s in (junctions[1] + 30, junctions[1] + 31.3):
        layout.along(track, "crate", s, 6.5, 0.6)
    for j in junctions:
        layout.heal_along(track, j - 8, -4)
    layout.chasers(track)
    layout.scatter(["scenery-building", "scenery-building", "scenery-billboard"], clear=(135, 145),
                   reach=(190, 200), count=45, centre=(-20, 0), seed=8)
    layout.strew(["scenery-building"], (-20, 0), (110, 120), 30, [track], 30)
    return layout, 2


# --- level 6: the harbour -----------------------------------------------------------------------

CONTAINER_COLOURS = [(0.8, 0.2, 0.15), (0.15, 0.4, 0.75), (0.2, 0.55, 0.3), (0.85, 0.6, 0.15), (0.6, 0.6, 0.62),
                     (0.55, 0.25, 0.55)]


def harbour():
    layout = Layout("Layout Harbour", seed=106)
    track = Track(-75, -55, 90, width=18, piece=12.5, lead=PIT)
    track.straight(140).arc(20, -90).straight(70).arc(20, -90).straight(140)
    land_w, land_d, land_x = 218, 128, -13
    layout.ground((land_w, land_d), {"texture": "concrete", "tiling": 6, "color": [0.85, 0.85, 0.82]},
                  centre=(land_x, 0))
    water = {"color": [0.12, 0.36, 0.55], "emission": [0.02, 0.07, 0.12]}
    sea = layout.group("Water", water, shadows=False)
    outer = 700
    for x, z, w, d in ((land_x, land_d / 2 + 175, outer, 350), (land_x, -land_d / 2 - 175, outer, 350),
                       (land_x + land_w / 2 + 175, 0, 350, land_d), (land_x - land_w / 2 - 175, 0, 350, land_d)):
        sea.part({"plane": vec(w, d)}, (x, -1.2, z))
    face = layout.group("Quay Faces", {"texture": "concrete", "tiling": 3, "color": [0.7, 0.7, 0.68]})
    face.box((land_w, 3, 1), (land_x, -1.5, land_d / 2 - 0.5))
    face.box((land_w, 3, 1), (land_x, -1.5, -land_d / 2 + 0.5))
    face.box((1, 3, land_d), (land_x + land_w / 2 - 0.5, -1.5, 0))
    face.box((1, 3, land_d), (land_x - land_w / 2 + 0.5, -1.5, 0))
    layout.road(track, {"texture": "asphalt", "tiling": 6, "color": [0.9, 0.9, 0.92]}, lines=(0.95, 0.8, 0.2))
    edge = (1.8, 1.0, {"texture": "concrete", "tiling": 2, "color": [1.1, 1.05, 0.5]}, "Quay Edge", None)
    layout.walls(track, edge, sides=(1,))
    stack = (2.6, 2.5, read_material("kit-container"), "Containers", lambda r: r.choice(CONTAINER_COLOURS))
    layout.walls(track, stack, sides=(-1,), gap=0.5)
    caps(layout, track, (2.6, 2.5, read_material("kit-container"), "Containers", (0.6, 0.6, 0.62)))
    layout.start(track)
    layout.finish(track)
    bollards = layout.group("Bollards", [0.2, 0.2, 0.22])
    for s in range(4, int(track.length), 10):
        x, z, h = track.at(s, track.width / 2 + 2.2)
        bollards.part({"cylinder": [0.3, 0.8]}, (x, 0.4, z))
    yard = layout.group("Yard", read_material("kit-container"))
    rng = layout.random
    for row in range(6):
        z = -36 + row * 14.4
        x = -84
        while x < 55:
            high = rng.choice((1, 1, 2, 2, 3))
            for level in range(high):
                yard.box((2.5, 2.6, 12), (x + 6, 1.3 + 2.6 * level, z), 90, rng.choice(CONTAINER_COLOURS))
            x += 12.6
    for s, name in ((60, "Crane"), (track.length - 70, "Crane")):
        x, z, h = track.at(s)
        layout.item("kit-crane", (x, 0, z), h)
    x, z, h = track.at(140 + 31.4 + 35)
    layout.item("kit-crane", (x, 0, z), h)
    ships = layout.group("Ships", [1, 1, 1])
    for x, z, h, colour in ((-20, -95, 90, (0.55, 0.12, 0.1)), (60, 100, 90, (0.12, 0.2, 0.4)), (135, 0, 0, (0.15, 0.3, 0.2))):
        ships.box((14, 6, 80), (x, 1, z), h, colour)
        ox, oz = forward(h)
        ships.box((12, 7, 16), (x - ox * 28, 7.5, z - oz * 28), h, (0.92, 0.92, 0.9))
        ships.box((3, 5, 3), (x - ox * 30, 13, z - oz * 30), h, (0.85, 0.3, 0.15))
        for k in (-15, 0, 15):
            ships.box((11, 2.6, 12), (x + ox * k, 5.3, z + oz * k), h, CONTAINER_COLOURS[(k // 15) % 6])
    layout.coins(track, 20, 40, 3)
    layout.coins(track, 150, 170, 0)
    layout.coins(track, 300, 320, -3)
    for s in (50, 95, 130, 215, 270, 350):
        layout.along(track, "ring", s, 0, 2.2)
    layout.along(track, "big-ring", 140 + 15.7, 0, 3.6)
    layout.along(track, "big-ring", 140 + 31.4 + 70 + 15.7, 0, 3.6)
    # Down the straights on the outside of the bend ahead, off the line that cuts in to it, and on
    # the last straight past the last ring; one where the second bend opens out.
    for s, side in ((110, 1), (185, 1), (262, -1), (375, 1)):
        layout.hurdle(track, s, side)
    layout.along(track, "barrier-wall", 80, 0)
    layout.along(track, "barrier-wall", 200, -3)
    layout.along(track, "barrier-wall", 290, 3)
    for s, d in ((120, -4), (230, 4), (360, -4)):
        layout.along(track, "ball", s, d, 1)
    for s, d in ((70, -6.2), (71.2, -6.2), (190, -6.2), (300, 6.2)):
        layout.along(track, "crate", s, d, 0.6)
    for s, d in ((140, -5.5), (142, -5.5), (270, 5.5)):
        layout.along(track, "crate", s, d, 0.6)
    layout.heal_along(track, 100, 0)
    layout.heal_along(track, 165, 0)
    layout.heal_along(track, 225, 2)
    layout.heal_along(track, 315, -2)
    layout.chasers(track)
    return layout, 2


# --- level 7: the snow pass ---------------------------------------------------------------------

def snow_pass():
    layout = Layout("Layout Snow Pass", seed=107)
    track = Track(-60, -120, 90, width=18, piece=10, lead=PIT)
    # Up two legs to the saddle at the second hairpin, down the last two to the finish.
    track.straight(100, rise=6).arc(20, -180).straight(100, rise=6).arc(20, 180).straight(100, rise=-8)
    track.arc(20, -180).straight(60, rise=-4)
    snow = {"texture": "snow", "tiling": 8}
    layout.ground((220, 220), snow, centre=(-10, -60))
    layout.land(snow, (220, 220), centre=(-10, -60))
    layout.road(track, {"texture": "asphalt", "tiling": 6, "color": [0.85, 0.9, 0.98]}, lines=(0.95, 0.8, 0.2))
    banks = (lambda r: r.uniform(1.3, 2.4), 2.6, {"texture": "snow", "tiling": 3, "color": [0.95, 0.98, 1.05]},
             "Snowbanks", lambda r: (r.uniform(0.9, 1), r.uniform(0.93, 1), 1))
    layout.deck(track, banks[2], track.width + 2 * 0.3 + banks[1])
    layout.walls(track, banks, gap=0.3)
    caps(layout, track, (2.2, 2.6, banks[2], "Snowbanks", (1, 1, 1)))
    layout.start(track)
    layout.finish(track)
    hairpin = 20 * math.pi
    legs = [0, 100 + hairpin, 200 + 2 * hairpin, 300 + 3 * hairpin]
    for i, leg in enumerate(legs[:3]):
        layout.coins(track, leg + 15, leg + 35, (-3, 3, -3)[i])
        layout.along(track, "ring", leg + 55, 0, 2.2)
        layout.along(track, "ring", leg + 80, (2, -2, 2)[i], 2.2)
        layout.along(track, "big-ring", leg + 100 + hairpin / 2, 0, 3.6)
    layout.along(track, "ring", legs[3] + 20, 0, 2.2)
    layout.coins(track, legs[3] + 28, legs[3] + 44, 0)
    # Up the climbs and down from the saddle, each seen from well back and never right over a
    # crest, with the coins on the open side; the one below the saddle stands on the hairpin's
    # outside, off the line that cuts in to it.
    for s, side in ((legs[0] + 40, 1), (legs[1] + 45, -1), (legs[1] + 92, -1), (legs[2] + 65, 1)):
        layout.hurdle(track, s, side)
    for s, d in ((legs[0] + 70, 0), (legs[1] + 20, -3), (legs[2] + 90, 3), (legs[3] + 35, -4)):
        layout.along(track, "barrier-wall", s, d)
    # The balls wait on the level hairpins, as on a climb they would roll away down it.
    for leg in legs[:3]:
        layout.along(track, "ball", leg + 112, 4, 1)
    for s, d in ((legs[1] + 85, -5.5), (legs[1] + 86.5, -5.5), (legs[2] + 55, 5.5)):
        layout.along(track, "crate", s, d, 0.6)
    for leg in legs[1:]:
        layout.heal_along(track, leg + 30, 0)
        # The last leg reaches the finish before a second heart would fit; one placed past the
        # road's end would stand in the wall across it.
        if leg + 75 < track.length:
            layout.heal_along(track, leg + 75, -4)
    layout.chasers(track)
    layout.strew(["kit-snowy-pine"], (-10, -60), (100, 100), 70, [track], 14)
    mountains = layout.group("Mountains", read_material("kit-mountain"), shadows=False)
    # Two peaks close beyond the saddle, between which the road climbs.
    for x, z in ((-150, -128), (-150, 8)):
        mountains.piece("kit-mountain", (x, 0, z), 180 if z < -60 else 0, (0.7, 0.8, 0.7))
    for i in range(14):
        angle = i * 360 / 14 + layout.random.uniform(-8, 8)
        reach = layout.random.uniform(220, 280)
        size = layout.random.uniform(0.8, 1.5)
        mx, mz = forward(angle)
        mountains.piece("kit-mountain", (-10 + mx * reach, 0, -60 + mz * reach), layout.random.uniform(0, 360),
                        (size, size * layout.random.uniform(0.8, 1.2), size))
    layout.scatter(["kit-snowy-pine"], clear=(112, 112), reach=(190, 190), count=45, centre=(-10, -60), seed=9)
    return layout, 3


LEVELS = [training, countryside, figure_eight, canyon, tiers, town, harbour, snow_pass]


def set_headings(headings):
    """Entries 0 on of the level scene's start headings follow the layouts' Start points."""
    scene = ROOT / "content" / "scenes" / "level.json"
    text = scene.read_text()
    match = re.search(r'"playerroat": \[([^\]]*)\]', text)
    entries = [e.strip() for e in match.group(1).split(",")]
    entries[: len(headings)] = [json.dumps(num(h)) for h in headings]
    text = text[: match.start(1)] + ", ".join(entries) + text[match.end(1):]
    scene.write_text(text)


def main():
    headings = []
    for index, make in enumerate(LEVELS):
        layout, opponents = make()
        built = layout.build(goal_text(opponents))
        write_json(PREFABS / f"level-layout-{index:02d}.json", built)
        start = next(c for c in built["children"] if c.get("name") == "Start")
        headings.append(start["rotation"][1])
    set_headings(headings)


if __name__ == "__main__":
    main()
