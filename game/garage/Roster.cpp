/*
 * Keeps the stored roster state and the buttons in step: it picks the car to start on, switches
 * Buy and Continue by ownership, and settles a purchase. Prices are passed in by the caller, while
 * balance, ownership and current car are read from the preferences store on each call.
 */
#include "game/garage/Roster.h"

#include "engine/scene/GameObject.h"
#include "engine/systems/audio/AudioSource.h"
#include "engine/systems/ui/Text.h"
#include "game/state/CoinText.h"
#include "engine/systems/storage/PrefsBatch.h"
#include "game/state/SaveNotices.h"

namespace game {

namespace roster {

int StartingVehicle(int count) {
    if (eng::Prefs::GetInt(SaveKeys::Sound) == 1) eng::AudioListener::SetVolume(1);
    if (!eng::Prefs::HasKey(SaveKeys::CurrentVehicle)) eng::Prefs::SetInt(SaveKeys::CurrentVehicle, 0);
    const int stored = eng::Prefs::GetInt(SaveKeys::CurrentVehicle);
    // The fallback is returned but not stored: with a count of 3 and a stored 5 the caller gets 0
    // and the key keeps 5.
    return stored < 0 || stored >= count ? 0 : stored;
}

void ShowAvailability(int vehicle, const std::vector<int>& prices, const eng::Ref<eng::GameObject>& buy,
                      const eng::Ref<eng::GameObject>& next, const eng::Ref<eng::Text>& priceText) {
    const bool owned = Owned(vehicle);
    if (buy) buy->SetActive(!owned);
    if (next) next->SetActive(owned);
    if (!owned) {
        // The maker holds the price by value, so it does not depend on the price list staying
        // alive.
        if (priceText) priceText->SetTextMaker([price = PriceOf(vehicle, prices)] { return CoinText(price); });
    } else {
        Drive(vehicle);
    }
}

Purchase Buy(int vehicle, const std::vector<int>& prices, bool drive) {
    if (vehicle < 0 || vehicle >= int(prices.size())) return Purchase::TooFewCoins;
    const int balance = eng::Prefs::GetInt(SaveKeys::TotalCash);
    const int price = prices[size_t(vehicle)];
    // A price equal to the balance passes and leaves 0 coins.
    if (price > balance) return Purchase::TooFewCoins;
    eng::PrefsBatch buy;
    buy.SetInt(SaveKeys::TotalCash, balance - price).SetString(SaveKeys::Vehicle(vehicle), SaveKeys::Purchased);
    if (drive) buy.SetInt(SaveKeys::CurrentVehicle, vehicle);
    return save_notices::Commit(buy, save_notices::kPurchaseNotSaved) ? Purchase::Bought : Purchase::NotSaved;
}

}  // namespace roster

}  // namespace game
