#pragma once
// PurchaseConfirm: the garage's "are you sure" before coins are spent on a car. BUY asks once —
// "Buy Marlin for 1,500 coins?" — and only the confirm button goes on to the purchase; cancel
// closes the question and spends nothing.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Text;
}

namespace game {

class PurchaseConfirm : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // the question with its two buttons, hidden until asked
    eng::Ref<eng::Text> question;

    // "Buy NAME for PRICE coins?", the price as the interface writes coins ("#,##0").
    static std::string Question(const std::string& car, int price);

    // Shows the question; `buy` runs if the player confirms.
    void Ask(const std::string& car, int price, std::function<void()> buy);
    bool Asking() const;
    void ConfirmPurchase();
    void CancelPurchase();

    static void Describe(eng::ClassInfo<PurchaseConfirm>& c);

private:
    std::function<void()> pending_;
};

}  // namespace game
