// quillhaven: the game binary.
#include <cstdio>

#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    eng::Engine engine;
    std::printf("quillhaven %s\n", QH_VERSION);
    return 0;
}
