#!/usr/bin/env python3
# Authoring aid for the stunt levels: lays each course out as a chain of pieces (roads, bends,
# kickers, gaps, landings, bridges, checkpoints, coins, the finish) with the autopilot route along
# it, and writes content/levels/level_N.json. Run: python3 tools/make_levels.py content/levels
import json, math, sys, os

OUT = sys.argv[1] if len(sys.argv) > 1 else "content/levels"
ROAD_W = 10.0

class Course:
    def __init__(self, index, title, start_h=30.0, water=0.0, sky=-1):
        self.index, self.title, self.water, self.sky = index, title, water, sky
        self.x, self.y, self.z, self.yaw = 0.0, start_h, 0.0, 0.0
        self.objects, self.route = [], []
        self.start = [0.0, start_h + 1.0, 4.0]
        self.add("Road", self.at(-10), [0, 0, 0], [1, 1, 1])
        self.point(40)

    def dir(self):
        r = math.radians(self.yaw)
        return math.sin(r), math.cos(r)

    def at(self, d, side=0.0, up=0.0):
        dx, dz = self.dir()
        # right of heading = (cos, -sin)
        return [round(self.x + dx * d + math.cos(math.radians(self.yaw)) * side, 3),
                round(self.y + up, 3),
                round(self.z + dz * d - math.sin(math.radians(self.yaw)) * side, 3)]

    def add(self, tmpl, pos, rot=None, scale=None, fields=None):
        o = {"template": tmpl, "position": pos}
        if rot is not None: o["rotation"] = rot
        if scale is not None: o["scale"] = scale
        if fields: o["fields"] = fields
        self.objects.append(o)

    def advance(self, d, dy=0.0):
        dx, dz = self.dir()
        self.x += dx * d; self.z += dz * d; self.y += dy

    def point(self, speed, d=0.0, up=0.0):
        self.route.append({"position": self.at(d, 0, up), "speed": speed})

    def road(self, length, speed=70, narrow=False, walls=False):
        tmpl = "NarrowBridge" if narrow else "Road"
        self.add(tmpl, self.at(length / 2), [0, self.yaw, 0], [1, 1, length / 20.0])
        if walls:
            for s in (-1, 1):
                self.add("MountainWall", self.at(length / 2, s * (ROAD_W / 2 + 3)), [0, self.yaw, 0], [1, 1, length / 20.0])
        self.advance(length)
        self.point(speed)

    def ramp(self, length, height, speed):
        # The run-up is driven at the jump's speed.
        self.route[-1]["speed"] = max(self.route[-1]["speed"], speed)
        self.add("Ramp", self.at(length / 2), [0, self.yaw, 0], [1, height / 4.0, length / 20.0])
        self.advance(length, height)
        self.point(speed)

    def landing(self, length, height, speed):
        # Starts `height` above the current level and runs down to it.
        self.add("LandingRamp", self.at(length / 2, 0, -height), [0, self.yaw, 0], [1, height / 4.0, length / 20.0])
        self.advance(length, -height)
        self.point(speed)

    def gap(self, length, drop=0.0):
        self.advance(length, -drop)

    def turn(self, deg, speed=45):
        # A square pad at the joint, then the new heading.
        self.add("Pad", self.at(0), [0, self.yaw, 0], [1, 1, 0.5])
        self.add("Pad", self.at(0), [0, self.yaw + deg / 2, 0], [1, 1, 0.5])
        self.yaw += deg
        self.point(speed)

    def local_to_world(self, lx, lz):
        r = math.radians(self.yaw)
        # right = (cos, -sin), forward = (sin, cos)
        return (self.x + math.cos(r) * lx + math.sin(r) * lz, self.z - math.sin(r) * lx + math.cos(r) * lz)

    def curve(self, deg, length=30, speed=65):
        # A bend along an arc; the next piece starts where it ends, on its new heading.
        self.add("CurvedRoad", self.at(0), [0, self.yaw, 0], None,
                 {"RoadCurve": {"turnDegrees": deg, "length": length}})
        th = math.radians(abs(deg)); sign = 1 if deg > 0 else -1; R = length / th
        mx, mz = self.local_to_world(sign * R * (1 - math.cos(th / 2)), R * math.sin(th / 2))
        self.route.append({"position": [round(mx, 3), round(self.y, 3), round(mz, 3)], "speed": speed})
        ex, ez = self.local_to_world(sign * R * (1 - math.cos(th)), R * math.sin(th))
        self.x, self.z = ex, ez
        self.yaw += deg
        self.point(speed)

    def checkpoint(self, d=0.0):
        self.add("CheckPoint", self.at(d, 0, 5.0), [0, self.yaw, 0])

    def coins(self, n, spacing=6.0, side=0.0, d0=0.0):
        for i in range(n):
            self.add("Coin", self.at(d0 + i * spacing, side, 1.2))

    def gas(self, length):
        self.add("GasZone", self.at(-length / 2, 0, 0.02), [0, self.yaw, 0], [1, 1, length / 20.0])

    def camera_zone(self, back, distance=4.0, height=2.0, rotation=0.0):
        # Opens the chase camera over the last `back` units just laid (run-up, gap and landing of
        # a jump): the zone's box stands on the road and is scaled along the heading.
        self.add("ChangeCameraAngle", self.at(-back / 2), [0, self.yaw, 0], [1, 1, back / 20.0],
                 {"ChangeCameraAngle": {"Distance": distance, "Height": height, "Rotation": rotation}})

    def reset_zone(self, d=0.0):
        # Reveals the reset button on the way onto a hazard.
        self.add("ResetZone", self.at(d, 0, 0.02), [0, self.yaw, 0])

    def collapse(self, speed=60):
        assert abs(self.yaw) < 1e-6, "collapsing bridges are laid along the level's own z axis"
        # The bridge template is 40 long.
        self.add("CollapsingBridge", self.at(20), [0, self.yaw, 0])
        self.advance(40)
        self.point(speed)

    def finish(self):
        self.road(30, 50)
        self.add("FinishLine", self.at(-15), [0, self.yaw, 0])
        self.road(40, 30)

    def save(self):
        doc = {"index": self.index, "title": self.title, "water": self.water, "sky": self.sky,
               "start": {"position": self.start, "rotation": [0, 0, 0]},
               "objects": self.objects, "route": self.route}
        d = lambda v: json.dumps(v, separators=(", ", ": "))
        lines = ["{", '  "index": %d, "title": %s, "water": %s,' % (self.index, d(self.title), d(self.water)),
                 '  "start": %s,' % d(doc["start"]), '  "objects": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.objects) else "") for i, o in enumerate(self.objects)]
        lines += ["  ],", '  "route": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.route) else "") for i, o in enumerate(self.route)]
        lines += ["  ]", "}"]
        with open(os.path.join(OUT, "level_%d.json" % self.index), "w") as f:
            f.write("\n".join(lines) + "\n")

def level0():
    # A gentle start: two small jumps and one bend.
    c = Course(0, "First Flight")
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 80); c.coins(5, 8, 0, -60)
    c.ramp(20, 3, 85); c.gap(10); c.landing(20, 2, 70)
    c.road(40, 70); c.checkpoint(-30); c.coins(4, 6, 0, -25)
    c.curve(25); c.road(90, 80); c.coins(5, 8, 0, -70)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70); c.camera_zone(54, 4, 2)
    c.road(30, 70); c.checkpoint(-20)
    c.finish(); c.save()

def level1():
    # Longer jumps and a narrow bridge over the harbour.
    c = Course(1, "Harbour Hops", start_h=34)
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 85); c.coins(5, 8, 0, -55)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70)
    c.road(30, 60); c.checkpoint(-20)
    c.road(20, 45); c.road(60, 40, narrow=True); c.coins(6, 8, 0, -50)
    c.road(30, 60); c.checkpoint(-20)
    c.curve(-30); c.road(90, 85)
    c.ramp(30, 4, 90); c.gap(18, 1); c.landing(20, 2, 70); c.camera_zone(68, 5, 2.5)
    c.road(30, 70); c.checkpoint(-20); c.coins(4, 6, 0, -25)
    c.finish(); c.save()

def level2():
    # A canyon between mountain walls, a gas zone into the longest jump yet.
    c = Course(2, "Canyon Run", start_h=38)
    c.road(30, 60); c.checkpoint(-10)
    c.road(60, 70, walls=True); c.coins(5, 8, 0, -50)
    c.curve(30); c.road(60, 70, walls=True); c.checkpoint(-50)
    c.curve(-30); c.road(90, 90); c.gas(40)
    c.ramp(30, 4, 95); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 3)
    c.road(40, 60); c.checkpoint(-30); c.coins(5, 6, 0, -35)
    c.road(20, 45); c.road(40, 45, narrow=True); c.road(20, 50)
    c.curve(35); c.road(50, 70, walls=True); c.coins(4, 8, 0, -40)
    c.checkpoint(-10)
    c.finish(); c.save()

def level3():
    # Bridges that fall away under the wheels, and two big gaps.
    c = Course(3, "Broken Bridges", start_h=42)
    c.road(30, 60); c.checkpoint(-10)
    c.road(30, 60); c.coins(3, 8, 0, -25); c.reset_zone(-10)
    c.collapse(55); c.road(30, 60); c.checkpoint(-20)
    c.road(70, 90)
    c.ramp(30, 4, 90); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 2.5)
    c.road(30, 50); c.checkpoint(-20); c.coins(4, 6, 0, -25)
    c.road(60, 45); c.road(50, 40, narrow=True); c.road(20, 50)
    c.collapse(55); c.road(30, 60); c.checkpoint(-20)
    c.curve(-35); c.road(90, 95); c.gas(30)
    c.ramp(30, 5, 95); c.gap(24, 1); c.landing(20, 3, 70); c.camera_zone(74, 6, 3, 20)
    c.road(30, 60); c.checkpoint(-20)
    c.finish(); c.save()

def level4():
    # Everything at once, higher and tighter.
    c = Course(4, "Sky Gauntlet", start_h=46)
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 90, walls=True); c.coins(5, 8, 0, -55)
    c.ramp(30, 4, 90); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 2.5)
    c.road(30, 50); c.checkpoint(-20)
    c.road(20, 45); c.road(60, 40, narrow=True); c.coins(6, 8, 0, -50)
    c.road(20, 50); c.checkpoint(-10)
    c.collapse(55); c.road(30, 70)
    c.curve(-30); c.road(90, 95, walls=True); c.gas(40)
    c.ramp(30, 5, 95); c.gap(26, 1); c.landing(20, 3, 70); c.camera_zone(76, 6, 3, -20)
    c.road(30, 60); c.checkpoint(-20); c.coins(4, 6, 0, -25)
    c.curve(30); c.road(90, 85, walls=True)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70)
    c.road(20, 60); c.checkpoint(-10)
    c.finish(); c.save()

for f in (level0, level1, level2, level3, level4): f()
