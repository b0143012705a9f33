#pragma once
// The level checker's contest check (--contest) over the races it plays: what makes the races a
// contest for a clean run at the route's speeds. In races 40-44 the winner wins by less than 2 s,
// in races 45-49 the computer cars beat the run in at least 3, and in every race no computer car
// finishes more than 15 s behind the leader.
#include <cmath>
#include <cstdio>
#include <string>

struct ContestTally {
    int lateRaces = 0, lateLosses = 0;
    std::string failures;

    // A finished race: `margin` is the player's time less the fastest computer car's, `spread`
    // the slowest computer car's time less the leader's.
    void Add(int index, float margin, float spread) {
        if (index <= 44 && std::fabs(margin) >= 2)
            Fail("race " + std::to_string(index) + " is won by " + Seconds(std::fabs(margin)) + " (2 s at most)");
        if (index >= 45) {
            ++lateRaces;
            if (margin > 0) ++lateLosses;
        }
        if (spread > 15)
            Fail("race " + std::to_string(index) + ": a computer car finishes " + Seconds(spread) +
                 " behind the leader (15 s at most)");
    }
    // A race that was not finished is no contest either.
    void NotFinished(int index) { Fail("race " + std::to_string(index) + " was not finished"); }
    // What fails, "" when the races are a contest (the 45-49 count once all five were played).
    std::string Failures() const {
        std::string f = failures;
        if (lateRaces == 5 && lateLosses < 3)
            f += (f.empty() ? "" : "; ") + std::string("the computer cars win only ") + std::to_string(lateLosses) +
                 " of races 45-49 (3 at least)";
        return f;
    }

private:
    void Fail(const std::string& what) { failures += (failures.empty() ? "" : "; ") + what; }
    static std::string Seconds(float s) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f s", s);
        return text;
    }
};
