#pragma once

#include "ui/AppContext.h"

#include <QHash>
#include <QStringList>

class PracticeView;

// The languages offered for practice: one check box per active language file, ticked when the
// language is selected, with its file name at the same index of `lbLanguages`.
class Catalogue {
public:
    Catalogue(AppContext& context, PracticeView& view);

    // Builds the catalogue afresh from the language files present now: names and ticks only.
    void load();
    // Counts the questions of each listed language, for the hints and the count label. A
    // language of a million questions takes tens of milliseconds to count, so the window
    // does this once it shows, not before.
    void countQuestions();
    // Stores the tick the user has just changed as the language's `selected` row.
    void cgLanguagesItemClick(int index);

    // A question of the language in `fileName` was shown and marked used; `startedOver` when
    // the draw first set the language's questions unused again. Keeps its hint current.
    void noteQuestionShown(const QString& fileName, bool startedOver);

    const QStringList& lbLanguages() const { return lbLanguages_; }
    // The file names of the ticked languages, in catalogue order.
    QStringList tickedFiles() const;
    // The name of each listed language, by its code.
    const QHash<QString, QString>& namesByCode() const { return names_; }

private:
    struct Progress {
        qint64 used = 0;
        qint64 total = 0;
    };
    // Reads one file into the catalogue.
    void loadFile(const QString& fileName);
    void showProgress(int index);

    AppContext& context_;
    PracticeView& view_;
    QStringList lbLanguages_;
    QList<Progress> progress_; // of the current cycle, at the same index as lbLanguages_
    QHash<QString, QString> names_;
};
