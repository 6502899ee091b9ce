#pragma once
#include <QFrame>

class InfoBoxWidget;

// A dimming layer with the privacy notice box in its middle, laid by its owner over the owner's content. It only
// reports the close click; its owner removes it. GUI thread only.
class PrivacyInfoOverlayWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PrivacyInfoOverlayWidget(QWidget* parent);

    // Whether "Don't show this again" is ticked right now.
    bool dontShowAgainChecked() const;

    InfoBoxWidget* _privacy_info_box_widget = nullptr;

signals:
    void closeClicked();
};
