/*
 * Turns a program's arguments into `Options` and the outcome of its run into an exit status. The
 * constructor binds the shared options to fields, and a program may `Add` its own before it calls
 * `Main`, since parsing writes through the bound references. Size and seed are bound as text and
 * converted once parsing is done.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/Text.h"
#include "engine/Application.h"

namespace {

// A side that cannot be read becomes 0, which is below `smallest`, so the range test refuses it
// too.
void ReadSize(const std::string& size, Options& options) {
    constexpr int smallest = 90, largest = 8192;
    const auto sides = Strings::Split(size, 'x');
    options.width = Strings::Parse<int32_t>(sides.front()).value_or(0);
    options.height = Strings::Parse<int32_t>(sides.back()).value_or(0);
    // For a lone "640", front and back are the same element and both sides read 640; only the
    // count of parts refuses it.
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < smallest || longer > largest) {
        throw UsageError(fmt::format("--size {}: expected WxH, each from {} to {}", size, smallest, largest));
    }
}

uint64_t ReadSeed(const std::string& text) {
    const auto seed = Strings::Parse<int64_t>(text);
    if (!seed) throw UsageError(fmt::format("--seed {}: expected a whole number", text));
    // Negative seeds are taken and wrap: -1 becomes 18446744073709551615.
    return uint64_t(*seed);
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<CLI::App>(std::move(description), program)) {
    _parser->set_version_flag("--version", program + " " + Application::Version());
    Add("--data-dir", "DIR", _options.dataDir, "Where progress and the log are kept");
    Add("--settings", "FILE", _options.settings, "Build settings and service faults, as JSON");
    Add("--remote-config", "FILE", _options.remoteConfig, "The remote configuration, as JSON");
    Add("--size", "WxH", _size, "The window's size");
    Add("--seed", "N", _seed, "Seeds the game's random numbers");
    Add("--scene", "NAME", _options.scene, "Runs one kind of mini-game on its own, or the life-sim");
}

// Defined here because the header only declares `CLI::App`, and deleting it needs the whole type.
CommandLine::~CommandLine() = default;

// `value` is kept by reference, so it must outlive the parsing in `Main`.
void CommandLine::Add(std::string name, std::string placeholder, std::string& value, std::string help) {
    _parser->add_option(name, value, help)->option_text(placeholder);
}

void CommandLine::Add(std::string name, std::string placeholder, int& value, std::string help) {
    _parser->add_option(name, value, help)->option_text(placeholder)->check(CLI::Range(1, INT32_MAX));
}

void CommandLine::Add(std::string name, bool& flag, std::string help) {
    _parser->add_flag(name, flag, help);
}

int CommandLine::Main(int argc, char** argv, const std::function<int(Options)>& run) {
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return status;
    };
    try {
        _parser->parse(argc, argv);
        // The count tells an absent option from an empty one; without it, the empty default would
        // be refused as a size.
        if (_parser->count("--size")) ReadSize(_size, _options);
        if (_parser->count("--seed")) _options.seed = ReadSeed(_seed);
        return run(_options);
    } catch (const CLI::Success& helpOrVersion) {
        return _parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const UsageError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}
