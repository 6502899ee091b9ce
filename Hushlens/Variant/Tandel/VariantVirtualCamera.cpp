#include "Hushlens/Variant/Tandel/VariantVirtualCamera.h"

VirtualCameraImplementationFactory variant_virtual_camera_implementation_factory()
{
    return {};
}
