#include "Hushlens/GUI/AppIcon.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "Common/Utils/OS/os_system_name.h"
#include "Hushlens/Info.h"

namespace {

std::string& _system_name_for_testing()
{
    static std::string name;
    return name;
}

// The SVG parsed once and each size drawn once. Every native window sends its icon at four sizes, and Qt's own SVG
// engine parses the file again for each size of each window.
class DrawnOnceSvgIconEngine : public QIconEngine
{
public:
    explicit DrawnOnceSvgIconEngine(const QString& path)
        : _renderer(std::make_shared<QSvgRenderer>(path))
    {
    }

    QIconEngine* clone() const override { return new DrawnOnceSvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("DrawnOnceSvgIconEngine"); }
    bool isNull() override { return !_renderer->isValid(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return _renderer->isValid() ? _renderer->defaultSize().scaled(size, Qt::KeepAspectRatio) : QSize();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qreal(1);
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize drawn_size = actualSize(size, mode, state);
        if (drawn_size.isEmpty())
            return QPixmap();
        const auto key = std::make_pair(std::make_pair(drawn_size.width(), drawn_size.height()), int(mode));
        if (const auto found = _drawn.find(key); found != _drawn.end())
            return found->second;
        QImage image(drawn_size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            _renderer->render(&painter);
        }
        QPixmap drawn = QPixmap::fromImage(image);
        // Other modes look as Qt's own engine makes them: the style's generated pixmap of the normal one.
        if (mode != QIcon::Normal && QApplication::style()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull())
                drawn = generated;
        }
        _drawn.emplace(key, drawn);
        return drawn;
    }

private:
    std::shared_ptr<QSvgRenderer> _renderer;   // shared by clones: only ever read after parsing
    std::map<std::pair<std::pair<int, int>, int>, QPixmap> _drawn;
};

QIcon _icon_of(const QString& path)
{
    if (path.endsWith(QStringLiteral(".svg")))
        return QIcon(new DrawnOnceSvgIconEngine(path));
    return QIcon(path);
}

// Built once, never replaced; an icon that could not be read is cached like any other.
std::optional<QIcon>& _app_window_icon()
{
    static std::optional<QIcon> icon;
    return icon;
}

}   // namespace

QString get_app_window_icon_resource_path()
{
    const std::string system =
        _system_name_for_testing().empty() ? os_system_name() : _system_name_for_testing();
    if (system == "Windows" || system == "Darwin")
        return QStringLiteral(":/Icons/icon_app.ico");
    return QStringLiteral(":/Icons/window_app_icon.svg");
}

QIcon get_app_window_icon()
{
    if (!_app_window_icon().has_value())
        _app_window_icon() = _icon_of(get_app_window_icon_resource_path());
    return *_app_window_icon();
}

void configure_qt_application_identity(QApplication& app)
{
    QApplication::setApplicationName(Info::app_product_name());
    QApplication::setOrganizationName(Info::app_company_name());
    app.setWindowIcon(get_app_window_icon());
}

void set_app_icon_system_name_for_testing(const std::string& system_name)
{
    _system_name_for_testing() = system_name;
}
