#pragma once
#include <QHash>
#include <QMetaMethod>
#include <QObject>

// Prints "signal Class.name(args)" for every emission of a signal that a library class declares
// (Class: the declaring class; texts quoted, bools true/false). Qt's own classes start with "Q".
class SignalTracer : public QObject
{
public:
    using QObject::QObject;

    void traceTree(QObject* root);   // root and all its descendants
    static bool isLibraryClass(const QMetaObject* meta);

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    void _trace(QObject* object);

    struct Traced {
        QString declaring_class;
        QMetaMethod signal;
    };
    QHash<int, Traced> _slots;   // slot offset -> what it reports
    QSet<QObject*> _seen;
};
