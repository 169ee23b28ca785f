#pragma once

#include <QObject>
#include <QString>

// The program's own modules: the parts that need a heavy library (Qt Multimedia, say) are built
// as plugins of the program and loaded when first used, so starting the program maps none of
// those libraries. They live in the program's private library folder, "../lib/parlavox/modules"
// from the folder of the executable (in the build tree as in the package).
namespace ProgramModules {

// The module `name` ("parlavox_sound_devices"), loaded on the first call and kept for the
// process's life; its root object, or null and `why` said when it cannot be loaded.
QObject* load(const QString& name, QString* why = nullptr);
// The module `name` as the interface its layer declares for it (with Q_DECLARE_INTERFACE); null,
// and `why` said, when it cannot be loaded or is not a plugin of that interface.
template <typename Interface> Interface* loadAs(const QString& name, QString* why = nullptr)
{
    QString problem;
    auto* module = qobject_cast<Interface*>(load(name, &problem));
    if (why)
        *why = module || !problem.isEmpty() ? problem
                                            : QStringLiteral("%1 is not the module expected").arg(name);
    return module;
}
// Whether `name` has been loaded by this process.
bool isLoaded(const QString& name);
// Where the module `name` is looked for.
QString pathOf(const QString& name);

} // namespace ProgramModules
