// Page "video-preview": the camera preview in its three faces, fed solid frames and a scene from a camera mounted
// turned, shown upright.
#include <QGridLayout>

#include "Common/GUI/VideoPreviewWidget.h"
#include "Common/Utils/PyTextFormat.h"
#include "GalleryPages.h"
#include "GalleryProductInfo.h"
#include "Hushlens/UIStrings.h"

namespace {

using corvane::oculith::DataOrientation;
using corvane::oculith_utils::Image2d;
using corvane::oculith_utils::PixelFormat;

Image2d _solidFrame(int width, int height, const QColor& colour)
{
    Image2d image = Image2d::create(width, height, PixelFormat::R8G8B8_UINT);
    for (std::size_t i = 0; i < image.bytes.size(); i += 3) {
        image.bytes[i] = static_cast<std::uint8_t>(colour.red());
        image.bytes[i + 1] = static_cast<std::uint8_t>(colour.green());
        image.bytes[i + 2] = static_cast<std::uint8_t>(colour.blue());
    }
    return image;
}

// A landscape scene (sky over ground, a red sun in its top-left corner) as a camera mounted a quarter turn clockwise
// gives it: turned that quarter.
Image2d _sceneFromCameraOnItsSide()
{
    constexpr int WIDTH = 640;
    constexpr int HEIGHT = 360;
    Image2d turned = Image2d::create(HEIGHT, WIDTH, PixelFormat::R8G8B8_UINT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            QColor colour = y < HEIGHT * 2 / 3 ? QColor(90, 160, 230) : QColor(70, 140, 60);
            if (x >= 40 && x < 120 && y >= 30 && y < 110)
                colour = QColor(230, 40, 30);
            std::uint8_t* pixel = turned.bytes.data() + (static_cast<std::size_t>(x) * HEIGHT + (HEIGHT - 1 - y)) * 3;
            pixel[0] = static_cast<std::uint8_t>(colour.red());
            pixel[1] = static_cast<std::uint8_t>(colour.green());
            pixel[2] = static_cast<std::uint8_t>(colour.blue());
        }
    }
    return turned;
}

std::unique_ptr<QWidget> _videoPreviewPage(const GalleryContext& context)
{
    galleryEnsureProductInfo();
    std::unique_ptr<QWidget> window = makePageWindow();
    window->setWindowTitle("Gallery: video-preview");
    auto* layout = new QGridLayout(window.get());
    const QString call_to_action = tr_global(UIStrings::VIDEO_PREVIEW_CALL_TO_ACTION_TEXT());
    const QString setup = py_text::qformat(tr_global(UIStrings::VIDEO_PREVIEW_IOS_SETUP_TEXT()),
                                           {py_text::text_value(Info::ORVEL_IOS_SETUP_URL()),
                                            py_text::text_value("#AA99FF"),
                                            py_text::text_value(Info::ORVEL_IOS_SETUP_URL())});
    const QString preview_text = tr_global(UIStrings::PREVIEW_VIDEO_BUTTON_TEXT());
    const auto add = [&](const QString& name, int row, int column) {
        auto* preview = new VideoPreviewWidget(nullptr, 528, 270, 250, 32, call_to_action, setup);
        preview->setObjectName(name);
        layout->addWidget(preview, row, column);
        return preview;
    };

    struct Fed {
        VideoPreviewWidget* preview;
        Image2d frame;
        DataOrientation orientation = DataOrientation::NORMAL;
    };
    const std::vector<Fed> fed = {{add("Red1920x1080", 0, 0), _solidFrame(1920, 1080, QColor(255, 0, 0))},
                                  {add("Green1080x1920", 0, 1), _solidFrame(1080, 1920, QColor(0, 255, 0))},
                                  {add("Blue100x50", 1, 0), _solidFrame(100, 50, QColor(0, 0, 255))},
                                  {add("SceneFromCameraOnItsSide", 2, 1), _sceneFromCameraOnItsSide(),
                                   DataOrientation::ROTATED_90}};
    VideoPreviewWidget* warning = add("Warning", 1, 1);
    VideoPreviewWidget* phone = add("DefaultWithPhoneTexts", 2, 0);
    // A webcam's default view, as the camera widgets give it, under the frames and the warning.
    for (VideoPreviewWidget* webcam : {fed[0].preview, fed[1].preview, fed[2].preview, fed[3].preview, warning}) {
        webcam->changeDisabledPreviewDefaultView("", preview_text);
        webcam->disablePreview();
    }
    phone->changeDisabledPreviewDefaultView("", preview_text, false, true, true);
    phone->disablePreview();

    // The warning needs a visible widget, so the page shows its window itself.
    context.trace(window.get());
    if (context.pos)
        window->move(*context.pos);
    window->show();
    for (const Fed& entry : fed) {
        entry.preview->enablePreview();
        entry.preview->updateVideoPreviewFrame(entry.frame, entry.orientation);
    }
    warning->disablePreviewAndShowWarning("Webcam unavailable", tr_global(UIStrings::SYSTEM_CONFIGURATION_OK_BUTTON()));
    return window;
}

GalleryPageRegistration _registration("video-preview", _videoPreviewPage);

}   // namespace
