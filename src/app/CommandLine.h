#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"

namespace CLI {
class App;
}

/// Reads the options the two programs share, and any that one of them adds.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    void Add(std::string name, std::string placeholder, std::string& value, std::string help);
    /// Takes a number from 1 up.
    void Add(std::string name, std::string placeholder, int& value, std::string help);
    void Add(std::string name, bool& flag, std::string help);

    /// The whole of a `main`: answers `--help` and `--version`, or calls `run`. Whatever is thrown becomes one line on
    /// standard error, with status 2 for a `UsageError` and 1 for anything else.
    int Main(int argc, char** argv, const std::function<int(Options)>& run);

private:
    Options _options;
    std::string _size, _seed;
    std::unique_ptr<CLI::App> _parser;
};
