/*
 * Hands out road chunks by searching the free list for one of the same variant, and instantiates a
 * new one only when none is left. Give fills that list, Take draws from it.
 */
#include "game/freedrive/ChunkPool.h"

#include "engine/scene/GameObject.h"
#include "game/freedrive/TriggerExit.h"

namespace game {

eng::GameObject* ChunkPool::Take(const eng::GameObject& variant, const eng::Vec3& position) {
    for (size_t i = 0; i < free_.size(); ++i) {
        if (free_[i].variant != &variant) continue;
        eng::GameObject* chunk = free_[i].chunk.Get();
        free_.erase(free_.begin() + long(i));
        if (!chunk || chunk->IsDestroyed()) {
            // The erase moved the next entry into this slot; at i = 0 the unsigned index wraps and
            // ++i brings it back to 0.
            --i;
            continue;
        }
        chunk->transform().SetPositionAndRotation(position, eng::Quat(1, 0, 0, 0));
        for (TriggerExit* t : chunk->GetComponentsInChildren<TriggerExit>(true)) t->Rearm();
        chunk->SetActive(true);
        return chunk;
    }
    ++created_;
    eng::GameObject* chunk = eng::Instantiate(variant, position, eng::Quat(1, 0, 0, 0));
    chunk->SetActive(true);
    return chunk;
}

void ChunkPool::Give(eng::GameObject& chunk, const eng::GameObject& variant) {
    chunk.SetActive(false);
    free_.push_back({&variant, &chunk});
}

}  // namespace game
