/*
 * Runs the game in a window, with its saves in the desktop's default data folder.
 */
#include "app/windowed.h"

int main(int argc, char** argv) {
    return App::RunWindowed(argc, argv, {.dataFolder = Platform::Desktop::DefaultDataFolder()});
}
