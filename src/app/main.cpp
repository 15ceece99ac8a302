// Command line, window or headless, main loop.
#include <cstdio>

#include "engine/scene/World.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    engine::World world;
    std::printf("{}\n");
    return 0;
}
