#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextStyle.h"

/// How an immediate-mode control looks. Copy one of the skin's and change it. Lengths are screen pixels.
struct GuiStyle {
    int FontSize = 28;
    bool Bold = false, WordWrap = false, RichText = false;
    Alignment Align = Alignment::TopLeft;
    Color TextColor = Colors::White;
    /// Tints the background texture, or is the background when there is none.
    Color BackgroundColor = Colors::Clear;
    TexturePtr Background;
    /// 0 is automatic.
    float FixedWidth = 0, FixedHeight = 0;
    Insets Padding{4};
};

struct GuiSkin {
    GuiStyle Label{.WordWrap = true};
    GuiStyle Box{.Align = Alignment::Top, .BackgroundColor{0, 0, 0, 0.6f}};
    GuiStyle Button{.Align = Alignment::Center, .BackgroundColor{0.3f, 0.28f, 0.38f, 0.95f}, .Padding{16, 8}};
    GuiStyle TextField{.Align = Alignment::Left, .BackgroundColor{0.16f, 0.15f, 0.22f, 0.95f}, .Padding{12, 4}};
    float ScrollbarWidth = 16;
};

/// Immediate mode, for `Component::OnGui`, which runs once a frame. Coordinates are screen pixels from the TOP left.
/// It is drawn over every canvas but the system layer. Buttons, text fields and scroll views take the touches that
/// land on them; labels and boxes take none.
namespace Gui {

GuiSkin& Skin();

void Label(Rect rect, std::string text, const GuiStyle& style = Skin().Label);
void Box(Rect rect, std::string text = "", const GuiStyle& style = Skin().Box);
/// True in the frame it is clicked.
bool Button(Rect rect, std::string text, const GuiStyle& style = Skin().Button);
/// True in every frame it is held.
bool RepeatButton(Rect rect, std::string text, const GuiStyle& style = Skin().Button);
/// Returns the text as edited.
std::string TextField(Rect rect, std::string text, const GuiStyle& style = Skin().TextField);

/// For bots and tests: where the last frame first showed that text, in screen pixels from the bottom left.
std::optional<Rect> Find(std::string_view text);
/// Every text of the last frame, in order.
std::vector<std::string> ShownTexts();

}  // namespace Gui

/// Immediate-mode controls that place themselves, in a column from the top left of the screen unless grouped otherwise.
/// Groups left open at the end of the frame are closed.
namespace GuiLayout {

/// 0 is automatic.
struct Options {
    float Width = 0, Height = 0;
};

void Label(std::string text, const GuiStyle& style = Gui::Skin().Label, Options options = {});
void Box(std::string text, const GuiStyle& style = Gui::Skin().Box, Options options = {});
bool Button(std::string text, const GuiStyle& style = Gui::Skin().Button, Options options = {});
bool RepeatButton(std::string text, const GuiStyle& style = Gui::Skin().Button, Options options = {});
std::string TextField(std::string text, const GuiStyle& style = Gui::Skin().TextField, Options options = {});
void Space(float pixels);
/// Takes all the spare room of its row or column.
void FlexibleSpace();

void BeginHorizontal(Options options = {});
void EndHorizontal();
void BeginVertical(Options options = {});
void EndVertical();
/// A column at a place of its own.
void BeginArea(Rect rect);
void EndArea();
/// A column that scrolls vertically. Pass the position it returned last time.
Vec2 BeginScrollView(Vec2 scrollPosition, Options options = {});
void EndScrollView();

}  // namespace GuiLayout
