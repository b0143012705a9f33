#pragma once
// The garage's rim swap on one rim set of a car: when the set is swapped out its four wheels slide
// sideways to `Target_X_Pos` (into the body), then the set chosen in the garage is shown and this
// one hidden; a set that becomes shown slides its wheels back out to their rest positions. While
// the garage's smoke bar is open the rear wheels spin. Slides move at fixed speeds in metres per
// second of local x; the left-hand wheels rest at the negated right-hand values.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class wheels_animation : public eng::Component {
public:
    eng::Ref<eng::GameObject> FR, FL, RR, RL;
    float FW_Orignal_X_Pos = 0;
    float RW_Orignal_X_Pos = 0;
    float Target_X_Pos = 0;
    bool MoveToOrignal = false;
    bool MoveToTarget = false;

    static constexpr float kOutSpeed = 3.0f;  // back to rest
    static constexpr float kInSpeed = 2.0f;   // toward the target

    void OnEnable() override;
    void OnUpdate() override;
    void DisableWheels();

    static void Describe(eng::ClassInfo<wheels_animation>& c);
};

}  // namespace game
