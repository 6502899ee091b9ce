#include "SignalTracer.h"

#include <QMetaType>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "GalleryPages.h"

bool SignalTracer::isLibraryClass(const QMetaObject* meta)
{
    // Qt's classes are "Q" and a capital (QuestionPopupDialog is ours); the library's slider keeps the name its
    // style rules were written for.
    const QByteArray name(meta->className());
    const bool qt_class = name.size() > 1 && name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
    return (!qt_class || name == "QSliderNoWheelEvent") && name != "SignalTracer";
}

void SignalTracer::traceTree(QObject* root)
{
    _trace(root);
    for (QObject* child : root->findChildren<QObject*>())
        _trace(child);
}

void SignalTracer::_trace(QObject* object)
{
    if (_seen.contains(object))
        return;
    _seen.insert(object);
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
        if (!isLibraryClass(meta))
            continue;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const int slot = static_cast<int>(_slots.size());
            _slots.insert(slot, {QString::fromLatin1(meta->className()), method});
            QMetaObject::connect(object, i, this, QObject::staticMetaObject.methodCount() + slot, Qt::DirectConnection);
        }
    }
}

namespace {

QString _argumentText(const QMetaType& type, void* value)
{
    const QVariant variant(type, value);
    if (type.id() == QMetaType::QString)
        return '"' + variant.toString() + '"';
    if (type.id() == QMetaType::Bool)
        return variant.toBool() ? "true" : "false";
    if (variant.canConvert<QString>())
        return variant.toString();
    return QString::fromLatin1(type.name());
}

}   // namespace

int SignalTracer::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    const auto it = _slots.constFind(id);
    if (it != _slots.constEnd()) {
        QStringList args;
        for (int i = 0; i < it->signal.parameterCount(); ++i)
            args << _argumentText(it->signal.parameterMetaType(i), arguments[i + 1]);
        galleryPrint(QString("signal %1.%2(%3)")
                         .arg(it->declaring_class, QString::fromLatin1(it->signal.name()), args.join(", ")));
    }
    return -1;
}
