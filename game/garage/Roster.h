#pragma once
// The roster rules every garage shares: a car is owned exactly when its key holds "Purchased",
// browsing wraps around both ends, and a purchase takes the price only when the balance covers
// it.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/systems/storage/Prefs.h"
#include "game/state/SaveKeys.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

namespace roster {

inline bool Owned(int vehicle) { return eng::Prefs::GetString(SaveKeys::Vehicle(vehicle)) == SaveKeys::Purchased; }

// `current` moved by `step` (±1), wrapping past the last car to 0 and before 0 to the last.
inline int Wrapped(int current, int step, int count) {
    const int next = current + step;
    if (next > count - 1) return 0;
    if (next < 0) return count - 1;
    return next;
}

// The price of car `vehicle` in `prices`; 0 for a car the list does not price.
inline int PriceOf(int vehicle, const std::vector<int>& prices) {
    return vehicle >= 0 && vehicle < int(prices.size()) ? prices[size_t(vehicle)] : 0;
}

// The roster's start: the interface volume is opened when "Sound" is on, a missing
// "CurrentVehicle" is written as 0, and the stored car comes back, car 0 for an index past the
// roster (a damaged store, a roster that shrank).
int StartingVehicle(int count);

// Stores `vehicle` as "CurrentVehicle"; a car already stored there is not written again (the
// garage's availability check runs on every browse step).
inline void Drive(int vehicle) {
    if (!eng::Prefs::HasKey(SaveKeys::CurrentVehicle) || eng::Prefs::GetInt(SaveKeys::CurrentVehicle) != vehicle)
        eng::Prefs::SetInt(SaveKeys::CurrentVehicle, vehicle);
}

// The availability check of the menu garage and garageManager: a car not owned shows Buy with
// its price and hides Continue; an owned car hides Buy, shows Continue and is driven (Drive).
void ShowAvailability(int vehicle, const std::vector<int>& prices, const eng::Ref<eng::GameObject>& buy,
                      const eng::Ref<eng::GameObject>& next, const eng::Ref<eng::Text>& priceText);

enum class Purchase { Bought, TooFewCoins, NotSaved };

// Buys car `vehicle` at its price when the balance covers it: the balance drops by the price and
// the car is owned (and, with `drive`, becomes "CurrentVehicle"), all saved together, so a crash
// or a full disk never takes the coins without the car or gives the car for nothing. TooFewCoins
// (also for a car without a price) and NotSaved (the player is told) change nothing.
Purchase Buy(int vehicle, const std::vector<int>& prices, bool drive);

}  // namespace roster

}  // namespace game
