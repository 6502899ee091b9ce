#pragma once
#include <QJsonDocument>
#include <QString>
#include <vector>

// The look check's rules over the facts the gallery writes (--look): a visible widget partly outside its parent
// (a scroll area's viewport excepted), visible siblings drawn over each other (a declared overlay excepted), a text
// character drawn as a box, a push or tool button that shows nothing or a zero-sized icon, and a widget of a dark
// window that paints more than 2 % of the window in the default palette's light fills.
struct LookFinding {
    QString rule;   // "clipped", "overlap", "missing glyph", "button", "light fill"
    QString object_name;
    QString class_name;
    QString text;   // the whole line shown on failure
};

std::vector<LookFinding> lookFindings(const QJsonDocument& facts);

// Whether the reviewed list of exceptions holds the finding on that page.
bool lookExcepted(const QString& page, const LookFinding& finding);
