/*
 * Fills the four text cells of a result row and colors them. SetPlayerColor has to come after
 * SetDecisionRank, which sets the color of each cell it fills.
 */
#include "game/race/DecisionRankData.h"

#include "engine/scene/FieldCodec.h"
#include "engine/systems/ui/Text.h"

namespace game {

void DecisionRankData::SetDecisionRank(int rank, const std::string& name, const std::string& vehicleName,
                                       const std::string& time, const eng::Color& color) {
    // Pairing each cell with its value lets one loop treat them alike, so an unset cell is skipped
    // and the others are still filled.
    const std::pair<eng::Text*, std::string> cells[] = {
        {rankText.Get(), std::to_string(rank)}, {driverNameText.Get(), name}, {VechicleNameText.Get(), vehicleName},
        {timeText.Get(), time}};
    for (auto& [text, value] : cells) {
        if (!text) continue;
        text->SetText(value);
        text->color = color;
    }
}

void DecisionRankData::SetPlayerColor() {
    for (eng::Text* t : {rankText.Get(), driverNameText.Get(), VechicleNameText.Get(), timeText.Get()})
        if (t) t->color = playerColor;
}

void DecisionRankData::Describe(eng::ClassInfo<DecisionRankData>& c) {
    c.Field("playerColor", &DecisionRankData::playerColor);
}

}  // namespace game
