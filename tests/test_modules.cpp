#include "modules/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>

// The program's modules: each found where the program looks, each a plugin of the interface its
// layer expects, and one that cannot be loaded said plainly, once.
class TestModules : public QObject {
    Q_OBJECT

private slots:
    void eachModuleIsThePluginItsLayerExpects_data();
    void eachModuleIsThePluginItsLayerExpects();
    void aModuleThatCannotBeLoadedIsSaidWithItsPath_data();
    void aModuleThatCannotBeLoadedIsSaidWithItsPath();
};

void TestModules::eachModuleIsThePluginItsLayerExpects_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("iid");
    QTest::addColumn<QString>("library"); // the heavy library it brings
    QTest::newRow("sound") << "parlavox_sound_devices"
                           << "org.parlavox.SoundDevices/1"
                           << "libQt6Multimedia";
    QTest::newRow("charts") << "parlavox_progress_charts"
                            << "org.parlavox.ChartDrawing/1"
                            << "libQt6Charts";
    QTest::newRow("speech") << "parlavox_desktop_speech"
                            << "org.parlavox.DesktopSpeech/1"
                            << "libQt6TextToSpeech";
}

void TestModules::eachModuleIsThePluginItsLayerExpects()
{
    QFETCH(QString, module);
    QFETCH(QString, iid);
    QFETCH(QString, library);
    const QString path = ProgramModules::pathOf(module);
    // Beside the test's own folder, as beside the program's.
    QCOMPARE(QFileInfo(path).absolutePath(),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/parlavox/modules"));
    QCOMPARE(QPluginLoader(path).metaData().value("IID").toString(), iid);
    QVERIFY(!ProgramModules::isLoaded(module));
    QString why = "untouched";
    QObject* root = ProgramModules::load(module, &why);
    QVERIFY2(root, qPrintable(why));
    QCOMPARE(why, QString());
    QVERIFY(ProgramModules::isLoaded(module));
    // Once: the same root at every call.
    QCOMPARE(ProgramModules::load(module), root);
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains(library.toUtf8()));
}

void TestModules::aModuleThatCannotBeLoadedIsSaidWithItsPath_data()
{
    QTest::addColumn<QByteArray>("content"); // nothing: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not an ELF file");
}

void TestModules::aModuleThatCannotBeLoadedIsSaidWithItsPath()
{
    QFETCH(QByteArray, content);
    const QString module = QString("parlavox_test_%1").arg(QTest::currentDataTag()).replace(' ', '_');
    const QString path = ProgramModules::pathOf(module);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        file.write(content);
    }
    QString why;
    QVERIFY(!ProgramModules::load(module, &why));
    if (!content.isEmpty())
        QVERIFY(QFile::remove(path));
    QVERIFY2(why.contains(QDir::toNativeSeparators(path)), qPrintable(why));
    QVERIFY(!ProgramModules::isLoaded(module));
    // Not tried again at every use: the same answer, even with the file gone.
    QString again;
    QVERIFY(!ProgramModules::load(module, &again));
    QCOMPARE(again, why);
}

QTEST_GUILESS_MAIN(TestModules)
#include "test_modules.moc"
