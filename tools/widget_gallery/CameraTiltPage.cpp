// Page of the camera tilt row beside a stand-in tooltip pane holding the tilt and camera placement tooltips.
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/GUI/CameraPlacementTooltipWidget.h"
#include "Hushlens/GUI/CameraTiltSelectionWidget.h"
#include "Hushlens/UIStrings.h"
#include "StandInTooltipPane.h"

namespace {

std::unique_ptr<QWidget> _cameraTiltPage(const GalleryContext&)
{
    galleryEnsureProductInfo();
    auto window = makePageWindow();
    window->resize(760, 420);
    auto* layout = new QHBoxLayout(window.get());
    auto* column = new QVBoxLayout();
    layout->addLayout(column, 1);

    auto* row = new CameraTiltSelectionWidget(window.get());
    column->addWidget(row);
    column->addWidget(new QLabel("Hover the row: the pane shows the tilt tooltip."));
    column->addStretch();

    auto* pane = new StandInTooltipPane(window.get());
    pane->addContent(row->createCustomTooltipWidget());
    pane->addContent(new CameraPlacementLimitedSupportDisplayTooltipWidget(window.get()));
    pane->addContent(new CameraPlacementTooltipWidget(window.get()));
    layout->addWidget(pane);
    QObject::connect(row, &CameraTiltSelectionWidget::toolTipNeedsUpdate, pane, &StandInTooltipPane::showTexts);
    // Shown from the start, as while the pointer rests on the row, so a grab shows the tooltip.
    pane->showTexts(tr_global(UIStrings::CAMERA_TILT_PARAMETER_TOOLTIP_TITTLE()), CAMERA_TILT_IDENTIFIER_FOR_TOOLTIP);
    return window;
}

GalleryPageRegistration _registration("camera-tilt", _cameraTiltPage);

}   // namespace
