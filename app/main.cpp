// Entry point: command line, backend choice, scene registration and the loop.
#include <cstdio>
#include <cstring>

#include "engine/io/Application.h"

int main(int argc, char** argv) {
    engine::Application::SetVersion(VERAPOLO_VERSION);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("verapolo %s\n", VERAPOLO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: verapolo [--help] [--version]\n");
            return 0;
        }
    }
    std::printf("verapolo %s\n", VERAPOLO_VERSION);
    return 0;
}
