#pragma once
// Puts a board row where its slot is. Interface rows are laid out by their anchored position, not
// by their world position: the row takes the slot's anchored position (the boards keep the row
// parent and the slots on one centre). Other objects take the slot's world position.
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

inline void PlaceAt(eng::GameObject& row, const eng::GameObject& slot) {
    auto* to = row.GetComponent<eng::RectTransform>();
    auto* from = slot.GetComponent<eng::RectTransform>();
    if (to && from) to->anchoredPosition = from->anchoredPosition;
    else row.transform().SetPosition(slot.transform().Position());
}
