#pragma once
// The perfect-landing flash on a HUD canvas: a full-screen white flash and its words.
namespace eng {
class Transform;
}

namespace game {

class LandingFlash;

LandingFlash* BuildLandingFlash(eng::Transform& canvas);

}  // namespace game
