#include <functional>
#include <optional>

#include "Hushlens/Packaging/release_notes.h"
#include "Hushlens/Packaging/release_notes_text.h"

namespace release_notes {

namespace {

const QString DEFAULT_DOCUMENT_TITLE = QStringLiteral("Orvel Eye Zevarez Release Notes");
const QChar PLACEHOLDER_MARK = QChar(0);

const QStringList STYLE_LINES = {
    "body { font-family: sans-serif; font-size: 14px; line-height: 1.45; margin: 18px; }",
    "h1 { font-size: 22px; margin: 0 0 14px; }",
    "h2 { font-size: 17px; margin: 20px 0 8px; }",
    "h3 { font-size: 15px; margin: 16px 0 6px; }",
    "p { margin: 8px 0; }",
    "ul, ol { margin: 8px 0; padding-left: 24px; }",
    "li { margin: 5px 0; }",
    "pre { white-space: pre-wrap; margin: 10px 0; padding: 10px; }",
    "a { text-decoration: none; }",
    ".release-note-audience-tag { display: inline-block; margin-left: 6px; padding: 1px 6px; border: 1px solid #777; "
    "border-radius: 999px; font-size: 11px; font-weight: normal; line-height: 1.4; white-space: nowrap; "
    "vertical-align: 1px; }",
};

QString _replace_each(const QString& input, const QRegularExpression& pattern,
                      const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString out;
    out.reserve(input.size());
    qsizetype last = 0;
    auto matches = pattern.globalMatch(input);
    while (matches.hasNext()) {
        const auto match = matches.next();
        out += input.mid(last, match.capturedStart() - last);
        out += replacement(match);
        last = match.capturedEnd();
    }
    out += input.mid(last);
    return out;
}

// Undoes the text escaping of step one, which is all the escaping a target has been through.
QString _decode_text_escapes(const QString& escaped)
{
    QString out = escaped;
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

QString _link_scheme(const QString& target)
{
    qsizetype begin = 0;
    while (begin < target.size() && target[begin].unicode() <= 0x20)
        ++begin;
    const qsizetype colon = target.indexOf(':', begin);
    if (colon <= begin)
        return {};
    const QString scheme = target.mid(begin, colon - begin);
    const auto ascii_letter = [](QChar c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    if (!ascii_letter(scheme[0]))
        return {};
    for (QChar c : scheme) {
        if (!ascii_letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return {};
    }
    return scheme.toLower();
}

}   // namespace

QString _render_inline(const QString& input)
{
    static const QRegularExpression AUDIENCE_TAGS = text::pattern(QStringLiteral("\\{\\{render-audience-tags:([^}]+)\\}\\}"));
    static const QRegularExpression CODE_SPAN = text::pattern(QStringLiteral("`([^`]+)`"));
    static const QRegularExpression LINK = text::pattern(QStringLiteral("\\[([^\\]]+)\\]\\(([^)]+)\\)"));
    static const QRegularExpression STRONG = text::pattern(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    static const QRegularExpression EMPHASIS = text::pattern(QStringLiteral("(?<!\\*)\\*([^*]+)\\*(?!\\*)"));
    static const QRegularExpression PLACEHOLDER = text::pattern(QStringLiteral("\\x{0}(\\d+)\\x{0}"));

    QStringList fragments;
    const auto hold = [&fragments](const QString& fragment) {
        fragments.append(fragment);
        return PLACEHOLDER_MARK + QString::number(fragments.size() - 1) + PLACEHOLDER_MARK;
    };

    // U+0000 marks the placeholders below; from the source it would forge one (a fragment holding its own
    // placeholder recursed without end), so it becomes U+FFFD, as Markdown and HTML readers also do.
    QString out = text::escape_text(QString(input).replace(PLACEHOLDER_MARK, QChar(QChar::ReplacementCharacter)));
    // Each form is looked for only in text holding its marks: most text holds none of them, and a search that
    // finds nothing still costs allocations.
    if (out.contains(u"{{render-audience-tags:")) {
        out = _replace_each(out, AUDIENCE_TAGS, [&](const QRegularExpressionMatch& match) {
            QString spans;
            for (QString label : match.captured(1).split('|')) {
                label.replace('"', QStringLiteral("&quot;"));
                label.replace('\'', QStringLiteral("&#x27;"));
                spans += "<span class=\"release-note-audience-tag\">" + label + "</span>";
            }
            return hold(spans);
        });
    }
    if (out.contains('`')) {
        out = _replace_each(out, CODE_SPAN, [&](const QRegularExpressionMatch& match) {
            return hold("<code>" + match.captured(1) + "</code>");
        });
    }
    if (out.contains(u"](")) {
        out = _replace_each(out, LINK, [&](const QRegularExpressionMatch& match) {
            const QString target = _decode_text_escapes(match.captured(2));
            const QString scheme = _link_scheme(target);
            if (scheme != "https" && scheme != "mailto")
                return match.captured(0);
            return hold("<a href=\"" + text::escape_full(target) + "\">" + match.captured(1) + "</a>");
        });
    }
    if (out.contains(u"**")) {
        out = _replace_each(out, STRONG, [](const QRegularExpressionMatch& match) {
            return "<strong>" + match.captured(1) + "</strong>";
        });
    }
    if (out.contains('*')) {
        out = _replace_each(out, EMPHASIS, [](const QRegularExpressionMatch& match) {
            return "<em>" + match.captured(1) + "</em>";
        });
    }
    // A fragment may hold earlier placeholders (a code span in a link label); each refers only backwards.
    std::function<QString(const QString&)> expand = [&](const QString& held) {
        if (!held.contains(PLACEHOLDER_MARK))
            return held;
        return _replace_each(held, PLACEHOLDER, [&](const QRegularExpressionMatch& match) {
            const int index = match.captured(1).toInt();
            return index >= 0 && index < fragments.size() ? expand(fragments.at(index)) : match.captured(0);
        });
    };
    return expand(out);
}

QString _plain_inline_text(const QString& input)
{
    static const QRegularExpression LINK = text::pattern(QStringLiteral("\\[([^\\]]+)\\]\\([^)]+\\)"));
    QString out = input;
    if (out.contains(u"]("))
        out = _replace_each(out, LINK, [](const QRegularExpressionMatch& match) { return match.captured(1); });
    out.remove('`');
    out.remove('*');
    out.remove('_');
    return text::strip(out);
}

QString render_release_notes(const QString& markdown_text, const OptionalText& distribution,
                             const OptionalText& os_name, const QString& locale)
{
    static const QRegularExpression HEADING = text::full_pattern(QStringLiteral("(#{1,3})\\s+(.+)"));
    static const QRegularExpression UNORDERED = text::full_pattern(QStringLiteral("\\s*[-*]\\s+(.+)"));
    static const QRegularExpression ORDERED = text::full_pattern(QStringLiteral("\\s*\\d+[.)]\\s+(.+)"));

    const QString filtered = filter_release_notes_source(markdown_text, distribution, os_name);
    QStringList body;
    QStringList paragraph;
    QString list_kind;
    QStringList list_item;
    std::optional<QStringList> code_lines;
    QString document_title = DEFAULT_DOCUMENT_TITLE;

    const auto flush_paragraph = [&] {
        if (!paragraph.isEmpty()) {
            body.append("<p>" + _render_inline(paragraph.join(' ')) + "</p>");
            paragraph.clear();
        }
    };
    const auto flush_list_item = [&] {
        if (!list_item.isEmpty()) {
            body.append("<li>" + _render_inline(list_item.join(' ')) + "</li>");
            list_item.clear();
        }
    };
    const auto close_list = [&] {
        flush_list_item();
        if (!list_kind.isEmpty()) {
            body.append("</" + list_kind + ">");
            list_kind.clear();
        }
    };

    for (const QStringView raw : text::line_views(filtered)) {
        const QStringView line = text::rstrip_view(raw);
        const QStringView trimmed = text::strip_view(line);
        if (code_lines) {
            if (text::starts_with_fence(trimmed)) {
                body.append("<pre><code>" + text::escape_full(code_lines->join('\n')) + "</code></pre>");
                code_lines.reset();
            } else {
                code_lines->append(line.toString());
            }
            continue;
        }
        if (text::starts_with_fence(trimmed)) {
            flush_paragraph();
            close_list();
            code_lines = QStringList();
            continue;
        }
        if (const auto heading = text::full_match_led_by(HEADING, trimmed, u"#")) {
            flush_paragraph();
            close_list();
            const QString level = QString::number(heading->captured(1).size());
            const QString heading_text = text::strip(heading->captured(2));
            if (level == "1")
                document_title = _plain_inline_text(heading_text);
            body.append("<h" + level + ">" + _render_inline(heading_text) + "</h" + level + ">");
            continue;
        }
        auto item = text::full_match_item(UNORDERED, line, u"-*", u"-*");
        QString kind = "ul";
        if (!item) {
            item = text::full_match_item(ORDERED, line, u"0123456789", u".)");
            kind = "ol";
        }
        if (item) {
            flush_paragraph();
            if (list_kind != kind) {
                close_list();
                list_kind = kind;
                body.append("<" + list_kind + ">");
            } else {
                flush_list_item();
            }
            list_item.append(item->captured(1));
            continue;
        }
        if (trimmed.isEmpty()) {
            flush_paragraph();
            close_list();
            continue;
        }
        if (!list_kind.isEmpty())
            list_item.append(trimmed.toString());
        else
            paragraph.append(trimmed.toString());
    }
    if (code_lines)
        throw ReleaseNotesError("Release notes contain an unterminated fenced code block");
    flush_paragraph();
    close_list();
    if (body.isEmpty())
        throw ReleaseNotesError("Release notes are empty");

    QString lang = locale;
    lang.replace('_', '-');
    QStringList document = {
        "<!doctype html>",
        "<html lang=\"" + lang + "\">",
        "<head>",
        "<meta charset=\"utf-8\">",
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
        "<title>" + text::escape_full(document_title) + "</title>",
        "<style>",
    };
    document += STYLE_LINES;
    document += QStringList{"</style>", "</head>", "<body>"};
    document += body;
    document += QStringList{"</body>", "</html>"};
    return document.join('\n') + '\n';
}

}   // namespace release_notes
