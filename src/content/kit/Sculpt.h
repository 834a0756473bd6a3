#pragma once

#include <functional>
#include <utility>

#include "content/kit/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace kit {

/// Adds a smooth sheet through `point(u, v)`, both from 0 to 1, that faces away from `inside`.
void AddSheet(MeshBuilder& mesh, int columns, int rows, Vec3 inside, Color color,
              const std::function<Vec3(float u, float v)>& point);

/// The outline of a heart or a star about 1 across, for `MeshBuilder::Extrude`.
std::vector<Vec2> HeartOutline();
std::vector<Vec2> StarOutline();

/// Makes a value once for each key. For the few dozen keys that looks and colours come to.
template <class Key, class Made>
class Memo {
public:
    template <class Make>
    Made Get(const Key& key, Make make) {
        for (const auto& [known, made] : _entries) {
            if (known == key) return made;
        }
        return _entries.emplace_back(key, make()).second;
    }

private:
    std::vector<std::pair<Key, Made>> _entries;
};

}  // namespace kit
