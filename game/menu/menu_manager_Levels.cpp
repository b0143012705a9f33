// menu_manager: mode selection with its lock icons, the level list's refresh (locks, stars,
// furthest-level selectors, scroll pins), choosing a level, and try-for-free.
#include "engine/systems/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "engine/systems/ui/Button.h"
#include "engine/systems/ui/Scrollbar.h"
#include "game/state/ShowToast.h"
#include "game/ads/adsManager.h"
#include "game/menu/menu_manager.h"
#include "game/audio/sound.h"
#include "game/state/ActionTimer.h"
#include "game/state/Careers.h"
#include "game/state/RunState.h"
#include "game/state/SaveKeys.h"
#include "game/state/SaveNotices.h"

namespace game {

namespace {
// Decides which modes and levels are open and carries the player's choice on to the garage. Locks
// and stars come from the prefs, while the choice lives in CurrentRun().menu. CheckAndUnlocklvl
// rebuilds the list from the saved keys and notes the furthest level of each mode; setLevelRect
// turns those into scroll positions, which OnUpdate applies while isScroll is set. A level opened
// for free carries a second key besides its unlock, and that mark keeps it out of the
// furthest-level search. Choosing a level ends in ActivateGarrageObjects.
void LogEvent(const std::string& name) {
    if (adsManager* a = adsManager::Instance.Get()) a->LogEvent(name);
}
void SetShown(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// Child `index` of a button's object, or nullptr.
eng::GameObject* ChildOf(eng::GameObject& obj, int index) {
    const auto& ch = obj.transform().Children();
    // Only the upper end is tested, so the index passed in must be 0 or more.
    return index < int(ch.size()) ? &ch[size_t(index)]->gameObject() : nullptr;
}
// The positions of a level button's children.
constexpr int kLockChild = 1, kSelectorChild = 2, kStarsChild = 3, kTryForFreeChild = 4;
}  // namespace

// Returns true only if each mode's key is 1. The walk ends at the first locked mode, so lock icons
// after that one keep the state they had.
bool menu_manager::Check_n_Unlock_modes() {
    for (size_t p = 0; p < modes.size(); ++p) {
        eng::GameObject* button = modes[p].Mode_Bnt.Get();
        eng::GameObject* lock = button ? ChildOf(*button, 0) : nullptr;
        if (eng::Prefs::GetInt(SaveKeys::Mode(int(p))) == 1) {
            if (lock) lock->SetActive(false);
        } else {
            if (lock) lock->SetActive(true);
            return false;
        }
    }
    return true;
}

void menu_manager::ModeSelection_Btn(int mode) {
    sound::PlayNext();
    // Free drive has no lock test and no level list: it opens the garage directly.
    if (mode == careers::kFreeDriveMode) {
        CurrentRun().menu.CurrentMode = careers::kFreeDriveMode;
        ShowAlone(Panel::CarSelection);
        ActivateGarrage();
        GarrageStarter();
        LogEvent("free_mode_selection");
        return;
    }
    if (eng::Prefs::GetInt(SaveKeys::Mode(mode)) == 1) {
        _CurrentPanel = CurrentStatus::LevelSelection;
        // The mode has to be set before CheckAndUnlocklvl, which uses it to pick the mode object
        // to show.
        CurrentRun().menu.CurrentMode = mode;
        CheckAndUnlocklvl();
        LogEvent("scene_level_selection");
        ShowAlone(Panel::LevelSelection);
    } else {
        ShowAlone(Panel::ModeLock);
    }
}

void menu_manager::Cross_ModeLockPanel() {
    sound::PlayNext();
    ShowAlone(Panel::Mode);
}

// Opens a mode's level list without testing its lock. OnStart uses it to bring the player back to
// the mode just played.
void menu_manager::ModeSelection(int mode) {
    _CurrentPanel = CurrentStatus::LevelSelection;
    ShowAlone(Panel::LevelSelection);
    CurrentRun().menu.CurrentMode = mode;
    CheckAndUnlocklvl();
}

bool menu_manager::isLevelUnlockedWithVideo(int levelIndex) {
    // Only the presence of the key counts, not its value.
    return eng::Prefs::HasKey(SaveKeys::TryForFreeUnlockedLevel(levelIndex));
}

void menu_manager::CheckAndUnlocklvl() {
    using eng::Prefs;
    // Each refresh of the list ends a pending try-for-free choice.
    CurrentRun().menu.TryFree = false;
    // Zero doubles as "none found", so a mode without a level opened by play has its selector
    // placed on level 0.
    int r1 = 0, r2 = 0, r3 = 0;
    for (int i = 0; i < int(levels.size()); ++i) {
        eng::Button* button = levels[size_t(i)].Get();
        if (!button) continue;
        eng::GameObject& obj = button->gameObject();
        // These four are members, reused for each button, and keep the last button's children
        // after the loop. A missing child gives null, which SetShown skips.
        Lock = ChildOf(obj, kLockChild);
        Selector = ChildOf(obj, kSelectorChild);
        stars = ChildOf(obj, kStarsChild);
        Try_ForFree = ChildOf(obj, kTryForFreeChild);
        if (Prefs::GetInt(SaveKeys::Level(i)) == 1) {
            button->interactable = true;
            SetShown(Lock, false);
            SetShown(Try_ForFree, false);
            SetShown(Selector, false);
            SetShown(stars, true);
            const int earned = Prefs::GetInt(SaveKeys::StarLevel(i));
            // A value outside 1 to 3 shows no stars. With 2 earned, children 0 and 1 are lit and
            // the rest are off.
            const int shown = earned >= 1 && earned <= 3 ? earned : 0;
            if (stars) {
                const auto& row = stars->transform().Children();
                for (int s = 0; s < int(row.size()); ++s) row[size_t(s)]->gameObject().SetActive(s < shown);
            }
            // The loop runs upward, so the last match is the furthest level. If levels 0 to 2 of
            // mode 0 were opened by play and level 5 for free, r1 ends at 2.
            if (!isLevelUnlockedWithVideo(i)) {
                switch (careers::ModeOf(i)) {
                    case 0: r1 = i; CurrentRun().menu.currentLevelMode1 = i; break;
                    case 1: r2 = i; CurrentRun().menu.currentlevelMode2 = i; break;
                    // Any mode other than 0 and 1 lands here, so the third selector serves them
                    // all.
                    default: r3 = i; CurrentRun().menu.currentLevelMode3 = i; break;
                }
            }
        } else {
            button->interactable = false;
            SetShown(Lock, true);
            SetShown(Try_ForFree, true);
            SetShown(Selector, false);
            SetShown(stars, false);
        }
    }
    // This comes after the loop because the loop switches each selector off. The size test matters
    // for an empty list, where the three indices are still 0.
    for (int r : {r1, r2, r3})
        if (r < int(levels.size()) && levels[size_t(r)])
            if (eng::GameObject* sel = ChildOf(levels[size_t(r)]->gameObject(), kSelectorChild)) sel->SetActive(true);
    // A mode index outside the list leaves all mode objects hidden.
    for (auto& m : modes) SetShown(m.Mode_Obj, false);
    if (CurrentRun().menu.CurrentMode >= 0 && CurrentRun().menu.CurrentMode < int(modes.size()))
        SetShown(modes[size_t(CurrentRun().menu.CurrentMode)].Mode_Obj, true);
    setLevelRect(1);
}

float menu_manager::SliderValueMode1(int level) {
    if (level < 0 || careers::ModeOf(level) != 0) return 0;
    // The integer division makes steps of four levels: level 5 gives 5 / 4 = 1, so 0.25, and level
    // 9 gives 2, so 0.5.
    return float(level / 4) * 0.25f;
}

float menu_manager::SliderValueMode2(int level) {
    if (careers::ModeOf(level) != 1) return 0;
    // Counted from the mode's own first level: the seventh level has offset 6, and 6 / 4 = 1 gives
    // 0.25.
    return float((level - careers::FirstLevelOf(1)) / 4) * 0.25f;
}

float menu_manager::SliderValueMode3(int level) {
    if (!careers::IsRaceLevel(level)) return 0;
    const int race = level - careers::FirstLevelOf(careers::kRaceMode);  // 0-9
    // Offsets 0 to 3 fall through to 0, 4 to 6 give the middle, and 7 upward the far end.
    if (race >= 4 && race <= 6) return 0.5f;
    if (race >= 7) return 1;
    return 0;
}

void menu_manager::setLevelRect(float d_time) {
    // The targets are worked out now but reach the scroll bars only in OnUpdate, once _waitUntil
    // has set isScroll.
    j = SliderValueMode1(CurrentRun().menu.currentLevelMode1);
    k = SliderValueMode2(CurrentRun().menu.currentlevelMode2);
    l = SliderValueMode3(CurrentRun().menu.currentLevelMode3);
    StartSequence(_waitUntil(d_time));
}

eng::Sequence menu_manager::_waitUntil(float d_time) {
    // CheckAndUnlocklvl is often called just before the panel is shown, so the pinning time starts
    // only when the panel is really active.
    co_await eng::WaitUntil([this] { return levelSelection_panel && levelSelection_panel->ActiveInHierarchy(); });
    isScroll = true;
    // After d_time seconds the bars are released and the player can scroll. isNext is held until
    // then as well, since ActivateMenu uses it to choose the level list.
    ActionTimer::AfterWait(this, [this] {
        isScroll = false;
        CurrentRun().menu.isNext = false;
    }, d_time);
}

void menu_manager::SelectLevelBtn_lvlSec(int level) {
    CurrentRun().menu.isAlreadyUnlocked = false;
    sound::PlayNext();
    // A try-for-free level goes into videoRewardedLevel and leaves CurrentLevel as it was. The
    // flag is already set when the call comes from TryForFree_Play; otherwise the saved mark
    // decides.
    if (CurrentRun().menu.TryFree) {
        CurrentRun().menu.videoRewardedLevel = level;
    } else if (isLevelUnlockedWithVideo(level)) {
        CurrentRun().menu.TryFree = true;
        CurrentRun().menu.videoRewardedLevel = level;
    } else {
        CurrentRun().menu.CurrentLevel = level;
    }
    // Records whether the following level was open before this run: choosing level 3 looks at the
    // key of level 4.
    if (eng::Prefs::GetInt(SaveKeys::Level(level + 1)) == 1) CurrentRun().menu.isAlreadyUnlocked = true;
    StartSequence(ActivateGarrageObjects());
}

void menu_manager::TryForFree(int level) {
    tryForFree_UnlockedLevel = level;
    if (eng::Platform::IsPhone()) {
        adsManager* a = adsManager::Instance.Get();
        if (!a || !a->isRewardedVideoAdLoaded) {
            ShowToast::showToastMessage("Video is Not available yet");
            return;
        }
        // Set before the ad is shown, because GrantMenuReward goes by it to show the unlocked
        // panel instead of paying coins.
        CurrentRun().menu.Reward_type = "lvl";
        TFF_Level = level;
        a->ShowRewardedVideoAd();
        // The level opens now, whether or not the video is watched to its end.
        OpenForFree(level);
        return;
    }
    TFF_Level = level;
    // Off the phone no ad is involved, and the success panel appears only if the unlock was saved.
    if (OpenForFree(level)) TryForFree_Success();
}

void menu_manager::TryForFree_Success() { SetShown(Level_Unlocked, true); }

void menu_manager::TryForFree_Play() {
    // Must be set before the call below, which then files the level as videoRewardedLevel.
    CurrentRun().menu.TryFree = true;
    SelectLevelBtn_lvlSec(TFF_Level);
    SetShown(Level_Unlocked, false);
    OpenForFree(tryForFree_UnlockedLevel);
}

bool menu_manager::OpenForFree(int level) {
    // The unlock and its try-for-free mark go together: a level opened by a video never turns
    // into one that counts as won by play.
    eng::PrefsBatch open;
    open.SetInt(SaveKeys::TryForFreeUnlockedLevel(level), 1).SetInt(SaveKeys::Level(level), 1);
    return save_notices::Commit(open, save_notices::kProgressNotSaved);
}

}  // namespace game
