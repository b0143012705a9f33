// The main menu's settings, rating, sharing, quitting and coin offers, and the player profile.
#include "engine/systems/storage/Prefs.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/RectTransform.h"
#include "engine/systems/ui/InputField.h"
#include "engine/systems/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/systems/platform/Screen.h"
#include "engine/systems/input/InputModule.h"
#include "game/menu/KeyBindings.h"
#include "game/menu/KeyBindingsPanel.h"
#include "game/menu/MenuPanelProfile.h"
#include "game/scenes/PersistentObjects.h"
#include "game/menu/ProfileCreator.h"
#include "game/audio/music.h"
#include "game/state/OutsideLinks.h"
#include "game/state/RunState.h"
#include "tests/scenarios/MainMenuFixture.h"
#include "vehiclekit/ControlSettings.h"

using namespace game;

using eng::Prefs;

namespace {
// A mark is shown or hidden through its Image's enabled flag, not by switching the object off. A
// missing object reads as false, so a true result also proves the mark exists. An object that is
// found must carry an Image.
bool MarkOn(MainMenu& menu, const std::string& name) {
    eng::GameObject* o = menu.Find(name);
    return o && o->GetComponent<eng::Image>()->enabled();
}
}  // namespace

// Just the value 1 counts as on for these two settings. A stored 5 therefore shows no mark, and
// the first press turns it into 1, exactly as it does for a stored 0.
TEST(MenuSettings, SoundAndMusicToggleAndTheirMarksFollow) {
    struct Case {
        const char* what;
        int stored;  // -1: no key
        int after;
    } cases[] = {{"on", 1, 0}, {"off", 0, 1}, {"a foreign 5", 5, 1}};
    for (const Case& c : cases) {
        for (const std::string key : {SaveKeys::Sound, SaveKeys::Music}) {
            MenuRunValues::Reset();
            MainMenu menu([&] {
                MainMenu::Returning();
                Prefs::SetInt(SaveKeys::Mode(0), 1);  // not a first run: the stored values stay
                // Both settings are written as on first, then the one under test is overwritten,
                // so the other never adds a state of its own to the case.
                Prefs::SetInt(SaveKeys::Sound, 1);
                Prefs::SetInt(SaveKeys::Music, 1);
                Prefs::SetInt(key, c.stored);
            });
            const std::string mark = key == SaveKeys::Sound ? "SoundOn" : "MusicOn";
            // Read before any click: the marks must be right from the menu's start and not only
            // after the first toggle.
            EXPECT_EQ(MarkOn(menu, mark), c.stored == 1) << c.what << " " << key << ": the start shows the setting";
            ASSERT_TRUE(menu.Click("SettingBtn_menu"));
            ASSERT_TRUE(menu.Click(key == SaveKeys::Sound ? "OnSoundBtn_menu" : "OnMusicBtn_menu"));
            EXPECT_EQ(Prefs::GetInt(key), c.after) << c.what << " " << key;
            EXPECT_EQ(MarkOn(menu, mark), c.after == 1) << c.what << " " << key;
        }
    }
}

// The opposite rule to sound and music: anything but a stored 0 is on. A missing key and a 5 both
// show the mark, and the first press writes 0 for them.
TEST(MenuSettings, TheGhostSwitchIsOnUntilTurnedOff) {
    struct Case {
        const char* what;
        int stored;  // -1: no key
        bool shownOn;
        int after;
    } cases[] = {{"never set", -1, true, 0}, {"on", 1, true, 0}, {"off", 0, false, 1}, {"a foreign 5", 5, true, 0}};
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            Prefs::SetInt(SaveKeys::Mode(0), 1);
            // A negative value writes nothing, which leaves the key absent for the "never set"
            // case.
            if (c.stored >= 0) Prefs::SetInt(SaveKeys::Ghost, c.stored);
        });
        EXPECT_EQ(MarkOn(menu, "GhostOn"), c.shownOn) << c.what;
        ASSERT_TRUE(menu.Click("SettingBtn_menu"));
        ASSERT_TRUE(menu.Click("OnGhostBtn_menu"));
        // The default of -1 tells a stored 0 from a key that the press failed to write.
        EXPECT_EQ(Prefs::GetInt(SaveKeys::Ghost, -1), c.after) << c.what;
        EXPECT_EQ(MarkOn(menu, "GhostOn"), c.after == 1) << c.what;
    }
}

// The button changes the setting, and the music object picks it up when it is next updated. That
// is why the menu runs for a moment between each press and the volume check.
TEST(MenuSettings, MusicFollowsTheToggleOnItsNextStep) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    ASSERT_TRUE(menu.Click("OnMusicBtn_menu"));
    menu.Run(0.03);
    EXPECT_FLOAT_EQ(music::Instance->Audio->volume, 0.0f);
    ASSERT_TRUE(menu.Click("OnMusicBtn_menu"));
    menu.Run(0.03);
    EXPECT_FLOAT_EQ(music::Instance->Audio->volume, music::kVolume);
}

TEST(MenuSettings, TheControlSchemeButtonsSetTheSchemeAndTheirMarks) {
    MainMenu menu(MainMenu::Returning);
    // The scheme is static and may still hold what an earlier test chose. It is reset here and
    // again at the end, so the choice leaks neither in nor out.
    vk::ControlSettings::Reset();
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    ASSERT_TRUE(menu.Click("onChangeControlBtn_Steering"));
    EXPECT_EQ(vk::ControlSettings::Scheme(), vk::ControlSettings::kSteeringWheel);
    // Both marks are checked after each press, because the two schemes exclude each other:
    // lighting one has to put the other out.
    EXPECT_FALSE(MarkOn(menu, "ButtonCtrl"));
    EXPECT_TRUE(MarkOn(menu, "SteeringCtrl"));
    ASSERT_TRUE(menu.Click("onChangeControlBtn_Button"));
    EXPECT_EQ(vk::ControlSettings::Scheme(), vk::ControlSettings::kTouchButtons);
    EXPECT_TRUE(MarkOn(menu, "ButtonCtrl"));
    EXPECT_FALSE(MarkOn(menu, "SteeringCtrl"));
    vk::ControlSettings::Reset();
}

// Four stars is the lowest rating that opens the store page; three closes the panel and opens
// nothing. A row left untouched counts as five, so it opens the page too. Either way the player
// ends up on the main menu.
TEST(MenuRating, TheStorePageOpensOnlyForAGoodRating) {
    struct Case {
        const char* what;
        int pick;  // 0: leave the row untouched
        bool opens;
    } cases[] = {{"three stars", 3, false}, {"one star", 1, false}, {"four stars", 4, true}, {"five", 5, true},
                 {"untouched row", 0, true}};
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        ASSERT_TRUE(menu.Click("RateUsBtn_menu"));
        menu.Run(0.3);  // the row's stars come back
        EXPECT_EQ(menu.mm->star, 5) << c.what;
        if (c.pick) ASSERT_TRUE(menu.Click("RateUSStar_" + std::to_string(c.pick))) << c.what;
        int lit = 0;
        // ActiveSelf adds 1 for a lit star and 0 for a dark one, so a pick of 3 must give a sum of
        // 3.
        for (auto& s : menu.mm->RateUSBTn) lit += s->ActiveSelf();
        EXPECT_EQ(lit, c.pick ? c.pick : 5) << c.what;
        ASSERT_TRUE(menu.Click("QuitRateUS")) << c.what;
        EXPECT_EQ(eng::Platform::LastOpenedUrl() == links::kStorePage, c.opens) << c.what;
        EXPECT_EQ(menu.ShownPanels(), "menu_panel") << c.what;
        EXPECT_EQ(menu.mm->_CurrentPanel, CurrentStatus::MainMenu) << c.what;
    }
}

// The row relights its stars a short while after the panel opens. A star picked within that delay
// must not be overwritten: after picking 2, the later relighting has to leave 2 lit and not 5.
TEST(MenuRating, AStarPickedBeforeTheRowsStarsComeBackIsWhatStaysLit) {
    for (int pick : {2, 4, 5}) {
        MenuRunValues::Reset();
        MainMenu menu(MainMenu::Returning);
        ASSERT_TRUE(menu.Click("RateUsBtn_menu"));
        menu.Run(0.05);  // before the stars come back
        ASSERT_TRUE(menu.Click("RateUSStar_" + std::to_string(pick)));
        // Runs well past the delay, so the relighting has had its chance to undo the pick.
        menu.Run(0.5);
        int lit = 0;
        for (auto& s : menu.mm->RateUSBTn) lit += s->ActiveSelf();
        EXPECT_EQ(menu.mm->star, pick);
        EXPECT_EQ(lit, pick) << "the lit stars are the kept rating";
    }
}

TEST(MenuLinks, ShareMoreGamesPrivacyAndQuit) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("More_menu"));
    ASSERT_TRUE(menu.Click("ShareItBtn_menu"));
    EXPECT_EQ(eng::Platform::LastSharedUrl(), links::kStoreWebPage);
    EXPECT_EQ(eng::Platform::LastSharedTitle(), "Quillhaven");
    ASSERT_TRUE(menu.Click("CP_Website"));
    EXPECT_EQ(eng::Platform::LastOpenedUrl(), links::kWebsite) << "a CP button opens the address it carries";
    ASSERT_TRUE(menu.Click("MoreGamesBtn_menu"));
    EXPECT_EQ(eng::Platform::LastOpenedUrl(), links::kMoreGames);
    // None of the links above may move the player off the main menu.
    EXPECT_EQ(menu.ShownPanels(), "menu_panel");
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    ASSERT_TRUE(menu.Click("PrivacyPolicyBtn_Stng"));
    EXPECT_EQ(eng::Platform::LastOpenedUrl(), links::kPrivacyPolicy);
    for (const char* address : {links::kStorePage, links::kMoreGames, links::kPrivacyPolicy})
        EXPECT_TRUE(eng::Platform::IsOpenableUrl(address)) << address;
    // Quit: Back on the main menu, then yes; the store keeps what was written.
    menu.mm->BackBtn();
    // The first Back left the settings. This one is pressed on the main menu itself, where it
    // brings up the question whether to quit.
    menu.mm->BackBtn();
    EXPECT_EQ(menu.ShownPanels(), "quite_panel");
    // Written just before quitting, with no explicit save, to check that the way out does not drop
    // a late change.
    Prefs::SetInt(SaveKeys::TotalCash, 777);
    ASSERT_TRUE(menu.Click("QuitYes_Quit"));
    EXPECT_TRUE(menu.engine.QuitRequested());
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 777);
}

// The returning player starts with 100 coins and each finished video adds 1000, so the balance is
// 1100 after the first round and 2100 after the second. The second round shows that a new video
// becomes available once the first has been used up.
TEST(MenuCoins, TwoVideosPayTwoThousandEachWithItsConfirmation) {
    MainMenu menu(MainMenu::Returning, true);
    // Gives the ad service time to load the first video; the flag checked in the loop depends on
    // it.
    menu.Run(1.0);
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(adsManager::Instance->isRewardedVideoAdLoaded) << round;
        ASSERT_TRUE(menu.Click("GetFreeCoins")) << round;
        // Long enough for the video to play to its end, which is what earns the reward.
        menu.Run(40);
        EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100 + 1000 * round) << round;
        EXPECT_TRUE(menu.Shown("rewarded_panel")) << round;
        ASSERT_TRUE(menu.Click("CloseReward_Panel")) << round;
        menu.Run(2.0);  // the next video loads
    }
}

TEST(MenuCoins, AVideoClosedEarlyGrantsNothing) {
    MainMenu menu(MainMenu::Returning, true);
    menu.Run(1.0);
    ASSERT_TRUE(menu.Click("GetFreeCoins"));
    // Stops while the video is still playing, so that closing it counts as leaving early.
    menu.ads->RunFor(2.0);
    // The true result proves that an ad was on screen to close; without it the unchanged balance
    // would prove nothing.
    EXPECT_TRUE(menu.ads->CloseFullScreen(true));
    menu.Run(1.0);
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100);
    EXPECT_FALSE(menu.Shown("rewarded_panel"));
}

// Walks from the main menu through mode and level to the garage and tries to buy the second car
// with 100 coins. The refusal opens an offer whose video pays 1000. While the video is pending,
// Reward_type holds "coin"; it must be empty again after the payment and after the offer is
// closed.
TEST(MenuCoins, TooFewCoinsInTheGarageOffersAVideoForAThousand) {
    MainMenu menu(MainMenu::Returning, true);
    menu.Run(1.0);
    ASSERT_TRUE(menu.Click("PlayBtn_Menu"));
    ASSERT_TRUE(menu.Click("ModeSelection_Btn_0"));
    ASSERT_TRUE(menu.Click("SelectLevelBtn_lvlSec_0"));
    ASSERT_TRUE(menu.Click("Next_vehicle"));
    ASSERT_TRUE(menu.Click("BuyVehicle_onCash"));
    EXPECT_TRUE(menu.Shown("NotEnoughCoins_panel"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 100) << "nothing is taken";
    ASSERT_TRUE(menu.Click("Get1000Coins"));
    EXPECT_EQ(CurrentRun().menu.Reward_type, "coin");
    menu.Run(40);
    // 100 + 1000, paid once.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::TotalCash), 1100);
    EXPECT_FALSE(menu.Shown("NotEnoughCoins_panel"));
    EXPECT_TRUE(menu.Shown("rewarded_panel"));
    EXPECT_EQ(CurrentRun().menu.Reward_type, "");
    // Now the car is affordable... not yet (1,500): the offer shows again and closes.
    ASSERT_TRUE(menu.Click("CloseReward_Panel"));
    ASSERT_TRUE(menu.Click("BuyVehicle_onCash"));
    ASSERT_TRUE(menu.Click("CrossNotEnough_coins"));
    EXPECT_FALSE(menu.Shown("NotEnoughCoins_panel"));
    // Closing the offer without watching must also clear the pending reward, or a later video
    // could be taken for this one.
    EXPECT_EQ(CurrentRun().menu.Reward_type, "");
}

// Follows a name through the editor: the placeholder shows the stored name or the default hint,
// the field turns typed letters to upper case, and SAVE writes the result. Saving an empty field
// keeps an existing name, while a fresh profile becomes "GUEST".
TEST(MenuProfile, NamesAndPicturesAsTheEditorSavesThem) {
    struct Case {
        const char* what;
        const char* saved;  // nullptr: fresh profile
        const char* typed;
        const char* stored;
    } cases[] = {
        {"fresh profile, nothing typed", nullptr, "", "GUEST"},
        {"typed in lower case", nullptr, "max", "MAX"},
        {"saved profile, nothing typed", "RITA", "", "RITA"},
        {"saved profile, a new name", "RITA", "Jo", "JO"},
    };
    for (const Case& c : cases) {
        MenuRunValues::Reset();
        MainMenu menu([&] {
            MainMenu::Returning();
            if (c.saved) Prefs::SetString(SaveKeys::PlayerName, c.saved);
        });
        ASSERT_TRUE(menu.Click("OnAvatarBtnClicked")) << c.what;
        EXPECT_TRUE(menu.Shown("AvatarPanel")) << c.what << ": the card opens the editor";
        EXPECT_EQ(menu.ShownPanels(), "AvatarPanel") << c.what;
        auto* field = menu.Find("playerNameInputField")->GetComponent<eng::InputField>();
        EXPECT_EQ(field->placeholder->GetText(), c.saved ? c.saved : ProfileCreator::kPlaceholder) << c.what;
        field->InsertText(c.typed);
        // The && binds before the ||, and both before the ?:. The field is expected empty in the
        // two cases with nothing typed (stored "GUEST", or a saved name kept) and otherwise holds
        // the stored name, "MAX" or "JO". GUEST is wrapped in a std::string so that text is
        // compared, not pointers.
        EXPECT_EQ(field->GetText(), std::string(c.stored == std::string("GUEST") || c.saved && !*c.typed ? "" : c.stored))
            << c.what << ": shown in upper case as typed";
        ASSERT_TRUE(menu.Click("savePlayerName")) << c.what;
        EXPECT_EQ(Prefs::GetString(SaveKeys::PlayerName), c.stored) << c.what;
        ASSERT_TRUE(menu.Click("ActivateMainMenu")) << c.what;
        EXPECT_EQ(menu.TextOf("avatarName_Text"), c.stored) << c.what << ": the card shows the saved name";
    }
}

// A store holding a name of millions of characters (an old build, a hand edit) still opens the
// menu: the card and the editor show the name cut to the editor's limit.
TEST(MenuProfile, AHugeStoredNameIsShownCutToTheEditorsLimit) {
    MainMenu menu([] {
        MainMenu::Returning();
        Prefs::SetString(SaveKeys::PlayerName, std::string(3'000'000, 'Q'));
    });
    // Read before the editor has been opened, so the card has to cut the name by itself.
    EXPECT_EQ(menu.TextOf("avatarName_Text"), std::string(ProfileCreator::kNameLimit, 'Q'));
    ASSERT_TRUE(menu.Click("OnAvatarBtnClicked"));
    auto* field = menu.Find("playerNameInputField")->GetComponent<eng::InputField>();
    EXPECT_EQ(field->placeholder->GetText(), std::string(ProfileCreator::kNameLimit, 'Q'));
}

// Pictures are numbered from 0, so the third one is index 2 and sprite "avatar2". The editor's
// preview changes with the click, and the card on the main menu is checked after the editor is
// left.
TEST(MenuProfile, TheThirdPictureIsStoredAsTwoAndShowsOnTheCard) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("OnAvatarBtnClicked"));
    ASSERT_TRUE(menu.Click("saveSelectedImageIndex_2"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::PlayerAvatarIndex), 2);
    EXPECT_EQ(menu.Find("playerAvatarImage")->GetComponent<eng::Image>()->sprite, "avatar2");
    // The marker takes some time to move to the chosen picture, so its position is compared only
    // after this wait.
    menu.Run(0.5);
    auto* marker = menu.Find("selecter")->GetComponent<eng::RectTransform>();
    auto* third = menu.Find("saveSelectedImageIndex_2")->GetComponent<eng::RectTransform>();
    EXPECT_EQ(marker->anchoredPosition, third->anchoredPosition) << "the marker has reached the picture";
    ASSERT_TRUE(menu.Click("ActivateMainMenu"));
    EXPECT_EQ(menu.Find("avatar_Image")->GetComponent<eng::Image>()->sprite, "avatar2");
}

TEST(MenuProfile, NamesAreShortAndControlCharactersAreDropped) {
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("OnAvatarBtnClicked"));
    auto* field = menu.Find("playerNameInputField")->GetComponent<eng::InputField>();
    // The literal is split after \x01 because a hex escape takes in all the hex digits that
    // follow, and "cdef" would become part of it. With the tab and the \x01 dropped the text is
    // the 26 letters, so it begins "ABCD" and is cut at the limit.
    field->InsertText("a\tb\x01" "cdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(field->GetText().size(), size_t(ProfileCreator::kNameLimit));
    EXPECT_EQ(field->GetText().substr(0, 4), "ABCD");
}

// The stored 31 has no picture. The card and the editor each look the index up, so both are
// checked for the fall back to picture 0.
TEST(MenuProfile, AnIndexOutsideTheListShowsPictureZero) {
    MainMenu menu([] {
        MainMenu::Returning();
        Prefs::SetInt(SaveKeys::PlayerAvatarIndex, 31);
    });
    EXPECT_EQ(menu.Find("avatar_Image")->GetComponent<eng::Image>()->sprite, "avatar0");
    ASSERT_TRUE(menu.Click("OnAvatarBtnClicked"));
    EXPECT_EQ(menu.Find("playerAvatarImage")->GetComponent<eng::Image>()->sprite, "avatar0");
}

namespace {
// Desktop settings put the mixer and the window state back as they were.
struct DesktopGuard {
    // Resets on the way in as well as out: the screen and the mixer are global, so a test must
    // neither inherit a level or full screen from an earlier one nor pass its own on. Declared
    // before the menu, the guard does its last reset after the menu is gone.
    DesktopGuard() { Reset(); }
    ~DesktopGuard() { Reset(); }
    static void Reset() {
        eng::Screen::SetFullScreen(false);
        eng::AudioMixer::Instance().SetBusVolume(eng::kEffectsBus, 1);
        eng::AudioMixer::Instance().SetBusVolume(eng::kMusicBus, 1);
    }
};
}  // namespace

// Starts at 100, where another step up changes nothing. Three steps down give 70, which reaches
// the effects bus as 0.7. The levels are stored as whole percents and the mixer takes fractions.
TEST(DesktopSettingsMenu, LevelsStepByTenWithinTheirRangeAndReachTheMixer) {
    DesktopGuard guard;
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    EXPECT_EQ(menu.TextOf("SoundLevelText"), "100%");
    ASSERT_TRUE(menu.Click("SoundLevelUp_menu"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::DesktopSoundLevel), 100) << "not past 100";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(menu.Click("SoundLevelDown_menu"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::DesktopSoundLevel), 70);
    EXPECT_EQ(menu.TextOf("SoundLevelText"), "70%");
    EXPECT_FLOAT_EQ(eng::AudioMixer::Instance().BusVolume(eng::kEffectsBus), 0.7f);
    // Ten steps lead from 100 to 0; the last two press against the lower end.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(menu.Click("MusicLevelDown_menu"));
    EXPECT_EQ(Prefs::GetInt(SaveKeys::DesktopMusicLevel), 0) << "not below 0";
    EXPECT_FLOAT_EQ(eng::AudioMixer::Instance().BusVolume(eng::kMusicBus), 0.0f);
    EXPECT_FLOAT_EQ(eng::AudioMixer::Instance().BusVolume(eng::kEffectsBus), 0.7f) << "each level its own bus";
    // The level acts on a bus, so the music must play through the music bus for its row to have
    // any effect.
    EXPECT_EQ(music::Instance->Audio->bus, eng::kMusicBus);
}

// The scale is a ladder with automatic, stored as 0, on top, then 100 down to 50 in tens. Presses
// at either end stay where they are: Up on automatic stores 0, and the second Down at 50 leaves
// 50.
TEST(DesktopSettingsMenu, ThreeDQualityStepsDownFromAutomaticToHalfAndBack) {
    DesktopGuard guard;
    MainMenu menu(MainMenu::Returning);
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    EXPECT_EQ(menu.TextOf("RenderScaleText"), "AUTO") << "automatic until the player picks a scale";
    ASSERT_TRUE(menu.Click("RenderScaleUp_menu"));
    // A default of -1 is needed because 0 is a real value here: it shows that the press wrote
    // automatic to the store.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::RenderScale, -1), 0) << "nothing above automatic";
    struct Step {
        const char* button;
        int stored;
        const char* shown;
    } steps[] = {{"RenderScaleDown_menu", 100, "100%"}, {"RenderScaleDown_menu", 90, "90%"},
                 {"RenderScaleDown_menu", 80, "80%"},   {"RenderScaleDown_menu", 70, "70%"},
                 {"RenderScaleDown_menu", 60, "60%"},   {"RenderScaleDown_menu", 50, "50%"},
                 {"RenderScaleDown_menu", 50, "50%"},   {"RenderScaleUp_menu", 60, "60%"}};
    for (auto& st : steps) {
        ASSERT_TRUE(menu.Click(st.button));
        EXPECT_EQ(Prefs::GetInt(SaveKeys::RenderScale, -1), st.stored) << st.button;
        EXPECT_EQ(menu.TextOf("RenderScaleText"), st.shown) << st.button;
    }
    Prefs::SetInt(SaveKeys::RenderScale, 75);  // between two rungs: the next one up
    ASSERT_TRUE(menu.Click("RenderScaleUp_menu"));
    // A stored 75 counts as the rung above it, 80, and the press then moves one further, to 90.
    EXPECT_EQ(Prefs::GetInt(SaveKeys::RenderScale, -1), 90);
}

// A level outside 0 to 100 is not clamped to the nearest end: both 250 and -5 give full volume, a
// bus at 1.0, with one log line. A valid 40 arrives as 0.4 without a line.
TEST(DesktopSettingsMenu, StoredLevelsApplyAtStartAndADamagedOneFallsBackWithOneLine) {
    struct Case {
        const char* what;
        int stored;
        float bus;
        int logLines;
    } cases[] = {{"a stored level", 40, 0.4f, 0}, {"above the range", 250, 1.0f, 1}, {"below it", -5, 1.0f, 1}};
    for (const Case& c : cases) {
        DesktopGuard guard;
        MenuRunValues::Reset();
        // Must exist before the menu, since the stored level is read and reported while the menu
        // starts.
        eng::LogCapture log;
        MainMenu menu([&] {
            MainMenu::Returning();
            Prefs::SetInt(SaveKeys::DesktopSoundLevel, c.stored);
        });
        EXPECT_FLOAT_EQ(eng::AudioMixer::Instance().BusVolume(eng::kEffectsBus), c.bus) << c.what;
        EXPECT_EQ(log.Count("desktop_sound_level"), c.logLines) << c.what;
    }
}

// The switch turns full screen on, F11 turns it off and a second F11 turns it on again, so the
// store ends at 1. Both ways must change the screen, and the store has to follow each time.
TEST(DesktopSettingsMenu, FullScreenFollowsTheSwitchAndF11AndIsRemembered) {
    DesktopGuard guard;
    {
        MainMenu menu(MainMenu::Returning);
        ASSERT_TRUE(menu.Click("SettingBtn_menu"));
        EXPECT_FALSE(eng::Screen::FullScreen());
        EXPECT_FALSE(MarkOn(menu, "FullscreenOn"));
        ASSERT_TRUE(menu.Click("OnFullscreenBtn_menu"));
        EXPECT_TRUE(eng::Screen::FullScreen());
        EXPECT_TRUE(MarkOn(menu, "FullscreenOn"));
        EXPECT_EQ(Prefs::GetInt(SaveKeys::DesktopFullScreen), 1);
        eng::Input::TapKey(eng::Key::F11);
        // The key is handled in a frame, so the menu has to run before the screen and the store
        // are read.
        menu.Run(0.05);
        EXPECT_FALSE(eng::Screen::FullScreen()) << "F11 switches back";
        EXPECT_EQ(Prefs::GetInt(SaveKeys::DesktopFullScreen), 0);
        eng::Input::TapKey(eng::Key::F11);
        menu.Run(0.05);
    }
    // The next run of the program starts in full screen from the store.
    eng::Screen::SetFullScreen(false);
    // Clears the run's values but not the store, which has to carry the setting over to the new
    // engine. The screen was switched off just above, so a true result can only come from that
    // stored 1.
    MenuRunValues::Reset();
    eng::Engine engine;
    engine.Scenes().SetBuildList({{"s", [](eng::Scene& s) { game::AddPersistentObjects(s); }}});
    engine.Scenes().LoadNow("s");
    // Checked right after the load, with no frame run in between: the setting applies as the
    // persistent objects are added.
    EXPECT_TRUE(eng::Screen::FullScreen());
}

namespace {
// Driving keys back at their defaults around a test.
struct KeysGuard {
    KeysGuard() = default;
    // The bindings live in a static table that outlasts the menu, so a key rebound in one test
    // would still drive in the next.
    ~KeysGuard() { KeyBindings::ResetToDefaults(); }
};
// Presses `key` for one frame of the menu.
void Tap(MainMenu& menu, eng::Key key) {
    eng::Input::TapKey(key);
    menu.Run(1 / 60.0);
    menu.Run(1 / 60.0);
}
}  // namespace

// Each action has a fixed arrow key and a second key that can be changed. The steps depend on each
// other: gas takes G and gives up W, so G is then refused for the brake and W accepted.
TEST(DrivingKeys, ARebindTakesTheNextKeyAndADuplicateIsRefused) {
    MainMenu menu(MainMenu::Returning);
    KeysGuard keys;
    ASSERT_TRUE(menu.Click("SettingBtn_menu"));
    ASSERT_TRUE(menu.Click("OpenKeys"));
    EXPECT_EQ(menu.TextOf("RebindKey_Gas/Text"), "Up / W");
    // From this click until a key arrives the panel is waiting, and the next key goes to the
    // binding instead of to the menu.
    ASSERT_TRUE(menu.Click("RebindKey_Gas"));
    EXPECT_TRUE(KeyBindingsPanel::CapturingKey());
    Tap(menu, eng::Key::G);
    EXPECT_FALSE(KeyBindingsPanel::CapturingKey());
    EXPECT_EQ(Prefs::GetString("key_gas"), "G");
    EXPECT_EQ(menu.TextOf("RebindKey_Gas/Text"), "Up / G") << "the arrow key stays";
    // G for the brake too: refused, with a message, and nothing changes.
    ASSERT_TRUE(menu.Click("RebindKey_Brake"));
    Tap(menu, eng::Key::G);
    EXPECT_EQ(CurrentRun().notices.toastString, "G is already used for Gas");
    // An action without a stored key reads as empty and uses its default, so the empty text shows
    // that the refusal wrote nothing.
    EXPECT_EQ(Prefs::GetString("key_brake"), "");
    // W is free again now that the gas answers to Up and G.
    ASSERT_TRUE(menu.Click("RebindKey_Brake"));
    Tap(menu, eng::Key::W);
    EXPECT_EQ(Prefs::GetString("key_brake"), "W");
    // Escape keeps the old key; the arrows are taken as keys, not as menu moves.
    ASSERT_TRUE(menu.Click("RebindKey_Left"));
    Tap(menu, eng::Key::Escape);
    EXPECT_EQ(Prefs::GetString("key_left"), "");
    EXPECT_TRUE(menu.Shown("KeysPanel")) << "Escape ended the wait, not the panel";
    ASSERT_TRUE(menu.Click("ResetKeys"));
    // Going back to the defaults removes the stored key instead of writing "W" over it.
    EXPECT_EQ(Prefs::GetString("key_gas"), "");
    EXPECT_EQ(menu.TextOf("RebindKey_Gas/Text"), "Up / W");
}

TEST(DrivingKeys, AReboundGasKeyDrivesAndTheOldOneNoLongerDoes) {
    MainMenu menu(MainMenu::Returning);
    KeysGuard keys;
    // An empty result means the key was accepted; a refusal returns its message.
    ASSERT_EQ(KeyBindings::Rebind(KeyBindings::ActionOf("Gas"), eng::Key::G), "");
    struct Case {
        eng::Key key;
        bool drives;
    } cases[] = {{eng::Key::G, true}, {eng::Key::W, false}, {eng::Key::Up, true}};  // the arrow stays
    for (const Case& c : cases) {
        // The key is held, not tapped, because the drive value is read while it is down. It is
        // released and a frame is run before the next case, so a held G cannot make W seem to
        // drive.
        eng::Input::SetKey(c.key, true);
        menu.Run(1 / 60.0);
        EXPECT_EQ(eng::Input::DriveValue(eng::DriveControl::Gas) > 0, c.drives) << eng::KeyName(c.key);
        eng::Input::SetKey(c.key, false);
        menu.Run(1 / 60.0);
    }
}

// Starts the program on a store with one good binding and one that names no key. N must work the
// nitro, while "Banana" costs one log line and leaves the handbrake on its default, Space.
TEST(DrivingKeys, BindingsSurviveARestartAndADamagedOneFallsBackWithOneLine) {
    KeysGuard keys;
    eng::Prefs::OpenInMemory();
    Prefs::SetString("key_nitro", "N");
    Prefs::SetString("key_handbrake", "Banana");
    eng::LogCapture log;
    // A new run of the program: the persistent objects put the stored keys into the input table.
    eng::Engine engine;
    eng::InputModule input;
    engine.Scenes().SetBuildList({{"s", [](eng::Scene& s) { game::AddPersistentObjects(s); }}});
    engine.Scenes().LoadNow("s");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(log.Count("key_handbrake"), 1);
    // Removing the value also keeps the same line from being logged at every later start.
    EXPECT_EQ(Prefs::GetString("key_handbrake"), "") << "the damaged value is dropped";
    eng::Input::SetKey(eng::Key::N, true);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(eng::Input::GetDrive(eng::DriveControl::Nitro));
    eng::Input::SetKey(eng::Key::N, false);
    eng::Input::SetKey(eng::Key::Space, true);
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(eng::Input::GetDrive(eng::DriveControl::Handbrake)) << "the default key again";
    // Key states are static, so a Space left down would reach the tests that follow.
    eng::Input::SetKey(eng::Key::Space, false);
}
