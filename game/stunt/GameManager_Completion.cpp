// Scoring a finished level, the completion panel, gift cars and the choice of the next level.
#include "engine/base/Random.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/ui/Text.h"
#include "game/ads/adsManager.h"
#include "game/state/Careers.h"
#include "game/state/CourseRecords.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"
#include "game/audio/sound.h"
#include "game/stunt/CourseRun.h"
#include "game/stunt/GameManager.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

void GameManager::GameComplete() {
    if (_GameStatus != CurrentGameStatus::GamePlay) return;
    SetPlayerSounds(false);
    PlayerCar::SetCameraFollow(false);
    StartSequence(CompletionPanelSequence());
    _GameStatus = CurrentGameStatus::Complete;
    // The unlock, the coins and the stars of a win are saved together: a crash or a full disk
    // never opens the next level without the reward, or pays without the unlock.
    // A test drive or a player's own course pays nothing and opens nothing: the panel says 0.
    const bool career = CareerRun();
    eng::PrefsBatch won;
    if (!CurrentRun().menu.TryFree) won.SetInt(SaveKeys::Level(CurrentRun().menu.CurrentLevel + 1), 1);

    // Every sum saturates, so a full purse stays full instead of wrapping to a debt.
    using eng::math::SaturatingAdd;
    using eng::math::SaturatingMul;
    const int T = eng::Random::Range(100, 300);
    const int C = SaturatingMul(CurrentRun().level.CheckPoints, 10);
    const int N = SaturatingMul(_chances, 100);
    const int k = !career ? 0 : CurrentRun().menu.CurrentMode == 2 ? 2 : 1;
    const int total = SaturatingMul(k, SaturatingAdd(SaturatingAdd(T, C), N));
    if (timeTxt) timeTxt->SetText(std::to_string(SaturatingMul(k, T)));
    if (checkPointTxt) checkPointTxt->SetText(std::to_string(SaturatingMul(k, C)));
    if (NoCrashTxt) NoCrashTxt->SetText(std::to_string(SaturatingMul(k, N)));
    if (totalTxt) totalTxt->SetText(std::to_string(total));
    won.AddInt(SaveKeys::TotalCash, total);

    const int stars = StarsFor(_chances, watchvideoCounter);
    const std::string key = SaveKeys::StarLevel(CurrentRun().level.Current_Level);
    if (won.GetInt(key) <= stars - 1) won.SetInt(key, stars);
    if (career) save_notices::Commit(won, save_notices::kProgressNotSaved);
    else if (const std::string& course = CurrentRun().launch.gamePlay.courseName; !course.empty())
        CourseRecords::Record(course, time, stars);
    for (int i = 0; i < int(starObjs.size()); ++i)
        if (starObjs[i] && i < stars) starObjs[i]->SetActive(true);
    if (starsText)
        starsText->SetText(eng::Translator::Fill(eng::TrN("You Got %d Star", "You Got %d Stars", unsigned(stars)), {std::to_string(stars)}));
    if (adsManager::Instance)
        adsManager::Instance->LogEvent("gamecomplete_level_" + std::to_string(CurrentRun().menu.CurrentLevel));
}

eng::Sequence GameManager::CompletionPanelSequence() {
    PanelActivity(LevelPanels::Only(LevelPanel::Complete));
    if (win) win->SetActive(true);
    co_await eng::Wait(4.0f);
    if (win) win->SetActive(false);
    if (success) success->SetActive(true);
}

void GameManager::OnBtn_ContinueCmplt() {
    sound::PlayNext();
    if (success) success->SetActive(false);
    if (Star) Star->SetActive(true);
}

void GameManager::CheckForGiftCar() {
    const int car = GiftCarFor(CurrentRun().menu.CurrentLevel);
    if (car == 0 || !CareerRun()) return;
    if (eng::Prefs::GetString(SaveKeys::Vehicle(car)) == SaveKeys::Purchased) return;
    eng::PrefsBatch gift;
    gift.SetString(SaveKeys::Vehicle(car), SaveKeys::Purchased).SetInt(SaveKeys::CurrentVehicle, car);
    if (!save_notices::Commit(gift, save_notices::kProgressNotSaved)) return;  // offered again next win
    CurrentRun().menu.CurrentVehicle = car;  // the garage roster's current car, until the garage lands
    CurrentRun().launch.car = -1;              // the gift is the car of the next level, whatever --car said
    if (FreeCarGiftPanel) FreeCarGiftPanel->SetActive(true);
    if (car - 1 < int(giftCars.size()) && giftCars[car - 1]) giftCars[car - 1]->SetActive(true);
    if (FreeGiftCarObj) FreeGiftCarObj->SetActive(true);
}

void GameManager::CloseGiftCarPanel() {
    sound::PlayNext();
    if (FreeGiftCarObj) FreeGiftCarObj->SetActive(false);
    if (FreeCarGiftPanel) FreeCarGiftPanel->SetActive(false);
}

void GameManager::UpdateLevelData() {
    const int mode = careers::ModeOf(CurrentRun().level.Current_Level);
    int* frontier = mode == 0                    ? &CurrentRun().menu.currentLevelMode1
                    : mode == careers::kRaceMode ? &CurrentRun().menu.currentLevelMode3
                                                 : &CurrentRun().menu.currentlevelMode2;
    if (CurrentRun().menu.TryFree) {
        CurrentRun().menu.CurrentLevel = *frontier;
    } else if (CurrentRun().menu.isAlreadyUnlocked) {
        CurrentRun().menu.CurrentLevel += 1;
    } else {
        *frontier += 1;
        CurrentRun().menu.CurrentLevel = *frontier;
    }
}

}  // namespace game
