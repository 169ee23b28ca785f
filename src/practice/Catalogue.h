#pragma once

#include "app/AppContext.h"

#include <QStringList>

class CheckGroup;
class QLabel;
class QPushButton;

// The languages offered for practice: one check box per active language file in
// `cgLanguages`, ticked when the language is selected, with its file name at the same index
// of `lbLanguages`.
class Catalogue {
public:
    Catalogue(AppContext& context, CheckGroup* cgLanguages, QPushButton* btStart, QLabel* lblSentenceCount,
        bool& ready);

    // Builds the catalogue afresh from the language files present now.
    void load();
    // Stores the tick the user has just changed as the language's `selected` row.
    void cgLanguagesItemClick(int index);

    const QStringList& lbLanguages() const { return lbLanguages_; }
    // The file names of the ticked languages, in catalogue order.
    QStringList tickedFiles() const;

private:
    // Reads one file into the catalogue; returns the number of questions it adds to the count.
    qint64 loadFile(const QString& fileName);

    AppContext& context_;
    CheckGroup* cgLanguages_;
    QPushButton* btStart_;
    QLabel* lblSentenceCount_;
    bool& ready_;
    QStringList lbLanguages_;
};
