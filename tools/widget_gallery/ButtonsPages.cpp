// Pages "toggles", "buttons" and "switches": the library's toggles, buttons and segmented switches.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/ConnectedIconsSwitch.h"
#include "Common/GUI/ConnectedSwitch.h"
#include "Common/GUI/DropPushButton.h"
#include "Common/GUI/IconPushButton.h"
#include "Common/GUI/NextBackPushButton.h"
#include "Common/GUI/PushButtonWithTooltip.h"
#include "Common/GUI/animated_toggle.h"
#include "tools/widget_gallery/GalleryPages.h"
#include <memory>

namespace {

std::unique_ptr<QWidget> pageWindow(const QString& name)
{
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle(QStringLiteral("Gallery: ") + name);
    return window;
}

// A widget under a caption naming its state.
QWidget* captioned(const QString& caption, QWidget* widget)
{
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    layout->addWidget(new QLabel(caption));
    layout->addWidget(widget);
    layout->addStretch();
    return cell;
}

std::unique_ptr<QWidget> togglesPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = pageWindow("toggles");
    auto* layout = new QGridLayout(window.get());
    const auto toggle = [](bool checked, bool enabled) {
        auto* widget = new AnimatedToggle;
        widget->setChecked(checked);
        widget->setEnabled(enabled);
        return widget;
    };
    layout->addWidget(captioned("unchecked", toggle(false, true)), 0, 0);
    layout->addWidget(captioned("checked", toggle(true, true)), 0, 1);
    layout->addWidget(captioned("disabled unchecked", toggle(false, false)), 0, 2);
    layout->addWidget(captioned("disabled checked", toggle(true, false)), 0, 3);
    auto* horizontal = new LabeledAnimatedToggle(nullptr, true);
    horizontal->setObjectName("DefaultTexts");
    layout->addWidget(captioned("labelled, horizontal, default texts", horizontal), 1, 0, 1, 2);
    auto* vertical = new LabeledAnimatedToggle(nullptr, false, "#808080", "#DD0333", Qt::white, "#82021F", "#4D4D4D",
                                               "#505050", "On", "Off");
    vertical->setChecked(true);
    layout->addWidget(captioned("labelled, vertical", vertical), 1, 2, 1, 2);
    return window;
}

std::unique_ptr<QWidget> buttonsPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = pageWindow("buttons");
    auto* layout = new QGridLayout(window.get());
    auto* shadowed = new BoxShadowPushButton("Shadow on");
    auto* flat = new BoxShadowPushButton("Shadow off");
    flat->setShadowEnabled(false);
    layout->addWidget(captioned("BoxShadowPushButton", shadowed), 0, 0);
    layout->addWidget(captioned("BoxShadowPushButton", flat), 0, 1);
    auto* link = new PushButtonWithHyperlinkIcon("Open the guide");
    link->setFixedSize(240, 28);
    layout->addWidget(captioned("PushButtonWithHyperlinkIcon 240x28", link), 0, 2);

    auto* icon = new IconPushButton("Gaming");
    icon->setCheckable(true);
    layout->addWidget(captioned("IconPushButton, checkable", icon), 1, 0);
    auto* closed = new DropPushButton("Advanced settings");
    closed->setArrowSize(16);
    auto* open = new DropPushButton("Advanced settings");
    open->setArrowSize(16);
    open->setChecked(true);
    layout->addWidget(captioned("DropPushButton closed", closed), 1, 1);
    layout->addWidget(captioned("DropPushButton open", open), 1, 2);

    auto* next = new NextBackPushButton("Next");
    auto* back = new NextBackPushButton("Back", false);
    auto* hidden = new NextBackPushButton("Next");
    hidden->setArrowVisible(false);
    for (auto* button : {next, back, hidden})
        button->setFixedSize(160, 40);
    layout->addWidget(captioned("NextBackPushButton Next", next), 2, 0);
    layout->addWidget(captioned("NextBackPushButton Back", back), 2, 1);
    layout->addWidget(captioned("NextBackPushButton, arrow hidden", hidden), 2, 2);

    auto* hover = new PushButtonWithTooltip("Hover me");
    auto* tooltip = new QLabel("A tooltip window", window.get());
    tooltip->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    tooltip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tooltip->setWindowTitle("Gallery: buttons tooltip");
    tooltip->setMargin(8);
    tooltip->resize(200, 100);
    hover->setToolTipWidget(tooltip);
    layout->addWidget(captioned("PushButtonWithTooltip", hover), 3, 0);
    return window;
}

std::unique_ptr<QWidget> switchesPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = pageWindow("switches");
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(captioned("ConnectedSwitch, 1 label", new ConnectedSwitch({"Only"})));
    layout->addWidget(captioned("ConnectedSwitch, 2 labels", new ConnectedSwitch({"Left", "Right"})));
    layout->addWidget(captioned("ConnectedSwitch, 3 labels", new ConnectedSwitch({"Low", "Medium", "High"})));
    layout->addWidget(captioned("ConnectedIconsSwitch",
                                new ConnectedIconsSwitch({{"Gaming", "Gaming"},
                                                          {"Productivity", "Productivity"},
                                                          {"Privacy", "Privacy"}})));
    return window;
}

const GalleryPageRegistration TOGGLES("toggles", togglesPage);
const GalleryPageRegistration BUTTONS("buttons", buttonsPage);
const GalleryPageRegistration SWITCHES("switches", switchesPage);

}  // namespace
