#include "engine/runtime/FrameWiring.h"

#include "engine/runtime/BlobShadowPass.h"
#include "engine/systems/ui/UiFrameFeed.h"

namespace eng {

void FrameWiring::Install() {
    // Blob shadows first: within a view they lie under the particles, and the interface
    // contributes no view items.
    FrameContributor::Add(&BlobShadowPass::Get());
    FrameContributor::Add(&UiFrameFeed::Get());
}

}  // namespace eng
