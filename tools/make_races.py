#!/usr/bin/env python3
# Authoring aid for the ten race tracks (levels 40-49): lays each track out as a chain of wide road
# pieces (straights, sweeping or tight bends, kickers over gaps, a narrower bridge), with the grid,
# checkpoints, the race finish line and the computer cars' stop zone past it, the race line with the
# speeds the computer drivers aim for, and the race block (start poses, intro camera), and writes
# content/levels/level_N.json. Run: python3 tools/make_races.py content/levels
import json, math, os, sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "content/levels"
WIDE = 16.0     # road width of the race tracks (the course pieces are 10 wide unscaled)
GRID_ROW = 9.0  # metres between grid rows
HEIGHT = 30.0   # the road's height above the water

def r3(v): return [round(x, 3) for x in v]

class Track:
    def __init__(self, index, title, opponents):
        self.index, self.title, self.opponents = index, title, opponents
        self.x, self.y, self.z, self.yaw = 0.0, HEIGHT, 0.0, 0.0
        self.objects, self.route = [], []
        # The grid stands on a straight behind the start line at z = 0.
        rows = (opponents + 1 + 1) // 2 + 1
        self.grid_len = rows * GRID_ROW + 16
        self.place("Road", -self.grid_len / 2 + 4, 0, 0, [WIDE / 10, 1, (self.grid_len + 8) / 20])
        self.point(70, 0)

    # Position `d` ahead and `side` to the right of the current point, `up` above it.
    def at(self, d, side=0.0, up=0.0):
        s, c = math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw))
        return r3([self.x + s * d + c * side, self.y + up, self.z + c * d - s * side])

    def place(self, tmpl, d, side=0.0, up=0.0, scale=None, fields=None, yaw=None):
        o = {"template": tmpl, "position": self.at(d, side, up), "rotation": [0, round(self.yaw if yaw is None else yaw, 3), 0]}
        if scale: o["scale"] = r3(scale)
        if fields: o["fields"] = fields
        self.objects.append(o)

    def point(self, speed, d=0.0):
        self.route.append({"position": self.at(d), "speed": speed})

    def advance(self, d, dy=0.0):
        self.x += math.sin(math.radians(self.yaw)) * d
        self.z += math.cos(math.radians(self.yaw)) * d
        self.y += dy

    def straight(self, length, speed=100, width=WIDE):
        self.place("Road", length / 2, scale=[width / 10, 1, length / 20])
        # A point every 60 m keeps the ranking fine-grained on long straights.
        n = max(1, int(length // 60))
        for i in range(1, n):
            self.point(speed, length * i / n)
        self.advance(length)
        self.point(speed)

    def bridge(self, length, speed=80):
        # A narrower deck on piers over open water: half the width of the rest of the track.
        self.straight(length, speed, width=10)

    def bend(self, deg, length, speed):
        self.place("CurvedRoad", 0, fields={"RoadCurve": {"turnDegrees": deg, "length": length, "width": WIDE}})
        th = math.radians(abs(deg)); sign = 1 if deg > 0 else -1; R = length / th
        steps = max(2, int(abs(deg) // 30) + 1)
        s, c = math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw))
        for k in range(1, steps + 1):
            a = th * k / steps
            lx, lz = sign * R * (1 - math.cos(a)), R * math.sin(a)
            px, pz = self.x + c * lx + s * lz, self.z - s * lx + c * lz
            if k < steps:
                self.route.append({"position": r3([px, self.y, pz]), "speed": speed})
            else:
                self.x, self.z = px, pz
        self.yaw += deg
        self.point(speed)

    def jump(self, gap, height=3.0, speed=90):
        # Kicker, gap, landing: the run-up is driven at the jump's speed.
        self.route[-1]["speed"] = max(self.route[-1]["speed"], speed)
        self.place("Ramp", 10, scale=[WIDE / 10, height / 4, 1])
        self.advance(20, height)
        self.point(speed)
        self.advance(gap, -height + 2)
        self.place("LandingRamp", 10, up=-2, scale=[WIDE / 10, 0.5, 1])
        self.advance(20, -2)
        self.point(speed - 10)

    def checkpoint(self, d=-50.0):
        # 50 m back along the last straight: a car put back here has a run-up for a kicker ahead.
        self.place("CheckPoint", d, up=5.0, scale=[WIDE / 10, 1, 1])

    def finish(self):
        self.straight(40, 95)
        self.place("RaceFinishLine", -20)
        # The run-off: the computer cars stop for good well past the line.
        self.straight(160, 60)
        self.place("AiStopZone", -70)

    def save(self):
        # Grid, two abreast: the first computer car on the left of the front row, the player beside
        # it, the cars released later behind them (so none is parked in the player's way).
        slots = [{"position": [(-1 if k % 2 == 0 else 1) * 3.5, HEIGHT + 0.5, -8 - (k // 2) * GRID_ROW],
                  "rotation": [0, 0, 0]} for k in range(self.opponents + 1)]
        player = slots[1]
        grid = [slots[0]] + slots[2:]
        race = {"player": player, "opponents": grid, "camera": [40, HEIGHT + 28, 70], "startLine": [0, HEIGHT, 0]}
        d = lambda v: json.dumps(v, separators=(", ", ": "))
        lines = ["{", '  "index": %d, "title": %s, "water": 0,' % (self.index, d(self.title)),
                 '  "start": %s,' % d(player), '  "race": %s,' % d(race), '  "objects": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.objects) else "") for i, o in enumerate(self.objects)]
        lines += ["  ],", '  "route": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.route) else "") for i, o in enumerate(self.route)]
        lines += ["  ]", "}"]
        with open(os.path.join(OUT, "level_%d.json" % self.index), "w") as f:
            f.write("\n".join(lines) + "\n")

def race40():
    # Wide sweepers along the harbour.
    t = Track(40, "Harbour Sweep", 2)
    t.straight(120); t.checkpoint()
    t.bend(40, 90, 90); t.straight(120); t.checkpoint()
    t.bend(-55, 110, 85); t.straight(120)
    t.bend(35, 80, 90); t.straight(80); t.checkpoint()
    t.finish(); t.save()

def race41():
    # A long bridge across the bay between two sweepers.
    t = Track(41, "Bay Bridge", 2)
    t.straight(100); t.checkpoint()
    t.bend(30, 70, 85); t.straight(60)
    t.bridge(120); t.checkpoint(-60)
    t.straight(60); t.bend(-40, 90, 85); t.straight(100); t.checkpoint()
    t.finish(); t.save()

def race42():
    # Two kickers over open water.
    t = Track(42, "Kicker Alley", 2)
    t.straight(120); t.checkpoint()
    t.jump(12); t.straight(80); t.checkpoint()
    t.bend(30, 80, 85); t.straight(100)
    t.jump(14); t.straight(60); t.checkpoint()
    t.finish(); t.save()

def race43():
    # A hairpin run: down, round, back, and round again.
    t = Track(43, "Hairpin Hill", 3)
    t.straight(140); t.checkpoint()
    t.bend(90, 55, 52); t.straight(30); t.bend(90, 55, 52)
    t.straight(140); t.checkpoint()
    t.bend(-90, 55, 52); t.straight(30); t.bend(-90, 55, 52)
    t.straight(100); t.checkpoint()
    t.finish(); t.save()

def race44():
    # Sweepers into a bridge, a kicker off its end.
    t = Track(44, "Causeway Leap", 3)
    t.straight(110); t.checkpoint()
    t.bend(-45, 100, 85); t.straight(60)
    t.bridge(100); t.straight(40); t.checkpoint()
    t.jump(12); t.straight(80)
    t.bend(50, 100, 85); t.straight(80); t.checkpoint()
    t.finish(); t.save()

def race45():
    # The stunt shortcut: a kicker straight across the mouth of a bay that the old road went round.
    t = Track(45, "Shortcut Point", 3)
    t.straight(120); t.checkpoint()
    t.bend(60, 110, 80); t.straight(60)
    t.jump(16, 4.0, 95); t.straight(60); t.checkpoint()
    t.bend(-60, 110, 80); t.straight(100); t.checkpoint()
    t.finish(); t.save()

def race46():
    # A long sweeping run with a hairpin at its far end.
    t = Track(46, "Lighthouse Loop", 4)
    t.straight(160); t.checkpoint()
    t.bend(45, 110, 88); t.straight(100)
    t.bend(90, 55, 52); t.straight(30); t.bend(90, 55, 52); t.checkpoint(-5)
    t.straight(120); t.bend(-45, 110, 88); t.straight(100); t.checkpoint()
    t.finish(); t.save()

def race47():
    # Kickers and a bridge in a row.
    t = Track(47, "Gull Rocks", 4)
    t.straight(120); t.checkpoint()
    t.jump(12); t.straight(60)
    t.bend(-35, 90, 85); t.bridge(100); t.checkpoint(-50)
    t.straight(60); t.jump(14); t.straight(60)
    t.bend(35, 90, 85); t.straight(80); t.checkpoint()
    t.finish(); t.save()

def race48():
    # Switchbacks: three hairpins.
    t = Track(48, "Switchback Cliffs", 4)
    t.straight(140); t.checkpoint()
    t.bend(90, 55, 52); t.straight(30); t.bend(90, 55, 52); t.straight(120); t.checkpoint()
    t.bend(-90, 55, 52); t.straight(30); t.bend(-90, 55, 52); t.straight(120); t.checkpoint()
    t.bend(90, 55, 52); t.straight(30); t.bend(90, 55, 52); t.straight(100)
    t.finish(); t.save()

def race49():
    # The grand final: sweepers, a bridge, the shortcut kicker and a hairpin.
    t = Track(49, "Grand Regatta", 4)
    t.straight(140); t.checkpoint()
    t.bend(40, 100, 88); t.straight(80)
    t.bridge(100); t.straight(40); t.checkpoint()
    t.jump(16, 4.0, 95); t.straight(80)
    t.bend(-90, 55, 52); t.straight(30); t.bend(-90, 55, 52); t.checkpoint(-5)
    t.straight(120); t.bend(45, 100, 88); t.straight(100); t.checkpoint()
    t.finish(); t.save()

for f in (race40, race41, race42, race43, race44, race45, race46, race47, race48, race49): f()
