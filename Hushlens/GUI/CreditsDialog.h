#pragma once
#include "Hushlens/GUI/ScrollableContentDialog.h"

// The third-party credits exactly as the packaged file holds them, as plain text. A new dialog per opening.
class CreditsDialog : public ScrollableContentDialog
{
    Q_OBJECT

public:
    explicit CreditsDialog(const QString& credits_text, QWidget* parent = nullptr);
};
