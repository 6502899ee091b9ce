#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Readable failure messages for the Qt values widget tests compare.
inline void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QPoint& value, std::ostream* os)
{
    *os << "QPoint(" << value.x() << ", " << value.y() << ")";
}

inline void PrintTo(const QSize& value, std::ostream* os)
{
    *os << "QSize(" << value.width() << ", " << value.height() << ")";
}

inline void PrintTo(const QRect& value, std::ostream* os)
{
    *os << "QRect(" << value.x() << ", " << value.y() << ", " << value.width() << "x" << value.height() << ")";
}
