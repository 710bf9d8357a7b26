#pragma once
#include "platform/scene/Component.h"

namespace platform {

// A camera rig's virtual camera: its object's pose is the pose the real camera is driven to.
class VirtualCamera : public Component {};

}  // namespace platform
