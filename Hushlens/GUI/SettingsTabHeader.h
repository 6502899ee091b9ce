#pragma once
#include <QFrame>
#include <QString>

// The bar that opens a section of a settings page: the title, an optional "Beta" badge and icon slot after it,
// and optionally "powered by" with the maker's logo at the right end. Fixed once built; the look is the style
// sheet's (a page may name its first header "TopSettingsTabSectionHeader" to drop its top margin). GUI thread.
class SettingsTabSectionHeader : public QFrame
{
    Q_OBJECT

public:
    static constexpr int POWERED_BY_LOGO_WIDTH = 128;
    static constexpr int POWERED_BY_LOGO_HEIGHT = 28;

    // `tab_name` is already translated.
    SettingsTabSectionHeader(const QString& tab_name, QWidget* parent, bool add_beta_label = false,
                             bool add_powered_by_logo = false, bool add_icon_widget = false);
};
