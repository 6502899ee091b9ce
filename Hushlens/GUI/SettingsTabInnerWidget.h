#pragma once
#include <functional>
#include <utility>

#include <QPointer>
#include <QString>
#include <QWidget>

class LabeledAnimatedToggle;
class QPropertyAnimation;
class QShowEvent;
class QVBoxLayout;
class ToolTipCapableRowBoxWidget;

// Base of every settings page: the title row (tab name, an optional side widget chosen by the page, hover texts),
// the three signals the settings window listens to, the standard on/off row and the animated scroll. Built in two
// phases: the constructor only stores the texts, initialize() runs the overridable steps, so the side widget comes
// from the most derived page. Every page's initialize() calls its base's first; pages are made through
// makeSettingsPage(). The base builds no layout: each page puts _tab_title_widget at the top of its own.
// GUI thread only.
class SettingsTabInnerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int AUTO_SCROLL_DURATION_MS = 400;

    // The three texts are already translated.
    SettingsTabInnerWidget(QString tab_name, QString tab_tooltip_title, QString tab_tooltip_description,
                           QWidget* parent = nullptr);

    // Once, right after construction; a second call does nothing.
    virtual void initialize();
    bool isInitialized() const { return _initialized; }

    ToolTipCapableRowBoxWidget* _tab_title_widget = nullptr;   // object name "SettingsTabTitleWidget"
    QWidget* _tab_title_side_widget = nullptr;
    QPointer<QPropertyAnimation> _scroll_animation;   // the latest scroll that moved, while it runs

signals:
    void settingsModified();
    void toolTipNeedsUpdate(const QString& title, const QString& description);
    void setHotkeyButtonClicked();

protected:
    // The widget at the right end of the title row; none by default. Runs once, from initialize(), before the
    // page's own steps: it may parent to the page and use its signals, nothing the page builds later.
    virtual QWidget* _createTabTitleSideWidget();

    // A row that switches one feature: `slot` runs with the new state first, then settingsModified() is emitted.
    // The state texts are untranslated table texts (On and Off by default).
    std::pair<ToolTipCapableRowBoxWidget*, LabeledAnimatedToggle*>
    _buildToggleRowBox(const QString& feature_name, std::function<void(bool)> slot, const QString& tooltip_title,
                       const QString& tooltip_description, const QString& enabled_text_no_tr = QString(),
                       const QString& disabled_text_no_tr = QString());

    // The page's column layout, margins and spacing 0, with the title row at its top. Asked again, the same one.
    QVBoxLayout* _createPageLayoutWithTitleRow();

    // In a scroll area that leaves its size to it, a page keeps the size it last measured; measured while hidden, it
    // counted rows the style sheet had not reached yet (they take their sizes when first shown). Shown, it measures
    // again, so its rows neither squeeze nor spread apart.
    void showEvent(QShowEvent* event) override;

public:
    // Animates the vertical scroll bar of the scroll area that hosts `widget` to the widget's own position in its
    // parent. No scroll area among its ancestors, or already there: nothing happens.
    void _scrollToWidget(QWidget* widget);

private:
    const QString _tab_name;
    const QString _tab_tooltip_title;
    const QString _tab_tooltip_description;
    bool _initialized = false;
};

// The one way to make a page: constructs it and runs its initialize().
template <class Page, class... Args>
Page* makeSettingsPage(Args&&... args)
{
    auto* page = new Page(std::forward<Args>(args)...);
    page->initialize();
    return page;
}
