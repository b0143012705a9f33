// The menu garage: the showroom set (floor, turntable, walls, light strips), one showroom copy of
// every roster car on the turntable, and the car-selection panel (name, browse arrows, Buy with
// the price, Continue, Back, coins).
#include "engine/base/ReferenceCanvas.h"
#include "engine/runtime/BlobShadow.h"
#include "engine/systems/render/Material.h"
#include "engine/base/MeshFactory.h"
#include "engine/systems/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/Text.h"
#include "game/garage/PurchaseConfirm.h"
#include "game/garage/PurchaseMoment.h"
#include "game/menu/Turntable.h"
#include "game/menu/menu_manager.h"
#include "game/scenes/CarTemplates.h"
#include "game/scenes/MenuBuild.h"
#include "game/menu/CustomizeEntry.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/PurchaseDialog.h"
#include "game/scenes/ShowroomCar.h"

namespace game {

using eng::Color;
using eng::Material;
using eng::MeshFactory;
using eng::UiFactory;
using eng::Vec3;
using namespace menuui;

namespace {

// Half the 0.3 height of the turntable cylinder, which is centred on y 0 and so reaches 0.15 above
// it. Change the two together, or the cars will float over the platter or sink into it.
constexpr float kPlatterTop = 0.15f;  // the turntable's surface height

// Hands the turntable's transform back through `platter`, because the cars are parented to it
// afterwards. Everything made here hangs under "GarageSet", so switching that one root off hides
// the floor, walls, turntable and decor together.
void BuildSet(eng::Scene& s, menu_manager& mm, eng::Transform*& platter) {
    eng::GameObject* set = s.CreateObject("GarageSet");
    eng::Transform* root = &set->transform();
    auto floor = Material::Lit({0.16f, 0.18f, 0.24f, 1});
    floor->specular = 0.6f;
    // The disc is 0.2 thick and centred at -0.1, which puts its upper face at y 0, the level the
    // lamps, tyres and walls are placed from.
    MenuPiece(s, root, "Floor", MeshFactory::Cylinder(16, 0.2f, 48), floor, {0, -0.1f, 0});
    auto wall = Material::Lit({0.1f, 0.12f, 0.2f, 1});
    MenuPiece(s, root, "BackWall", MeshFactory::Box({36, 12, 0.5f}), wall, {0, 5.5f, 10});
    MenuPiece(s, root, "LeftWall", MeshFactory::Box({0.5f, 12, 24}), wall, {-12, 5.5f, 0}, {0, -20, 0});
    MenuPiece(s, root, "RightWall", MeshFactory::Box({0.5f, 12, 24}), wall, {12, 5.5f, 0}, {0, 20, 0});
    auto strip = Material::Glow({0.2f, 0.75f, 1.0f, 1});
    auto warm = Material::Glow({1.0f, 0.6f, 0.15f, 1});
    // The back wall's front face is at z 10 - 0.25 = 9.75. A strip 0.1 deep centred on 9.7 spans
    // 9.65 to 9.75, so it touches the wall without sinking into it.
    MenuPiece(s, root, "StripHigh", MeshFactory::Box({30, 0.14f, 0.1f}), strip, {0, 6.2f, 9.7f});
    MenuPiece(s, root, "StripLow", MeshFactory::Box({30, 0.1f, 0.1f}), warm, {0, 1.4f, 9.7f});

    // The turntable: a metal platter with a glowing rim; the cars ride on it.
    eng::GameObject* table = MenuPiece(s, root, "Turntable", MeshFactory::Cylinder(3.4f, 0.3f, 48),
                                   Material::Lit({0.55f, 0.58f, 0.64f, 1}), {0, 0, 0});
    table->AddComponent<Turntable>();
    // The rim is a child of the set's root, not of the turntable, so it does not turn with it. The
    // 90 degree turn about X lays the ring flat.
    MenuPiece(s, root, "TurntableRim", MeshFactory::Ring(3.45f, 0.07f, 48, 8), strip, {0, 0.12f, 0}, {90, 0, 0});
    platter = &table->transform();

    // Scenery that small devices go without: ceiling lamps with their light cones, tyre stacks.
    eng::GameObject* decor = s.CreateObject("GarageDecor", root);
    auto beam = Material::Transparent({1.0f, 0.95f, 0.8f, 0.08f});
    auto lamp = Material::Glow({1.0f, 0.97f, 0.85f, 1});
    // The cones are drawn in towards the middle: the lamp at x 4.5 gets its cone at 2.7. At 7.4
    // tall and centred on 3.8, a cone runs from 0.1 above the floor up to the lamp at 7.5.
    for (float x : {-4.5f, 0.0f, 4.5f}) {
        MenuPiece(s, &decor->transform(), "Lamp", MeshFactory::Box({1.6f, 0.12f, 0.6f}), lamp, {x, 7.5f, 1});
        MenuPiece(s, &decor->transform(), "LightCone", MeshFactory::Cylinder(1.6f, 7.4f, 24), beam, {x * 0.6f, 3.8f, 1});
    }
    auto tyre = Material::Lit({0.06f, 0.06f, 0.07f, 1});
    // The layers sit at 0.18, 0.54 and 0.90. With tyres 0.35 thick, the 0.36 step leaves a gap of
    // 0.01, so touching faces do not coincide.
    for (int i = 0; i < 3; ++i) {
        MenuPiece(s, &decor->transform(), "TyreL", MeshFactory::Cylinder(0.55f, 0.35f, 18), tyre, {-7.5f, 0.18f + i * 0.36f, 5});
        MenuPiece(s, &decor->transform(), "TyreR", MeshFactory::Cylinder(0.55f, 0.35f, 18), tyre, {7.2f, 0.18f + i * 0.36f, 4});
    }
    MenuPiece(s, &decor->transform(), "Cabinet", MeshFactory::Box({2.4f, 2, 0.8f}), Material::Lit({0.85f, 0.2f, 0.2f, 1}),
          {-8.5f, 1, 7.5f}, {0, -20, 0});
    set->SetActive(false);
    mm.garrageObjects.emplace_back(set);
    // The decor has its own list besides being a child of the set, so it can be switched off alone
    // while the rest of the garage stays.
    mm.OneGBGarrageObjectDeactivator.emplace_back(decor);
}

// Vehicles and VehicleNames are filled in roster order and the prices use the same index, so one
// index picks a car's model, name and price. A car added to the roster needs a price at the same
// place in the table.
void BuildCars(eng::Scene& s, menu_manager& mm, eng::Transform& platter) {
    const auto& roster = CarRoster();
    mm.VehiclePrice = MenuVehiclePrices();
    for (int i = 0; i < int(roster.size()); ++i) {
        // On the platter's surface, turning with it.
        eng::GameObject* car = DisplayCar(s, i, &platter, kPlatterTop);
        car->SetName("Vehicle_" + std::to_string(i));
        car->SetActive(false);
        mm.Vehicles.emplace_back(car);
        mm.VehicleNames.push_back(roster[size_t(i)].displayName);
    }
}

void BuildPanel(eng::Transform& c, menu_manager& mm) {
    // Made without the dimmer, so that the 3D set and the car stay clear behind the panel.
    eng::GameObject* panel = FullPanel(c, "carSelectionPanel", false);
    mm.carSelectionPanel = panel;
    eng::Transform& p = panel->transform();
    UiFactory::Panel(p, "TopBar", {0.5f, 1}, {0, 0}, {eng::ReferenceCanvas::kWidth, 130}, Color{0.02f, 0.04f, 0.1f, 0.45f}, "");
    BackButton(p, mm, "OnBackBtn");
    CoinDisplay(p, mm, {1, 1}, {-28, -34});
    auto* name = Title(p, "VehicleNameText", "", {0, 190}, 60, kGold, {700, 76});
    mm.VehicleNameText = name;
    MenuButton(p, mm, "Previous_vehicle", "", {0, 0.5f}, {40, 0}, {110, 130}, kBlue, "back");
    MenuButton(p, mm, "Next_vehicle", "", {1, 0.5f}, {-40, 0}, {110, 130}, kBlue, "arrow");

    // Buy: the price under a coin, in a holder that the menu shows or hides.
    eng::GameObject* buy = UiFactory::Widget(p, "StoreBuyBtn", {0.5f, 0}, {0, 36}, {420, 120});
    // The button's own label stays empty because its face is laid out from three pieces: BUY at x
    // -110, the coin at 0 and the price at 110.
    eng::GameObject* buyBtn = MenuButton(buy->transform(), mm, "BuyVehicle_onCash", "", {0.5f, 0.5f}, {0, 0}, {420, 120},
                                         kOrange);
    eng::Transform& b = buyBtn->transform();
    Title(b, "BuyText", "BUY", {-110, 0}, 48, eng::Color::White(), {160, 70});
    eng::GameObject* coin = UiFactory::Widget(b, "PriceCoin", {0.5f, 0.5f}, {0, 0}, {52, 52});
    // The coin lies on top of the button, so it must let the pointer through for clicks there to
    // reach the button.
    coin->AddComponent<eng::Image>(kGold, "coin")->raycastTarget = false;
    mm.VehiclePriceText = Title(b, "VehiclePriceText", "0", {110, 0}, 44, kGold, {180, 70});
    mm.StoreBuyBtn = buy;

    eng::GameObject* next = UiFactory::Widget(p, "StoreNextBtn", {0.5f, 0}, {0, 36}, {420, 120});
    MenuButton(next->transform(), mm, "onNext_vehicleSel", "CONTINUE", {0.5f, 0.5f}, {0, 0}, {420, 120}, kGreen, "play");
    mm.StoreNextBtn = next;

    // Into the customizing garage with the car shown.
    auto& customize = *panel->AddComponent<CustomizeEntry>();
    // The customize button calls this component instead of the menu, so the component needs its
    // own pointer to the menu.
    customize.menu = &mm;
    MenuButton(p, customize, "Customize_Btn", "CUSTOMIZE", {1, 0}, {-36, 48}, {300, 96}, kBlue, "gear");
}

}  // namespace

// The shadow's drop counts downwards, hence the minus sign: a tyre lift of 0.2 becomes a drop of
// -0.2, which is 0.2 above the car's origin.
eng::GameObject* DisplayCar(eng::Scene& scene, int index, eng::Transform* parent, float surface) {
    eng::GameObject* car = ShowroomCar(scene, index, parent, surface);
    // The spot lies where the tyres stand, above the car's origin.
    car->AddComponent<eng::BlobShadow>()->fallbackDrop = -ShowroomTyreLift(index);
    return car;
}

const std::vector<int>& MenuVehiclePrices() {
    static const std::vector<int> prices = {0, 1500, 3000, 5000, 8000, 12000, 18000};
    return prices;
}

// The set has to be built first: it fills in `platter`, which is null until then and is
// dereferenced for the cars.
void BuildMenuGarage(eng::Scene& scene, eng::Transform& canvas, menu_manager& mm) {
    eng::Transform* platter = nullptr;
    BuildSet(scene, mm, platter);
    BuildCars(scene, mm, *platter);
    BuildPanel(canvas, mm);
    const PurchaseDialog dialog = BuildPurchaseDialog(canvas);
    mm.purchaseConfirm = dialog.confirm;
    mm.purchaseMoment = dialog.moment;
}

}  // namespace game
