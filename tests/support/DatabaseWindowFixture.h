/*
 * Sets up the program's windows for a test and offers short helpers that read the lists or send
 * mouse clicks. Whatever the test wants in `dir` goes in first, then start(), which creates
 * `windows` and sets `db`; the helpers that use either must come after it.
 */
#pragma once

#include "ProgramDir.h"
#include "ScriptedInteraction.h"
#include "app/ProgramWindows.h"
#include "database/AddMultiWindow.h"
#include "database/DatabaseWindow.h"
#include "database/LanguageEditWindow.h"
#include "database/SentenceListModel.h"
#include "ui/UniformListView.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The program's windows over a temporary program directory, with the database window shown
// and listed as the Database button would.
struct DatabaseWindowFixture {
    ProgramDir dir;
    ScriptedInteraction interaction;
    // Members are destroyed in reverse order, so the windows go before the directory and
    // interaction they were given.
    std::unique_ptr<ProgramWindows> windows;
    DatabaseWindow* db = nullptr;

    static ProgramDir::Rows language(const QString& name, const QString& active = "1")
    {
        return { { "name", name }, { "active", active } };
    }

    void start()
    {
        // A database the test has already put there is left as it is.
        if (!dir.exists("parlavox.sqlite"))
            dir.writeConfig({ { "interval", "10" } });
        windows = std::make_unique<ProgramWindows>(dir.path(), interaction, 1);
        db = windows->database();
        db->show();
        // A window that is not exposed only warns; loading still follows.
        if (!QTest::qWaitForWindowExposed(db))
            qWarning("the database window was not exposed");
        run([this] { db->load(); });
    }

    bool run(const std::function<void()>& work) { return windows->frmMain->guard().run(work); }

    QListWidget* languages() const { return db->clbLanguages(); }

    QStringList languageItems() const
    {
        QStringList items;
        // A checked line reads like "Deutsch[x]"; any other check state gives "[ ]".
        for (int i = 0; i < languages()->count(); ++i)
            items << languages()->item(i)->text()
                    + (languages()->item(i)->checkState() == Qt::Checked ? "[x]" : "[ ]");
        return items;
    }

    // Clicks a language's line: on its text (highlights it) or on its check box (also toggles).
    void clickLanguage(int row, bool onBox = false) const
    {
        const QRect rect = languages()->visualItemRect(languages()->item(row));
        // The box is taken to lie 10 pixels from the line's left edge. visualItemRect() is in
        // viewport coordinates, so the click goes to the viewport.
        const QPoint point
            = onBox ? QPoint(rect.left() + 10, rect.center().y()) : rect.center() + QPoint(20, 0);
        QTest::mouseClick(languages()->viewport(), Qt::LeftButton, {}, point);
    }

    // Sets the current index directly, with no mouse event.
    void selectSentence(int row) const { db->lstSentences()->setCurrentIndex(db->sentences().index(row, 0)); }

    QStringList sentenceTexts() const { return db->sentences().texts(); }
    QString sentenceCount() const { return db->findChild<QLabel*>("lblSentenceCount")->text(); }
    void click(const char* button) const
    {
        // `button` is the object name, and a child of `db` must bear it.
        QTest::mouseClick(db->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
};
