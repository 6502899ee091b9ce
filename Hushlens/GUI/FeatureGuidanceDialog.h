#pragma once
#include <QLabel>
#include <QString>

class QMovie;
class QResizeEvent;

// A label that shows a short animated clip scaled to its own size and plays it only when asked; when not
// playing it shows a still frame. Its size comes from the style sheet of the widget that uses it.
class GIFPlayerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit GIFPlayerLabel(const QString& gif_path, QWidget* parent = nullptr);

    void start();
    void stop();
    // Starts and stops at once: the clip stands at its first frame.
    void setVideoAtFirstFrame();

    QMovie* movie_for_testing() const { return _movie; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* _movie;
};
