#include "content/kit/people/Garment.h"

#include "content/kit/people/Body.h"

namespace kit {
namespace {

/// Shows its pieces while its object is on. The pieces hang on the joints, so they are switched one by one.
class GarmentSwitch : public Component {
public:
    std::vector<Ref<MeshRenderer>> pieces;

    void Show(bool shown) const {
        for (const auto& piece : pieces) {
            if (piece) piece->SetEnabled(shown);
        }
    }

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
};

/// Just over the person's own mesh, so that it hides it.
constexpr float Over = 1.045f;

struct Piece {
    const char* joint;
    MeshPtr Body::*mesh;
};

std::vector<Piece> PiecesOf(Covers parts) {
    if (parts == Covers::Legs) {
        return {{joint::Hips, &Body::hips},
                {joint::Left.leg, &Body::thigh},
                {joint::Right.leg, &Body::thigh},
                {joint::Left.shin, &Body::shin},
                {joint::Right.shin, &Body::shin}};
    }
    return {{joint::Chest, &Body::chest},
            {joint::Left.arm, &Body::arm},
            {joint::Right.arm, &Body::arm},
            {joint::Left.forearm, &Body::forearm},
            {joint::Right.forearm, &Body::forearm}};
}

GameObject& Switch(const Person& person, std::string name, std::vector<Ref<MeshRenderer>> pieces, bool worn) {
    GameObject& object = person.Object().Child(std::move(name));
    auto& garment = object.Add<GarmentSwitch>();
    garment.pieces = std::move(pieces);
    // A switch that was never on has not heard anything yet.
    garment.Show(worn);
    object.SetActive(worn);
    return object;
}

}  // namespace

GameObject& Garment(const Person& person, std::string name, const Look& look, Covers parts, bool worn) {
    const Body body = Body::Of(look);
    std::vector<Ref<MeshRenderer>> pieces;
    for (const Piece& piece : PiecesOf(parts)) {
        GameObject& layer = person.Joint(piece.joint).Child(name).SetLocalScale(Over);
        pieces.emplace_back(&layer.Add<MeshRenderer>(body.*piece.mesh));
    }
    return Switch(person, std::move(name), std::move(pieces), worn);
}

GameObject& OwnGarment(const Person& person, std::string name, Covers parts) {
    std::vector<Ref<MeshRenderer>> pieces;
    for (const Piece& piece : PiecesOf(parts)) pieces.emplace_back(person.Joint(piece.joint).Get<MeshRenderer>());
    return Switch(person, std::move(name), std::move(pieces), true);
}

}  // namespace kit
