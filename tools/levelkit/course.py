# The course builder of the stunt levels: a cursor (position, height, heading) that lays pieces one
# after another, puts the autopilot's route on the road's centre line as it goes, and writes the
# level file. Set pieces (pieces.py) and the career recipes (career_one.py, career_two.py) are
# written against it. Units are the level's own (the game grows the level by 1.2).
import json
import math
import os

ROAD_W = 10.0
BIG_JUMP = 14.0  # gaps from this long get a camera-angle zone
NARROW_W = 4.0

# Templates the recipes may use. A set piece that needs one that the game does not have yet is
# left out of the course, so a recipe can name a prop before it lands.
TEMPLATES = {
    "Road", "NarrowBridge", "Pad", "CurvedRoad", "Ramp", "LandingRamp", "CheckPoint", "FinishLine",
    "Coin", "MountainWall", "CollapsingBridge", "ResetZone", "GasZone", "ChangeCameraAngle",
    # The props.
    "Cannon", "BlastBody", "StartLight", "Pendulum", "SlidingPlatform", "SwingingBarrier", "SpinningHammer",
    "Turntable", "SpinningBlock", "BobbingPlatform", "OrbitingBall", "SlideInBridge", "CollapsingPatch",
    "RotationZone", "StartPose", "CarLift", "CarrierStartLight", "CrackMark", "HiddenArrows", "GhostArch",
    "DustZone", "DelayedSign", "Sparkles", "SmokePuff", "FacingSign", "DayNight", "CrateHeap",
}


GRAVITY = 9.81  # m/s²
WORLD = 1.2     # the level root's growth: level units to metres
TOUCHDOWN = 0.3  # where along a landing ramp a jump is aimed (0 its top, 1 its foot)
SPEED_MARGIN = 1.06  # run-up speed over the ideal, for what the climb and the air take


def take_off_speed(kicker, height, gap, drop, landing, landing_h):
    """The run-up speed (km/h) that lands a car TOUCHDOWN of the way down the landing ramp.

    The kicker's lip climbs at 2 * height / kicker (its curve is y = height * t^2); the landing
    ramp's top is `drop` below the lip, `gap` ahead of it, and falls `landing_h` over `landing`.
    The car loses the kicker's height in speed on the way up."""
    slope = 2.0 * height / kicker
    cos2 = 1.0 / (1.0 + slope * slope)
    x = (gap + TOUCHDOWN * landing) * WORLD
    y = -(drop + landing_h * (1 - (1 - TOUCHDOWN) ** 2)) * WORLD
    lip2 = GRAVITY * x * x / (2 * cos2 * max(0.5, x * slope - y))
    run = math.sqrt(lip2 + 2 * GRAVITY * height * WORLD) * SPEED_MARGIN
    return int(round(run * 3.6))


def r3(v):
    return [round(float(x), 3) for x in v]


class Course:
    def __init__(self, index, title, difficulty, look, start_h=30.0, water=0.0):
        self.index, self.title, self.water = index, title, water
        self.difficulty, self.look = difficulty, look
        self.signature = None
        self.carry_speed = True
        self._jump = None  # [kicker length, gap] of the jump being laid
        self.jumps_zoned = 0
        self.x, self.y, self.z, self.yaw = 0.0, start_h, 0.0, 0.0
        self.objects, self.route = [], []
        self.start = [0.0, start_h + 1.0, 4.0]
        # What the course asks of a driver, summed as it is laid (printed by the tool).
        self.metrics = {"length": 0.0, "longest_gap": 0.0, "narrow": 0.0, "hazards": 0, "jumps": 0}
        self.add("Road", self.at(-10), [0, 0, 0], [1, 1, 1])
        self.point(40)

    # --- the cursor -------------------------------------------------------------------------
    def dir(self):
        r = math.radians(self.yaw)
        return math.sin(r), math.cos(r)

    def at(self, d, side=0.0, up=0.0):
        """A point `d` ahead of the cursor, `side` to its right, `up` above the road."""
        dx, dz = self.dir()
        r = math.radians(self.yaw)
        return r3([self.x + dx * d + math.cos(r) * side, self.y + up, self.z + dz * d - math.sin(r) * side])

    def local_to_world(self, lx, lz):
        r = math.radians(self.yaw)
        return (self.x + math.cos(r) * lx + math.sin(r) * lz, self.z - math.sin(r) * lx + math.cos(r) * lz)

    def advance(self, d, dy=0.0):
        dx, dz = self.dir()
        self.x += dx * d
        self.z += dz * d
        self.y += dy
        self.metrics["length"] += abs(d)

    def point(self, speed, d=0.0, up=0.0):
        self.route.append({"position": self.at(d, 0, up), "speed": speed})

    def add(self, tmpl, pos, rot=None, scale=None, fields=None):
        if tmpl not in TEMPLATES:
            return False
        o = {"template": tmpl, "position": pos}
        if rot is not None:
            o["rotation"] = rot
        if scale is not None:
            o["scale"] = scale
        if fields:
            o["fields"] = fields
        self.objects.append(o)
        return True

    def day_passes(self, start, multiplier):
        """The sun moves during the run: the day starts at `start` (0.25 sunrise, 0.75 sunset) and
        runs `multiplier` times a 120-second day."""
        self.add("DayNight", [0, 0, 0], None, None,
                 {"DayNightController": {"currentTimeOfDay": start, "timeMultiplier": multiplier}})

    def mark_signature(self, name):
        """The signature set piece starts here (the route point just laid)."""
        assert self.signature is None, "one signature set piece per course"
        self.signature = {"name": name, "route": len(self.route) - 1}

    # --- pieces -----------------------------------------------------------------------------
    def road(self, length, speed=70, narrow=False, walls=False):
        tmpl = "NarrowBridge" if narrow else "Road"
        self.add(tmpl, self.at(length / 2), [0, self.yaw, 0], [1, 1, length / 20.0])
        if narrow:
            self.metrics["narrow"] += length
        if walls:
            for s in (-1, 1):
                self.add("MountainWall", self.at(length / 2, s * (ROAD_W / 2 + 3)), [0, self.yaw, 0],
                         [1, 1, length / 20.0])
        self.advance(length)
        self.point(speed)

    def ramp(self, length, height, speed, width=1.0):
        # The run-up is driven at the jump's speed.
        self.route[-1]["speed"] = max(self.route[-1]["speed"], speed)
        self.add("Ramp", self.at(length / 2), [0, self.yaw, 0], [width, height / 4.0, length / 20.0])
        self.advance(length, height)
        self.point(speed)
        self._jump = {"kicker": length, "height": height, "gap": 0.0, "drop": 0.0,
                      "points": [len(self.route) - 2, len(self.route) - 1]}

    def landing(self, length, height, speed, width=1.0):
        # Starts `height` above the current level and runs down to it.
        self.add("LandingRamp", self.at(length / 2, 0, -height), [0, self.yaw, 0],
                 [width, height / 4.0, length / 20.0])
        self.advance(length, -height)
        self.point(speed)
        jump, self._jump = self._jump, None
        if not jump or not self.carry_speed:
            return
        # The run-up, the lip and the flight are driven at the speed that puts the car down a
        # third of the way along this landing.
        v = take_off_speed(jump["kicker"], jump["height"], jump["gap"], jump["drop"], length, height)
        for i in jump["points"]:
            self.route[i]["speed"] = v
        kicker, gap = jump["kicker"], jump["gap"]
        if gap >= BIG_JUMP:
            # The camera opens up over the big jumps: the longer the gap, the wider the view, and
            # the longest ones swing it round to the side.
            side = 0.0 if gap < 24 else (18.0 if self.jumps_zoned % 2 == 0 else -18.0)
            self.camera_zone(kicker + gap + length, round(3 + gap / 7, 1), round(1.5 + gap / 12, 1), side)
            self.jumps_zoned += 1

    def gap(self, length, drop=0.0):
        speed = self.route[-1]["speed"]
        self.advance(length, -drop)
        if self.carry_speed:
            # The autopilot holds its take-off speed over the gap instead of braking on the lip for
            # whatever comes after the landing.
            self.point(speed)
            if self._jump:
                self._jump["points"].append(len(self.route) - 1)
        self.metrics["longest_gap"] = max(self.metrics["longest_gap"], length)
        if self._jump:
            self._jump["gap"], self._jump["drop"] = length, drop
        self.metrics["jumps"] += 1

    def turn(self, deg, speed=45):
        # A square pad at the joint, then the new heading.
        self.add("Pad", self.at(0), [0, self.yaw, 0], [1, 1, 0.5])
        self.add("Pad", self.at(0), [0, self.yaw + deg / 2, 0], [1, 1, 0.5])
        self.yaw += deg
        self.point(speed)

    def curve(self, deg, length=30, speed=65, climb=0.0):
        # A bend along an arc (rising by `climb`); the next piece starts where it ends.
        fields = {"turnDegrees": deg, "length": length}
        if climb:
            fields["climb"] = climb
        self.add("CurvedRoad", self.at(0), [0, self.yaw, 0], None, {"RoadCurve": fields})
        if abs(deg) < 1e-6:
            # A straight slope.
            self.advance(length / 2, climb / 2)
            self.point(speed)
            self.advance(length / 2, climb / 2)
            self.point(speed)
            return
        th = math.radians(abs(deg))
        sign = 1 if deg > 0 else -1
        R = length / th
        # Route points inside the bend: its middle, or one every 30 degrees of a sharp bend.
        inner = 1 if abs(deg) <= 45 else int(math.ceil(abs(deg) / 30.0)) - 1
        for k in range(1, inner + 1):
            f = k / (inner + 1.0)
            mx, mz = self.local_to_world(sign * R * (1 - math.cos(th * f)), R * math.sin(th * f))
            self.route.append({"position": r3([mx, self.y + climb * f, mz]), "speed": speed})
        ex, ez = self.local_to_world(sign * R * (1 - math.cos(th)), R * math.sin(th))
        self.x, self.z = ex, ez
        self.y += climb
        self.yaw += deg
        self.metrics["length"] += length
        self.point(speed)

    def slope(self, length, climb, speed=60):
        self.curve(0, length, speed, climb)

    def checkpoint(self, d=0.0):
        self.add("CheckPoint", self.at(d, 0, 5.0), [0, self.yaw, 0])

    def coins(self, n, spacing=6.0, side=0.0, d0=0.0, up=1.2):
        for i in range(n):
            self.add("Coin", self.at(d0 + i * spacing, side, up))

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

    def wall_block(self, d, side, length=6.0):
        """A rock block standing on the road, `side` right of the centre line (a slalom gate)."""
        self.add("MountainWall", self.at(d, side), [0, self.yaw, 0], [1, 1, length / 20.0])
        self.metrics["hazards"] += 1

    def collapse(self, speed=60):
        assert abs((self.yaw + 180) % 360 - 180) < 1e-6, "collapsing bridges are laid along the level's own z axis"
        # The bridge template is 40 long.
        self.add("CollapsingBridge", self.at(20), [0, self.yaw, 0])
        self.metrics["hazards"] += 1
        self.advance(40)
        self.point(speed)

    def finish(self):
        self.road(30, 50)
        self.add("FinishLine", self.at(-15), [0, self.yaw, 0])
        self.road(40, 30)

    # --- output -----------------------------------------------------------------------------
    def crossings(self):
        """Places where the course runs into itself: two stretches of road far apart along the route
        that come within a road's width of each other without clearing it in height."""
        pts = []
        for a, b in zip(self.route, self.route[1:]):
            pa, pb = a["position"], b["position"]
            n = max(1, int(math.dist(pa, pb) / 4))
            for k in range(n):
                f = k / n
                pts.append([pa[i] + (pb[i] - pa[i]) * f for i in range(3)])
        found = []
        for i in range(len(pts)):
            along = 0.0
            for j in range(i + 1, len(pts)):
                along += math.dist(pts[j - 1], pts[j])
                if along < 60:
                    continue
                if math.hypot(pts[i][0] - pts[j][0], pts[i][2] - pts[j][2]) < ROAD_W * 1.2 and \
                        abs(pts[i][1] - pts[j][1]) < 7:
                    found.append((r3(pts[i]), r3(pts[j])))
        return found

    def save(self, out_dir):
        assert self.signature, "every course has a signature set piece"
        crossing = self.crossings()
        assert not crossing, "level %d runs into itself at %s" % (self.index, crossing[:1])
        d = lambda v: json.dumps(v, separators=(", ", ": "))
        head = '  "index": %d, "title": %s, "difficulty": %s, "look": %s, "water": %s,' % (
            self.index, d(self.title), d(round(self.difficulty, 2)), d(self.look), d(self.water))
        lines = ["{", head, '  "signature": %s,' % d(self.signature),
                 '  "start": %s,' % d({"position": self.start, "rotation": [0, 0, 0]}), '  "objects": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.objects) else "") for i, o in enumerate(self.objects)]
        lines += ["  ],", '  "route": [']
        lines += ["    " + d(o) + ("," if i + 1 < len(self.route) else "") for i, o in enumerate(self.route)]
        lines += ["  ]", "}"]
        with open(os.path.join(out_dir, "level_%d.json" % self.index), "w") as f:
            f.write("\n".join(lines) + "\n")

    def summary(self):
        m = self.metrics
        return "%2d %-24s d=%4.1f len=%5.0f gap=%4.1f narrow=%4.0f hazards=%2d jumps=%d objects=%d" % (
            self.index, self.title, self.difficulty, m["length"], m["longest_gap"], m["narrow"], m["hazards"],
            m["jumps"], len(self.objects))
