#include "app/CommandLine.h"
#include "app/Game.h"
#include "host/Window.h"

int main(int argc, char** argv) {
    // Ending the game while it is still starting should be as clean as ending it later.
    host::CatchQuitSignals();
    CommandLine commandLine("pellucine", "Comic mini-games about dates and cheating partners.");
    return commandLine.Main(argc, argv, [](const Options& options) {
        Game game(options);
        host::Window window({.width = options.width, .height = options.height});
        game.Start();
        window.Run();
        return 0;
    });
}
