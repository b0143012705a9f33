#pragma once
// Data_Utility: the developer save file's keyboard hook, kept alive across scene loads. Key S
// saves GD; key L loads it back into GD and logs its is1st and PlayerAge. On a phone without a
// keyboard it stays idle. The first copy wins; later copies destroy their own object.
#include <optional>

#include "engine/scene/Component.h"
#include "game/state/GameData.h"

namespace game {

class Data_Utility : public eng::Component {
public:
    std::optional<GameData> GD = GameData();

    static inline Data_Utility* Instance = nullptr;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace game
