// Loaded into a program that is being timed from its start: when the program shows its first picture, this tells
// the bench the moment, on the machine's monotonic clock, through the descriptor named by VORLAN_BENCH_FD, and ends
// the program there. The program itself is the one that ships, unchanged.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (swap) swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* fd = std::getenv("VORLAN_BENCH_FD")) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        if (write(std::atoi(fd), line, std::size_t(length)) != length) _exit(3);
    }
    _exit(0);
}
