# The first career (levels 0-19): day courses over the harbour, from two small jumps to a finale
# that strings the career's set pieces together. Each recipe lays its own course; the numbers
# passed to Course are the intended difficulty and the look.
from levelkit.course import Course
from levelkit import pieces as P
from levelkit import props as X


def level0(c):
    # A gentle start: two small jumps and one bend.
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 80); c.coins(5, 8, 0, -60)
    c.ramp(20, 3, 85); c.mark_signature("first kicker"); c.gap(10); c.landing(20, 2, 70)
    c.road(40, 70); c.checkpoint(-30); c.coins(4, 6, 0, -25)
    c.curve(25); c.road(90, 80); c.coins(5, 8, 0, -70)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70); c.camera_zone(54, 4, 2)
    c.road(30, 70); c.checkpoint(-20)


def level1(c):
    # Longer jumps and a narrow bridge over the harbour.
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 85); c.coins(5, 8, 0, -55)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70)
    c.road(30, 60); c.checkpoint(-20)
    c.road(20, 45); c.mark_signature("harbour plank bridge"); c.road(60, 40, narrow=True); c.coins(6, 8, 0, -50)
    c.road(30, 60); c.checkpoint(-20)
    c.curve(-30); c.road(90, 85)
    c.ramp(30, 4, 90); c.gap(18, 1); c.landing(20, 2, 70); c.camera_zone(68, 5, 2.5)
    c.road(30, 70); c.checkpoint(-20); c.coins(4, 6, 0, -25)


def level2(c):
    # A canyon between mountain walls, a gas zone into the longest jump yet.
    c.road(30, 60); c.checkpoint(-10)
    c.road(60, 70, walls=True); c.mark_signature("walled canyon"); c.coins(5, 8, 0, -50)
    c.curve(30); c.road(60, 70, walls=True); c.checkpoint(-50)
    c.curve(-30); c.road(90, 90); c.gas(40)
    c.ramp(30, 4, 95); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 3)
    c.road(40, 60); c.checkpoint(-30); c.coins(5, 6, 0, -35)
    c.road(20, 45); c.road(40, 45, narrow=True); c.road(20, 50)
    c.curve(35); c.road(50, 70, walls=True); c.coins(4, 8, 0, -40)
    c.checkpoint(-10)


def level3(c):
    # Bridges that fall away under the wheels, and two big gaps.
    c.road(30, 60); c.checkpoint(-10)
    c.road(30, 60); c.coins(3, 8, 0, -25); c.reset_zone(-10)
    c.mark_signature("falling bridge"); c.collapse(55); c.road(30, 60); c.checkpoint(-20)
    c.road(70, 90)
    c.ramp(30, 4, 90); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 2.5)
    c.road(30, 50); c.checkpoint(-20); c.coins(4, 6, 0, -25)
    c.road(60, 45); c.road(50, 40, narrow=True); c.road(20, 50)
    c.collapse(55); c.road(30, 60); c.checkpoint(-20)
    c.curve(-35); c.road(90, 95); c.gas(30)
    c.ramp(30, 5, 95); c.gap(24, 1); c.landing(20, 3, 70); c.camera_zone(74, 6, 3, 20)
    c.road(30, 60); c.checkpoint(-20)


def level4(c):
    # Everything at once, higher and tighter.
    c.road(30, 60); c.checkpoint(-10)
    c.road(70, 90, walls=True); c.coins(5, 8, 0, -55)
    c.ramp(30, 4, 90); c.gap(20, 1); c.landing(20, 3, 70); c.camera_zone(70, 5, 2.5)
    c.road(30, 50); c.checkpoint(-20)
    c.road(20, 45); c.road(60, 40, narrow=True); c.coins(6, 8, 0, -50)
    c.road(20, 50); c.checkpoint(-10)
    c.collapse(55); c.road(30, 70)
    c.curve(-30); c.road(90, 95, walls=True); c.gas(40)
    c.mark_signature("canyon rocket jump")
    c.ramp(30, 5, 95); c.gap(26, 1); c.landing(20, 3, 70); c.camera_zone(76, 6, 3, -20)
    c.road(30, 60); c.checkpoint(-20); c.coins(4, 6, 0, -25)
    c.curve(30); c.road(90, 85, walls=True)
    c.ramp(20, 3, 85); c.gap(14); c.landing(20, 2, 70)
    c.road(20, 60); c.checkpoint(-10)


def level5(c, d):
    # The road winds once round a tower of piers, then dives off the top.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 50, 70)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.road(20, 55); c.mark_signature("spiral climb"); P.spiral(c, d, 1.0, 14, 1)
    c.road(20, 60); c.checkpoint(-10)
    P.jump(c, d, gap=P.jump_gap(d) + 2, drop=4, landing=3)
    c.road(30, 60); c.checkpoint(-20)


def level6(c, d):
    # Two plank bridges back to back, dropping away behind the car, then a bend to the jump.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 40, 65, risk=True)
    c.mark_signature("bridge collapse chase"); P.collapse_chase(c, d, 2)
    c.checkpoint(-20)
    c.curve(40, 40, 60); P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    P.narrow_run(c, d, 50)
    c.checkpoint(-10)


def level7(c, d):
    # Three hops across small islands, the islands getting shorter.
    c.road(30, 60); c.checkpoint(-10)
    c.curve(-30, 30, 65); P.straight(c, d, 40, 70)
    c.mark_signature("island hops"); P.island_hops(c, d, 3)
    c.checkpoint(-10)
    c.curve(45, 40, 60); P.canyon(c, d, 60)
    c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)


def level8(c, d):
    # A switchback canyon: walled straights joined by sharp pads.
    c.road(30, 60); c.checkpoint(-10)
    c.mark_signature("canyon switchbacks")
    for i, deg in enumerate((50, -60, 60, -50)):
        P.canyon(c, d, 50, 60)
        c.turn(deg, 35)
        if i == 1:
            c.road(20, 50); c.checkpoint(-10)
    c.road(20, 55); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)


def level9(c, d):
    # A long plank zigzag over open water.
    c.road(30, 60); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("plank zigzag"); P.narrow_run(c, d, 90, zigzag=3)
    c.checkpoint(-10)
    c.curve(-40, 40, 60); P.straight(c, d, 50, 75, risk=True)
    P.jump(c, d, gap=P.jump_gap(d) + 2)
    c.road(30, 60); c.checkpoint(-20)


def level10(c, d):
    # Down the stairs at sunrise: three decks, each lower than the last.
    c.day_passes(0.235, 0.25)
    c.road(30, 60); c.checkpoint(-10)
    c.mark_signature("staircase drop"); P.staircase(c, d, 3)
    c.checkpoint(-10)
    c.curve(35, 35, 62); P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    P.chicane(c, d, 2)
    c.road(30, 60); c.checkpoint(-10)


def level11(c, d):
    # The corkscrew: a falling helix that spits the car into a long jump.
    c.road(30, 60); c.checkpoint(-10)
    P.straight(c, d, 40, 70)
    c.slope(40, 10, 55); c.road(20, 55); c.checkpoint(-10)
    c.mark_signature("corkscrew dive"); P.spiral(c, d, 1.25, -18, -1)
    c.road(20, 60); c.checkpoint(-10)
    P.jump(c, d, gap=P.jump_gap(d) + 3)
    c.road(30, 60); c.checkpoint(-20)
    P.narrow_run(c, d, 60)


def level12(c, d):
    # A gas strip that will not let go, into the longest gap of the career so far.
    c.road(30, 60); c.checkpoint(-10)
    P.chicane(c, d, 2, 30, 30)
    c.road(30, 60); c.checkpoint(-10)
    c.mark_signature("rocket gap"); P.rocket_gap(c, d)
    c.road(30, 60); c.checkpoint(-20)
    P.collapse_chase(c, d, 1)
    c.checkpoint(-10)


def level13(c, d):
    # Rock gates across alternate halves of the road.
    c.road(30, 60); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("rock slalom"); P.slalom(c, d)
    c.checkpoint(-10)
    c.curve(-45, 40, 60); P.jump(c, d, gap=P.jump_gap(d) + 1)
    c.road(30, 60); c.checkpoint(-20)


def level14(c, d):
    # Jumps that land higher than they took off: two decks up.
    c.road(30, 60); c.checkpoint(-10)
    c.mark_signature("double decker"); P.up_jump(c, d)
    c.checkpoint(-10)
    P.up_jump(c, d, 2.5)
    c.checkpoint(-10)
    c.curve(50, 40, 60); P.narrow_run(c, d, 60, zigzag=1)
    P.jump(c, d, drop=3)
    c.road(30, 60); c.checkpoint(-20)


def level15(c, d):
    # Pendulums swinging across the pier, out of step, then fast S-bends on the ridge.
    c.road(30, 60); c.checkpoint(-10)
    P.jump(c, d)
    c.road(30, 60); c.checkpoint(-20)
    c.mark_signature("pendulum gauntlet"); X.pendulum_gauntlet(c, d)
    c.checkpoint(-10)
    P.chicane(c, d, 4, None, 30)
    c.road(20, 60); c.checkpoint(-10)
    P.rocket_gap(c, d, P.jump_gap(d))
    c.road(30, 60); c.checkpoint(-20)


def level16(c, d):
    # A tower climbed by hairpins that turn back on themselves.
    c.road(30, 60); c.checkpoint(-10)
    X.hammer_alley(c, d, 2)
    c.checkpoint(-10)
    P.straight(c, d, 40, 70)
    c.mark_signature("hairpin tower")
    for i in range(3):
        c.curve(180 if i % 2 == 0 else -180, 70, 45, 6)
        c.road(40, 55)
        c.coins(3, 10, 0, -35)
    c.checkpoint(-10)
    P.jump(c, d, drop=5)
    c.road(30, 60); c.checkpoint(-20)
    P.slalom(c, d, 3)


def level17(c, d):
    # The long jump: the biggest kicker of the career over the harbour mouth, as the sun sets.
    c.day_passes(0.7, 0.25)
    c.road(30, 60); c.checkpoint(-10)
    X.sliding_decks(c, d, 2)
    c.checkpoint(-10)
    P.island_hops(c, d, 2)
    c.checkpoint(-10)
    c.curve(40, 40, 60)
    c.mark_signature("harbour long jump")
    P.jump(c, d, gap=P.jump_gap(d) + 6, height=5.5, run=110)
    c.road(30, 60); c.checkpoint(-20)
    P.canyon(c, d, 60)


def level18(c, d):
    # Three gaps whose bridges rise as the car comes, then a jump onto a plank bridge.
    c.road(30, 60); c.checkpoint(-10)
    P.staircase(c, d, 2)
    c.checkpoint(-10)
    c.road(20, 55); c.mark_signature("rising bridges"); X.rising_bridges(c, d, 3)
    c.checkpoint(-10)
    gap = P.jump_gap(d) - 4
    c.road(60, P.jump_speed(gap)); c.ramp(20, 3, P.jump_speed(gap), width=0.7)
    c.gap(gap, 1); c.landing(20, 2, 55, width=0.7)
    c.road(50, 45, narrow=True); c.coins(3, 12, 0, -40)
    c.road(20, 55); c.checkpoint(-10)
    P.chicane(c, d, 3)
    c.road(30, 60); c.checkpoint(-10)


def level19(c, d):
    # The first career's finale: spiral up, bridges down, the rocket gap and the canyon.
    c.road(30, 60); c.checkpoint(-10)
    P.spiral(c, d, 1.0, 14, -1)
    c.road(20, 60); c.checkpoint(-10)
    P.jump(c, d, drop=4)
    c.road(20, 60); c.checkpoint(-10)
    P.collapse_chase(c, d, 1)
    c.checkpoint(-10)
    c.mark_signature("grand gauntlet"); P.rocket_gap(c, d)
    c.road(30, 60); c.checkpoint(-20)
    X.pendulum_gauntlet(c, d, 3)
    c.checkpoint(-10)
    P.canyon(c, d, 50); P.slalom(c, d, 3)
    c.checkpoint(-10)


# index: (recipe, title, difficulty, look, start height)
CAREER = {
    0: (level0, "First Flight", 1.0, "noon", 30),
    1: (level1, "Harbour Hops", 1.4, "morning", 34),
    2: (level2, "Canyon Run", 1.8, "haze", 38),
    3: (level3, "Broken Bridges", 2.2, "noon", 42),
    4: (level4, "Sky Gauntlet", 2.6, "overcast", 46),
    5: (level5, "Lighthouse Spiral", 2.8, "morning", 34),
    6: (level6, "Plank Panic", 3.0, "sunset", 40),
    7: (level7, "Island Hopper", 3.3, "haze", 36),
    8: (level8, "Switchback Gorge", 3.2, "overcast", 40),
    9: (level9, "Tightrope Tide", 3.7, "noon", 38),
    10: (level10, "Cliff Stairs", 3.9, "dawn", 60),
    11: (level11, "Corkscrew Cove", 4.2, "sunset", 44),
    12: (level12, "Rocket Reef", 4.1, "morning", 40),
    13: (level13, "Boulder Slalom", 4.5, "haze", 42),
    14: (level14, "Double Decker", 4.8, "overcast", 36),
    15: (level15, "Pendulum Pier", 4.9, "dawn", 44),
    16: (level16, "Hairpin Tower", 5.2, "noon", 32),
    17: (level17, "Harbour Mouth", 5.1, "sunset", 46),
    18: (level18, "Rising Bridges", 5.5, "morning", 56),
    19: (level19, "Harbour Gauntlet", 6.0, "dawn", 40),
}


def build(index):
    recipe, title, d, look, h = CAREER[index]
    c = Course(index, title, d, look, start_h=h)
    if index <= 4:
        # The first five courses keep the route they were proven with.
        c.carry_speed = False
        recipe(c)
    else:
        recipe(c, d)
    c.finish()
    return c
