#pragma once

#include "app/DataFolder.h"
#include "app/Options.h"

/// One run of the game, from its stores to its first scene. Who owns it drives the frames. One per process.
class Game {
public:
    /// Reads the settings, claims the data folder and opens the stores. Throws one line when that cannot be done.
    explicit Game(Options options);

    /// Installs the outside services and runs the start-up table.
    void Start();

private:
    static Options Checked(Options options);

    Options _options;
    DataFolder _folder;
};
