#pragma once
// The garages' purchase question and a bought car's moment, built over a garage's canvas.
namespace eng {
class Transform;
}

namespace game {

class PurchaseConfirm;
class PurchaseMoment;

struct PurchaseDialog {
    PurchaseConfirm* confirm = nullptr;
    PurchaseMoment* moment = nullptr;
};

PurchaseDialog BuildPurchaseDialog(eng::Transform& canvas);

}  // namespace game
