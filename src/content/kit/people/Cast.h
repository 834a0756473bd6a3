/*
 * Holds one constant `Look` for each character, from which code such as `Body::Of` and
 * `Face::Create` builds the meshes. A field that an entry does not name keeps its default from
 * `Look`, so a changed default there alters each character that leaves it out. Designated
 * initializers must follow the order in which `Look` declares its fields, so an added field goes
 * in its declared place and not simply at the end. As the entries are inline constexpr, the header
 * can be included in many places and still give one object for each character.
 */
#pragma once

#include "content/kit/people/Look.h"

/// The recurring characters of the soap opera.
// clang-format off
namespace kit::cast {

/// The husband with an excuse for everything.
inline constexpr Look Mike{
    .skin = skin::Rosy, .hair = Hair::Quiff, .nose = Nose::Round, .whiskers = Whiskers::Moustache,
    .outfit = Outfit::Suit, .shoes = Color::Hex(0x74432a)};
/// The wife who has heard them all.
inline constexpr Look Tina{
    .build = Build::Curvy, .skin = skin::Brown, .hair = Hair::Bun, .hairColor = hair::Black, .outfit = Outfit::Dress,
    .top = Color::Hex(0xff5c8a), .madeUp = true};
/// Lives at the gym.
inline constexpr Look Chad{
    .build = Build::Brawny, .hair = Hair::Spiky, .hairColor = hair::Blond, .eyes = Color::Hex(0x2f8fe8),
    .hat = Hat::Headband, .outfit = Outfit::Sporty, .top = Color::Hex(0xff8a3c), .accent = Color::Hex(0xff4d6d)};
/// Knows the odds of everything.
inline constexpr Look Eugene{
    .build = Build::Slim, .skin = skin::Fair, .hair = Hair::Curly, .hairColor = hair::Ginger,
    .eyes = Color::Hex(0x2fae5f), .glasses = Glasses::Round, .outfit = Outfit::Sweater, .top = Color::Hex(0x3fcf8f),
    .bottom = Color::Hex(0xa8744f), .shoes = Color::Hex(0x5b3a2a), .bigEars = true};
/// Came about the pipes and stayed.
inline constexpr Look Bruno{
    .build = Build::Stout, .skin = skin::Olive, .hairColor = hair::Black, .nose = Nose::Round,
    .whiskers = Whiskers::Beard, .hat = Hat::Beanie, .outfit = Outfit::Overalls, .top = Color::Hex(0xffc93c),
    .bottom = Color::Hex(0x2fa89a), .shoes = Color::Hex(0x74432a), .accent = Color::Hex(0xff7a45)};
/// Never takes the shades off.
inline constexpr Look Dex{
    .build = Build::Slim, .skin = skin::Deep, .hair = Hair::Afro, .hairColor = hair::Black,
    .whiskers = Whiskers::Goatee, .glasses = Glasses::Shades, .outfit = Outfit::Hoodie, .top = Color::Hex(0x8f6bff)};
/// Old money.
inline constexpr Look Reginald{
    .build = Build::Stout, .skin = skin::Fair, .hair = Hair::Horseshoe, .hairColor = hair::Grey,
    .eyes = Color::Hex(0x2f8fe8), .nose = Nose::Long, .whiskers = Whiskers::Handlebar, .hat = Hat::TopHat,
    .outfit = Outfit::Tuxedo, .top = Color::Hex(0x453a70), .bottom = Color::Hex(0x453a70),
    .shoes = Color::Hex(0x2b2140), .accent = Color::Hex(0xff4d6d)};
/// Just a friend from work.
inline constexpr Look Lola{
    .build = Build::Petite, .skin = skin::Fair, .hair = Hair::Long, .hairColor = hair::Blond,
    .eyes = Color::Hex(0x2f8fe8), .outfit = Outfit::Dress, .top = Color::Hex(0x8f6bff),
    .shoes = Color::Hex(0xff5c8a), .accent = Color::Hex(0xffffff), .madeUp = true};
/// The best friend with the screenshots.
inline constexpr Look Mei{
    .build = Build::Petite, .skin = skin::Rosy, .hair = Hair::Bob, .hairColor = hair::Black,
    .glasses = Glasses::Square, .outfit = Outfit::Blouse, .top = Color::Hex(0xffc93c),
    .bottom = Color::Hex(0x2fa89a), .accent = Color::Hex(0xff4d6d), .madeUp = true};
/// The ex who kept a key.
inline constexpr Look Roxy{
    .build = Build::Curvy, .hair = Hair::Ponytail, .hairColor = hair::Auburn, .eyes = Color::Hex(0x2fae5f),
    .outfit = Outfit::Striped, .top = Color::Hex(0xff4d6d), .accent = Color::Hex(0xffffff), .madeUp = true};
/// Misses nothing.
inline constexpr Look Granny{
    .build = Build::Curvy, .skin = skin::Rosy, .hair = Hair::Curly, .hairColor = hair::Grey, .nose = Nose::Round,
    .glasses = Glasses::Round, .outfit = Outfit::Blouse, .top = Color::Hex(0xc7a6ff),
    .bottom = Color::Hex(0x7a5bc7), .accent = Color::Hex(0xff5c8a), .madeUp = true};
/// Has the results.
inline constexpr Look Doctor{
    .skin = skin::Brown, .hairColor = hair::Grey, .whiskers = Whiskers::Goatee, .glasses = Glasses::Square,
    .outfit = Outfit::LabCoat, .top = Color::Hex(0xffffff), .bottom = Color::Hex(0x2fa89a),
    .accent = Color::Hex(0x35b8e8)};
// Names no outfit, so the clothes take the default cut from `Look`, as they do for `Patient`. Top
// and bottom repeat one colour, 0x5fd8c4, which makes them read as a set; change both together.
// Eyes, nose and shoes are defaults too.
inline constexpr Look Nurse{
    .build = Build::Curvy, .skin = skin::Deep, .hair = Hair::Bob, .hairColor = hair::Brown, .hat = Hat::Nurse,
    .top = Color::Hex(0x5fd8c4), .bottom = Color::Hex(0x5fd8c4), .accent = Color::Hex(0xff5c8a), .madeUp = true};
/// Wants out of the ward, in a gown that ties at the back.
inline constexpr Look Patient{
    .skin = skin::Fair, .hair = Hair::Spiky, .hairColor = hair::Ginger, .nose = Nose::Round, .hat = Hat::Headband,
    .top = Color::Hex(0xa8d8ff), .bottom = Color::Hex(0xa8d8ff), .shoes = Color::Hex(0xffffff),
    .accent = Color::Hex(0xffffff)};
// The hair style is left at its default, but its colour still matters under the hat, because the
// face paints the brows in a shade of `hairColor`. Only the top is given a colour of its own; the
// bottom stays at the default, so recolouring the uniform as a whole means naming both.
inline constexpr Look Officer{
    .build = Build::Brawny, .skin = skin::Olive, .hairColor = hair::Black, .whiskers = Whiskers::Moustache,
    .hat = Hat::Police, .outfit = Outfit::Suit, .top = Color::Hex(0x3f5fd0), .shoes = Color::Hex(0x2b2140)};
// Bottom and accent repeat 0x453a70 against a white top, the reverse of `Roxy`, whose striped top
// is coloured and whose accent is white. The mask takes the place of glasses, so a look can have
// one or the other. No hair colour is named, so the brows take the default one.
inline constexpr Look Burglar{
    .build = Build::Slim, .skin = skin::Rosy, .nose = Nose::Long, .glasses = Glasses::Mask, .hat = Hat::Beanie,
    .outfit = Outfit::Striped, .top = Color::Hex(0xffffff), .bottom = Color::Hex(0x453a70),
    .accent = Color::Hex(0x453a70)};

}  // namespace kit::cast
// clang-format on
