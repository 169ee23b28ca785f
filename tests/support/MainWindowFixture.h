#pragma once

#include "ProgramDir.h"
#include "ScriptedInteraction.h"
#include "app/MainWindow.h"
#include "practice/HistoryModel.h"
#include "practice/PracticeSession.h"
#include "practice/QuestionDraw.h"
#include "ui/AppServices.h"
#include "ui/CheckGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

// A main window over a temporary program directory, with scripted dialogs and a fixed seed.
struct MainWindowFixture {
    ProgramDir dir;
    ScriptedInteraction interaction;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<MainWindow> window;
    // What the session said in its status line, in order.
    QStringList said;

    // The info rows of an ordinary language.
    static ProgramDir::Rows language(
        const QString& name, const QString& active = "1", const QString& selected = "1")
    {
        return { { "name", name }, { "active", active }, { "selected", selected } };
    }

    DatabaseSession& session() const { return window->database(); }

    bool start(std::uint32_t seed = 1)
    {
        if (!dir.exists("parlavox.sqlite"))
            dir.writeConfig({ { "interval", "10" } });
        window.reset();
        services = std::make_unique<AppServices>(dir.path(), interaction, seed);
        window = std::make_unique<MainWindow>(*services);
        listenToTheSession();
        const bool started = window->startUp();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
        // The questions are counted once the window has painted itself.
        window->repaint();
        QCoreApplication::processEvents();
        return started;
    }

    // Collects what the session says in its status line (for a window made by the test itself).
    void listenToTheSession()
    {
        QObject::connect(&window->practice(), &PracticeSession::problem, window.get(),
            [this](const QString& text) { said << text; });
    }

    template <typename T> T* find(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    CheckGroup* cgLanguages() const { return find<CheckGroup>("cgLanguages"); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks the box of a catalogue item, as the user ticks or unticks it.
    void tick(int index) const
    {
        QCheckBox* box = cgLanguages()->box(index);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // Draws as the Next button would, with errors going to the error report.
    bool draw() const
    {
        return window->guard().run([this] { window->practice().drawQuestion(); });
    }

    QStringList catalogueItems() const
    {
        QStringList items;
        for (int i = 0; i < cgLanguages()->count(); ++i)
            items << cgLanguages()->itemText(i) + (cgLanguages()->isChecked(i) ? "[x]" : "[ ]");
        return items;
    }

    QStringList historyTexts() const
    {
        QStringList texts;
        for (int row = 0; row < window->practice().historyLength(); ++row)
            texts << window->practice().historyEntry(row).text;
        return texts;
    }
};
