/*
 * Holds one purchase as a callback while a panel asks about it. Ask stores the callback and opens
 * the panel; confirming runs it, cancelling drops it, and both close the panel.
 */
#include "game/garage/PurchaseConfirm.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/platform/Translator.h"
#include "engine/systems/ui/Text.h"
#include "game/audio/sound.h"
#include "game/state/CoinText.h"

namespace game {

std::string PurchaseConfirm::Question(const std::string& car, int price) {
    return eng::TrFill("Buy %s for %s coins?", {car, CoinText(price)});
}

void PurchaseConfirm::Ask(const std::string& car, int price, std::function<void()> buy) {
    // Asking again replaces a purchase still waiting, which then never runs.
    pending_ = std::move(buy);
    // Captured by value, so the maker doesn't rely on Ask's arguments outliving the call.
    if (question) question->SetTextMaker([car, price] { return Question(car, price); });
    if (panel) panel->SetActive(true);
}

bool PurchaseConfirm::Asking() const { return panel && panel->ActiveSelf() && pending_ != nullptr; }

void PurchaseConfirm::ConfirmPurchase() {
    // Taken out first: a second press while the purchase runs finds nothing to buy.
    std::function<void()> buy = std::move(pending_);
    // A moved-from std::function isn't guaranteed to be empty, so it is cleared explicitly.
    pending_ = nullptr;
    if (panel) panel->SetActive(false);
    // Run last, so a callback that calls Ask again keeps its new question and open panel.
    if (buy) buy();
}

void PurchaseConfirm::CancelPurchase() {
    sound::PlayBack();
    pending_ = nullptr;
    if (panel) panel->SetActive(false);
}

void PurchaseConfirm::Describe(eng::ClassInfo<PurchaseConfirm>& c) {
    c.Property("asking", [](const PurchaseConfirm& p) { return p.Asking(); })
        .Method("ConfirmPurchase", &PurchaseConfirm::ConfirmPurchase)
        .Method("CancelPurchase", &PurchaseConfirm::CancelPurchase);
}

}  // namespace game
