#pragma once
// The rows of the race's boards (start panel, result board): a copy of the row template under the
// rows' parent, put where its slot is. Interface rows are laid out by their anchored position, not
// by their world position: the row takes the slot's anchored position (the boards keep the row
// parent and the slots on one centre); other objects take the slot's world position.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/systems/ui/RectTransform.h"

namespace game {

inline void PlaceAt(eng::GameObject& row, const eng::GameObject& slot) {
    auto* to = row.GetComponent<eng::RectTransform>();
    auto* from = slot.GetComponent<eng::RectTransform>();
    if (to && from) to->anchoredPosition = from->anchoredPosition;
    else row.transform().SetPosition(slot.transform().Position());
}

// A shown row at slot `slot`, appended to `rows`; nullptr (and a warning naming `board`) when the
// board has no slot that far down, so a row is never placed past the slots.
inline eng::GameObject* AddRowAt(const eng::Ref<eng::GameObject>& rowTemplate, eng::Transform& parent,
                                 const std::vector<eng::Ref<eng::GameObject>>& slots, int slot,
                                 std::vector<eng::Ref<eng::GameObject>>& rows, const std::string& board) {
    if (!rowTemplate || slot < 0 || slot >= int(slots.size()) || !slots[slot]) {
        eng::Log::Warning(board, ": no row slot ", slot, " (", slots.size(), " slots); the racer is left off it");
        return nullptr;
    }
    eng::GameObject* row = eng::Instantiate(*rowTemplate, &parent);
    PlaceAt(*row, *slots[slot]);
    row->SetActive(true);
    rows.emplace_back(row);
    return row;
}

}  // namespace game
