#pragma once
// A marker on particle effects that does nothing: its operations are empty.
#include "engine/scene/Component.h"

namespace game {

class PEDestoryTimed : public eng::Component {};

}  // namespace game
