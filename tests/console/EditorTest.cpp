/*
 * Works the console's editors by touch and typing, then reads the bound variables and the recorded
 * calls to see what reached the program. The bindings in Editing give the command panel one block
 * for each variable and one for TakeAll; the fixture opens that panel before each test. An edit
 * stays in its widget until "Set" or "Call" is pressed, and many checks look at the variable both
 * before and after that press. The variables and the call list are shared by the whole program, so
 * values written by one test remain for later code in the same run.
 */
#include "console/Overlay.h"

namespace {

using testing::ElementsAre;

// The gap before Furious makes its value, 5, differ from its place in the list, 2. An editor that
// stored the option's index would therefore be noticed.
NAMED_ENUM(Mood, Calm = 0, Jealous = 1, Furious = 5);

// A parameter type without an editor, used to see how the panel and the call cope with one.
struct Opaque {};
using com::Quellar::InGameConsole::ValueText;

namespace Editing {
inline uint32_t count32 = 7;
IN_GAME_CONSOLE_BIND_FIELD("Count32", "Editing", count32);
inline int64_t wide = -5;
IN_GAME_CONSOLE_BIND_FIELD("Wide", "Editing", wide);
inline uint64_t huge = 9;
IN_GAME_CONSOLE_BIND_FIELD("Huge", "Editing", huge);
inline float single = 2.5f;
IN_GAME_CONSOLE_BIND_FIELD("Single", "Editing", single);
inline double precise = 0.25;
IN_GAME_CONSOLE_BIND_FIELD("Precise", "Editing", precise);
// The trailing zero is not shown: the field reads "3.1".
inline Decimal money = Decimal::Parse("3.10");
IN_GAME_CONSOLE_BIND_FIELD("Money", "Editing", money);
inline std::string name = "Dex";
IN_GAME_CONSOLE_BIND_FIELD("Name", "Editing", name);
inline bool flag = false;
IN_GAME_CONSOLE_BIND_FIELD("Flag", "Editing", flag);
inline Mood mood = Mood::Jealous;
IN_GAME_CONSOLE_BIND_FIELD("Mood", "Editing", mood);
// This integer width has no editor, unlike the 32-bit and 64-bit ones above.
inline int16_t small = 3;
IN_GAME_CONSOLE_BIND_FIELD("Small", "Editing", small);

inline std::vector<std::string> calls;
// Writes each call as one line, so a test can check both how often the function ran and with which
// values. The Opaque argument has no name and is left out of the line.
inline void TakeAll(float ratio, Opaque, bool loud, Mood chosen, int32_t times, Decimal price, std::string note) {
    calls.push_back(ValueText(ratio) + " " + ValueText(loud) + " " + EnumName(chosen) + " " + std::to_string(times) +
                    " " + price.ToString() + " " + note);
}
// Names are matched to parameters by position. A bare name has no default, while Param supplies
// the value the editor starts with.
IN_GAME_CONSOLE_BIND_METHOD("Take All", "Calling", TakeAll, "ratio", "opaque", "loud",
                            ::com::Quellar::InGameConsole::Param("chosen", Mood::Furious),
                            ::com::Quellar::InGameConsole::Param("times", 2), "price",
                            ::com::Quellar::InGameConsole::Param("note", "hi"));
}  // namespace Editing

struct Editors : Overlay {
    void SetUp() override {
        // The base must come first: it starts the console and grants access, without which there
        // is no panel to open.
        Overlay::SetUp();
        OpenCommands();
    }
    // Takes the first input field in the block's first row, so it suits only variables edited as
    // text; the rows of "Flag", "Mood" and "Small" need other handling.
    static InputField& FieldIn(std::string_view label) { return *In<InputField>(Row(Block(label), 0)).front(); }
    static void SetField(std::string_view label, std::string_view text) {
        Type(FieldIn(label), text);
        Press(ButtonOf(Row(Block(label), 0), "Set"));
    }
};

TEST_F(Editors, EveryTypeOfVariableIsFetchedAndSetByTouch) {
    EXPECT_EQ(FieldIn("Single").GetText(), "2.5");
    EXPECT_EQ(FieldIn("Money").GetText(), "3.1");
    EXPECT_EQ(FieldIn("Single").Content, InputField::ContentType::Decimal);
    EXPECT_EQ(FieldIn("Count32").Content, InputField::ContentType::Integer);
    // The three values need their full types: the first exceeds a signed 32-bit integer, the
    // second needs 64 bits, and the third exceeds a signed 64-bit integer.
    SetField("Count32", "4000000000");
    SetField("Wide", "-9000000000");
    SetField("Huge", "18000000000000000000");
    // The decimal check keeps a comma from being typed; one that arrives all the same, as pasted text does, counts as
    // a decimal point when a variable is set.
    Type(FieldIn("Single"), "1,5");
    EXPECT_EQ(FieldIn("Single").GetText(), "15");
    FieldIn("Single").SetText("1,5");
    Press(ButtonOf(Row(Block("Single"), 0), "Set"));
    SetField("Precise", "-0.125");
    FieldIn("Money").SetText("1,5");
    Press(ButtonOf(Row(Block("Money"), 0), "Set"));
    // A "<" could open a tag in rich text; the name must arrive exactly as typed.
    SetField("Name", "Mike <3");
    EXPECT_EQ(Editing::count32, 4'000'000'000u);
    EXPECT_EQ(Editing::wide, -9'000'000'000);
    EXPECT_EQ(Editing::huge, 18'000'000'000'000'000'000u);
    EXPECT_EQ(Editing::single, 1.5f);
    EXPECT_EQ(Editing::precise, -0.125);
    EXPECT_EQ(Editing::money, Decimal::Parse("1.5"));
    EXPECT_EQ(Editing::name, "Mike <3");

    // Out of range: nothing is written, and the error is logged.
    const int before = Log::ExceptionCount();
    // Converted blindly, -1 would wrap round to 4294967295 in an unsigned 32-bit variable.
    SetField("Count32", "-1");
    EXPECT_EQ(Editing::count32, 4'000'000'000u);
    EXPECT_EQ(Log::ExceptionCount(), before + 1);

    // The toggle alone writes nothing.
    GameObject& flagRow = Row(Block("Flag"), 0);
    // Taken by position, as the toggle's caption is its value and changes with each press.
    Button& toggle = *In<Button>(flagRow)[1];
    Press(toggle);
    EXPECT_EQ(TextOf(toggle), "True");
    EXPECT_FALSE(Editing::flag);
    Press(ButtonOf(flagRow, "Set"));
    EXPECT_TRUE(Editing::flag);

    GameObject& moodRow = Row(Block("Mood"), 0);
    Dropdown& dropdown = *In<Dropdown>(moodRow).front();
    // The options follow the order of declaration, not the numeric values.
    EXPECT_THAT(dropdown.Options(), ElementsAre("Calm", "Jealous", "Furious"));
    EXPECT_EQ(dropdown.Caption->GetText(), "Jealous");
    Choose(dropdown, "Furious");
    // Choosing changes only the drop-down; the variable waits for "Set".
    EXPECT_EQ(Editing::mood, Mood::Jealous);
    Press(ButtonOf(moodRow, "Set"));
    EXPECT_EQ(Editing::mood, Mood::Furious);

    // "Fetch" replaces what was typed with the variable's value.
    Editing::single = 8;
    Editing::mood = Mood::Calm;
    Type(FieldIn("Single"), "3");
    Press(ButtonOf(Row(Block("Single"), 0), "Fetch"));
    Press(ButtonOf(moodRow, "Fetch"));
    EXPECT_EQ(FieldIn("Single").GetText(), "8");
    EXPECT_EQ(dropdown.Caption->GetText(), "Calm");

    // A type without an editor leaves its row empty.
    EXPECT_TRUE(Row(Block("Small"), 0).Children().empty());
}

TEST_F(Editors, ParametersStartFromTheirDefaultsAndReachTheFunctionOnlyThroughCall) {
    GameObject& block = Block("Take All");
    GameObject& table = Row(block, 0);
    std::vector<std::string> names;
    // Only the table's direct children are looked at, so texts inside the editors are not mistaken
    // for parameter names.
    for (GameObject* child : table.Children()) {
        if (child->Name == "~innerText") names.push_back(child->Get<Text>()->GetText());
    }
    // The parameter without an editor shows only its name, so the next name moves into the editor column.
    EXPECT_THAT(names, ElementsAre("ratio:", "opaque:", "loud:", "chosen:", "times:", "price:", "note:"));
    // Children 0 and 1 are the name and the field of "ratio"; with no editor of its own, "opaque:"
    // is child 2 and "loud:" follows directly.
    EXPECT_EQ(table.Children()[2]->Get<Text>()->GetText(), "opaque:");
    const auto fields = In<InputField>(table);
    // The four are ratio, times, price and note, in that order. "loud" is edited by a button and
    // "chosen" by a drop-down.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0]->GetText(), "");
    EXPECT_EQ(fields[1]->GetText(), "2");
    EXPECT_EQ(fields[3]->GetText(), "hi");
    Button& loud = *In<Button>(table).front();
    EXPECT_EQ(TextOf(loud), "False");
    Dropdown& chosen = *In<Dropdown>(table).front();
    EXPECT_EQ(chosen.Caption->GetText(), "Furious");

    Button& call = ButtonOf(Row(block, 1), "Call");
    // An empty number calls nothing.
    Press(call);
    // "ratio" has no default, so its text is still empty and the call ends before the function
    // runs.
    EXPECT_TRUE(Editing::calls.empty());

    // A parameter's text is parsed as it stands: a comma is a group separator there.
    fields[0]->SetText("1,5");
    Type(*fields[2], "0.10");
    // Three presses go from False to True, back to False and to True again, which also shows that
    // the toggle can be turned off.
    Press(loud);
    Press(loud);
    Press(loud);
    Choose(chosen, "Calm");
    Press(call);
    Type(*fields[1], "-7");
    Press(call);
    // The second line differs only in "times": the editors keep their contents after a call. The
    // exact list also confirms that the failed call added nothing.
    EXPECT_THAT(Editing::calls, ElementsAre("15 True Calm 2 0.1 hi", "15 True Calm -7 0.1 hi"));
}

TEST_F(Editors, TheConsolesOwnCommandsOfferTheirSettings) {
    GameObject& types = Row(Block("Set Tracking Log Types"), 0);
    std::vector<std::string> flags;
    for (Button* button : In<Button>(types)) flags.push_back(TextOf(*button));
    // There is one toggle for each of five flags, and only the last begins switched on.
    EXPECT_THAT(flags, ElementsAre("False", "False", "False", "False", "True"));

    GameObject& stop = Block("Stop Tracking After An Exception");
    Text& value = *Row(stop, 0).GetInChildren<Text>();
    // The getter does not run by itself; until it is called by hand the row shows this
    // placeholder.
    EXPECT_EQ(value.GetText(), "get result: *Not Called Yet*");
    Press(ButtonOf(Row(stop, 0), "Call Getter"));
    EXPECT_EQ(value.GetText(), "get result: True");
    // The setter's toggle starts as "False", the type's default.
    EXPECT_EQ(TextOf(*In<Button>(Row(stop, 1))[1]), "False");
    // Sends the toggle's untouched "False", so the second getter call reads a changed setting.
    Press(ButtonOf(Row(stop, 1), "Call Setter"));
    Press(ButtonOf(Row(stop, 0), "Call Getter"));
    EXPECT_EQ(value.GetText(), "get result: False");

    // A number that does not parse ends the call with an exception, which also ends capture by default.
    GameObject& count = Block("Set Buffered Log Count");
    const int before = Log::ExceptionCount();
    int changes = 0;
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Add([&](int) { ++changes; });
    Press(ButtonOf(Row(count, 1), "Call"));
    // The field was empty, so the setting was never reached; the valid 50 below raises the change
    // event exactly once.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Log::ExceptionCount(), before + 1);
    Type(*In<InputField>(Row(count, 0)).front(), "50");
    Press(ButtonOf(Row(count, 1), "Call"));
    EXPECT_EQ(changes, 1);
}

TEST_F(Editors, BlocksAlternateTheirColoursOverTheWholeList) {
    std::vector<Color> colours;
    for (GameObject* child : View().CommandsPanel->CommandItemsField().Content->Object().Children()) {
        // Other children of the list are passed over without being counted, so the colours
        // alternate across group boundaries instead of starting again in each group.
        if (child->Name == "~commandPanelVContainer") colours.push_back(child->Get<Image>()->GetColor());
    }
    // Makes sure the loop below has enough blocks to compare; an empty list would pass it
    // unnoticed.
    ASSERT_GT(colours.size(), 20u);
    for (size_t i = 0; i < colours.size(); ++i) {
        const Color expected = i % 2 ? InGameConsoleCommandsPanel::_containerOddBGColor
                                     : InGameConsoleCommandsPanel::_containerEvenBGColor;
        // Only the green channel is compared, and the index is printed to identify a block that
        // fails.
        EXPECT_EQ(colours[i].g, expected.g) << i;
    }
}

}  // namespace
