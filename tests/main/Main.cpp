// The main of every test program.
//
// The game's managers keep their state in statics and have no way to reset it, so a test may rely on meeting that
// state fresh, as it does under CTest, which starts each test in a process of its own. This main keeps that true when
// a developer starts a program whole, gives a filter that matches several tests, or asks for a repeat: it runs each
// selected test in a child process of its own (this same program with `--gtest_filter=` that one test) and reports
// the children as one run. As many children run at once as the machine has cores.
//
// A run of one test, once, stays in this process, exactly as a plain gtest main would run it. That is the path CTest
// takes, and the one for a debugger: `gdb --args build/dev/core_tests --gtest_filter=Suite.Name`. --gtest_list_tests,
// --help and a filter that matches nothing stay in this process too.
//
// In a run of several, the usual flags mean what they mean to one gtest run: the filter, disabled tests, the shard
// variables (this process picks its shard and its children see none), --gtest_repeat (the whole selection again,
// each test in a fresh process), --gtest_fail_fast (no new test starts after a failure), --gtest_brief,
// --gtest_print_time and --gtest_color. A test fails if its child ends with a status other than 0 (a failure, a
// sanitizer's report), is killed by a signal (a crash), ends without having run it, or outlives the timeout. The
// child of a failed test has its whole output shown; a passed one's is not. --gtest_shuffle changes nothing, since no
// test sees another's state. Only a run of one test writes a --gtest_output report: for a report of many, CTest's
// --output-junit runs them.
//
// PELLUCINE_TEST_JOBS=N runs at most N children at once; PELLUCINE_TEST_TIMEOUT=S ends a child after S seconds
// (600 by default, as CTest's own limit for these tests).
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// gtest's wildcards: '?' matches one character and '*' any run of them, across the whole name.
bool Matches(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++, resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1, n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool MatchesAny(std::string_view name, std::string_view patterns) {
    for (;;) {
        const size_t colon = patterns.find(':');
        if (Matches(name, patterns.substr(0, colon))) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

std::optional<int> Whole(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end || value < 0 || value > 1 << 30) return std::nullopt;
    return static_cast<int>(value);
}

struct Selected {
    std::vector<std::string> tests;
    int suites = 0;
};

// The tests gtest itself would run for these flags and this shard, in its order. None when the shard variables are
// wrong: gtest then says what is wrong with them, in this process.
std::optional<Selected> Select() {
    const char* totalText = std::getenv("GTEST_TOTAL_SHARDS");
    const char* indexText = std::getenv("GTEST_SHARD_INDEX");
    int total = 1, index = 0;
    if (totalText || indexText) {
        const auto t = Whole(totalText), i = Whole(indexText);
        if (!t || !i || *i >= *t) return std::nullopt;
        total = *t, index = *i;
    }

    // A filter is positive patterns, then optionally '-' and negative ones; with only negative ones, all is positive.
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
    if (dash != std::string::npos && positive.empty()) positive = "*";
    const char* disabled = "DISABLED_*:*/DISABLED_*";

    Selected selected;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    int runnable = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        bool any = false;
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + test.name();
            if (!MatchesAny(name, positive) || (dash != std::string::npos && MatchesAny(name, negative))) continue;
            if (!GTEST_FLAG_GET(also_run_disabled_tests) &&
                (MatchesAny(suite.name(), disabled) || MatchesAny(test.name(), disabled)))
                continue;
            if (runnable++ % total != index) continue;
            selected.tests.push_back(name);
            any = true;
        }
        selected.suites += any;
    }
    return selected;
}

// What a leftover argument means to gtest: after its flags are taken out, --help and any flag it does not know are
// left, and both make it print its help and run nothing.
bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") return true;
        for (std::string_view prefix : {"--", "-", "/"}) {
            if (arg.starts_with(prefix)) {
                arg.remove_prefix(prefix.size());
                break;
            }
        }
        if (arg.starts_with("gtest_") || arg.starts_with("gtest-")) return true;
    }
    return false;
}

bool UseColour() {
    const std::string colour = GTEST_FLAG_GET(color);
    if (strcasecmp(colour.c_str(), "auto") == 0) {
        const char* term = std::getenv("TERM");
        const std::set<std::string_view> colourful = {
            "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
            "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin"};
        return isatty(STDOUT_FILENO) && term && colourful.contains(term);
    }
    for (const char* yes : {"yes", "true", "t"})
        if (strcasecmp(colour.c_str(), yes) == 0) return true;
    return colour == "1";
}

class Runner {
public:
    Runner(std::vector<std::string> arguments, std::string program, bool colour, int jobs, int timeout)
        : arguments(std::move(arguments)), program(std::move(program)), colour(colour), jobs(jobs), timeout(timeout) {}

    // Runs every test once, each in a child of its own; true if none failed.
    bool Run(const Selected& selected) {
        const auto began = Clock::now();
        Mark(Green, "[==========] ");
        std::printf("Running %s from %s, each in a process of its own, up to %d at once.\n",
                    Count(selected.tests.size(), "test").c_str(), Count(selected.suites, "test suite").c_str(), jobs);
        std::fflush(stdout);

        // Under --gtest_fail_fast the tests that never start count as skipped, as they do in one gtest run.
        std::vector<Outcome> outcomes(selected.tests.size(), Skipped);
        bool anyFailed = false;
        size_t next = 0;
        for (;;) {
            while (running.size() < static_cast<size_t>(jobs) && next < selected.tests.size() &&
                   !(GTEST_FLAG_GET(fail_fast) && anyFailed))
                Start(selected.tests[next], next), ++next;
            if (running.empty()) break;
            Wait();
            for (auto child = running.begin(); child != running.end();) {
                int status = 0;
                if (waitpid(child->pid, &status, WNOHANG) != child->pid) {
                    if (!child->killed && Clock::now() - child->began > std::chrono::seconds(timeout)) {
                        kill(child->pid, SIGKILL);
                        child->killed = true;
                    }
                    ++child;
                    continue;
                }
                Drain(*child);
                if (child->pipe >= 0) close(child->pipe);
                outcomes[child->index] = Report(*child, status);
                anyFailed = anyFailed || outcomes[child->index] == Failed;
                child = running.erase(child);
            }
        }
        std::vector<std::string> passed, skipped, failed;
        for (size_t i = 0; i < outcomes.size(); ++i)
            (outcomes[i] == Passed ? passed : outcomes[i] == Skipped ? skipped : failed).push_back(selected.tests[i]);

        Mark(Green, "[==========] ");
        std::printf("%s from %s ran.", Count(selected.tests.size(), "test").c_str(),
                    Count(selected.suites, "test suite").c_str());
        if (GTEST_FLAG_GET(print_time)) std::printf(" (%lld ms total)", Milliseconds(Clock::now() - began));
        std::printf("\n");
        Mark(Green, "[  PASSED  ] ");
        std::printf("%s.\n", Count(passed.size(), "test").c_str());
        List(Green, "[  SKIPPED ] ", skipped);
        List(Red, "[  FAILED  ] ", failed);
        if (!failed.empty()) std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
        std::fflush(stdout);
        return failed.empty();
    }

private:
    enum Colour { Green, Red };
    enum Outcome { Passed, Skipped, Failed };

    struct Child {
        std::string test;
        size_t index = 0;
        pid_t pid = -1;
        int pipe = -1;
        std::string output;
        Clock::time_point began;
        bool killed = false;
    };

    const std::vector<std::string> arguments;
    const std::string program;
    const bool colour;
    const int jobs, timeout;
    std::vector<Child> running;

    // The same program with the caller's arguments, then the flags that make it run that one test, once, with no
    // report. Later flags win, also over a --gtest_flagfile and gtest's environment variables.
    void Start(const std::string& test, size_t index) {
        std::vector<std::string> words = arguments;
        words.push_back("--gtest_filter=" + test);
        words.push_back("--gtest_repeat=1");
        words.push_back(colour ? "--gtest_color=yes" : "--gtest_color=no");
        words.push_back("--gtest_output=");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            std::perror("pipe2");
            std::exit(1);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        Child child{test, index};
        const int error = posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) {
            std::fprintf(stderr, "Cannot start %s for %s: %s\n", program.c_str(), test.c_str(), std::strerror(error));
            std::exit(1);
        }
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        child.pipe = ends[0];
        child.began = Clock::now();
        running.push_back(std::move(child));
    }

    // Until some child has output or may have ended. A child counts as ended when waitpid says so, not when its
    // output ends, since something it started may hold the pipe open.
    void Wait() {
        std::vector<pollfd> fds;
        for (const Child& child : running)
            if (child.pipe >= 0) fds.push_back({child.pipe, POLLIN, 0});
        poll(fds.data(), fds.size(), fds.size() < running.size() ? 10 : 100);
        for (Child& child : running) Drain(child);
    }

    static void Drain(Child& child) {
        char buffer[65536];
        while (child.pipe >= 0) {
            const ssize_t got = read(child.pipe, buffer, sizeof buffer);
            if (got > 0) {
                child.output.append(buffer, static_cast<size_t>(got));
            } else if (got == 0) {
                close(child.pipe);
                child.pipe = -1;
            } else {
                break;
            }
        }
    }

    // A child passed only if it ended well and its gtest says that it ran the test: one that quits early with
    // status 0 has not passed.
    Outcome Report(const Child& child, int status) {
        std::string why;
        Outcome outcome = Failed;
        if (child.killed)
            why = "did not end within " + std::to_string(timeout) + " s";
        else if (WIFSIGNALED(status))
            why = "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
        else if (WEXITSTATUS(status) != 0)
            why = "exit status " + std::to_string(WEXITSTATUS(status));
        else if (Says(child.output, "[  PASSED  ] ", "1 test."))
            outcome = Passed;
        else if (Says(child.output, "[  SKIPPED ] ", "1 test"))
            outcome = Skipped;
        else
            why = "ended without running the test";

        const std::string time =
            GTEST_FLAG_GET(print_time) ? " (" + std::to_string(Milliseconds(Clock::now() - child.began)) + " ms)" : "";
        if (outcome == Failed) {
            std::fwrite(child.output.data(), 1, child.output.size(), stdout);
            if (!child.output.empty() && !child.output.ends_with('\n')) std::printf("\n");
            Mark(Red, "[  FAILED  ] ");
            std::printf("%s, %s%s\n", child.test.c_str(), why.c_str(), time.c_str());
        } else if (!GTEST_FLAG_GET(brief)) {
            Mark(Green, "[ RUN      ] ");
            std::printf("%s\n", child.test.c_str());
            Mark(Green, outcome == Passed ? "[       OK ] " : "[  SKIPPED ] ");
            std::printf("%s%s\n", child.test.c_str(), time.c_str());
        }
        std::fflush(stdout);
        return outcome;
    }

    // Whether gtest printed that mark followed by that text, with or without colour between them.
    static bool Says(const std::string& output, std::string_view mark, std::string_view text) {
        for (size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
            std::string_view rest = std::string_view(output).substr(at + mark.size());
            if (rest.starts_with("\033[m")) rest.remove_prefix(3);
            if (rest.starts_with(text)) return true;
        }
        return false;
    }

    static long long Milliseconds(Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    }

    static std::string Count(size_t n, const char* what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    }

    void Mark(Colour which, const char* mark) const {
        if (colour) std::printf("\033[0;3%cm", which == Green ? '2' : '1');
        std::fputs(mark, stdout);
        if (colour) std::fputs("\033[m", stdout);
    }

    void List(Colour which, const char* mark, const std::vector<std::string>& tests) const {
        if (tests.empty()) return;
        Mark(which, mark);
        std::printf("%s, listed below:\n", Count(tests.size(), "test").c_str());
        for (const std::string& test : tests) {
            Mark(which, mark);
            std::printf("%s\n", test.c_str());
        }
    }
};

// A whole number above 0 from the environment, or the fallback where the variable is not set.
std::optional<int> Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text) return fallback;
    const std::optional<int> value = Whole(text);
    if (value.value_or(0) > 0) return value;
    std::fprintf(stderr, "%s=%s: expected a whole number above 0\n", name, text);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);

    const std::optional<Selected> selected = Select();
    const int repeat = GTEST_FLAG_GET(repeat);
    if (GTEST_FLAG_GET(list_tests) || AsksForHelp(argc, argv) || !GTEST_FLAG_GET(internal_run_death_test).empty() ||
        !selected || selected->tests.empty() || (selected->tests.size() == 1 && repeat == 1))
        return RUN_ALL_TESTS();

    const auto jobs =
        Setting("PELLUCINE_TEST_JOBS", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    const auto timeout = Setting("PELLUCINE_TEST_TIMEOUT", 600);
    if (!jobs || !timeout) return 1;
    // gtest's own run marks the shard status file; the children must each run their one test whatever the shard.
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) {
        if (FILE* file = std::fopen(status, "w")) std::fclose(file);
    }
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"}) unsetenv(name);

    if (!GTEST_FLAG_GET(output).empty()) {
        std::fprintf(stderr,
                     "--gtest_output: only a run of one test writes a report; CTest's --output-junit gives one "
                     "of many\n");
    }
    std::string program = arguments[0].substr(arguments[0].rfind('/') + 1);
    Runner runner(arguments, program, UseColour(), *jobs, *timeout);
    bool passed = true;
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
        passed = runner.Run(*selected) && passed;
        if (!passed && GTEST_FLAG_GET(fail_fast)) break;
    }
    return passed ? 0 : 1;
}
