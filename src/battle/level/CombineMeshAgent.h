#pragma once
#include "platform/scene/Component.h"

namespace game {

// Merges the meshes of its child objects into one mesh on itself and their main textures into one
// atlas, so a group of props or a multi-part character draws with one material. Run once on a
// prepared object; nothing happens at start or per frame.
class CombineMeshAgent : public platform::Component {
public:
    static constexpr int MeshAtlasSize = 1024;
    static constexpr int SkinnedAtlasSize = 2048;
    static constexpr int AtlasPadding = 10;

    void CombineMesh();
    void CombineSkinnedMesh();
};

}  // namespace game
