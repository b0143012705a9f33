/*
 * Computes the built-in clips from formulas, with no sound files. Make finds a name in the Recipes
 * table and runs its function, which passes a formula of time to Render, directly or through
 * FilteredNoise or Music, and gets mono samples at kRate. Wave helpers take a phase in cycles, so
 * frequency times seconds is their usual argument. Noise starts from a fixed state in each recipe
 * run, so making a clip twice gives the same samples.
 */
#include "engine/systems/audio/AudioSynth.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace eng::audiosynth {

namespace {
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

// Deterministic noise, so every run sounds (and tests hear) the same.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    float Next() {
        // Unsigned arithmetic wraps on overflow, which the sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so the
        // result runs from -1 to just under 1.
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// Zero at phase 0, 0.5 at 0.25, then a jump from nearly 1 to -1 at 0.5.
float Saw(float phase) { return 2.0f * (phase - std::floor(phase + 0.5f)); }
float Square(float phase) { return std::sin(kTau * phase) >= 0 ? 1.0f : -1.0f; }
float Sine(float phase) { return std::sin(kTau * phase); }
// Starts at -1, crosses 0 at phase 0.25 and peaks at 1 at 0.5.
float Tri(float phase) { return 4.0f * std::fabs(phase - std::floor(phase + 0.5f)) - 1.0f; }

// Calls f once per sample in rising time order, which the noise recipes need because they carry
// filter state from call to call. A part sample is dropped: 0.05 s gives 1102 samples, not 1102.5.
// The clamp keeps the result in the range AudioCache::Check accepts.
std::vector<float> Render(float seconds, const std::function<float(float t, int i)>& f) {
    std::vector<float> s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = std::clamp(f(float(i) / kRate, int(i)), -1.0f, 1.0f);
    return s;
}

// A one-pole low-pass over noise: soft hiss whose brightness follows `cutoff(t)` (0..1).
std::vector<float> FilteredNoise(float seconds, const std::function<float(float)>& cutoff,
                                 const std::function<float(float)>& envelope) {
    Noise n;
    float y = 0;
    return Render(seconds, [&](float t, int) {
        // The share of the gap to the new noise value that y closes per sample: 1 passes the noise
        // unchanged, and the floor of 0.01 keeps the filter moving.
        float a = std::clamp(cutoff(t), 0.01f, 1.0f);
        y += a * (n.Next() - y);
        return y * envelope(t) * 1.5f;
    });
}

// Note frequency from a semitone offset to A3 (220 Hz).
float Note(int semitones) { return 220.0f * std::pow(2.0f, float(semitones) / 12.0f); }

std::vector<float> Music(float beat, const std::vector<std::vector<int>>& chords, float bright) {
    // Four beats per chord; a bass note, an arpeggio and a soft pad. Loops seamlessly because the
    // length is whole beats and every voice fades out within its beat.
    float chordLen = 4 * beat;
    // No chords means no samples, so the modulo by chords.size() below is never reached with zero.
    float length = chordLen * float(chords.size());
    return Render(length, [&](float t, int) {
        // The modulo keeps the index valid should rounding at the very end give one chord too
        // many.
        size_t c = size_t(t / chordLen) % chords.size();
        const auto& ch = chords[c];
        float inChord = std::fmod(t, chordLen);
        int step = int(inChord / (beat / 2));
        float inStep = std::fmod(inChord, beat / 2);
        // Half-beat steps walk the chord's notes an octave up. For music_menu at t = 2.8, chord 1
        // is {-3, 0, 4}, inChord is 0.8 and step is 3, which wraps to note 0: -3 + 12 = 9
        // semitones, about 370 Hz.
        float arpF = Note(ch[size_t(step) % ch.size()] + 12);
        float arp = Tri(arpF * t) * std::exp(-inStep * 10.0f) * 0.25f;
        float inBeat = std::fmod(inChord, beat);
        float bass = Square(Note(ch[0] - 12) * t) * std::exp(-inBeat * 4.0f) * 0.18f * bright;
        float pad = 0;
        for (int n : ch) pad += Sine(Note(n) * t) * 0.05f;
        float kick = Sine(60.0f * t) * std::exp(-inBeat * 25.0f) * 0.35f;
        // With three-note chords and bright at 1 the peaks add up to 0.25 + 0.18 + 0.15 + 0.35 =
        // 0.93, just below the clamp; louder parts or more notes would soon clip.
        return arp + bass + pad + kick;
    });
}

struct Recipe {
    const char* name;
    std::function<std::vector<float>()> make;
};

// Built once on first use. The table's order is the order ClipNames returns, and Make takes the
// first entry whose name matches.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> r = {
        // Loops: whole cycles of every partial in one second.
        {"engine",
         [] {
             return Render(1.0f, [](float t, int) {
                 return 0.45f * Saw(55 * t) + 0.25f * Saw(110 * t) + 0.12f * Sine(165 * t);
             });
         }},
        {"idle",
         [] {
             return Render(1.0f, [](float t, int) {
                 // The throb runs 8 whole cycles in the second, between 0.2 and 1, so the loop's
                 // ends meet.
                 float throb = 0.6f + 0.4f * Sine(8 * t);
                 return throb * (0.4f * Saw(30 * t) + 0.2f * Sine(60 * t));
             });
         }},
        {"nitro",
         [] {
             return FilteredNoise(
                 1.5f, [](float t) { return 0.15f + 0.35f * t / 1.5f; },
                 [](float t) { return std::min(1.0f, t * 8) * std::min(1.0f, (1.5f - t) * 4); });
         }},
        {"blowoff",
         [] {
             return FilteredNoise(
                 0.4f, [](float t) { return 0.6f - t; }, [](float t) { return std::exp(-t * 8); });
         }},
        {"reverse",
         [] {
             // Half a second of tone, then half of silence: looped, it beeps once a second. The
             // tone stops after 500 whole cycles, close to zero.
             return Render(1.0f,
                           [](float t, int) { return t < 0.5f ? 0.5f * Sine(1000 * t) : 0.0f; });
         }},
        {"click",
         [] {
             return Render(0.05f,
                           [](float t, int) { return 0.6f * Sine(1200 * t) * std::exp(-t * 90); });
         }},
        {"countdown",
         [] {
             return Render(0.3f, [](float t, int) {
                 // Full level until 0.25 s, then a straight fade to zero over the last 0.05 s.
                 return 0.5f * Sine(880 * t) * std::min(1.0f, (0.3f - t) * 20);
             });
         }},
        {"countdown_go",
         [] {
             return Render(0.6f, [](float t, int) {
                 return 0.5f * (Sine(1320 * t) + 0.3f * Sine(2640 * t)) *
                        std::min(1.0f, (0.6f - t) * 8);
             });
         }},
        {"music_menu",
         [] {
             return Music(0.5f, {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}}, 0.7f);
         }},
        {"music_game",
         [] {
             return Music(0.375f, {{-3, 0, 4}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}}, 1.0f);
         }},
        // Interface sounds: a bright two-note tick forward, a falling one back, a soft swish
        // for switching, a rising chime at a checkpoint, a short whoosh for the garage's car.
        {"ui_next",
         [] {
             return Render(0.12f, [](float t, int) {
                 float f = t < 0.05f ? 990.0f : 1320.0f;
                 // The fmod restarts the decay every 0.05 s, by when it has fallen to about 5%, so
                 // the change of pitch falls on a fresh attack.
                 return 0.45f * Sine(f * t) * std::exp(-std::fmod(t, 0.05f) * 60);
             });
         }},
        {"ui_back",
         [] {
             return Render(0.12f, [](float t, int) {
                 float f = t < 0.05f ? 880.0f : 660.0f;
                 return 0.45f * Sine(f * t) * std::exp(-std::fmod(t, 0.05f) * 60);
             });
         }},
        {"ui_switch",
         [] {
             // The envelope is half a sine cycle, zero at both ends and loudest in the middle.
             return FilteredNoise(
                 0.18f, [](float t) { return 0.2f + t * 3; }, [](float t) { return std::sin(kTau * 0.5f * t / 0.18f); });
         }},
        {"checkpoint",
         [] {
             return Render(0.5f, [](float t, int) {
                 float f = t < 0.12f ? 660.0f : (t < 0.24f ? 880.0f : 1320.0f);
                 return 0.4f * (Sine(f * t) + 0.25f * Sine(2 * f * t)) * std::min(1.0f, (0.5f - t) * 6);
             });
         }},
        {"car_switch",
         [] {
             return FilteredNoise(
                 0.35f, [](float t) { return 0.5f - t; }, [](float t) { return std::sin(kTau * 0.5f * t / 0.35f); });
         }},
        // Cutscene loops: a camera drone's rotor buzz, and soft surf under the course.
        {"drone",
         [] {
             return Render(1.0f, [](float t, int) {
                 float wobble = 0.8f + 0.2f * Sine(6 * t);
                 // The frequencies, 181 included, are whole numbers, so the one-second loop closes
                 // without a jump; keep that when retuning.
                 return wobble * (0.22f * Saw(120 * t) + 0.12f * Saw(181 * t) + 0.08f * Sine(240 * t));
             });
         }},
        {"waves",
         [] {
             return FilteredNoise(
                 4.0f, [](float t) { return 0.05f + 0.08f * (0.5f + 0.5f * Sine(0.5f * t)); },
                 [](float t) { return 0.25f + 0.25f * (0.5f - 0.5f * std::cos(kTau * 0.5f * t)); });
         }},
        // Driving sounds: a low thump for a landing, a gritty scrape (a loop) along a rail, a
        // crunch for a hard hit, a splash and the bubbles after it, a tyre squeal (a loop) and a
        // bright two-note coin chime.
        {"land",
         [] {
             Noise n;
             return Render(0.35f, [&](float t, int) {
                 float f = 90.0f * std::exp(-t * 6);
                 // The noise is scaled by both decays, about exp(-51t), so it is gone within a
                 // tenth of a second and leaves the tone.
                 return (0.7f * Sine(f * t) + 0.25f * n.Next() * std::exp(-t * 40)) * std::exp(-t * 11);
             });
         }},
        {"scrape",
         [] {
             Noise n;
             // The filter state lives outside the lambda and is captured by reference, since it
             // must last from sample to sample; Render finishes before it goes out of scope.
             float y = 0;
             return Render(1.0f, [&](float t, int) {
                 y += 0.55f * (n.Next() - y);
                 float grit = 0.7f + 0.3f * Sine(23 * t) * Sine(37 * t);
                 return 0.5f * y * grit + 0.08f * Saw(310 * t);
             });
         }},
        {"crash",
         [] {
             Noise n;
             float y = 0;
             return Render(0.7f, [&](float t, int) {
                 // The filter closes from 0.8 towards 0.2, so the crunch begins bright and turns
                 // dull.
                 y += (0.2f + 0.6f * std::exp(-t * 8)) * (n.Next() - y);
                 float body = 0.5f * Sine(55 * t) * std::exp(-t * 9);
                 return (0.6f * y + body) * std::exp(-t * 5);
             });
         }},
        {"splash",
         [] {
             return FilteredNoise(
                 0.9f, [](float t) { return 0.7f * std::exp(-t * 3); },
                 [](float t) { return std::min(1.0f, t * 40) * std::exp(-t * 3.5f) * 0.45f; });
         }},
        {"bubbles",
         [] {
             return Render(1.2f, [](float t, int) {
                 // A bubble every 0.09 s, each a short rising blip; they thin out as it sinks.
                 float slot = std::floor(t / 0.09f);
                 float in = t - slot * 0.09f;
                 // The fmod scatters the starting pitches without random numbers: slots 0 to 4
                 // give 420, 700, 980, 560 and 840 Hz, then the pattern repeats.
                 float f = 420.0f + 140.0f * std::fmod(slot * 7.0f, 5.0f) + 2600.0f * in;
                 return 0.35f * Sine(f * in) * std::exp(-in * 45) * std::exp(-t * 1.5f);
             });
         }},
        {"squeal",
         [] {
             return Render(1.0f, [](float t, int) {
                 float wobble = 0.8f + 0.2f * Sine(9 * t);
                 // The inner sine shifts the phase by up to 0.3 cycles 13 times a second, which
                 // makes the pitch waver while the loop still closes.
                 return wobble * (0.3f * Sine(1150 * t + 0.3f * Sine(13 * t)) + 0.12f * Tri(2300 * t));
             });
         }},
        {"coin",
         [] {
             return Render(0.35f, [](float t, int) {
                 float f = t < 0.07f ? 1568.0f : 2093.0f;
                 // Time since the current note began, so the second note gets its own attack.
                 float in = t < 0.07f ? t : t - 0.07f;
                 return 0.45f * (Sine(f * t) + 0.3f * Sine(2 * f * t)) * std::exp(-in * 14);
             });
         }},
        // A bought car: a bright arpeggio up to the octave, the last note left to ring.
        {"purchase",
         [] {
             return Render(1.0f, [](float t, int) {
                 const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
                 // At t = 0.25 this gives note 2, begun 0.03 s earlier. The cap at 3 keeps the
                 // index inside the array and holds the last note from 0.33 s to the end.
                 int k = std::min(3, int(t / 0.11f));
                 float in = t - float(k) * 0.11f;
                 float f = notes[k];
                 float decay = k == 3 ? std::exp(-in * 3.5f) : std::exp(-in * 12);
                 return 0.4f * (Sine(f * t) + 0.3f * Sine(2 * f * t) + 0.15f * Sine(3 * f * t)) * decay;
             });
         }},
        {"cheer",
         [] {
             Noise n;
             float y = 0;
             return Render(2.0f, [&](float t, int) {
                 y += 0.3f * (n.Next() - y);
                 // Two slow sines whose cycles do not line up make the crowd's level swell
                 // unevenly, between 0.2 and 1.
                 float voices = 0.6f + 0.4f * Sine(3.1f * t) * Sine(5.3f * t);
                 float env = std::min(1.0f, t * 4) * std::min(1.0f, (2.0f - t) * 2);
                 return y * voices * env * 1.4f;
             });
         }},
    };
    return r;
}
}  // namespace

std::vector<std::string> ClipNames() {
    std::vector<std::string> out;
    for (auto& r : Recipes()) out.push_back(r.name);
    return out;
}

bool Make(const std::string& name, AudioClip& out) {
    // Synthesises afresh on every call and does not keep the result; an unknown name leaves `out`
    // as it was.
    for (auto& r : Recipes())
        if (name == r.name) {
            out.name = name;
            out.sampleRate = kRate;
            out.samples = r.make();
            return true;
        }
    return false;
}

// The compiler fills these in when it compiles this file, so recompiling it makes cached clips
// stale, even if no recipe changed. A change elsewhere that does not recompile it leaves the stamp
// as it was.
const char* BuildStamp() { return __DATE__ " " __TIME__; }

}  // namespace eng::audiosynth
