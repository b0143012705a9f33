/*
 * Keeps one program-wide list of raw pointers, so a contributor must be removed before it is
 * destroyed.
 */
#include "engine/systems/render/FrameContributor.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<FrameContributor*>& List() {
    static std::vector<FrameContributor*> list;
    return list;
}
}  // namespace

void FrameContributor::Add(FrameContributor* c) {
    if (std::find(List().begin(), List().end(), c) == List().end()) List().push_back(c);
}

void FrameContributor::Remove(FrameContributor* c) { std::erase(List(), c); }

// This is the live list: adding or removing while looping over it invalidates the loop's
// iterators.
const std::vector<FrameContributor*>& FrameContributor::All() { return List(); }

}  // namespace eng
