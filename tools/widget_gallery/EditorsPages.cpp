// Pages "sliders" and "editors": the library's value editors.
#include <QColor>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Common/GUI/ColorEditWidget.h"
#include "Common/GUI/ComposedCombo.h"
#include "Common/GUI/CustomComboBox.h"
#include "Common/GUI/IPEditWidget.h"
#include "Common/GUI/LabeledHorizontalSlider.h"
#include "Common/GUI/LoginLineEdit.h"
#include "Common/GUI/StyledTextEdit.h"
#include "tools/widget_gallery/GalleryPages.h"
#include <memory>

namespace {

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

std::unique_ptr<QWidget> pageWindow(const QString& name)
{
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle(QStringLiteral("Gallery: ") + name);
    return window;
}

void addCaptioned(QVBoxLayout* layout, const QString& caption, QWidget* widget)
{
    layout->addWidget(new QLabel(caption));
    layout->addWidget(widget);
}

std::unique_ptr<QWidget> slidersPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = pageWindow("sliders");
    auto* layout = new QVBoxLayout(window.get());
    addCaptioned(layout, "integer 0-100 %", new LabeledHorizontalSlider(0, 100, 25, "%"));
    addCaptioned(layout, "float 0.0-180.0 degrees", new LabeledHorizontalSlider(0.0, 180.0, 50.0, QString::fromUtf8("\u00B0")));
    addCaptioned(layout, "float cm", new LabeledHorizontalSlider(0.0, 50.0, 12.5, "cm"));
    auto* disabled = new LabeledHorizontalSlider(0, 100, 60, "%");
    disabled->setEnabled(false);
    addCaptioned(layout, "disabled", disabled);

    // The wheel over the slider or the combo box scrolls this area.
    auto* area = new QScrollArea;
    area->setObjectName("WheelArea");
    auto* content = new QWidget;
    auto* content_layout = new QVBoxLayout(content);
    content_layout->addSpacing(200);
    content_layout->addWidget(new LabeledHorizontalSlider(0, 10, 5));
    auto* combo = new CustomComboBox;
    combo->addItems({"First", "Second", "Third"});
    content_layout->addWidget(combo);
    content_layout->addSpacing(400);
    area->setWidget(content);
    area->setFixedHeight(200);
    addCaptioned(layout, "scroll area: wheel over the slider and the combo box", area);
    return window;
}

std::unique_ptr<QWidget> editorsPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = pageWindow("editors");
    auto* layout = new QVBoxLayout(window.get());
    auto* color = new ColorEditWidget;
    color->setColor(QColor(255, 128, 0, 128));
    addCaptioned(layout, "ColorEditWidget", color);
    auto* address = new IPEditWidget;
    addCaptioned(layout, "IPEditWidget", address);
    addCaptioned(layout, "ComposedCombo, three choices", new ComposedCombo(nullptr, {"One", "Two", "Three"}));
    auto* mode = new ComposedCombo(nullptr, {"Hotspot", "Manual"});
    mode->setObjectName("NetworkConnectionModeComposedCombo");
    addCaptioned(layout, "NetworkConnectionModeComposedCombo", mode);
    addCaptioned(layout, "LoginLineEdit", new LoginLineEdit("Enter your email"));
    addCaptioned(layout, "LoginLineEdit, hidden input", new LoginLineEdit("Enter your password", true));
    auto* text = new StyledTextEdit;
    text->setPlaceholderText("Tell us more");
    addCaptioned(layout, "StyledTextEdit", text);

    // Queued: the gallery traces the page after it is built, and its signal line should come first.
    QObject::connect(color, &ColorEditWidget::valueChanged, color, [color] {
        galleryPrint(QStringLiteral("value ColorEditWidget.getColor() ") +
                              quoted(color->getColor().name(QColor::HexArgb).toUpper()));
    }, Qt::QueuedConnection);
    QObject::connect(address, &IPEditWidget::valueChanged, address, [address] {
        galleryPrint(QStringLiteral("value IPEditWidget.getIPAddress() ") + quoted(address->getIPAddress()));
    }, Qt::QueuedConnection);
    return window;
}

const GalleryPageRegistration SLIDERS("sliders", slidersPage);
const GalleryPageRegistration EDITORS("editors", editorsPage);

}  // namespace
