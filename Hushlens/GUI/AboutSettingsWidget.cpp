#include "Hushlens/GUI/AboutSettingsWidget.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>
#include <QSvgWidget>
#include <QVBoxLayout>

#include "Common/GUI/RowBoxWidget.h"
#include "Common/Utils/OS/Logger.h"
#include "Common/Utils/PyTextFormat.h"
#include "Hushlens/GUI/CreditsDialog.h"
#include "Hushlens/Info.h"
#include "Hushlens/Runtime/PackageTree.h"
#include "Hushlens/GUI/VariantUIText.h"
#include "Hushlens/UIStrings.h"

QString _formatVersionWithBuild(const QString& version, const QString& build_id)
{
    QStringList parts = version.split('.');
    bool all_integers = true;
    for (QString& part : parts) {
        bool ok = false;
        const qlonglong number = part.trimmed().toLongLong(&ok);
        if (!ok) {
            all_integers = false;
            break;
        }
        part = QString::number(number);
    }
    const QString shown_version = all_integers ? parts.join('.') : version;
    return py_text::qformat(tr_global(UIStrings::ABOUT_VERSION_WITH_BUILD()),
                            {py_text::text_value(shown_version), py_text::text_value(build_id)});
}

AboutSettingsWidget::AboutSettingsWidget(QWidget* parent)
    : SettingsTabInnerWidget(tr_global(UIStrings::ABOUT_SETTINGS_TAB_NAME()),
                             tr_global(UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_TITLE()),
                             tr_global(UIStrings::ABOUT_SETTINGS_TAB_TOOLTIP_DESCRIPTION()), parent)
{
}

void AboutSettingsWidget::initialize()
{
    if (isInitialized())
        return;
    SettingsTabInnerWidget::initialize();
    QVBoxLayout* layout = _createPageLayoutWithTitleRow();
    _initAboutWidgets(layout);
    layout->addLayout(_buildLegalInformationLayout());
    auto* bottom_spacing = new QWidget(this);
    bottom_spacing->setObjectName("SettingsTabBottomSpacing");
    layout->addWidget(bottom_spacing);
}

void AboutSettingsWidget::_initAboutWidgets(QVBoxLayout* layout)
{
    _version_label = new QLabel(_formatVersionWithBuild(Info::version(), Info::BUILD_ID()), this);
    _version_label->setObjectName("AboutCurrentVersion");
    _version_row = new RowBoxWidget(tr_global(UIStrings::ABOUT_CURRENT_VERSION()), _version_label, std::nullopt, {},
                                    nullptr, nullptr, this);
    _version_row->setRowType(toInt(RowBoxType::TOP));

    auto* credits_button = new QPushButton(tr_global(UIStrings::ABOUT_VIEW_CREDITS()), this);
    credits_button->setObjectName("MainButtonOfARowBoxWidget");
    connect(credits_button, &QPushButton::clicked, this, &AboutSettingsWidget::_showCredits);
    _credits_row = new RowBoxWidget(tr_global(UIStrings::ABOUT_THIRD_PARTY_SOFTWARE()), credits_button, std::nullopt,
                                    {}, nullptr, nullptr, this);
    _credits_row->setRowType(toInt(RowBoxType::BOTTOM));
    _credits_row->setObjectName("AboutThirdPartySoftwareRow");

    layout->addWidget(_version_row);
    layout->addWidget(_credits_row);
}

QHBoxLayout* AboutSettingsWidget::_buildLegalInformationLayout()
{
    auto* privacy = new QPushButton(variantUIText("ABOUT_PRIVACY_POLICY"), this);
    connect(privacy, &QPushButton::clicked, this, &AboutSettingsWidget::privacyPolicyClicked);
    privacy->setObjectName("HyperlinkButton");
    auto* terms = new QPushButton(variantUIText("ABOUT_TERMS_OF_SERVICE"), this);
    connect(terms, &QPushButton::clicked, this, &AboutSettingsWidget::termsOfServiceClicked);
    terms->setObjectName("HyperlinkButton");
    auto* copyright = new QLabel(variantUIText("ABOUT_COPYRIGHT_NOTICE"), this);
    copyright->setObjectName("CopyrightNotice");
    auto* badge_label = new QLabel(tr_global(UIStrings::SWISS_SOFTWARE_LABEL()), this);
    badge_label->setObjectName("SwissSoftwareLabel");
    QLabel* separators[3];
    for (QLabel*& separator : separators) {
        separator = new QLabel(" | ", this);
        separator->setObjectName("CopyrightNotice");
    }
    auto* badge = new QSvgWidget(":/Icons/swiss_badge.svg", this);

    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(copyright);
    layout->addWidget(separators[0]);
    layout->addWidget(terms);
    layout->addWidget(separators[1]);
    layout->addWidget(privacy);
    layout->addWidget(separators[2]);
    layout->addWidget(badge);
    layout->addWidget(badge_label);
    layout->addStretch();
    return layout;
}

namespace {

// Why the credits cannot be shown, or none; `text` gets the file's content with line ends made "\n".
std::optional<std::string> _readCreditsFile(const std::optional<std::filesystem::path>& path_override, QString& text)
{
    std::filesystem::path path;
    try {
        path = path_override ? *path_override : PackageTree::get_credits_file_path();
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
    const QString name = QString::fromStdString(path.string());
    if (QFileInfo(name).isDir())
        return "Is a directory: '" + path.string() + "'";
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString().toStdString() + ": '" + path.string() + "'";
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString().toStdString() + ": '" + path.string() + "'";
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return "the file is not valid UTF-8: '" + path.string() + "'";
    decoded.replace("\r\n", "\n");
    decoded.replace('\r', '\n');
    text = decoded;
    return std::nullopt;
}

}   // namespace

QString AboutSettingsWidget::_readCreditsText(const std::optional<std::filesystem::path>& path)
{
    QString text;
    if (const std::optional<std::string> failure = _readCreditsFile(path, text)) {
        Logger::loge("Could not load third-party credits:", *failure);
        return tr_global(UIStrings::ABOUT_CREDITS_UNAVAILABLE());
    }
    return text;
}

void AboutSettingsWidget::_showCredits()
{
    CreditsDialog dialog(_readCreditsText(), window());
    dialog.exec();
}
