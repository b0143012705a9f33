/*
 * Holds a fixed table of named looks and turns the chosen one into scene state. ApplyCourseLook
 * writes the global render settings, creates the sun and fills the controller's sky and weather
 * lists, building a hidden mote field for each sky variant that has weather. The lists and
 * LookFog's colours share one index, so entry i of each describes the same variant. Once a sky has
 * been picked, LookFog finds its index by comparing materials and sets the matching fog, while
 * WeatherField moves the motes around the camera each frame.
 */
#include "game/scenes/CourseLook.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Light.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/stunt/GameManager.h"

namespace game {

using eng::Color;
using W = WeatherKind;

namespace {

// The table of looks. Day looks serve the first career, the dark and wild ones the second.
const std::vector<CourseLookData>& Looks() {
    // Built on the first call and const from then on, so pointers and references to its entries
    // stay valid for the rest of the run.
    static const std::vector<CourseLookData> looks = [] {
        std::vector<CourseLookData> v;
        // Stores a copy, so a look must be complete before it is added; later edits to the local
        // variable would not reach the table.
        auto add = [&](CourseLookData d) { v.push_back(d); };
        // Sets only the name and skies, so its fog density, sun, ambient light and water are the
        // defaults of CourseLookData. The other looks start as copies of it, which means a change
        // to those defaults reaches each look that does not override them. It must also be added
        // first, because DefaultCourseLook takes the front entry.
        CourseLookData noon;  // the clear day the scene always had
        noon.name = "noon";
        // The colours are positional: top, horizon, ground, then fog. The fog is kept close to the
        // horizon colour so that distant pieces fade into the sky instead of standing out against
        // it.
        noon.skies[0] = {{0.2f, 0.45f, 0.88f, 1}, {0.78f, 0.88f, 0.98f, 1}, {0.2f, 0.35f, 0.5f, 1}, {0.72f, 0.84f, 0.95f, 1}, W::None};
        noon.skies[1] = {{0.35f, 0.22f, 0.5f, 1}, {0.98f, 0.6f, 0.35f, 1}, {0.3f, 0.2f, 0.3f, 1}, {0.9f, 0.68f, 0.55f, 1}, W::Motes};
        noon.skies[2] = {{0.45f, 0.5f, 0.56f, 1}, {0.7f, 0.72f, 0.75f, 1}, {0.3f, 0.33f, 0.36f, 1}, {0.68f, 0.7f, 0.73f, 1}, W::Rain};
        add(noon);
        CourseLookData morning = noon;  // low bright sun, pale sky, a sea of turquoise
        morning.name = "morning";
        morning.skies[0] = {{0.32f, 0.58f, 0.92f, 1}, {0.92f, 0.9f, 0.82f, 1}, {0.25f, 0.4f, 0.5f, 1}, {0.88f, 0.88f, 0.84f, 1}, W::None};
        morning.skies[1] = {{0.4f, 0.62f, 0.9f, 1}, {0.98f, 0.85f, 0.7f, 1}, {0.3f, 0.35f, 0.45f, 1}, {0.95f, 0.85f, 0.74f, 1}, W::Motes};
        morning.skies[2] = {{0.28f, 0.5f, 0.8f, 1}, {0.85f, 0.92f, 0.95f, 1}, {0.2f, 0.38f, 0.48f, 1}, {0.82f, 0.9f, 0.94f, 1}, W::None};
        // The first angle sets how high the light stands: 48 by default, 22 here, and down to 6
        // for dusk.
        morning.sunAngles = {22, 60, 0};
        morning.sun = {1.0f, 0.93f, 0.8f, 1};
        morning.water = {0.08f, 0.55f, 0.62f, 1};
        add(morning);
        CourseLookData haze = noon;  // a warm, dusty summer haze
        haze.name = "haze";
        haze.skies[0] = {{0.5f, 0.6f, 0.75f, 1}, {0.92f, 0.86f, 0.72f, 1}, {0.4f, 0.38f, 0.35f, 1}, {0.9f, 0.84f, 0.72f, 1}, W::Motes};
        haze.skies[1] = {{0.55f, 0.58f, 0.68f, 1}, {0.95f, 0.8f, 0.6f, 1}, {0.42f, 0.36f, 0.3f, 1}, {0.92f, 0.8f, 0.62f, 1}, W::Motes};
        haze.skies[2] = {{0.45f, 0.55f, 0.7f, 1}, {0.88f, 0.86f, 0.8f, 1}, {0.38f, 0.38f, 0.38f, 1}, {0.86f, 0.84f, 0.78f, 1}, W::None};
        // About one and a half times the default of 0.0022, so distance fades sooner.
        haze.fogDensity = 0.0034f;
        haze.sun = {1.0f, 0.9f, 0.72f, 1};
        haze.water = {0.18f, 0.45f, 0.55f, 1};
        add(haze);
        CourseLookData overcast = noon;  // a grey lid of cloud, showers on the way
        overcast.name = "overcast";
        overcast.skies[0] = {{0.42f, 0.47f, 0.54f, 1}, {0.72f, 0.74f, 0.77f, 1}, {0.3f, 0.33f, 0.36f, 1}, {0.7f, 0.72f, 0.75f, 1}, W::None};
        overcast.skies[1] = {{0.36f, 0.4f, 0.46f, 1}, {0.64f, 0.67f, 0.7f, 1}, {0.26f, 0.28f, 0.3f, 1}, {0.62f, 0.65f, 0.68f, 1}, W::Rain};
        overcast.skies[2] = {{0.5f, 0.52f, 0.56f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.35f, 0.35f, 0.36f, 1}, {0.78f, 0.78f, 0.79f, 1}, W::Snow};
        // Light moves from the sun to the ambient term: the sun drops from 1.1 to 0.8 while
        // ambient rises to 1.15, which flattens the shading as a closed cloud layer would.
        overcast.sunIntensity = 0.8f;
        overcast.sun = {0.9f, 0.92f, 0.95f, 1};
        overcast.ambientIntensity = 1.15f;
        overcast.water = {0.16f, 0.33f, 0.42f, 1};
        add(overcast);
        CourseLookData sunset = noon;  // orange evening light from low in the west
        sunset.name = "sunset";
        sunset.skies[0] = {{0.3f, 0.22f, 0.5f, 1}, {1.0f, 0.58f, 0.3f, 1}, {0.3f, 0.2f, 0.28f, 1}, {0.95f, 0.6f, 0.42f, 1}, W::Motes};
        sunset.skies[1] = {{0.22f, 0.2f, 0.45f, 1}, {0.98f, 0.45f, 0.35f, 1}, {0.25f, 0.16f, 0.24f, 1}, {0.9f, 0.5f, 0.42f, 1}, W::None};
        sunset.skies[2] = {{0.4f, 0.3f, 0.55f, 1}, {1.0f, 0.72f, 0.45f, 1}, {0.32f, 0.24f, 0.3f, 1}, {0.98f, 0.72f, 0.52f, 1}, W::Motes};
        sunset.sunAngles = {12, -100, 0};
        sunset.sun = {1.0f, 0.65f, 0.4f, 1};
        sunset.sunIntensity = 1.0f;
        sunset.ambient = {0.6f, 0.5f, 0.55f, 1};
        sunset.water = {0.2f, 0.3f, 0.5f, 1};
        add(sunset);
        CourseLookData dawn = noon;  // pink first light, mist on the water
        dawn.name = "dawn";
        dawn.skies[0] = {{0.3f, 0.35f, 0.62f, 1}, {0.98f, 0.72f, 0.7f, 1}, {0.28f, 0.28f, 0.38f, 1}, {0.9f, 0.76f, 0.78f, 1}, W::None};
        dawn.skies[1] = {{0.25f, 0.3f, 0.55f, 1}, {0.9f, 0.62f, 0.68f, 1}, {0.24f, 0.24f, 0.34f, 1}, {0.84f, 0.68f, 0.74f, 1}, W::Motes};
        dawn.skies[2] = {{0.35f, 0.42f, 0.65f, 1}, {0.95f, 0.82f, 0.75f, 1}, {0.3f, 0.32f, 0.4f, 1}, {0.9f, 0.84f, 0.8f, 1}, W::None};
        dawn.fogDensity = 0.003f;
        dawn.sunAngles = {10, 80, 0};
        dawn.sun = {1.0f, 0.78f, 0.72f, 1};
        dawn.sunIntensity = 0.9f;
        dawn.water = {0.22f, 0.35f, 0.55f, 1};
        add(dawn);
        // The second career: dusk, night, storm, a red ember sky and the green aurora.
        CourseLookData dusk = noon;
        dusk.name = "dusk";
        dusk.skies[0] = {{0.12f, 0.12f, 0.32f, 1}, {0.78f, 0.4f, 0.38f, 1}, {0.12f, 0.1f, 0.18f, 1}, {0.55f, 0.34f, 0.4f, 1}, W::Fireflies};
        dusk.skies[1] = {{0.1f, 0.14f, 0.3f, 1}, {0.62f, 0.36f, 0.5f, 1}, {0.1f, 0.1f, 0.16f, 1}, {0.46f, 0.32f, 0.45f, 1}, W::None};
        dusk.skies[2] = {{0.16f, 0.12f, 0.3f, 1}, {0.85f, 0.5f, 0.3f, 1}, {0.14f, 0.1f, 0.14f, 1}, {0.6f, 0.4f, 0.35f, 1}, W::Motes};
        dusk.sunAngles = {6, -80, 0};
        dusk.sun = {1.0f, 0.55f, 0.45f, 1};
        dusk.sunIntensity = 0.7f;
        dusk.ambient = {0.45f, 0.4f, 0.55f, 1};
        dusk.ambientIntensity = 0.85f;
        dusk.water = {0.1f, 0.16f, 0.32f, 1};
        add(dusk);
        CourseLookData night = noon;
        night.name = "night";
        night.skies[0] = {{0.02f, 0.03f, 0.1f, 1}, {0.12f, 0.16f, 0.3f, 1}, {0.02f, 0.03f, 0.06f, 1}, {0.1f, 0.13f, 0.22f, 1}, W::Fireflies};
        night.skies[1] = {{0.03f, 0.04f, 0.12f, 1}, {0.16f, 0.2f, 0.36f, 1}, {0.02f, 0.03f, 0.07f, 1}, {0.13f, 0.16f, 0.26f, 1}, W::None};
        night.skies[2] = {{0.02f, 0.02f, 0.08f, 1}, {0.1f, 0.14f, 0.26f, 1}, {0.02f, 0.02f, 0.05f, 1}, {0.09f, 0.11f, 0.2f, 1}, W::Snow};
        night.sunAngles = {40, 150, 0};  // the moon
        night.sun = {0.62f, 0.7f, 1.0f, 1};
        // Half the default sun strength of 1.1. Ambient is cut to 0.6 as well, since lowering the
        // sun alone would leave the shaded sides as bright as by day.
        night.sunIntensity = 0.55f;
        night.ambient = {0.35f, 0.4f, 0.6f, 1};
        night.ambientIntensity = 0.6f;
        night.fogDensity = 0.0028f;
        night.water = {0.03f, 0.07f, 0.16f, 1};
        add(night);
        CourseLookData storm = noon;
        storm.name = "storm";
        storm.skies[0] = {{0.16f, 0.18f, 0.22f, 1}, {0.36f, 0.38f, 0.42f, 1}, {0.1f, 0.11f, 0.13f, 1}, {0.32f, 0.34f, 0.38f, 1}, W::Downpour};
        storm.skies[1] = {{0.12f, 0.14f, 0.2f, 1}, {0.3f, 0.34f, 0.4f, 1}, {0.08f, 0.09f, 0.12f, 1}, {0.27f, 0.3f, 0.36f, 1}, W::Downpour};
        storm.skies[2] = {{0.2f, 0.2f, 0.24f, 1}, {0.42f, 0.42f, 0.44f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.38f, 0.38f, 0.4f, 1}, W::Rain};
        storm.sunIntensity = 0.55f;
        storm.sun = {0.8f, 0.85f, 0.95f, 1};
        storm.ambientIntensity = 0.9f;
        // The densest fog in the table, nearly twice the default.
        storm.fogDensity = 0.0042f;
        storm.water = {0.08f, 0.15f, 0.2f, 1};
        add(storm);
        CourseLookData ember = noon;
        ember.name = "ember";
        ember.skies[0] = {{0.2f, 0.06f, 0.08f, 1}, {0.9f, 0.32f, 0.12f, 1}, {0.18f, 0.06f, 0.05f, 1}, {0.62f, 0.26f, 0.16f, 1}, W::Embers};
        ember.skies[1] = {{0.28f, 0.08f, 0.1f, 1}, {0.98f, 0.45f, 0.15f, 1}, {0.2f, 0.07f, 0.05f, 1}, {0.7f, 0.34f, 0.18f, 1}, W::Embers};
        ember.skies[2] = {{0.16f, 0.05f, 0.1f, 1}, {0.75f, 0.25f, 0.2f, 1}, {0.14f, 0.05f, 0.06f, 1}, {0.52f, 0.22f, 0.2f, 1}, W::Motes};
        ember.sunAngles = {8, -120, 0};
        ember.sun = {1.0f, 0.45f, 0.25f, 1};
        ember.sunIntensity = 0.85f;
        ember.ambient = {0.6f, 0.4f, 0.35f, 1};
        ember.ambientIntensity = 0.8f;
        ember.water = {0.16f, 0.1f, 0.14f, 1};
        add(ember);
        CourseLookData aurora = noon;
        aurora.name = "aurora";
        aurora.skies[0] = {{0.05f, 0.25f, 0.22f, 1}, {0.2f, 0.6f, 0.45f, 1}, {0.03f, 0.06f, 0.08f, 1}, {0.14f, 0.32f, 0.3f, 1}, W::Snow};
        aurora.skies[1] = {{0.12f, 0.08f, 0.3f, 1}, {0.3f, 0.7f, 0.55f, 1}, {0.03f, 0.05f, 0.1f, 1}, {0.18f, 0.35f, 0.36f, 1}, W::None};
        aurora.skies[2] = {{0.04f, 0.2f, 0.28f, 1}, {0.45f, 0.3f, 0.62f, 1}, {0.03f, 0.04f, 0.09f, 1}, {0.24f, 0.2f, 0.36f, 1}, W::Fireflies};
        aurora.sunAngles = {30, 30, 0};
        aurora.sun = {0.6f, 0.9f, 0.85f, 1};
        aurora.sunIntensity = 0.6f;
        aurora.ambient = {0.35f, 0.55f, 0.6f, 1};
        aurora.ambientIntensity = 0.7f;
        aurora.water = {0.04f, 0.12f, 0.16f, 1};
        add(aurora);
        return v;
    }();
    return looks;
}

// One row of weather settings, filled by position in StyleOf, so the field order matters. A count
// of 0 means no field is built, and a negative fall makes the motes rise.
struct WeatherStyle {
    Color colour;
    int count;
    eng::Vec3 size;
    float fall;
    bool glow;
};

// The switch has no default case, which lets a compiler warn when a new WeatherKind is left out.
// None, or a value outside the enum, ends at the empty style below.
WeatherStyle StyleOf(WeatherKind k) {
    switch (k) {
        case W::Motes: return {{1.0f, 0.85f, 0.55f, 0.35f}, 40, {0.25f, 0.25f, 0.25f}, 0.6f, false};
        case W::Rain: return {{0.8f, 0.85f, 0.95f, 0.45f}, 120, {0.04f, 1.2f, 0.04f}, 16, false};
        case W::Downpour: return {{0.75f, 0.8f, 0.9f, 0.5f}, 220, {0.05f, 1.6f, 0.05f}, 22, false};
        case W::Snow: return {{0.95f, 0.97f, 1.0f, 0.85f}, 140, {0.15f, 0.15f, 0.15f}, 2.2f, false};
        case W::Fireflies: return {{0.75f, 1.0f, 0.45f, 0.9f}, 50, {0.18f, 0.18f, 0.18f}, 0.3f, true};
        case W::Embers: return {{1.0f, 0.5f, 0.15f, 0.9f}, 70, {0.14f, 0.14f, 0.14f}, -1.6f, true};
        case W::None: break;
    }
    return {{0, 0, 0, 0}, 0, {0, 0, 0}, 0, false};
}

// Builds the field for one sky variant, or returns null when its style has no motes. The caller
// stores the null too, to keep its lists aligned.
eng::GameObject* MakeWeather(eng::Scene& scene, WeatherKind kind, int variant) {
    const WeatherStyle st = StyleOf(kind);
    if (st.count == 0) return nullptr;
    eng::GameObject* w = scene.CreateObject("weather_" + std::to_string(variant));
    auto mat = st.glow ? eng::Material::Glow(st.colour) : eng::Material::Transparent(st.colour);
    // One mesh and one material serve all motes of the field, so even the 220 drops of a downpour
    // need a single box and a single material.
    auto mesh = eng::MeshFactory::Box(st.size);
    auto* field = w->AddComponent<WeatherField>();
    field->fallSpeed = st.fall;
    // Only a downpour is blown sideways; ordinary rain falls straight.
    field->drift = kind == W::Downpour ? 3.0f : 0.0f;
    // The square root gives each mote an equal share of the disc's area; without it they would
    // crowd the centre. With 40 motes and a half width of 40, the first sits at 40 * sqrt(0.5 /
    // 40), about 4.5, and the last at about 39.7, still inside the field. Heights step by 7.31 and
    // wrap at 30, so mote 5 starts at 36.55 - 30 = 6.55.
    for (int i = 0; i < st.count; ++i) {
        eng::GameObject* m = scene.CreateObject("Mote", &w->transform());
        // Spread over the field by the golden angle, heights staggered.
        const float a = i * 2.399963f, r = field->halfWidth * std::sqrt((i + 0.5f) / st.count);
        m->transform().SetLocalPosition({std::cos(a) * r, std::fmod(i * 7.31f, field->height), std::sin(a) * r});
        m->AddComponent<eng::MeshRenderer>(mesh, mat);
    }
    // Starts hidden, because the fields of all the variants exist in the scene together and would
    // otherwise show at once.
    w->SetActive(false);
    return w;
}

}  // namespace

// Compares names exactly, including case. The result points into the shared table, so the caller
// must not delete it.
const CourseLookData* FindCourseLook(const std::string& name) {
    for (const CourseLookData& l : Looks())
        if (l.name == name) return &l;
    return nullptr;
}

const std::vector<std::string>& CourseLookNames() {
    // Collected from the table in its own order, so a look added there is listed without a change
    // here.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const CourseLookData& l : Looks()) n.push_back(l.name);
        return n;
    }();
    return names;
}

// Relies on noon being the table's first entry.
const CourseLookData& DefaultCourseLook() { return Looks().front(); }

// Meant to be called once per scene being built: it creates a new sun, fog component and weather
// fields each time, while the controller's lists are replaced.
void ApplyCourseLook(eng::Scene& scene, GameManager& gm, const CourseLookData& look) {
    // These settings are static and not owned by the scene, so every look writes them all,
    // defaults included; otherwise values from the previous course would carry over.
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogDensity = look.fogDensity;
    eng::RenderSettings::ambientLight = look.ambient;
    eng::RenderSettings::ambientIntensity = look.ambientIntensity;
    eng::GameObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles(look.sunAngles);
    auto* light = sun->AddComponent<eng::Light>();
    light->intensity = look.sunIntensity;
    light->color = look.sun;

    // The scene's own sky (levels 0 and 1 keep it) is the look's first variant.
    const SkyVariant& own = look.skies[0];
    eng::RenderSettings::skybox = eng::Material::Sky(own.top, own.horizon, own.ground);
    eng::RenderSettings::fogColor = own.fog;
    auto* fog = scene.CreateObject("LookFog")->AddComponent<LookFog>();
    fog->levelZeroFog = own.fog;
    // Emptied first so that index v below is also the index in both lists and in fogBySky.
    gm.skyBox.clear();
    gm.weather.clear();
    for (int v = 0; v < 3; ++v) {
        const SkyVariant& s = look.skies[v];
        gm.skyBox.push_back(eng::Material::Sky(s.top, s.horizon, s.ground));
        // Null is pushed for a variant without weather, so later entries keep their index. Noon
        // gives null, motes, rain.
        gm.weather.push_back(MakeWeather(scene, s.weather, v));
        fog->fogBySky.push_back(s.fog);
    }
}

// Reads the pick from RenderSettings::skybox, so that must be set before this runs. Without a
// controller, the fog stays as ApplyCourseLook left it.
void LookFog::OnStart() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    // The fallback when no entry matches, as when the scene keeps its own sky. That sky has the
    // colours and fog of variant 0, so matching entry 0 would give the same result.
    eng::RenderSettings::fogColor = levelZeroFog;
    // Stops at the shorter list. Null entries are skipped, so an empty slot cannot match an unset
    // skybox.
    for (size_t i = 0; i < gm->skyBox.size() && i < fogBySky.size(); ++i)
        if (gm->skyBox[i] && gm->skyBox[i] == eng::RenderSettings::skybox) eng::RenderSettings::fogColor = fogBySky[i];
}

void WeatherField::OnLateUpdate() {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return;
    // The field is centred on the camera, its floor a little below it.
    const eng::Vec3 c = cam->transform().Position();
    // Only the position follows the camera, not its rotation, so drops keep falling straight down
    // when the view tilts. With a height of 30 the field reaches from 12 below the camera to 18
    // above it.
    transform().SetPosition({c.x, c.y - height * 0.4f, c.z});
    const float dt = eng::Time::DeltaTime();
    // Every child is treated as a mote, so nothing else should be parented to this object.
    for (int i = 0; i < transform().ChildCount(); ++i) {
        eng::Transform* m = transform().GetChild(i);
        eng::Vec3 p = m->LocalPosition();
        // Adding the height first keeps the value positive, since fmod keeps the sign of its
        // input. Rain at 0.1 falling 0.32 in a frame gives 29.78, near the top; an ember at 29.99
        // rising 0.032 gives 60.022, which wraps to 0.022. This holds while one frame's fall is no
        // more than the height.
        p.y = std::fmod(p.y - fallSpeed * dt + height, height);
        p.x += drift * dt;
        // Moves a mote back by the full width, so 40.1 becomes -39.9. Only the positive side
        // wraps, so drift must be zero or positive.
        if (p.x > halfWidth) p.x -= 2 * halfWidth;
        m->SetLocalPosition(p);
    }
}

}  // namespace game
