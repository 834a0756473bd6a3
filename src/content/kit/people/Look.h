/*
 * Describes a person's appearance as a plain value: fields with defaults, and constexpr With and
 * Wearing methods that return an altered copy. The calls chain from one copy to the next and leave
 * the look they start from as it was, so a result that is not kept is lost. Equality over all
 * fields lets a look serve as the key under which its meshes are shared.
 */
#pragma once

#include "engine/Math.h"

namespace kit {

enum class Build { Slim, Average, Stout, Brawny, Petite, Curvy };
enum class Hair { Bald, Horseshoe, Short, Quiff, Spiky, Curly, Afro, Mohawk, Bob, Long, Ponytail, Bun };
// A headband or nurse's cap goes with full hair; the other hats make AddHair leave out spikes,
// quiff, bun and the upper curls.
enum class Hat { None, Cap, Beanie, Cowboy, TopHat, Chef, Crown, Nurse, Police, Pirate, Headband };
enum class Glasses { None, Round, Square, Shades, EyePatch, Mask };
enum class Whiskers { None, Moustache, Handlebar, Goatee, Beard };
enum class Outfit { TShirt, Sweater, Striped, Hoodie, Suit, Tuxedo, LabCoat, Overalls, Sporty, Dress, Blouse };
enum class Nose { Button, Round, Long, Clown };
// A state of the face and not a field of Look, so changing it does not call for another head mesh.
enum class Expression { Neutral, Happy, Joyful, Shocked, Angry, Sad, Crying, Smug, Worried, InLove, Dizzy, Asleep };

namespace skin {
inline constexpr Color Fair = Color::Hex(0xffd9c0), Rosy = Color::Hex(0xffc4a8), Tan = Color::Hex(0xeeb083);
inline constexpr Color Olive = Color::Hex(0xd99e6c), Brown = Color::Hex(0xb9774c), Deep = Color::Hex(0x8d5638);
}  // namespace skin

namespace hair {
inline constexpr Color Black = Color::Hex(0x352a4a), Brown = Color::Hex(0x74432a), Ginger = Color::Hex(0xf5722b);
inline constexpr Color Blond = Color::Hex(0xffd45c), Grey = Color::Hex(0xe4e2ee), Auburn = Color::Hex(0xb23f35);
inline constexpr Color Pink = Color::Hex(0xff7fb6), Blue = Color::Hex(0x3f9bff), Green = Color::Hex(0x4fd66f);
}  // namespace hair

/// Everything that tells one person from another. Equal looks share their meshes.
///
///     cast::Mike.With(Hat::Cowboy).With(Whiskers::Handlebar).Wearing(Outfit::Overalls, Color::Hex(0xff5c8a))
struct Look {
    Build build = Build::Average;
    Color skin = skin::Tan;
    Hair hair = Hair::Short;
    // Whiskers take this colour too.
    Color hairColor = hair::Brown;
    Color eyes = Color::Hex(0x6b4226);
    Nose nose = Nose::Button;
    Whiskers whiskers = Whiskers::None;
    Glasses glasses = Glasses::None;
    Hat hat = Hat::None;
    Outfit outfit = Outfit::TShirt;
    Color top = Color::Hex(0x35b8e8);
    Color bottom = Color::Hex(0x44549c);
    Color shoes = Color::Hex(0xffffff);
    Color accent = Color::Hex(0xffc93c);  ///< Ties, belts, stripes, hats and frames.
    bool madeUp = false;                  ///< Lashes, lipstick and earrings.
    bool bigEars = false;

    // The overloads are told apart by the type of the enum, so each of these choices needs an enum
    // of its own.
    constexpr Look With(Build value) const { return Changed(&Look::build, value); }
    constexpr Look With(Hair value) const { return Changed(&Look::hair, value); }
    constexpr Look With(Hair value, Color color) const { return With(value).Changed(&Look::hairColor, color); }
    constexpr Look With(Nose value) const { return Changed(&Look::nose, value); }
    constexpr Look With(Whiskers value) const { return Changed(&Look::whiskers, value); }
    constexpr Look With(Glasses value) const { return Changed(&Look::glasses, value); }
    constexpr Look With(Hat value) const { return Changed(&Look::hat, value); }
    constexpr Look WithEyes(Color color) const { return Changed(&Look::eyes, color); }
    constexpr Look WithBigEars() const { return Changed(&Look::bigEars, true); }
    // Sets only the outfit and the colour of the top; bottom, shoes and accent carry over.
    constexpr Look Wearing(Outfit value, Color color) const {
        return Changed(&Look::outfit, value).Changed(&Look::top, color);
    }

    // Being defaulted, it takes in new fields by itself.
    bool operator==(const Look&) const = default;

private:
    // T is deduced from both the field and the value, so the two must have the same type.
    template <class T>
    constexpr Look Changed(T Look::*field, T value) const {
        Look changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace kit
