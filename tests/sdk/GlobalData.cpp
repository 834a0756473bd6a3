/*
 * Stores values under numbers, booleans and texts, then looks each up by the key's text form,
 * checking the state, the data and that both lookups end at one object.
 */
#include "sdk/userdata/GlobalData.h"

#include <gtest/gtest.h>

#include "base/Value.h"

namespace {

using GlobalData::GlobalDataState;

// Each row sets under one form of a key and reads it back under another.
TEST(GlobalData, AKeyThatIsNotATextStandsForItsTextForm) {
    // The rows share one store, so their order matters: the first creates "7", and the second
    // finds it and reads Updated. Get(8) makes the missing object itself, and its first Set still
    // reads Created.
    const struct {
        std::function<void()> set;
        std::string_view key;
        GlobalDataState state;
        int data;
    } rows[] = {
        {[] { GlobalData::Set(7, 1); }, "7", GlobalDataState::Created, 1},
        {[] { GlobalData::Set("7", 2); }, "7", GlobalDataState::Updated, 2},
        {[] { GlobalData::Set(int64_t(-3), 3); }, "-3", GlobalDataState::Created, 3},
        {[] { GlobalData::Set(true, 4); }, "True", GlobalDataState::Created, 4},
        {[] { GlobalData::Set(0.1, 5); }, "0.1", GlobalDataState::Created, 5},
        {[] { GlobalData::Get(8)->Set(6); }, "8", GlobalDataState::Created, 6},
    };
    for (const auto& row : rows) {
        row.set();
        ASSERT_TRUE(GlobalData::Contains(row.key)) << row.key;
        const auto object = GlobalData::Get(row.key);
        EXPECT_EQ(object->CurrentState(), row.state) << row.key;
        EXPECT_EQ(object->GetData<int>(), row.data) << row.key;
        EXPECT_EQ(GlobalData::Get(Value(std::string(row.key))), object) << "a text value is its own text";
    }
}

}  // namespace
