#include "Hushlens/GUI/InputAccessInfoBoxWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "Common/GUI/BoxShadowPushButton.h"
#include "Common/GUI/StyledSvgWidget.h"

namespace {

template <typename Layout>
Layout* _bare_layout(QWidget* owner = nullptr)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

bool _has_text(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

}   // namespace

InputAccessInfoBoxWidget::InputAccessInfoBoxWidget(const QString& message, QWidget* parent)
    : InputAccessInfoBoxWidget(message, Options{}, parent)
{
}

InputAccessInfoBoxWidget::InputAccessInfoBoxWidget(const QString& message, const Options& options, QWidget* parent)
    : QFrame(parent)
{
    setObjectName("InputAccessInfoBoxWidget");
    setProperty("severity", options.severity);
    setToolTip(message);

    auto* outer = _bare_layout<QHBoxLayout>(this);
    auto* icon = new StyledSvgWidget(this);   // picture and size from the style sheet, per severity
    icon->setObjectName("InputAccessIcon");
    outer->addWidget(icon, 0, Qt::AlignTop);

    auto* column = _bare_layout<QVBoxLayout>();
    auto* message_label = new QLabel(message, this);
    message_label->setObjectName("InputAccessMessage");
    message_label->setWordWrap(true);
    message_label->setToolTip(message);
    column->addWidget(message_label);

    for (const QString& command : options.commands.value_or(QStringList())) {
        auto* row = new QWidget(this);
        row->setObjectName("InputAccessCommandRow");
        auto* row_layout = _bare_layout<QHBoxLayout>(row);
        auto* command_label = new QLabel(command, row);
        command_label->setObjectName("InputAccessCommand");
        command_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        command_label->setWordWrap(true);
        row_layout->addWidget(command_label, 1, Qt::AlignVCenter);
        auto* copy_button = new QPushButton(row);
        copy_button->setObjectName("InputAccessCopyButton");
        copy_button->setIcon(QIcon(":/Icons/copyclipboard.svg"));
        copy_button->setToolTip(QCoreApplication::translate("global", "Copy to clipboard"));
        row_layout->addWidget(copy_button, 0, Qt::AlignVCenter);
        connect(copy_button, &QPushButton::clicked, copy_button,
                [command, copy_button] { _copyAndConfirm(command, copy_button); });
        column->addWidget(row);
    }

    auto* actions = new QWidget(this);
    actions->setObjectName("InputAccessActionsRow");
    auto* actions_layout = _bare_layout<QHBoxLayout>(actions);
    bool any_button = false;
    if (_has_text(options.action_text) && options.action_callback) {
        auto* action_button = new BoxShadowPushButton(*options.action_text, actions);
        action_button->setObjectName("InputAccessActionButton");
        connect(action_button, &QPushButton::clicked, this, [callback = options.action_callback] { callback(); });
        actions_layout->addWidget(action_button, 0, Qt::AlignLeft);
        any_button = true;
    }
    if (_has_text(options.learn_more_text) && options.learn_more_callback) {
        auto* learn_more = new QPushButton(*options.learn_more_text, actions);
        learn_more->setObjectName("InputAccessLearnMoreButton");
        connect(learn_more, &QPushButton::clicked, this, [callback = options.learn_more_callback] { callback(); });
        actions_layout->addWidget(learn_more, 0, Qt::AlignLeft);
        any_button = true;
    }
    if (any_button) {
        actions_layout->addStretch(1);
        column->addWidget(actions);
    } else {
        delete actions;   // an empty row would only add its margin
    }
    outer->addLayout(column, 1);

    if (options.add_close_button) {
        auto* close_button = new QPushButton(this);
        close_button->setObjectName("InputAccessCloseButton");
        close_button->setIcon(QIcon(":/Icons/icon_close_white_svg.svg"));
        connect(close_button, &QPushButton::clicked, this, &InputAccessInfoBoxWidget::_onClosed);
        outer->addWidget(close_button, 0, Qt::AlignTop);
    }
    if (options.auto_dismiss_ms > 0)
        QTimer::singleShot(options.auto_dismiss_ms, this, &InputAccessInfoBoxWidget::_onClosed);
}

void InputAccessInfoBoxWidget::_copyAndConfirm(const QString& text, QPushButton* button)
{
    QApplication::clipboard()->setText(text);
    const QPoint top_middle = button->mapToGlobal(QPoint(button->width() / 2, 0));
    QToolTip::showText(top_middle, QCoreApplication::translate("global", "Copied!"), button, QRect(),
                       COPIED_TOOLTIP_MS);
}

void InputAccessInfoBoxWidget::_onClosed()
{
    hide();
    emit closed();
}
