// Page of two eyes indicators: one fed a tracked head half a metre in front of the camera, one with the calibrate
// button fed a lost pose.
#include <QHBoxLayout>

#include <corvane/oculith_utils/engine_utils_types.h>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/EyesIndicatorWidget.h"

namespace {

std::unique_ptr<QWidget> _eyesIndicatorPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    auto window = makePageWindow();
    auto* layout = new QHBoxLayout(window.get());

    auto* tracked = new EyesIndicatorWidget(window.get());
    tracked->setFixedSize(275, 150);
    layout->addWidget(tracked);
    auto* lost = new EyesIndicatorWidget(window.get(), true);
    lost->setFixedSize(275, 150);
    layout->addWidget(lost);

    corvane::oculith::HeadPoseInfo pose;
    pose.is_lost = false;
    pose.transform = corvane::oculith::AffineTransform3D(corvane::oculith_utils::identity_matrix3d(), {0.0, 0.0, 0.5});
    corvane::oculith::PersonModelInfo model;
    model.rigid_nose_tip_point_in_hcs = {0.0, 0.0, 0.03};
    tracked->updateTracking(pose, model);

    corvane::oculith::HeadPoseInfo lost_pose;
    lost_pose.is_lost = true;
    lost->updateTracking(lost_pose, model);
    return window;
}

GalleryPageRegistration _registration("eyes-indicator", _eyesIndicatorPage);

}   // namespace
