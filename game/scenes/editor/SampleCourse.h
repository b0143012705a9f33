#pragma once
// A course of twenty pieces laid through the editor's model, every road piece kind and a few
// props among them, placed off the racing line: the course the editor's tests save and the level
// checker drives from start to finish.
#include "game/scenes/editor/EditorCourse.h"

namespace game {

EditorCourse SampleCourse();

}  // namespace game
