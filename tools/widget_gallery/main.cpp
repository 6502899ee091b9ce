// Widget gallery: shows the library's widgets page by page with the application's resources, style
// sheet and fonts, prints the library's log lines and signal emissions, and can grab a page.
#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QTranslator>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Common/GUI/Utils/ApplicationFont.h"
#include "Common/Utils/AtomicFile.h"
#include "Common/Utils/OS/Logger.h"
#include "GalleryPages.h"
#include "GalleryVariantTexts.h"
#include "Hushlens/Variant/Tandel/Resources/Resources.h"
#include "SignalTracer.h"
#include "tools/tool_args/ToolArgs.h"
#include "tools/tool_args/ToolOutput.h"
#include "tools/widget_gallery/look/LookFacts.h"

std::vector<GalleryPage>& galleryPages()
{
    static std::vector<GalleryPage> pages;
    return pages;
}

std::unique_ptr<QWidget> makePageWindow()
{
    auto window = std::make_unique<QDialog>();
    window->setWindowFlags(Qt::Window);
    return window;
}

void galleryPrint(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

bool galleryWriteGrab(const QPixmap& picture, const QJsonDocument& description, const QString& file)
{
    // Encoded first and each file written whole: a full disk fails the grab instead of leaving a cut picture or
    // empty facts behind a grab said to be done.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        Logger::logw("widget_gallery - cannot write", file);
        return false;
    }
    const QByteArray json = description.toJson();
    for (const auto& [path, bytes] : {std::pair{file, png}, std::pair{file + ".json", json}}) {
        try {
            atomic_write_file(QFile::encodeName(path).toStdString(),
                              std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        } catch (const std::filesystem::filesystem_error& error) {
            Logger::logw("widget_gallery - cannot write", path, std::string(error.what()));
            // The new picture must not stand beside the last grab's facts.
            std::error_code ignored;
            std::filesystem::remove(QFile::encodeName(file).toStdString(), ignored);
            std::filesystem::remove(QFile::encodeName(file + ".json").toStdString(), ignored);
            return false;
        }
    }
    return true;
}

namespace {

void _finishAnimations()
{
    // Again while one runs: the events an ended animation posts (a layout, a show on a busy machine's later turn)
    // can start another.
    const auto finish_running = [] {
        bool finished = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* animation : top->findChildren<QAbstractAnimation*>())
                if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() > 0) {
                    animation->setCurrentTime(animation->totalDuration());
                    finished = true;
                }
        return finished;
    };
    for (int round = 0; round < 10; ++round) {
        const bool finished = finish_running();
        QCoreApplication::processEvents();
        if (!finished && !finish_running())
            break;
    }
    QCoreApplication::processEvents();
}

// Every visible widget of a library class inside the page window, in the grab's pixels; buttons with their text.
QJsonArray _describe(QWidget* window, qreal ratio)
{
    QJsonArray widgets;
    QList<QWidget*> all{window};
    all += window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisible() || !SignalTracer::isLibraryClass(w->metaObject()) || (w != window && w->window() != window))
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        QJsonObject o{{"class", QString::fromLatin1(w->metaObject()->className())},
                      {"objectName", w->objectName()},
                      {"x", qRound(at.x() * ratio)},
                      {"y", qRound(at.y() * ratio)},
                      {"width", qRound(w->width() * ratio)},
                      {"height", qRound(w->height() * ratio)},
                      {"enabled", w->isEnabled()}};
        if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr) {
            o.insert("text", button->text());
            if (button->isCheckable())
                o.insert("checked", button->isChecked());
        }
        widgets.append(o);
    }
    return widgets;
}

bool _grab(QWidget* window, const QString& file)
{
    _finishAnimations();
    const QPixmap picture = window->grab();
    return galleryWriteGrab(picture, QJsonDocument(_describe(window, picture.devicePixelRatio())), file);
}

// Waits for the first paint of the page window.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> then) : _then(std::move(then)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && _then) {
            auto then = std::move(_then);
            _then = nullptr;
            QTimer::singleShot(0, then);
        }
        return false;
    }

private:
    std::function<void()> _then;
};

int _run_tool(int argc, char** argv)
{
    // Listing needs no display.
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--list-pages") {
            for (const GalleryPage& page : galleryPages())
                galleryPrint(page.name);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("widget_gallery");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"list-pages", "Lists the pages."});
    parser.addOption({"page", "Shows page NAME.", "NAME"});
    parser.addOption({"pos", "Shows the page window at X,Y.", "X,Y"});
    parser.addOption({"grab", "Writes FILE (PNG) and FILE.json after the first paint, then exits.", "FILE"});
    parser.addOption({"look", "Writes FILE (JSON) after the first paint, then exits: what the look check reads about "
                              "every visible window.", "FILE"});
    parser.addOption({"quit-after-ms", "Quits after N milliseconds.", "N"});
    parser.addOption({"language", "Shows the texts in the language of LOCALE (de_DE, ja_JP, ...), as the application "
                                  "does when that language is stored.", "LOCALE"});
    // Not process(): it ends a bad option with status 1, where the tools end with their usage and 2.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QStringList words = parser.positionalArguments();
        const QString error
            = words.isEmpty() ? parser.errorText() : QStringLiteral("unexpected argument '%1'").arg(words.first());
        std::fprintf(stderr, "widget_gallery: %s\n%s", qPrintable(error), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet("help") || parser.isSet("help-all"))
        parser.showHelp(0);
    std::optional<long long> quit_after_ms;
    if (parser.isSet("quit-after-ms")) {
        quit_after_ms = tool_args::whole(parser.value("quit-after-ms").toStdString(), 0, INT_MAX);
        if (!quit_after_ms) {
            std::fprintf(stderr, "widget_gallery: --quit-after-ms takes a whole number from 0 to %d\n%s", INT_MAX,
                         qPrintable(parser.helpText()));
            return 2;
        }
    }

    Logger::ENABLE_DEBUG_LOG = true;
    qInitResources();
    ApplicationFont::set({"Noto Sans", "Ubuntu", "DejaVu Sans"});
    QFile sheet(":/Stylesheets/stylesheet");
    if (!sheet.open(QIODevice::ReadOnly)) {
        Logger::loge("widget_gallery - the style sheet cannot be read");
        return 2;
    }
    ApplicationFont::setStyleSheet(QString::fromUtf8(sheet.readAll()));

    // Installed before any page is built: windows translate their texts once, when they are made.
    QTranslator translator;
    if (parser.isSet("language")) {
        const QString locale = parser.value("language");
        if (locale != QStringLiteral("en_US") && !translator.load(QStringLiteral(":/Translations/") + locale)) {
            std::fprintf(stderr, "widget_gallery: no catalogue for language \"%s\"\n", qPrintable(locale));
            return 2;
        }
        if (!translator.isEmpty())
            QApplication::installTranslator(&translator);
        // The catalogues translate the product's texts: show those, as the application does.
        galleryEnsureVariantTexts();
    }

    const QString name = parser.value("page");
    const auto page = std::find_if(galleryPages().begin(), galleryPages().end(),
                                   [&name](const GalleryPage& p) { return p.name == name; });
    if (page == galleryPages().end()) {
        std::fprintf(stderr, "widget_gallery: unknown page \"%s\" (see --list-pages)\n", qPrintable(name));
        return 2;
    }

    GalleryContext context;
    if (parser.isSet("pos")) {
        const QStringList xy = parser.value("pos").split(',');
        bool ok_x = false, ok_y = false;
        if (xy.size() == 2)
            context.pos = QPoint(xy[0].toInt(&ok_x), xy[1].toInt(&ok_y));
        if (!ok_x || !ok_y) {
            std::fprintf(stderr, "widget_gallery: --pos wants X,Y\n");
            return 2;
        }
    }

    SignalTracer tracer;
    context.trace = [&tracer](QObject* root) { tracer.traceTree(root); };
    std::unique_ptr<QWidget> window;
    int exit_code = 0;
    FirstPaint first_paint([&] {
        if (parser.isSet("look")) {
            _finishAnimations();
            QFile facts(parser.value("look"));
            const bool written = facts.open(QIODevice::WriteOnly | QIODevice::Truncate)
                                 && facts.write(lookFactsOfVisibleWindows().toJson()) >= 0;
            if (!written)
                Logger::logw("widget_gallery - cannot write", parser.value("look"));
            exit_code = written ? 0 : 1;
            QCoreApplication::exit(exit_code);
        } else if (parser.isSet("grab")) {
            bool grabbed = false;
            if (page->grab) {
                _finishAnimations();
                grabbed = page->grab(window.get(), parser.value("grab"));
            } else {
                grabbed = _grab(window.get(), parser.value("grab"));
            }
            exit_code = grabbed ? 0 : 1;
            QCoreApplication::exit(exit_code);
        }
    });

    // Built from the event loop, so a page's start-up emissions are traced like any other.
    QTimer::singleShot(0, [&] {
        window = page->build(context);
        window->setWindowTitle("Gallery: " + page->name);
        tracer.traceTree(window.get());
        window->installEventFilter(&first_paint);
        if (!window->isVisible()) {
            if (context.pos)
                window->move(*context.pos);
            window->show();
        }
    });
    if (quit_after_ms)
        QTimer::singleShot(static_cast<int>(*quit_after_ms), &app, [] { QCoreApplication::exit(0); });
    const int result = app.exec();
    window.reset();
    return result != 0 ? result : exit_code;
}

}   // namespace

int main(int argc, char** argv)
{
    return tool_args::checked_output_status("widget_gallery", _run_tool(argc, argv));
}
