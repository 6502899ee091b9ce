// Page of the animated clip label: the tray clip at its first frame, with buttons to play, stop and rewind.
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "GalleryPages.h"
#include "Hushlens/GUI/FeatureGuidanceDialog.h"

namespace {

std::unique_ptr<QWidget> _clipLabelPage(const GalleryContext&)
{
    auto window = makePageWindow();
    window->setWindowTitle("Gallery: cliplabel");
    auto* layout = new QVBoxLayout(window.get());
    auto* label = new GIFPlayerLabel(":/Icons/orvel_in_tray.gif", window.get());
    label->setObjectName("GalleryClipLabel");
    label->setFixedSize(400, 225);
    label->setVideoAtFirstFrame();
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    auto* start = new QPushButton("Start", window.get());
    auto* stop = new QPushButton("Stop", window.get());
    auto* first = new QPushButton("First frame", window.get());
    QObject::connect(start, &QPushButton::clicked, label, &GIFPlayerLabel::start);
    QObject::connect(stop, &QPushButton::clicked, label, &GIFPlayerLabel::stop);
    QObject::connect(first, &QPushButton::clicked, label, &GIFPlayerLabel::setVideoAtFirstFrame);
    buttons->addWidget(start);
    buttons->addWidget(stop);
    buttons->addWidget(first);
    layout->addLayout(buttons);
    return window;
}

GalleryPageRegistration _registration("cliplabel", _clipLabelPage);

}   // namespace
