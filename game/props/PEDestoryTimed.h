#pragma once
// A marker on particle effects that does nothing: its operations are empty.
#include "engine/scene/Component.h"

class PEDestoryTimed : public eng::Component {};
