// The least that a program can do to show a picture. A program of its own, so that it loads no library but SDL.

#include <cstdio>

#include "bench/bare_loop.h"

int main() try {
    const game::BareWindow window(1024, 768, "x11");
    window.drawFrame(0);
    std::puts("shown");
    return std::fflush(stdout);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
