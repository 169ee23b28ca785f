#pragma once

#include <QString>

class QObject;

// The program's own modules: the parts that need a heavy library (Qt Multimedia, say) are built
// as plugins of the program and loaded when first used, so starting the program maps none of
// those libraries. They live in the program's private library folder, "../lib/parlavox/modules"
// from the folder of the executable (in the build tree as in the package).
namespace ProgramModules {

// The module `name` ("parlavox_sound_devices"), loaded on the first call and kept for the
// process's life; its root object, or null and `why` said when it cannot be loaded.
QObject* load(const QString& name, QString* why = nullptr);
// Whether `name` has been loaded by this process.
bool isLoaded(const QString& name);
// Where the module `name` is looked for.
QString pathOf(const QString& name);

} // namespace ProgramModules
