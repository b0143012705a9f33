/*
 * Runs the label over a racing car: it sets the texts and colours and turns the canvas to the
 * camera found at start. The driver name has no field of its own; DriverName reads it back from
 * the label's text, so whatever Init writes there is also the name other code gets.
 */
#include "game/race/RankingUI.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "vehiclekit/CarController.h"
#include "vehiclekit/ChaseCamera.h"
#include "vehiclekit/Vehicles.h"

namespace game {

void RankingUI::Init(int /*vehicleRank*/, const std::string& Name) {
    if (name) name->SetText(Name);
}

void RankingUI::SetColor(const eng::Color& color) {
    if (name) name->color = color;
    if (rank) rank->color = color;
    if (arrowImage) arrowImage->color = color;
}

void RankingUI::DisableCanvas() {
    if (canvas) canvas->SetActive(false);
}

std::string RankingUI::DriverName() const { return name ? name->GetText() : std::string(); }

// Looked up once; a camera that becomes active later is not picked up here.
void RankingUI::OnStart() { chaseCamera = vk::Vehicles::ActiveCamera(); }

void RankingUI::OnUpdate() {
    vk::ChaseCamera* cam = chaseCamera.Get();
    // While the chase camera is missing or switched off, the label keeps the direction it had.
    if (!cam || !cam->IsActiveAndEnabled() || !canvas) return;
    // Looking at the camera would show the text from behind: half a turn about its own up axis.
    eng::Transform& t = canvas->transform();
    t.LookAt(cam->transform().Position());
    t.Rotate(eng::Vec3(0, 180, 0));
}

void RankingUI::Describe(eng::ClassInfo<RankingUI>& c) {
    c.Field("carName", &RankingUI::carName);
    c.Field("canvas", &RankingUI::canvas);
    c.Field("bG", &RankingUI::bG);
    c.Method("DisableCanvas", &RankingUI::DisableCanvas);
}

}  // namespace game
