# The second career (levels 20-39): dusk, night and storm courses that start about where the
# first career ends and go further: longer courses, longer gaps, narrower landings, more hazards.
from levelkit.course import Course
from levelkit import pieces as P
from levelkit import props as X


def level20(c, d):
    # Down a long slope straight into the kicker: the car arrives faster than it could on the flat.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 40, 70, risk=True)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("downhill launch")
    c.slope(60, -8, 80); c.ramp(30, 5, P.jump_speed(P.jump_gap(d) + 4))
    c.gap(P.jump_gap(d) + 4, 4); c.landing(20, 3, 70)
    c.road(30, 60); c.checkpoint(-20)
    P.chicane(c, d, 3)
    c.road(20, 60); c.checkpoint(-10)


def level21(c, d):
    # Up a left-hand helix and straight on into a right-hand one.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 40, 70)
    c.mark_signature("twin helix"); P.spiral(c, d, 1.0, 10, -1)
    c.road(30, 60); c.checkpoint(-20)
    P.spiral(c, d, 1.0, 10, 1)
    c.road(20, 60); c.checkpoint(-10)
    P.jump(c, d, drop=6)
    c.road(30, 60); c.checkpoint(-20)


def level22(c, d):
    # Four jumps with no road between: every landing runs straight into the next kicker.
    c.road(30, 60); c.checkpoint(-10)
    P.narrow_run(c, d, 50)
    c.checkpoint(-10)
    c.mark_signature("jump chain")
    gap = P.jump_gap(d) - 6
    sp = P.jump_speed(gap)
    c.road(70, sp)
    for i in range(4):
        c.ramp(20, 3, sp); c.gap(gap, 1); c.landing(20, 2, sp)
        c.coins(1, 0, 0, -4)
    c.road(30, 60); c.checkpoint(-20)
    P.slalom(c, d, 3)
    c.checkpoint(-10)


def level23(c, d):
    # The crane carries the car off the start and drops it on the deck below; down the plank stairs.
    c.mark_signature("carrier ride"); X.carrier_start(c, d)
    c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.road(30, 60)
    for i in range(3):
        c.gap(5, 3.5)
        c.road(15, 50)
        c.road(30, 45, narrow=True); c.coins(2, 10, 0, -25)
    c.road(20, 55); c.checkpoint(-10)
    c.curve(-50, 40, 60); P.canyon(c, d, 60)
    c.checkpoint(-10)


def level24(c, d):
    # A jump between canyon walls: walled run-up, walled landing.
    c.road(30, 60); c.checkpoint(-10)
    P.chicane(c, d, 2)
    c.road(20, 60); c.checkpoint(-10)
    c.mark_signature("cannon alley"); X.cannon_alley(c, d)
    c.checkpoint(-10)
    gap = P.jump_gap(d)
    sp = P.jump_speed(gap)
    c.road(70, sp, walls=True); c.ramp(30, 5, sp); c.gap(gap, 1); c.landing(20, 3, 70)
    c.road(50, 65, walls=True); c.coins(4, 10, 0, -45)
    c.checkpoint(-10)
    P.collapse_chase(c, d, 1)
    c.checkpoint(-10)
    P.jump(c, d, drop=3)
    c.road(30, 60); c.checkpoint(-20)


def level25(c, d):
    # Land and turn at once: each landing pad ends in a sharp corner.
    c.road(30, 60); c.checkpoint(-10)
    c.mark_signature("land and turn")
    for deg in (60, -70, 60):
        gap = P.jump_gap(d) - 5
        sp = P.jump_speed(gap)
        c.road(60, sp); c.ramp(20, 3, sp); c.gap(gap, 1); c.landing(20, 2, 50)
        c.road(28, 32)
        c.turn(deg, 30)
        c.road(20, 50); c.checkpoint(-10)
    P.straight(c, d, 40, 70, risk=True)
    P.spiral(c, d, 0.5, 6, -1)
    c.road(20, 60); c.checkpoint(-10)


def level26(c, d):
    # The bridge falls away under the car right up to the kicker at its end.
    c.road(30, 60); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("collapse launch")
    c.road(40, 70); c.reset_zone(-10)
    c.collapse(75); c.collapse(80)
    gap = P.jump_gap(d) - 4
    c.ramp(20, 3, P.jump_speed(gap)); c.gap(gap, 1); c.landing(20, 2, 70)
    c.road(30, 60); c.checkpoint(-20)
    P.narrow_run(c, d, 60, zigzag=1)
    c.checkpoint(-10)


def level27(c, d):
    # Gas strips through a chicane: the throttle stays down between the bends.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 50, 70)
    c.mark_signature("falling-patch sprint"); X.patch_sprint(c, d)
    c.checkpoint(-10)
    for i in range(4):
        c.road(30, 70); c.gas(20)
        c.curve(35 if i % 2 == 0 else -35, 35, 68)
        c.coins(2, 5, 0, -8)
    c.road(30, 60); c.checkpoint(-20)
    P.jump(c, d)
    c.road(20, 60); c.checkpoint(-10)
    P.up_jump(c, d)
    c.checkpoint(-10)


def level28(c, d):
    # A falling helix that ends on the lip of a kicker, while the last light goes.
    c.day_passes(0.72, 0.3)
    c.road(30, 60); c.checkpoint(-10)
    c.slope(70, 20, 55); c.road(20, 55); c.checkpoint(-10)
    c.mark_signature("spiral into the jump")
    P.spiral(c, d, 1.5, -21, 1, 40, 62)
    gap = P.jump_gap(d) - 2
    sp = P.jump_speed(gap)
    c.road(50, sp); c.ramp(30, 5, sp); c.gap(gap, 2); c.landing(20, 3, 70)
    c.road(30, 60); c.checkpoint(-20)
    P.slalom(c, d, 4)
    c.checkpoint(-10)


def level29(c, d):
    # Boulders on the run-up and on the landing of a long jump.
    c.road(30, 60); c.checkpoint(-10)
    P.narrow_run(c, d, 60)
    c.checkpoint(-10)
    c.mark_signature("hammer alley"); X.hammer_alley(c, d)
    c.checkpoint(-10)
    gap = P.jump_gap(d) - 3
    sp = P.jump_speed(gap)
    c.road(30, 60)
    for i in range(3):
        c.add("Road", c.at(12), [0, c.yaw, 0], [1, 1, 1.2])
        c.wall_block(12, 3.0 if i % 2 else -3.0, 4)
        c.route.append({"position": c.at(12, -1.8 if i % 2 else 1.8), "speed": 55})
        c.advance(24)
    c.road(40, sp); c.ramp(30, 5, sp); c.gap(gap, 1); c.landing(20, 3, 55)
    c.road(20, 50)
    c.add("Road", c.at(15), [0, c.yaw, 0], [1, 1, 1.5]); c.wall_block(15, 3.2, 4)
    c.route.append({"position": c.at(15, -2), "speed": 50}); c.advance(30)
    c.road(20, 60); c.checkpoint(-10)
    P.chicane(c, d, 3)
    c.road(20, 60); c.checkpoint(-10)


def level30(c, d):
    # The sky ladder: three jumps, each landing a deck higher.
    c.road(30, 60); c.checkpoint(-10)
    X.hammer_alley(c, d, 3)
    c.checkpoint(-10)
    c.mark_signature("sky ladder")
    for i in range(3):
        P.up_jump(c, d, 2.0 + i * 0.5)
        c.checkpoint(-10)
    c.curve(-60, 50, 60); P.jump(c, d, drop=8, gap=P.jump_gap(d) + 2)
    c.road(30, 60); c.checkpoint(-20)


def level31(c, d):
    # A plank zigzag broken by short gaps the car must hop at speed.
    c.road(30, 60); c.checkpoint(-10)
    X.cannon_alley(c, d, 3)
    c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("broken plank zigzag")
    c.road(20, 55)
    for i in range(4):
        c.road(30, 55, narrow=True); c.coins(2, 10, 0, -25)
        c.gap(2.5 + 0.2 * i, 0.3)
        c.road(10, 55, narrow=True)
        if i < 3:
            c.turn(15 if i % 2 == 0 else -15, 50)
    c.road(20, 60); c.checkpoint(-10)
    P.rocket_gap(c, d, P.jump_gap(d))
    c.road(30, 60); c.checkpoint(-20)


def level32(c, d):
    # The longest jump of the game so far, at the end of a walled gas run.
    c.road(30, 60); c.checkpoint(-10)
    X.pendulum_gauntlet(c, d, 3)
    c.checkpoint(-10)
    P.spiral(c, d, 0.75, 8, -1)
    c.road(20, 60); c.checkpoint(-10)
    P.slalom(c, d, 4)
    c.checkpoint(-10)
    c.mark_signature("mega rocket")
    c.road(40, 100, walls=True); P.rocket_gap(c, d, round(P.jump_gap(d) + 6))
    c.road(30, 60); c.checkpoint(-20)


def level33(c, d):
    # Down a tower by hairpins, jumping off its foot.
    c.road(30, 60); c.checkpoint(-10)
    X.sliding_decks(c, d, 2)
    c.checkpoint(-10)
    P.jump(c, d, drop=-2)
    c.road(30, 60); c.checkpoint(-20)
    # Room to slow down between the landing and the first hairpin.
    c.road(70, 55)
    c.mark_signature("hairpin descent")
    for i in range(4):
        c.curve(-180 if i % 2 == 0 else 180, 70, 45, -5)
        c.road(35, 55)
        c.coins(2, 12, 0, -30)
    c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    P.narrow_run(c, d, 70, zigzag=2)
    c.checkpoint(-10)


def level34(c, d):
    # A barrel roll through a rotation zone over a deep drop, then islands on narrow kickers.
    c.road(30, 60); c.checkpoint(-10)
    P.chicane(c, d, 2)
    c.road(20, 60); c.checkpoint(-10)
    c.mark_signature("barrel roll"); X.barrel_roll(c, d)
    c.checkpoint(-10)
    gap = round(8 + 0.6 * d, 1)
    sp = P.jump_speed(gap)
    c.road(60, sp)
    for i in range(3):
        c.ramp(20, 3, sp, width=0.7); c.gap(gap, 1); c.landing(20, 2, sp - 10, width=0.7)
        c.road(30, sp - 5, narrow=True); c.coins(2, 10, 0, -25)
        c.road(20, sp)
    c.checkpoint(-10)
    P.jump(c, d, drop=4)
    c.road(30, 60); c.checkpoint(-20)


def level35(c, d):
    # Decks sliding across the line over a gap, then three falling bridges with doglegs between.
    c.road(30, 60); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("shifting decks"); X.sliding_decks(c, d)
    c.checkpoint(-10)
    c.reset_zone(-10)
    for i in range(3):
        c.collapse(60); c.coins(3, 10, 0, -30)
        if i < 2:
            c.curve(30, 30, 58); c.curve(-30, 30, 58)
    c.road(30, 60); c.checkpoint(-20)
    P.staircase(c, d, 2)
    c.checkpoint(-10)


def level36(c, d):
    # A start-light launch into the first gap; later round a helix and off its top into a gas-fed gap.
    c.mark_signature("start-light launch"); X.start_light_launch(c, d)
    c.road(70, 60); c.checkpoint(-10)
    P.narrow_run(c, d, 70, zigzag=2)
    c.checkpoint(-10)
    P.spiral(c, d, 1.25, 16, 1, 38, 62)
    P.rocket_gap(c, d, P.jump_gap(d) + 2)
    c.road(30, 60); c.checkpoint(-20)
    P.slalom(c, d, 5)
    c.checkpoint(-10)


def level37(c, d):
    # Rock gates on a slope going down to the sea.
    c.road(30, 60); c.checkpoint(-10)
    X.cannon_alley(c, d, 4)
    c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("downhill slalom")
    for i in range(5):
        c.slope(24, -2.0, 40)
        side = 2.6 if i % 2 == 0 else -2.6
        c.add("Road", c.at(6), [0, c.yaw, 0], [1, 1, 0.6])
        c.wall_block(6, side, 4)
        c.route.append({"position": c.at(6, -side * 0.95), "speed": 36})
        c.advance(12)
    c.road(30, 60); c.checkpoint(-20)
    P.island_hops(c, d, 3)
    c.checkpoint(-10)


def level38(c, d):
    # Narrow landings after long jumps, over and over.
    c.road(30, 60); c.checkpoint(-10)
    X.pendulum_gauntlet(c, d, 4)
    c.checkpoint(-10)
    P.spiral(c, d, 1.0, 12, -1)
    c.road(20, 60); c.checkpoint(-10)
    c.mark_signature("needle triple")
    for i in range(3):
        gap = P.jump_gap(d) - 6
        sp = P.jump_speed(gap)
        c.road(60, sp); c.ramp(20, 3, sp, width=0.7); c.gap(gap, 1); c.landing(20, 2, 50, width=0.7)
        c.road(40, 45, narrow=True); c.coins(3, 10, 0, -35)
        c.road(20, 60); c.checkpoint(-10)
    P.chicane(c, d, 4)
    c.road(20, 60); c.checkpoint(-10)


def level39(c, d):
    # The finale: every set piece of the careers at its hardest, end to end.
    c.road(30, 60); c.checkpoint(-10)
    P.spiral(c, d, 1.0, 14, 1)
    c.road(20, 60); c.checkpoint(-10)
    P.collapse_chase(c, d, 1)
    c.checkpoint(-10)
    P.slalom(c, d, 5)
    c.checkpoint(-10)
    P.narrow_run(c, d, 80, zigzag=3)
    c.checkpoint(-10)
    X.hammer_alley(c, d, 3)
    c.checkpoint(-10)
    X.pendulum_gauntlet(c, d, 3)
    c.checkpoint(-10)
    c.mark_signature("grand finale")
    P.rocket_gap(c, d, round(P.jump_gap(d) + 4))
    c.road(30, 60); c.checkpoint(-20)
    P.up_jump(c, d)
    c.checkpoint(-10)
    P.jump(c, d, drop=6)
    c.road(30, 60); c.checkpoint(-20)


# index: (recipe, title, difficulty, look, start height)
CAREER = {
    20: (level20, "Dusk Drop-In", 5.4, "dusk", 48),
    21: (level21, "Twin Helix", 5.7, "night", 36),
    22: (level22, "Chain Reaction", 5.9, "storm", 40),
    23: (level23, "Crane Drop", 6.1, "ember", 56),
    24: (level24, "Cannon Canyon", 6.4, "dusk", 42),
    25: (level25, "Hard Landing", 6.5, "night", 40),
    26: (level26, "Falling Start", 6.8, "storm", 44),
    27: (level27, "Crumbling Causeway", 6.7, "aurora", 40),
    28: (level28, "Whirlpool", 7.1, "ember", 36),
    29: (level29, "Hammer Alley", 7.3, "dusk", 42),
    30: (level30, "Sky Ladder", 7.4, "night", 32),
    31: (level31, "Splinter Walk", 7.7, "storm", 44),
    32: (level32, "Mega Rocket", 7.6, "aurora", 40),
    33: (level33, "Tower Descent", 8.0, "ember", 60),
    34: (level34, "Barrel Roll Isles", 8.2, "dusk", 42),
    35: (level35, "Shifting Decks", 8.3, "night", 44),
    36: (level36, "Green Light Leap", 8.6, "storm", 36),
    37: (level37, "Seaward Slalom", 8.8, "aurora", 52),
    38: (level38, "Needle Storm", 9.1, "storm", 40),
    39: (level39, "Last Light", 9.6, "night", 40),
}


def build(index):
    recipe, title, d, look, h = CAREER[index]
    c = Course(index, title, d, look, start_h=h)
    recipe(c, d)
    c.finish()
    return c
