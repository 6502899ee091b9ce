#pragma once
#include <QFrame>
#include <QLabel>
#include <QString>

// The page a hotkey editor shows while it waits for the next input: one fixed text, centred by the style sheet.
class HotkeyCaptureWidget : public QFrame
{
    Q_OBJECT

public:
    explicit HotkeyCaptureWidget(const QString& text = QString(), QWidget* parent = nullptr);

    QLabel* _label;
};
