// Names that come from outside (a game client's, a profile's and its author's and tags, a compatibility environment's,
// an account's) as each window shows them: as written, and naming no file Qt would read. A label shows HTML-like text
// as rich text, and reads a picture it names on the GUI thread at every layout; a FIFO there would hold it for good.
#include <functional>
#include <memory>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include "Common/GUI/ElidedTextLabelWidget.h"
#include "Hushlens/GUI/APIDefinitions.h"
#include "Hushlens/GUI/FeatureEnabledNotificationWidget.h"
#include "Hushlens/GUI/ProfileEditDialog.h"
#include "Hushlens/GUI/ProfileUploadPreviewDialog.h"
#include "Hushlens/GUI/SettingsTooltipTab.h"
#include "Hushlens/GUI/TagsSetWidget.h"
#include "Hushlens/GUI/TrayMenuWidgetActions.h"
#include "tests/Hushlens/GUI/ThinWindowsInfo.h"
#include "tests/support/FifoWatch.h"
#include "tests/support/ScratchFolder.h"

namespace orvel_test {
namespace {

InGameCameraProfileInfo _profile(const QString& name, const InGameCameraProfileMetadata& metadata)
{
    return InGameCameraProfileInfo(InGameCameraProfileId(InGameCameraProfileSource::LOCAL, name.toStdString()), name,
                                   true, metadata);
}

struct OutsideNameCase {
    const char* name;
    // Shows the window with `outside` where the name goes; answers the window.
    std::function<std::shared_ptr<QWidget>(const QString& outside)> show;
};

class OutsideNamesTest : public ::testing::TestWithParam<OutsideNameCase>
{
protected:
    static void SetUpTestSuite() { ensure_thin_windows_info(); }

    // What a reader of `label` reads: its text, as a screen reader has it, which Qt takes from what it draws.
    static QString read(QLabel* label)
    {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        return shown != nullptr ? shown->text(QAccessible::Name) : QString();
    }
};

TEST_P(OutsideNamesTest, AreShownAsWrittenAndNameNoFile)
{
    const ScratchFolder folder;
    const FifoWatch fifo(folder / "picture.fifo");
    const QString outside = QStringLiteral("<b>Racing</b> & Co<img src=\"%1\">").arg(fifo.name());
    const std::shared_ptr<QWidget> window = GetParam().show(outside);
    window->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    window->repaint();

    EXPECT_EQ(fifo.opened(), 0);
    QStringList read_as_written;
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    labels << qobject_cast<QLabel*>(window.get());
    for (QLabel* label : labels) {
        if (label != nullptr && label->text().contains(outside))
            read_as_written << read(label);
    }
    ASSERT_FALSE(read_as_written.isEmpty()) << "no label holds the name";
    for (const QString& text : read_as_written)
        EXPECT_TRUE(text.contains(outside)) << text.toStdString();
    if (const QString tip = window->toolTip(); !tip.isEmpty()) {
        QTextDocument shown;
        shown.setHtml(tip);
        EXPECT_TRUE((Qt::mightBeRichText(tip) ? shown.toPlainText() : tip).contains(outside)) << tip.toStdString();
    }
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Cases, OutsideNamesTest,
    ::testing::Values(
        OutsideNameCase { "AGameClientsNameInItsToast",
            [](const QString& outside) {
                return std::make_shared<FeatureEnabledNotificationWidget>("Tracker", outside, nullptr, true, 60000);
            } },
        OutsideNameCase { "AProfileToDelete",
            [](const QString& outside) {
                return std::make_shared<ProfileEditDialog>(ProfileEditAction::DELETE, QStringList(), QStringList(),
                    QStringList(), std::nullopt, outside);
            } },
        OutsideNameCase { "AProfileToDuplicate",
            [](const QString& outside) {
                return std::make_shared<ProfileEditDialog>(ProfileEditAction::DUPLICATE, QStringList(), QStringList(),
                    QStringList(), std::nullopt, outside);
            } },
        OutsideNameCase { "AProfileToUpload",
            [](const QString& outside) {
                return std::make_shared<ProfileUploadPreviewDialog>(
                    _profile(outside, InGameCameraProfileMetadata("About", outside)), false);
            } },
        OutsideNameCase { "AProfilesTag",
            [](const QString& outside) {
                return std::make_shared<TagsSetWidget>(QStringList { outside }, QStringList(), false);
            } },
        OutsideNameCase { "AnAccount",
            [](const QString& outside) {
                auto holder = std::make_shared<QWidget>();
                auto* action = new VersionAndAccountInfoBoxMenuAction(true, holder.get());
                action->setUserAccount(outside);
                action->requestWidget(holder.get());
                return holder;
            } },
        OutsideNameCase { "ACutName",
            [](const QString& outside) {
                // Wide enough for the whole name whatever the font and the scratch folder's path: only the cut
                // would hide it.
                auto label = std::make_shared<ElidedTextLabelWidget>(outside);
                label->setMinimumWidth(label->fontMetrics().horizontalAdvance(outside) + 16);
                return label;
            } },
        OutsideNameCase { "AHoveredProfilesTitle",
            [](const QString& outside) {
                auto pane = std::make_shared<SettingsTooltipTab>();
                pane->setToolTipInfo(outside, "About");
                return pane;
            } }),
    [](const auto& info) { return std::string(info.param.name); });

}   // namespace
}   // namespace orvel_test
