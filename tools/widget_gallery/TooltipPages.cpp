// Pages of the tooltip-capable widgets, the settings rows and the info boxes.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/FramedBoxWidget.h"
#include "Common/GUI/ImageTooltipWidget.h"
#include "Common/GUI/InfoBoxWidget.h"
#include "Common/GUI/RowBoxWidget.h"
#include "Common/GUI/ShadowedInfoWindow.h"
#include "Common/GUI/SimpleInfoBoxWidget.h"
#include "Common/GUI/ToolTipCapableWidget.h"
#include "GalleryPages.h"
#include "StandInTooltipPane.h"

namespace {

const QString IMAGE_TOOLTIP_ID = "blur-intensity-tooltip";

std::unique_ptr<QWidget> _tooltipsPage(const GalleryContext&)
{
    auto window = makePageWindow();
    auto* layout = new QHBoxLayout(window.get());
    auto* column = new QVBoxLayout();
    layout->addLayout(column);
    auto* pane = new StandInTooltipPane(window.get());
    pane->addContent(new ImageTooltipWidget(IMAGE_TOOLTIP_ID, "How strongly the screen is blurred.",
                                            ":/Icons/blur_intensity.png"));
    layout->addWidget(pane);

    QWidget* parent = window.get();
    auto* combo = new ToolTipCapableCustomComboBox("Combo box", "Chooses one of three.", parent);
    combo->addItems({"One", "Two", "Three"});
    auto* tool = new ToolTipCapableQToolButton("Tool button", "A tool button.", parent);
    tool->setText("tool button");
    auto* frame = new ToolTipCapableQFrame("Frame", "A plain frame.", parent);
    frame->setMinimumSize(120, 24);
    auto* svg =
        new ToolTipCapableSvgWidget(":/Icons/icon_info.svg", "SVG icon (rich tooltip)", IMAGE_TOOLTIP_ID, parent);
    svg->setFixedSize(24, 24);
    // The arrow's size comes from the sheet of the page that uses the button; this page has none.
    auto* drop = new TooltipCapableDropPushButton("Drop button", "Drop button", "A drop button.", parent);
    drop->setArrowSize(16);
    const QList<QWidget*> widgets{
        new ToolTipCapablePushButton("Push button", "Push button", "A push button.", parent),
        svg,
        combo,
        new ToolTipCapableQLineEdit("Line edit", "Takes a text.", parent),
        tool,
        frame,
        new ToolTipCapableBoxShadowPushButton("Shadow button", "Shadowed button", "A shadowed button.", parent),
        drop,
        new ToolTipCapableFramedBoxWidget("Framed box", new QLabel("inner"), nullptr, "Framed box", "A framed box."),
        new ToolTipCapableRowBoxWidget("Tooltip row", nullptr, std::nullopt, nullptr, "Row", "A tooltip row."),
    };
    for (QWidget* w : widgets) {
        column->addWidget(w);
        // Connected by signature, as a page holding mixed widgets does.
        QObject::connect(dynamic_cast<ToolTipSource*>(w)->toolTipNotifier(),
                         SIGNAL(toolTipNeedsUpdate(QString, QString)), pane, SLOT(showTexts(QString, QString)));
    }
    column->addStretch();
    return window;
}

std::unique_ptr<QWidget> _settingsRowsPage(const GalleryContext&)
{
    auto window = makePageWindow();
    window->resize(560, 360);
    auto* layout = new QVBoxLayout(window.get());

    auto* info = new InfoBoxWidget("Gaze overlay", "Shows where you look on the screen.");
    info->setObjectName("GazeOverlayRowBoxWidgetIconTooltip");
    auto* info_window = new ShadowedInfoWindow(info, window.get());
    info_window->setWindowTitle("Gallery: settingsrows row-info tooltip");

    layout->addWidget(new RowBoxWidget("Title only"));
    layout->addWidget(new RowBoxWidget("With secondary text, left widget and content", new QCheckBox(),
                                       QString("secondary"), {}, nullptr, new QLabel("left")));
    layout->addWidget(new RowBoxWidget(
        "A long row title that elides at its right end when the row is too narrow to hold it whole"));
    auto* info_row = new RowBoxWidget("With info icon", new QCheckBox(), std::nullopt,
                                      [] { galleryPrint("callback row-info"); }, info_window);
    info_row->setObjectName("TrayMenuGazeOverlayRowBoxWidget");
    layout->addWidget(info_row);
    layout->addWidget(new ToolTipCapableRowBoxWidget("Tooltip-capable row", new QCheckBox(), std::nullopt, nullptr,
                                                     "Row tooltip", "Reported on hover."));
    layout->addStretch();
    return window;
}

std::unique_ptr<QWidget> _infoBoxesPage(const GalleryContext&)
{
    auto window = makePageWindow();
    auto* layout = new QHBoxLayout(window.get());
    auto* boxes = new QVBoxLayout();
    auto* simple = new QVBoxLayout();
    layout->addLayout(boxes);
    layout->addLayout(simple);

    boxes->addWidget(new InfoBoxWidget("Plain info box", "A description that wraps onto a second line."));
    boxes->addWidget(new InfoBoxWidget("With close and check box", "Close it to hide it.", true,
                                       QString("Don't show again")));
    boxes->addWidget(new InfoBoxWidget("With call to action", "Try the feature.", false, std::nullopt,
                                       QString("Try it")));
    boxes->addStretch();

    auto* simple_container = new QWidget();
    auto* simple_layout = new QVBoxLayout(simple_container);
    simple_layout->addWidget(new SimpleInfoBoxWidget("A closable notice; closing folds it away.", true, true,
                                                     std::nullopt, simple_container));
    simple_layout->addWidget(new SimpleInfoBoxWidget("A notice with a call to action.", true, true, QString("Act"),
                                                     simple_container));
    simple_layout->addWidget(new SimpleInfoBoxWidget("A notice whose close only reports (auto-hide off).", true,
                                                     false, std::nullopt, simple_container));
    simple_layout->addWidget(new SimpleInfoBoxWidget(
        "Rich text with <a href=\"orvel://gallery/link\">a link</a> the owner handles.", true, true, std::nullopt,
        simple_container, Qt::RichText, false));
    simple->addWidget(simple_container);
    simple->addStretch();
    return window;
}

const GalleryPageRegistration _tooltips("tooltips", _tooltipsPage);
const GalleryPageRegistration _settings_rows("settingsrows", _settingsRowsPage);
const GalleryPageRegistration _info_boxes("infoboxes", _infoBoxesPage);

}   // namespace
