# Set pieces built from the level props (cannons, pendulums, hammers, moving and falling decks,
# rising bridges, rotation zones, carriers, start lights), sized by the level's difficulty d. Each
# lays its own road, so a recipe calls it like any piece of pieces.py.
from levelkit import pieces as P


def _road_piece(c, length):
    c.add("Road", c.at(length / 2), [0, c.yaw, 0], [1, 1, length / 20.0])


def pendulum_gauntlet(c, d, n=None, spacing=None, speed=48):
    """Pendulums swinging across the road one after another, out of step."""
    n = n or int(3 + d / 2.5)
    spacing = spacing or max(18, 30 - d)
    c.road(20, speed)
    for i in range(n):
        _road_piece(c, spacing)
        c.add("Pendulum", c.at(spacing / 2), [0, c.yaw, 0], None,
              {"pendulum": {"speed": round(55 + 3 * d), "startDelay": round(0.35 * i, 2)}})
        c.metrics["hazards"] += 1
        c.coins(1, 0, 0, spacing / 2 + 4)
        c.advance(spacing)
        c.point(speed)
    c.road(20, 60)


def hammer_alley(c, d, n=None, spacing=24, speed=50):
    """Hammers sweeping round posts on alternate sides, reaching into the lane."""
    n = n or int(3 + d / 2)
    reach = max(8.0, 9.6 - 0.15 * d)  # the post's distance from the centre line
    c.road(20, speed)
    for i in range(n):
        side = reach if i % 2 == 0 else -reach
        _road_piece(c, spacing)
        c.add("Pad", c.at(spacing / 2, side, -0.02), [0, c.yaw, 0], [0.5, 1, 0.5])
        c.add("SpinningHammer", c.at(spacing / 2, side), [0, c.yaw + 45 * i, 0], None,
              {"RotateObject": {"speed": round(70 + 6 * d)}})
        c.metrics["hazards"] += 1
        c.coins(1, 0, -side * 0.3, spacing / 2)
        c.advance(spacing)
        c.point(speed)
    c.road(20, 60)


def cannon_alley(c, d, n=None, spacing=26, speed=55):
    """Cannons on both sides firing across the road on their own clocks."""
    n = n or int(3 + d / 2)
    c.road(20, speed)
    for i in range(n):
        side = -1 if i % 2 == 0 else 1
        _road_piece(c, spacing)
        # On a plinth off the road's edge, the barrel across the road.
        c.add("Pad", c.at(spacing / 2, side * 9, -0.02), [0, c.yaw, 0], [0.4, 1, 0.3])
        # The ball is lobbed onto the road and rolls across it (300 kg: 4500 is 15 m/s).
        c.add("Cannon", c.at(spacing / 2, side * 9), [0, c.yaw - 90 * side, 0], None,
              {"CannonFire": {"_startDelay": round(0.5 + 0.7 * i, 2), "_FireTime": round(max(1.6, 3.4 - 0.15 * d), 2),
                              "_force": 4500}})
        c.add("CrackMark", c.at(spacing / 2, -side * 2), [0, c.yaw, 0])
        c.metrics["hazards"] += 1
        c.coins(1, 0, 0, spacing / 2 + 3)
        c.advance(spacing)
        c.point(speed)
    c.road(20, 60)


def patch_sprint(c, d, n=None, speed=None):
    """A causeway stepping down toward the sea: stone patches between short solid decks, each
    patch falling away just behind the car. Keep moving: a patch drops 0.2 s after the car touches
    it, and only a car crossing in well under half a second stays on top. Each deck stands a step
    below the one before, so once the patches are gone (they never come back) the gaps they leave
    are drops a fast car still clears."""
    n = n or int(3 + d / 2)
    speed = speed or 100
    c.road(100, speed)
    c.reset_zone(-10)
    for i in range(n):
        c.add("CollapsingPatch", c.at(5, 0, -0.5), [0, c.yaw, 0])
        c.coins(1, 0, 0, 5, 0.7)
        c.advance(10, -1.2)
        c.road(10, speed)
    c.metrics["hazards"] += n
    c.road(30, 60)


def sliding_decks(c, d, n=None, speed=42):
    """A gap crossed on decks sliding to and fro across the line, out of step."""
    n = n or int(2 + d / 3)
    c.road(20, speed)
    for i in range(n):
        neg = i % 2 == 1
        # The deck slides between 0 and 6 of its origin along x: from 3 one side to 3 the other,
        # at a few metres a second (a car on it is carried sideways as it crosses).
        c.add("SlidingPlatform", c.at(5, 3 if neg else -3), [0, c.yaw, 0], None,
              {"ToandFro_Motion": {"isNegative": neg, "SatrtDelay": round(0.4 * i, 2), "PingPong_value": 6,
                                   "SpeedValue": round(0.012 + 0.0015 * d, 4)}})
        c.advance(10)
        c.point(speed)
        c.coins(1, 0, 0, -5)
    c.metrics["hazards"] += n
    # A wide apron to come down on, wherever the last deck stood.
    c.add("Pad", c.at(10), [0, c.yaw, 0], [1.6, 1, 1])
    c.advance(20)
    c.point(speed)
    c.road(20, 55)


def rising_bridges(c, d, n=3, speed=55):
    """Gaps whose bridge decks rise into place only as the car arrives."""
    c.road(30, speed)
    for i in range(n):
        # The marker lies 5 before the gap; the deck fills 5 to 25 ahead of it.
        c.add("SlideInBridge", c.at(-5), [0, c.yaw, 0])
        c.advance(20)
        c.point(speed)
        c.coins(2, 8, 0, -16)
        c.road(max(20, 40 - 2 * d), speed)
    c.metrics["hazards"] += n


def barrel_roll(c, d):
    """A kicker over a deep drop, with a rotation zone along the flight: the car rolls once round
    its own length and comes down on its wheels on the landing far below."""
    import math
    from levelkit.course import take_off_speed, GRAVITY, WORLD
    gap, drop, kicker, height = 22.0, 12.0, 30.0, 5.0
    c.road(70, 90)
    c.ramp(kicker, height, 90)
    # The spin ramps up to 200 degrees a second within a sixth of a second (1200 per second per
    # second), so one turn takes about 1.9 s: the zone covers that much of the flight.
    spin_time = (360 - 17) / 200.0 + 0.17
    v = take_off_speed(kicker, height, gap, drop, 20, 3) / 3.6 / 1.06
    lip = math.sqrt(max(1.0, v * v - 2 * GRAVITY * height * WORLD))
    slope = 2 * height / kicker
    along = lip / math.sqrt(1 + slope * slope) * spin_time / WORLD  # level units flown in the spin
    # It starts clear of the lip: a car with a wheel still on the kicker does not spin.
    start = 4.0
    c.add("RotationZone", c.at(start + along / 2, 0, -drop - 3), [0, c.yaw, 0], [1, (drop + 8) / 12.0, along / 20.0],
          {"rotate_car": {"Forward": True, "m_ChangeRotateSpeed": 1200}})
    c.gap(gap, drop)
    c.landing(20, 3, 70)
    c.metrics["hazards"] += 1
    c.road(40, 60)


def carrier_start(c, d):
    """The level opens with the crane: it lifts the car off the start, carries it out over a gap
    and drops it onto the road below with a shove."""
    # The car's start is the cradle's seat; the crane goes 20 ahead and 6 up, then lets go.
    c.add("CarLift", c.at(4), [0, c.yaw, 0])
    c.road(4, 40)
    c.gap(14, 4)
    c.road(40, 55)
    c.coins(3, 8, 0, -30)


def start_light_launch(c, d, gap=None):
    """A cradle holds the car under the start light; at green it is let go and the light's shove
    sends it down a short run-up into the first gap."""
    c.add("CarrierStartLight", c.at(4), [0, c.yaw, 0])
    c.add("StartLight", c.at(18), [0, c.yaw, 0], None, {"FireCar": {"_force": 9000}})
    # Run-up enough for the driver to take the shove back to the jump's speed.
    c.road(110, 80)
    gap = gap or round(P.jump_gap(d) - 2, 1)
    c.ramp(30, 5, 90)
    c.gap(gap, 1)
    c.landing(20, 3, 70)
