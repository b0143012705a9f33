#pragma once
// A stand-alone garage roster for a scene of its own: it browses the cars with wrap-around, buys
// them with coins and stores the car shown whenever it is owned, continues into "GamePlay" after a
// loading pause, and goes back to "MainMenu". Car 0 is always owned.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/state/RunState.h"

namespace eng {
struct AudioClip;
class AudioSource;
class Text;
}  // namespace eng

namespace game {

class garageManager : public eng::Component {
public:
    // The roster of the loaded scene; the car it shows is the run's
    // (CurrentRun().garageRoster.CurrentVehicle).
    static inline eng::Ref<garageManager> instance;

    // --- Scene data ---
    std::vector<eng::Ref<eng::GameObject>> Vehicles;
    std::vector<int> VehiclePrice;
    eng::Ref<eng::GameObject> StoreBuyBtn, StoreNextBtn, carselection_Panel, Loading_Panel;
    eng::Ref<eng::Text> VehiclePriceText, TotalCash_Text;
    eng::Ref<eng::AudioSource> Audio;
    const eng::AudioClip* sound = nullptr;       // browsing
    const eng::AudioClip* clickSound = nullptr;  // Buy and Continue

    // Seconds between Continue and the load of "GamePlay".
    static constexpr float kContinueDelay = 3.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void check_Available_Vehicle();
    void Next_vehicle();
    void Previous_vehicle();
    void BuyVehicle_onCash();
    void onNext_vehicleSel();
    void OnBackBtn();

    static void Describe(eng::ClassInfo<garageManager>& c);

private:
    void Browse(int step);
    void ShowCar(int index);
    void ShowBalance();
    void Play(const eng::AudioClip* clip);
};

}  // namespace game
