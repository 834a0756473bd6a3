#include "console/Overlay.h"
#include "host/Window.h"

namespace {

namespace Shown {
inline int32_t lives = 3;
IN_GAME_CONSOLE_BIND_FIELD("Lives", "Fields", lives);
inline std::string greeting = "A greeting longer than its field can show";
IN_GAME_CONSOLE_BIND_FIELD("Greeting", "Fields", greeting);
inline float speed = 1.25f;
inline float Speed() {
    return speed;
}
inline void SetSpeed(float value) {
    speed = value;
}
IN_GAME_CONSOLE_BIND_PROPERTY("Speed", "Fields", Speed, SetSpeed);
inline void Spawn(int32_t, std::string) {}
IN_GAME_CONSOLE_BIND_METHOD("Spawn", "Fields", Spawn, "count", ::com::Quellar::InGameConsole::Param("name", "Mike"));
}  // namespace Shown

struct FieldPicture : Overlay {};

/// The input fields of a variable's row, a property's setter row and a method's table, drawn without a display. The
/// picture is kept in the build folder as console-fields.png. Each field is a plain blue box out to its corners, and
/// shows its text in white.
TEST_F(FieldPicture, AFieldIsASolidBlueBoxWithWhiteText) {
    host::Window window({.offscreen = true});
    OpenCommands();
    Reveal(*Block("Spawn").Get<Image>());
    Reveal(*Block("Lives").Get<Image>());
    Frames(2);
    window.Screenshot("console-fields.png");
    const TexturePtr picture = window.Capture();
    const float scale = float(picture->Width()) / float(Screen::Width());

    std::vector<InputField*> fields;
    for (const char* label : {"Lives", "Greeting", "Speed", "Spawn"}) {
        for (InputField* field : In<InputField>(Block(label))) fields.push_back(field);
    }
    ASSERT_EQ(fields.size(), 5u);
    for (const InputField* field : fields) {
        const Rect area = field->ScreenRect();
        const auto at = [&](float x, float y) { return picture->Pixel(int(x * scale), int(y * scale)); };
        for (const Vec2 corner : {area.Min() + Vec2(2), area.Max() - Vec2(2), Vec2(area.x + 2, area.Max().y - 2)}) {
            const Color32 seen = at(corner.x, corner.y);
            EXPECT_LE(seen.r, 8) << field->GetText();
            EXPECT_LE(seen.g, 8) << field->GetText();
            EXPECT_GE(seen.b, 247) << field->GetText();
        }
        if (field->GetText().empty()) continue;
        bool white = false;
        for (float x = area.x; x < area.Max().x && !white; x += 1 / scale) {
            const Color32 seen = at(x, area.y + area.height / 2);
            white = seen.r > 200 && seen.g > 200 && seen.b > 200;
        }
        EXPECT_TRUE(white) << field->GetText();
    }

    // The greeting is wider than its box, and shows nothing past the box's sides.
    InputField& greeting = *fields[1];
    const Rect area = greeting.ScreenRect();
    for (const float x : {area.x - 12, area.Max().x + 12}) {
        const Color32 seen = picture->Pixel(int(x * scale), int((area.y + area.height / 2) * scale));
        EXPECT_FALSE(seen.r > 200 && seen.g > 200 && seen.b > 200) << "text beside the box at " << x;
    }

    // Edited at its end, it slides over so that the caret and what is typed stay in the box, and comes back when
    // the field lets go.
    const Vec3 rest = greeting.TextComponent->Object().Position();
    Tap(area.Center());
    ASSERT_TRUE(greeting.IsFocused());
    Input::TypeText("!");
    Frames(2);
    const Rect caret = greeting.Caret->ScreenRect();
    EXPECT_GE(caret.x, area.x);
    EXPECT_LE(caret.Max().x, area.Max().x);
    EXPECT_LT(greeting.TextComponent->Object().Position().x, rest.x);
    window.Screenshot("console-field-editing.png");
    Input::PressKey(EditKey::Escape);
    Frames(2);
    EXPECT_EQ(greeting.TextComponent->Object().Position(), rest);
}

}  // namespace
