// Costs of the per-frame presentation services: the animation pass, the audio mix callback,
// latching input with a full hand of touches, and a headless script frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/systems/anim/Animator.h"
#include "engine/systems/audio/AudioClip.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/runtime/Engine.h"
#include "engine/base/Log.h"
#include "engine/systems/input/Input.h"
#include "engine/scene/Scene.h"

using namespace eng;

// One animation pass over 1,000 looping animators, each moving and turning its object.
static void BM_Anim_Pass1000(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    Engine engine;
    auto clip = std::make_shared<AnimationClip>("bob", WrapMode::Loop);
    clip->SetCurve("", "localPosition.y", Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));
    clip->SetCurve("", "localEulerAngles.y", Curve::Linear({{0, 0}, {1, 360}}));
    Scene& s = *engine.Scenes().Active();
    for (int i = 0; i < 1000; ++i) s.CreateObject("o")->AddComponent<Animator>()->states = {clip};
    engine.Frame(1 / 60.f);
    auto& pass = AnimationSystem::Of(s);
    for (auto _ : state) pass.OnAnimate(1 / 60.f);
}
BENCHMARK(BM_Anim_Pass1000)->Unit(benchmark::kMicrosecond);

// One audio device callback: 1,024 stereo frames at 44.1 kHz with 32 voices sounding.
static void BM_Audio_Mix32(benchmark::State& state) {
    auto& m = AudioMixer::Instance();
    m.StopAll();
    for (int i = 0; i < 32; ++i)
        m.Start(AudioLibrary::Get(i % 2 ? "engine" : "music_game"), {0.5f, (i % 5 - 2) * 0.4f, 1.0f + i * 0.01f, true, false});
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        m.Mix(out.data(), 1024, 44100);
        benchmark::DoNotOptimize(out.data());
    }
    m.StopAll();
}
BENCHMARK(BM_Audio_Mix32)->Unit(benchmark::kMicrosecond);

// Latching one frame of input with ten moving fingers, held keys and every named axis read.
static void BM_Input_Latch10Touches(benchmark::State& state) {
    Engine engine;
    InputModule input;
    Input::SetKey(Key::W, true);
    Input::SetKey(Key::D, true);
    float x = 0;
    for (auto _ : state) {
        x += 1;
        for (int f = 0; f < 10; ++f) input.FeedTouch(f, TouchAction::Move, {x + f * 100, 300});
        input.Latch(1 / 60.f);
        std::vector<PointerChange> changes;
        input.Poll(changes);
        float sum = Input::GetAxis("Horizontal") + Input::GetAxis("Vertical") + Input::GetAxis("Mouse X");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Input_Latch10Touches)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
