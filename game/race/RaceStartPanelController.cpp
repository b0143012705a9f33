/*
 * Builds the list of racers on the start panel and reveals it. showRaceRivalsData runs once from
 * OnStart, fills the rows after a short wait and then starts startAnimation, which works through
 * driverDatas and at the end activates the start button. The controller's driver names and
 * computer cars are paired by index, and both lists are read only once, after that first wait.
 */
#include "game/race/RaceStartPanelController.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/anim/Animation.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/race/RowSlot.h"
#include "engine/systems/storage/Prefs.h"
#include "game/race/DriverData.h"
#include "game/race/MultiplayerModeController.h"
#include "game/race/RankingUI.h"
#include "game/state/SaveKeys.h"
#include "game/state/PlayerName.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

// Rows go under driverDataParent, or under the panel itself when none is set.
DriverData* RaceStartPanelController::AddRow(int slot) {
    eng::GameObject* row = AddRowAt(driverDataTemplate, driverDataParent ? driverDataParent->transform() : transform(),
                                    objectgenerationTrans, slot, driverDatas, "RaceStartPanelController");
    return row ? row->GetComponent<DriverData>() : nullptr;
}

eng::Sequence RaceStartPanelController::showRaceRivalsData() {
    co_await eng::Wait(kFirstRowDelay);
    // Looked up after the wait, so no raw pointer is held while the sequence is suspended.
    eng::GameObject* player = PlayerCar::Object();
    RankingUI* playerUi = player ? player->GetComponent<RankingUI>() : nullptr;
    if (DriverData* row = AddRow(0)) {
        row->SetDriverRank_Name(1, playerUi ? playerUi->carName : "", StoredPlayerName());
        row->SetPlayerColor();
    }
    if (MultiplayerModeController* mmc = MultiplayerModeController::Instance.Get()) {
        // The names set the number of rows. The player holds row 0 and place 1, so driver 0 goes
        // to row 1 with place 2. A name without a matching car still gets a row, with the car left
        // blank.
        for (int i = 0; i < int(mmc->carsDriverNames.size()); ++i) {
            eng::GameObject* car = i < int(mmc->aI_Cars.size()) ? mmc->aI_Cars[i].Get() : nullptr;
            RankingUI* ui = car ? car->GetComponent<RankingUI>() : nullptr;
            if (DriverData* row = AddRow(i + 1)) row->SetDriverRank_Name(i + 2, ui ? ui->carName : "", mmc->carsDriverNames[i]);
        }
    }
    StartSequence(startAnimation());
}

eng::Sequence RaceStartPanelController::startAnimation() {
    // A copy, because driverDatas could change while the sequence waits between rows.
    const std::vector<eng::Ref<eng::GameObject>> rows = driverDatas;
    for (auto& row : rows) {
        if (row)
            if (auto* anim = row->GetComponent<eng::Animation>()) anim->SetEnabled(true);
        co_await eng::Wait(animationDelay);
        if (audioSource && clickSound) audioSource->PlayOneShot(clickSound);
    }
    // With five rows and the default delay, the button shows about 5 * 0.5 + 1 = 3.5 s after the
    // first row starts.
    co_await eng::Wait(kStartButtonDelay);
    if (start) start->SetActive(true);
}

void RaceStartPanelController::Describe(eng::ClassInfo<RaceStartPanelController>& c) {
    c.Field("animationDelay", &RaceStartPanelController::animationDelay);
    c.Property("rows", [](const RaceStartPanelController& p) { return int(p.driverDatas.size()); });
}

}  // namespace game
