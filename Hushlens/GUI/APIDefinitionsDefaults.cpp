#include "Hushlens/GUI/APIDefinitionsDefaults.h"

#include "Hushlens/UIStrings.h"

const InGameCameraProfileMetadata& DEFAULT_IN_GAME_CAMERA_PROFILE_METADATA()
{
    static const InGameCameraProfileMetadata metadata(UIStrings::PROFILE_DEFAULT_METADATA_DESCRIPTION(), QString(),
                                                      QStringList(), QStringList());
    return metadata;
}
