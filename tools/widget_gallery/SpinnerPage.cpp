// Page "spinner": the spinner at the two sizes its users give it, 20 by 20 and 18 by 18, turning while shown.
#include <QHBoxLayout>

#include "Common/GUI/SpinnerWidget.h"
#include "GalleryPages.h"

namespace {

std::unique_ptr<QWidget> _spinnerPage(const GalleryContext&)
{
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: spinner");
    auto* layout = new QHBoxLayout(window.get());
    for (const int side : {20, 18, 48}) {
        auto* spinner = new SpinnerWidget(window.get());
        spinner->setFixedSize(side, side);
        layout->addWidget(spinner);
    }
    window->resize(200, 80);
    return window;
}

GalleryPageRegistration _registration("spinner", _spinnerPage);

}   // namespace
