# Sections and set pieces of the stunt courses, each sized by the level's difficulty d (0-10):
# gaps grow, run-ups shorten, roads narrow and hazards crowd as d rises. A recipe strings them
# together; the signature set piece of each level is one of the larger ones below.


def jump_gap(d):
    """The gap of an ordinary jump at difficulty d."""
    return round(9 + 2.2 * d, 1)


def jump_speed(gap):
    """The run-up speed (km/h) that clears `gap` off a standard kicker."""
    return round(76 + 0.85 * gap)


def jump(c, d, gap=None, height=None, landing=3, drop=1, coins=True, run=60):
    """Run-up, kicker, gap, landing ramp: the basic stunt."""
    gap = gap if gap is not None else jump_gap(d)
    height = height if height is not None else min(5.5, 3 + 0.3 * d)
    speed = jump_speed(gap)
    c.road(run, speed)
    if coins:
        c.coins(4, 8, 0, -run + 10)
    c.ramp(30 if height > 3.5 else 20, height, speed)
    c.gap(gap, drop)
    c.landing(20, landing, 70)


def straight(c, d, length=60, speed=75, coins=3, risk=False):
    c.road(length, speed)
    if coins:
        c.coins(coins, 8, 0, -length + 12)
    if risk:
        # Off the racing line, against the rail: a coin for a driver who dares.
        c.coins(2, 10, 3.6 if c.index % 2 else -3.6, -length / 2)


def spiral(c, d, turns=1.0, climb=16, direction=1, radius_len=36, speed=None):
    """A helix: the road winds round `turns` times, rising by `climb` (falling when negative)."""
    quarters = max(2, int(round(turns * 4)))
    speed = speed or round(58 + 1.5 * d)
    for i in range(quarters):
        c.curve(90 * direction, radius_len, speed, climb / quarters)
        if i % 2 == 1:
            c.coins(1, 0, 0, -2)


def chicane(c, d, bends=4, angle=None, length=28):
    angle = angle or min(55, 28 + 3 * d)
    for i in range(bends):
        c.curve(angle if i % 2 == 0 else -angle, length, round(58 + d))
        c.coins(1, 0, 0, -1)


def narrow_run(c, d, length=None, zigzag=0):
    """A plank bridge four wide, joined at pads when it zigzags."""
    length = length or round(40 + 8 * d)
    c.road(20, 45)
    if zigzag:
        seg = length / (zigzag + 1)
        for i in range(zigzag + 1):
            c.road(seg, 40, narrow=True)
            c.coins(2, seg / 3, 0, -seg * 2 / 3)
            if i < zigzag:
                c.turn(18 if i % 2 == 0 else -18, 35)
    else:
        c.road(length, 42, narrow=True)
        c.coins(4, length / 5, 0, -length * 4 / 5)
    c.road(20, 55)


def canyon(c, d, length=60, speed=75):
    c.road(length, speed, walls=True)
    c.coins(4, length / 5, 0, -length * 4 / 5)


def slalom(c, d, gates=None, spacing=None):
    """Rock blocks on alternate halves of the road: the car weaves between them."""
    gates = gates or int(3 + d / 2)
    spacing = spacing or max(18, 30 - 1.2 * d)
    c.road(20, 50)
    for i in range(gates):
        side = 2.6 if i % 2 == 0 else -2.6
        c.add("Road", c.at(spacing / 2), [0, c.yaw, 0], [1, 1, spacing / 20.0])
        c.wall_block(spacing / 2, side, 4)
        c.route.append({"position": c.at(spacing / 2, -side * 0.95, 0), "speed": 38})
        c.coins(1, 0, -side, spacing / 2)
        c.advance(spacing)
    c.road(20, 55)
    c.point(60)


def staircase(c, d, steps=3, drop=None, deck=None):
    """Road that ends and drops to a lower deck, again and again."""
    drop = drop or round(3 + 0.3 * d, 1)
    deck = deck or max(30, 50 - 2 * d)
    c.road(30, 70)
    for i in range(steps):
        c.gap(6 + d * 0.5, drop)
        c.road(deck, 68)
        c.coins(2, 8, 0, -deck + 10)


def up_jump(c, d, rise=None):
    """A jump onto a deck higher than the kicker's base."""
    rise = rise or round(1 + 0.25 * d, 1)
    gap = round(8 + 1.2 * d, 1)
    speed = jump_speed(gap) + 6
    c.road(60, speed)
    c.ramp(30, 5, speed)
    c.gap(gap, -(rise - 3))
    c.landing(20, 3, 65)
    c.road(30, 60)


def rocket_gap(c, d, gap=None):
    """A gas strip holds the throttle down into the biggest jump of the course."""
    gap = gap or round(18 + 2 * d, 1)
    speed = jump_speed(gap) + 4
    c.road(90, speed)
    c.gas(40)
    c.ramp(30, 5, speed)
    c.gap(gap, 1)
    c.landing(20, 3, 70)


def collapse_chase(c, d, bridges=2):
    """Bridges whose planks fall away under the wheels, back to back."""
    c.road(30, 60)
    c.reset_zone(-10)
    for i in range(bridges):
        c.collapse(58)
        c.coins(3, 10, 0, -30)
    c.road(30, 60)


def island_hops(c, d, hops=3):
    """Short jumps from island to island, the islands shrinking."""
    gap = round(6 + 1.0 * d, 1)
    c.road(50, jump_speed(gap) - 4)
    for i in range(hops):
        sp = jump_speed(gap) - 4
        c.ramp(20, 3, sp)
        c.gap(gap, 1)
        c.landing(20, 2, sp)
        c.road(max(20, 40 - 3 * d - 4 * i), sp)
