// Two tests that pass each in a fresh process and not one after the other: the first leaves a listener in static
// state, as a fixture that forgets its own subscription does, and the second expects none. The disabled ones go
// wrong in the ways a child process can.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

std::vector<std::function<void()>>& Listeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

}  // namespace

TEST(StaticState, ALeftListener) {
    Listeners().push_back([] {});
    EXPECT_EQ(Listeners().size(), 1u);
}

TEST(StaticState, NoListener) {
    EXPECT_TRUE(Listeners().empty());
}

TEST(Faults, DISABLED_Fails) {
    ADD_FAILURE() << "failed on purpose";
}

TEST(Faults, DISABLED_Aborts) {
    std::abort();
}

TEST(Faults, DISABLED_Hangs) {
    for (;;) pause();
}

TEST(Faults, DISABLED_QuitsEarly) {
    std::exit(0);
}
