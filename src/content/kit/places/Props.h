#pragma once

#include "content/kit/Palette.h"
#include "engine/render/Mesh.h"

/// Furniture and things, in metres, with their front towards +z. Each call sculpts a new mesh: merge it into a
/// `Room`, or keep it in a static and show it as a `Prop`.
namespace kit::props {

// These stand on their origin. Seats are 0.45 high, tops `TableHeight`.
inline constexpr float TableHeight = 0.78f;
MeshPtr Sofa(Color color = palette::Violet, float width = 2.1f);
MeshPtr Armchair(Color color = palette::Pink);
MeshPtr Chair(Color color = palette::Blue);
MeshPtr Table(Vec2 size = {1.3f, 0.8f}, Color color = palette::Wood);
MeshPtr RoundTable(Color cloth = palette::White);
MeshPtr Desk(Vec2 size = {1.6f, 0.75f}, Color color = palette::Blue);
/// Its head is towards -z, and the mattress is 0.55 high.
MeshPtr Bed(Color blanket = palette::Pink);
/// 0.6 high.
MeshPtr Cabinet(float width = 0.5f, Color color = palette::Mint);
MeshPtr Wardrobe(Color color = palette::Lilac);
MeshPtr Bookcase(Color color = palette::Cream);
MeshPtr Television();
MeshPtr FloorLamp(Color shade = palette::Gold);
MeshPtr TableLamp(Color shade = palette::Gold);
MeshPtr Plant(Color pot = palette::Orange);
MeshPtr Tree();
MeshPtr Rug(Vec2 size = {3, 2}, Color color = palette::Mint);
MeshPtr RoundRug(float radius = 1.3f, Color color = palette::Pink);
MeshPtr Door(Color color = palette::Blue);
MeshPtr Curtain(Vec2 size, Color color = palette::Pink);
MeshPtr Bathtub();
MeshPtr Sink();
MeshPtr Balloons();
/// A bar with bottles along its back edge; its top is at about 1.07, its front towards +z.
MeshPtr BarCounter(float width = 2, Color color = palette::Violet);
/// A bar stool with its seat at 0.76.
MeshPtr Stool(Color color = palette::Pink);
/// A floor of coloured squares about 0.7 across, 0.07 high, to lay under a disco light.
MeshPtr DanceFloor(Vec2 size = {4, 3});
/// A loudspeaker box 1.2 high.
MeshPtr Speaker(Color color = palette::Ink);
/// A disc jockey's desk, its top at about 1.05, its front towards +z.
MeshPtr DjDesk(Color color = palette::Violet);

// Out of doors; these stand on their origin too.
/// A house or shop of `width` and `depth`, its facade towards +z: windows, a door and an awning over it.
MeshPtr Building(float width, float depth, float height, Color wall = palette::Peach, Color trim = palette::Pink);
MeshPtr TrafficCone();
MeshPtr TrashBin(Color color = palette::Green);
MeshPtr Hydrant(Color color = palette::Red);
/// A stack of wooden crates, about 0.9 across.
MeshPtr Crates();
/// A square planter of flowers, about 0.8 across.
MeshPtr Planter(Color flowers = palette::Pink);
/// A street lamp about 4 high, its light over +z.
MeshPtr LampPost();
/// A small car about 3.6 long, its bonnet towards +z.
MeshPtr Car(Color color = palette::Blue);
MeshPtr Bench(Color color = palette::Wood);

// These hang on a wall by their middle.
enum class Motif { Hills, Heart, Star };
MeshPtr Window(Color curtains = palette::Pink, bool night = false);
MeshPtr Picture(Motif motif = Motif::Hills, Color frame = palette::Gold);
MeshPtr Shelf();
MeshPtr Clock();
MeshPtr Mirror();
MeshPtr Bunting(float width);
/// A glowing heart, `size` from its middle to its sides, in a ring of bulbs.
MeshPtr NeonHeart(float size = 1, Color color = palette::Pink);
/// Hangs from its origin on the ceiling, the shade `drop` below it.
MeshPtr PendantLamp(float drop = 0.8f, Color shade = palette::Gold);

// These are held by their origin.
MeshPtr Phone(Color color = palette::Pink);
MeshPtr Mug(Color color = palette::Pink);
MeshPtr Rose();
MeshPtr Microphone();
MeshPtr Clipboard();
/// An open menu, held by its middle, its cover towards -z.
MeshPtr Menu(Color color = palette::Pink);
/// A shoulder-borne video camera about 0.5 long, its lens towards +z, held by the middle of its underside.
MeshPtr VideoCamera(Color body = palette::Slate, Color trim = palette::Ink);

// Small belongings that stand on their origin, for a floor, a seat or a shelf. The guitar is 1.05 tall, to lean on a
// wall; the others fit in two hands.
/// A gold door key about 0.5 tall, its ring on top, standing in the xy plane.
MeshPtr DoorKey();
MeshPtr Gamepad(Color color = palette::Violet);
MeshPtr TeddyBear(Color fur = palette::Orange);
MeshPtr Trophy(Color metal = palette::Gold);
MeshPtr Guitar(Color body = palette::Red);
/// Lying flat, its strap along z.
MeshPtr Wristwatch(Color strap = palette::Blue);
MeshPtr RubberDuck();
MeshPtr Cushion(Color color = palette::Pink);
MeshPtr BookPile();
MeshPtr PizzaBox();
MeshPtr Vase(Color color = palette::Blue);
MeshPtr Sneaker(Color color = palette::Pink);

// A vault or a gallery at night; these stand on their origin, except the wall of boxes.
/// A cut stone about 0.26 high.
MeshPtr Diamond(Color color = palette::Sky);
/// A stack of bars about 0.6 across.
MeshPtr GoldBars();
/// A pedestal about 1.4 high with a stone under the gold edges of a glass case.
MeshPtr DisplayCase(Color gem = palette::Sky);
/// About 0.9 wide and 1 high, its dial towards +z.
MeshPtr Safe(Color color = palette::Slate);
/// A wall of safe-deposit boxes of `size`, hung by its middle, the doors towards +z.
MeshPtr DepositBoxes(Vec2 size, Color color = palette::Slate);

}  // namespace kit::props
