#include "Hushlens/GUI/FeatureGuidanceDialog.h"

#include <QMovie>
#include <QResizeEvent>

GIFPlayerLabel::GIFPlayerLabel(const QString& gif_path, QWidget* parent)
    : QLabel(parent)
    , _movie(new QMovie(gif_path, QByteArray(), this))
{
    setMovie(_movie);
    setScaledContents(true);
}

void GIFPlayerLabel::start()
{
    _movie->start();
}

void GIFPlayerLabel::stop()
{
    _movie->stop();
}

void GIFPlayerLabel::setVideoAtFirstFrame()
{
    // A running movie ignores start(): stopping first rewinds it, so the first frame is shown in every state.
    _movie->stop();
    _movie->start();
    _movie->stop();
}

void GIFPlayerLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Decoded at the label's own size, proportions not kept: the clip fills the label exactly.
    _movie->setScaledSize(size());
}
