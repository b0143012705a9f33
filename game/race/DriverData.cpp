/*
 * Writes a car's position, model and driver name into the row's three labels and can recolour the
 * same three in playerColor. A label that is not set is skipped, so a row may lack some of them.
 */
#include "game/race/DriverData.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/Text.h"

namespace game {

void DriverData::SetDriverRank_Name(int rank, const std::string& vehicleName, const std::string& driverName) {
    if (rankText) rankText->SetText(std::to_string(rank));
    if (vehicleNameText) vehicleNameText->SetText(vehicleName);
    if (driverNameText) driverNameText->SetText(driverName);
}

void DriverData::SetPlayerColor() {
    for (eng::Text* t : {rankText.Get(), vehicleNameText.Get(), driverNameText.Get()})
        if (t) t->color = playerColor;
}

void DriverData::Describe(eng::ClassInfo<DriverData>& c) {
    c.Field("playerColor", &DriverData::playerColor);
}

}  // namespace game
