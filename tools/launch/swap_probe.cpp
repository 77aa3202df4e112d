// Preloaded into a program that `bench` starts, this reports each picture that the program shows, as one
// byte 'f' on the descriptor SWAP_PROBE_FD, and changes nothing else unless asked:
//
// - SWAP_PROBE_QUIT_AT=N ends the program at once after its Nth picture;
// - SWAP_PROBE_MINIMISE_AT=N tells it after its Nth picture that its window was minimised, as the desktop
//   would, and reports that as 'm'.

#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

int Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

void Report(char mark) {
    static const int descriptor = Setting("SWAP_PROBE_FD");
    if (descriptor > 0 && write(descriptor, &mark, 1) != 1) _exit(1);  // nobody is listening any more
}

void Minimise(SDL_Window* window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&event);
    Report('m');
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int quitAt = Setting("SWAP_PROBE_QUIT_AT");
    static const int minimiseAt = Setting("SWAP_PROBE_MINIMISE_AT");
    static int pictures = 0;

    next(window);
    Report('f');
    ++pictures;
    if (pictures == quitAt) _exit(0);
    if (pictures == minimiseAt) Minimise(window);
}
