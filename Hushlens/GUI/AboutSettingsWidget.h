#pragma once
#include <filesystem>
#include <functional>
#include <optional>

#include <QString>

#include "Hushlens/GUI/SettingsTabInnerWidget.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class RowBoxWidget;

// "1.02.0030" with build "777" gives "1.2.30 (build 777)": each dot-separated part loses its leading zeros, unless
// a part is no integer, in which case the version stays as written. The build is never rewritten.
QString _formatVersionWithBuild(const QString& version, const QString& build_id);

// The about page of the settings window: version with build, the credits row and the legal line; it holds no
// settings. A product edition may substitute a subclass. GUI thread only.
class AboutSettingsWidget : public SettingsTabInnerWidget
{
    Q_OBJECT

public:
    explicit AboutSettingsWidget(QWidget* parent = nullptr);

    void initialize() override;

    // The credits text of the packaged file (or of `path` in its place), read afresh; when it cannot be read, or is
    // not UTF-8, one error line and the translated unavailable sentence.
    static QString _readCreditsText(const std::optional<std::filesystem::path>& path = std::nullopt);

    QLabel* _version_label = nullptr;
    RowBoxWidget* _version_row = nullptr;
    RowBoxWidget* _credits_row = nullptr;

public slots:
    // Opens a new modal credits dialog over the page's window; returns when it is closed.
    void _showCredits();

signals:
    void privacyPolicyClicked();
    void termsOfServiceClicked();

protected:
    void _initAboutWidgets(QVBoxLayout* layout);
    QHBoxLayout* _buildLegalInformationLayout();
};

// How the settings window builds its about page: makeSettingsPage<AboutSettingsWidget> or a subclass's.
using AboutSettingsWidgetType = std::function<AboutSettingsWidget*(QWidget* parent)>;
