#pragma once

#include <string>
#include <vector>

#include "content/kit/Kit.h"

namespace content::phonegallery {

/// One photo: what is in it, its caption, and whether it would get the owner into trouble.
struct Photo {
    /// Big emoji, drawn over each other from the first.
    std::vector<std::string> emoji;
    std::string caption;
    Color backdrop;
    bool guilty = false;
    /// A face in the picture, when there is one.
    const kit::Look* face = nullptr;
};

/// A level: whose phone it is, who wants to see it, and the gallery.
struct Gallery {
    std::string phone;
    kit::Look owner, partner;
    kit::Mood room;
    int columns;
    std::vector<Photo> photos;
    float seconds, warning;
    std::string demand, hurry, won, ownerWon, lost, ownerLost;
};

Gallery MikesGallery();
Gallery TinasGallery();

}  // namespace content::phonegallery
