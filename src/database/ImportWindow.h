#pragma once

#include "storage/QuestionImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;

// Asks how to import a file: which of a sentence collection's languages to take (the one
// matching the language being filled is offered first), and whether to skip questions the
// language already has.
class ImportWindow : public QDialog {
    Q_OBJECT

public:
    explicit ImportWindow(QWidget* parent = nullptr);

    // Fills the window for one file going into one language (its code as in its file name).
    void prepare(const QString& fileName, const QString& languageName, const QString& languageCode,
        const QuestionImport::Survey& survey);
    QuestionImport::Options options() const;

    // The row of `codes` naming the same language as `languageCode` ("de" and "deu" alike),
    // or -1.
    static int matchingCode(const QList<QuestionImport::CodeCount>& codes, const QString& languageCode);

private:
    QLabel* lblImportFile_;
    QLabel* lblImportCode_;
    QComboBox* cbImportCode_;
    QCheckBox* cbSkipDuplicates_;
    bool tabbed_ = false;
};
