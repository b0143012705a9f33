/*
 * Draws each level twice off screen, joins the two views into one PNG, shrinks that to a thumbnail
 * and lists the results in an HTML page. Open is the only way to get an instance, and it supplies
 * the folder and the hidden GL context that Shoot draws with. Shoot appends an entry only after
 * both of its files are written, so a level that failed is absent from the page. WriteIndex reads
 * those entries and therefore belongs after the last Shoot.
 */
#include "tools/LevelGallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/runtime/Engine.h"
#include "engine/systems/physics/Rigidbody.h"
#include "engine/systems/render/Camera.h"
#include "engine/systems/render/Renderer.h"
#include "engine/systems/render/RenderSettings.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/render/gl/GlBackend.h"
#include "engine/systems/render/gl/GlContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scenes/GamePlayBuild.h"
#include "game/state/Careers.h"
#include "game/stunt/GameManager.h"
#include "vehiclekit/CarController.h"
#include "game/stunt/LevelFile.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

using namespace game;

namespace {

// Fog thin enough that the far end of a course still shows from above.
constexpr float kOverviewFog = 0.0004f;
// How long the chase camera is given to settle behind the car at the set piece.
constexpr int kSettleFrames = 90;

// Works byte by byte, so multi-byte UTF-8 characters pass through unchanged: "a<b" becomes
// "a&lt;b". Single quotes stay as they are, so the result suits element text and double-quoted
// attributes.
std::string HtmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += ch;
        }
    }
    return out;
}

// Advances the game by one step of 1/60 s as well as taking the picture, so whatever is free to
// move does move between grabs. A picture of any other size counts as a failure, because Shoot
// copies rows on the assumption of exactly kViewWidth by kViewHeight pixels.
bool Grab(eng::Engine& engine, eng::Renderer& renderer, eng::GlContext& ctx, std::vector<uint8_t>& px) {
    engine.Frame(1.0f / 60.0f);
    ctx.Finish();
    int w = 0, h = 0;
    return renderer.Backend().ReadPixels(w, h, px) && w == LevelGallery::kViewWidth && h == LevelGallery::kViewHeight;
}

}  // namespace

std::unique_ptr<LevelGallery> LevelGallery::Open(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the folder (" + ec.message() + ")";
        return nullptr;
    }
    auto ctx = eng::GlContext::CreateHidden(kViewWidth, kViewHeight, error);
    if (!ctx) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<LevelGallery> g(new LevelGallery());
    g->dir_ = dir;
    g->context_ = std::move(ctx);
    return g;
}

// Defined here, where GlContext is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
LevelGallery::~LevelGallery() = default;

bool LevelGallery::Shoot(eng::Engine& engine, int index) {
    LevelFile lf;
    std::string error;
    GameManager* gm = GameManager::Instance.Get();
    if (!LevelFile::Load(LevelFile::PathFor(index), lf, error) || !gm || !gm->Player || !gm->MainCamera) {
        // An empty error means the level file loaded but the running scene lacks its manager,
        // player or camera.
        std::fprintf(stderr, "gallery: level %d: %s\n", index, error.empty() ? "the level did not start" : error.c_str());
        return false;
    }
    eng::Screen::SetSize(kViewWidth, kViewHeight);
    eng::Renderer renderer(std::make_unique<eng::GlBackend>(context_->IsGles()));
    gm->PanelActivity(LevelPanels::None());

    // The course's extent, from its route.
    std::vector<eng::Vec3> route;
    for (const RoutePoint& p : lf.route) route.push_back(game::LevelToWorld(index, p.position));
    // Relies on a route of at least two points, as does the choice of k further down.
    eng::Vec3 lo = route[0], hi = route[0];
    for (const eng::Vec3& p : route) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const eng::Vec3 centre = (lo + hi) * 0.5f;
    // The larger ground-plane span, with a floor of 60 so that a short course is not viewed from
    // too close. A course of 40 by 25 gives 60, which puts the camera 90 from the centre with a
    // far plane at 800.
    const float extent = std::max({hi.x - lo.x, hi.z - lo.z, 60.0f});

    // A high three-quarter view from behind the start's side of the course.
    eng::Scene& scene = *engine.Scenes().Active();
    eng::GameObject* over = scene.CreateObject("GalleryOverview");
    auto* overCam = over->AddComponent<eng::Camera>();
    overCam->fieldOfView = 50;
    overCam->farClipPlane = extent * 5 + 500;
    // From the side of the course's long axis and a little behind its start, high up.
    const bool alongZ = hi.z - lo.z >= hi.x - lo.x;
    const eng::Vec3 from = alongZ ? eng::Vec3(-0.75f, 0.8f, -0.3f) : eng::Vec3(-0.3f, 0.8f, -0.75f);
    over->transform().SetPosition(centre + glm::normalize(from) * (extent * 1.0f + 30));
    over->transform().LookAt(centre);
    eng::Camera* chaseCam = gm->MainCamera.Get();
    chaseCam->SetEnabled(false);
    const float fog = eng::RenderSettings::fogDensity;
    // The fog density is a shared static, so the level's own value goes back right after this
    // grab, before the chase view is drawn.
    eng::RenderSettings::fogDensity = kOverviewFog;
    std::vector<uint8_t> overview, chase;
    bool ok = Grab(engine, renderer, *context_, overview);
    eng::RenderSettings::fogDensity = fog;
    over->SetActive(false);
    chaseCam->SetEnabled(true);

    // The car held still at the start of the set piece, facing along the route, with the chase
    // camera settled behind it.
    const size_t k = std::min(size_t(lf.signatureRoute), route.size() - 2);
    eng::Vec3 ahead = route[k + 1] - route[k];
    // Dropping the height keeps the car level even where the route climbs.
    ahead.y = 0;
    // Kinematic, so gravity and contacts do not carry the car away during the settling frames.
    if (auto* body = gm->Player->GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
    gm->Player->transform().SetPosition(route[k] + eng::Vec3(0, 0.6f, 0));
    gm->Player->transform().SetRotation(eng::math::LookRotation(glm::normalize(ahead)));
    if (vk::ChaseCamera* cam = vk::Vehicles::ActiveCamera()) cam->Snap();
    for (int i = 0; i < kSettleFrames; ++i) engine.Frame(1.0f / 60.0f);
    // Grab stands first so that it runs even when the overview failed; ok stays false if either
    // did.
    ok = Grab(engine, renderer, *context_, chase) && ok;
    if (!ok) {
        std::fprintf(stderr, "gallery: level %d: the frame could not be read back\n", index);
        return false;
    }

    // Side by side: the overview on the left, the chase view on the right.
    const int w = kViewWidth * 2, h = kViewHeight;
    std::vector<uint8_t> both(size_t(w) * h * 4);
    const size_t row = size_t(kViewWidth) * 4;
    for (int y = 0; y < h; ++y) {
        // A joined row is twice as long as a view's row of 3200 bytes, so for y = 1 the overview
        // goes to byte 6400 and the chase view to byte 9600.
        std::copy_n(overview.begin() + y * row, row, both.begin() + y * row * 2);
        std::copy_n(chase.begin() + y * row, row, both.begin() + y * row * 2 + row);
    }
    const std::string file = "level_" + std::to_string(index) + ".png";
    if (!eng::Renderer::WritePng(dir_ + "/" + file, w, h, both)) return false;
    // The thumbnail: every 4 × 4 block of pixels averaged into one.
    const int tw = w / kThumbScale, th = h / kThumbScale;
    std::vector<uint8_t> thumb(size_t(tw) * th * 4);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 4; ++c) {
                // An int, since 16 samples of up to 255 add up to as much as 4080, too much for a
                // byte.
                int sum = 0;
                for (int dy = 0; dy < kThumbScale; ++dy)
                    for (int dx = 0; dx < kThumbScale; ++dx)
                        sum += both[(size_t(y * kThumbScale + dy) * w + (x * kThumbScale + dx)) * 4 + c];
                thumb[(size_t(y) * tw + x) * 4 + c] = uint8_t(sum / (kThumbScale * kThumbScale));
            }
    const std::string thumbFile = "level_" + std::to_string(index) + "_thumb.png";
    if (!eng::Renderer::WritePng(dir_ + "/" + thumbFile, tw, th, thumb)) return false;
    // The names are stored without the folder, so the page's links are relative to index.html and
    // survive moving the folder.
    entries_.push_back({index, lf.title, lf.signature, file, thumbFile, lf.difficulty});
    return true;
}

bool LevelGallery::WriteIndex() const {
    std::ofstream out(dir_ + "/index.html");
    out << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Quillhaven stunt levels</title>\n"
           "<style>body{font-family:sans-serif;background:#1c2430;color:#eee}"
           ".level{display:inline-block;width:400px;margin:8px;vertical-align:top}"
           ".level img{width:400px;height:150px;border-radius:6px}h1{font-size:22px}"
           ".d{color:#ffd24a}</style></head><body>\n<h1>Quillhaven stunt levels</h1>\n";
    for (const Entry& e : entries_) {
        char d[16] = "-";
        // A negative difficulty leaves the dash in place.
        if (e.difficulty >= 0) std::snprintf(d, sizeof d, "%.1f", e.difficulty);
        const int shown = careers::NumberInGroup(e.index);
        // The file names need no escaping: Shoot builds them from fixed text and the level number,
        // unlike the title and signature.
        out << "<div class=\"level\"><a href=\"" << e.file << "\"><img src=\"" << e.thumb << "\" alt=\"level "
            << e.index << "\"></a><br>" << (careers::ModeOf(e.index) == 0 ? "Career 1" : "Career 2") << ", level " << shown << ": <b>"
            << HtmlEscape(e.title) << "</b> <span class=\"d\">difficulty " << d << "</span><br><small>"
            << HtmlEscape(e.signature) << "</small></div>\n";
    }
    out << "</body></html>\n";
    // A failed open or insert leaves the stream in an error state that later inserts do not clear,
    // so one test at the end covers them.
    return bool(out);
}
