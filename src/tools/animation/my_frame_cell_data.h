#pragma once
// One cell of the animation editor's grid: what one sprite part shows in one frame. Row and column are
// the cell's place in the grid; depth and part belong to that place too, so moving or pasting content
// never carries them along.

#include <string>

#include <glm/vec3.hpp>

#include "data/animation/animation_records.h"
#include "engine/render/sprite.h"

namespace Varnholt::Tool {

struct MyFrameCellData {
    int myXIdx = -1;  ///< row: the part's index
    int myYIdx = -1;  ///< column: the frame's index
    engine::Sprite mySprite;
    /// The sprite as the table names it (variation written as "{0}") and the package tag saved with it.
    std::string mySpriteName;
    std::string mySpriteBundleTag;
    /// The particle started when the frame shows, by template name and package; empty for none.
    std::string myParticleName;
    std::string myParticleBundleTag;
    bool myParticleWorld = false;
    bool myVisible = false;
    int myDepth = 0;
    AnimationPart myPart = AnimationPart::Max;
    glm::vec3 myLocalPosition{0.0f};
    glm::vec3 myLocalRotation{0.0f};
    glm::vec3 myLocalScale{1.0f};

    bool HasSprite() const { return !mySpriteName.empty() || static_cast<bool>(mySprite); }
    bool HasParticle() const { return !myParticleName.empty(); }

    /// Takes the content of another cell: sprite, visibility, particle and transform.
    void CapyData(const MyFrameCellData& source) {
        mySprite = source.mySprite;
        mySpriteName = source.mySpriteName;
        mySpriteBundleTag = source.mySpriteBundleTag;
        myVisible = source.myVisible;
        myParticleName = source.myParticleName;
        myParticleBundleTag = source.myParticleBundleTag;
        myParticleWorld = source.myParticleWorld;
        myLocalPosition = source.myLocalPosition;
        myLocalRotation = source.myLocalRotation;
        myLocalScale = source.myLocalScale;
    }

    /// Empties the content and keeps the place.
    void ClearContent() {
        MyFrameCellData blank;
        CapyData(blank);
    }
};

/// A cell of the grid with its two marks.
struct GridCell {
    MyFrameCellData data;
    bool isSelect = false;
    bool isCapy = false;
};

/// A column header: the frame's number and what the frame carries besides its parts.
struct GridHeader {
    int myIndex = -1;
    bool active = false;
    bool isSelect = false;
    AniVector3 myWorldPos;
    /// Kept from the loaded frame so that a save writes them back unchanged; the editor has no control
    /// for them.
    AnimationAction actionId = AnimationAction::None;
    AniVector3 worldRotation;
};

}  // namespace Varnholt::Tool
