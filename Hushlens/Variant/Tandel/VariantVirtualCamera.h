#pragma once
#include <functional>
#include <memory>

#include "Common/Backend/VirtualCamera.h"

using VirtualCameraImplementationFactory = std::function<std::unique_ptr<VirtualCameraImplementation>()>;

// The variant's virtual-camera implementation, as a factory; empty where the platform offers none, as here.
VirtualCameraImplementationFactory variant_virtual_camera_implementation_factory();
