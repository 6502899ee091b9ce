#pragma once
#include <QComboBox>

// A combo box that leaves the mouse wheel to its parents, so scrolling a page never changes a setting.
class CustomComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
