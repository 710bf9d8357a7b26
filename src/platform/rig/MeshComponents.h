#pragma once
#include <memory>
#include <vector>

#include "platform/input/Renderer.h"
#include "platform/rig/Matrix4x4.h"
#include "platform/rig/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {

class SceneObject;

// Holds the mesh its object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

// Draws its object's mesh filter with its material.
class MeshRenderer : public Renderer {};

// Draws a mesh deformed by bones.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<SceneObject*> bones;
};

}  // namespace platform
