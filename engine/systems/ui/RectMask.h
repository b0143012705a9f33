#pragma once
// RectMask: widgets under this one draw and catch pointers only inside its rectangle.
#include "engine/scene/Component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
