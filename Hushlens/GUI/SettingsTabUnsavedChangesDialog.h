#pragma once
#include <QDialog>

// The frameless modal question shown when the user leaves a save-button tab with pending changes: Save accepts,
// Discard Changes (or Escape) rejects. It centres itself over its parent's window once it runs. GUI thread only.
class SettingsTabUnsavedChangesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsTabUnsavedChangesDialog(QWidget* parent);

    void _centerOverParentWindow();
};
