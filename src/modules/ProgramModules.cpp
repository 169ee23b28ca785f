#include "ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QPluginLoader>

namespace {

struct Loaded {
    QObject* root = nullptr;
    QString why;
};

QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

// Each module asked for, loaded or not: a module that failed is not tried again at every use.
QHash<QString, Loaded>& loaded()
{
    static QHash<QString, Loaded> modules;
    return modules;
}

} // namespace

namespace ProgramModules {

QString pathOf(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
        + QStringLiteral("/" PARLAVOX_MODULE_DIR "/lib%1.so").arg(name));
}

QObject* load(const QString& name, QString* why)
{
    const QMutexLocker locked(&lock());
    auto found = loaded().find(name);
    if (found == loaded().end()) {
        // Never unloaded: objects made by the module live until the program ends.
        auto* loader = new QPluginLoader(pathOf(name));
        Loaded module;
        module.root = loader->instance();
        if (!module.root)
            module.why
                = QCoreApplication::translate("ProgramModules", "The program's part %1 cannot be loaded: %2")
                      .arg(QDir::toNativeSeparators(pathOf(name)), loader->errorString());
        found = loaded().insert(name, module);
    }
    if (why)
        *why = found->why;
    return found->root;
}

bool isLoaded(const QString& name)
{
    const QMutexLocker locked(&lock());
    const auto found = loaded().constFind(name);
    return found != loaded().cend() && found->root;
}

} // namespace ProgramModules
