/*
 * Asks the user which language code's lines to take from a file and whether to skip questions the
 * language already has. Each file starts with prepare(), which turns a survey of the file into the
 * label text, the list of codes and the visible rows. matchingCode() picks the row offered first,
 * comparing codes by the language they name. After the dialog closes, options() reads the choice
 * back from the widgets, so it reflects the last prepare() and what the user changed since.
 */
#include "ImportWindow.h"

#include "ui/FormHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The language a code names: two or three letters, with anything after "_", "-" or "."
// (a country) left out.
QLocale::Language languageOf(const QString& code)
{
    const QString bare = code.section(QRegularExpression(QStringLiteral("[_.-]")), 0, 0);
    if (bare.isEmpty())
        return QLocale::AnyLanguage;
    // AnyLanguageCode lets two- and three-letter codes through alike, so "de" and "deu" both give
    // German. An unknown code gives AnyLanguage.
    return QLocale::codeToLanguage(bare, QLocale::AnyLanguageCode);
}

} // namespace

ImportWindow::ImportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(tr("Import"));
    auto* layout = new QVBoxLayout(this);
    lblImportFile_ = new QLabel(this);
    lblImportFile_->setObjectName(QStringLiteral("lblImportFile"));
    // File and language names come from outside: as rich text, a name holding "<b>" would be read
    // as markup.
    lblImportFile_->setTextFormat(Qt::PlainText);
    lblImportFile_->setWordWrap(true);
    layout->addWidget(lblImportFile_);
    auto* form = new QFormLayout;
    cbImportCode_ = new QComboBox(this);
    cbImportCode_->setObjectName(QStringLiteral("cbImportCode"));
    lblImportCode_ = new QLabel(tr("Language in the file:"), this);
    lblImportCode_->setObjectName(QStringLiteral("lblImportCode"));
    nameByLabel(lblImportCode_, cbImportCode_);
    form->addRow(lblImportCode_, cbImportCode_);
    layout->addLayout(form);
    cbSkipDuplicates_ = new QCheckBox(tr("Skip questions already in this language"), this);
    cbSkipDuplicates_->setObjectName(QStringLiteral("cbSkipDuplicates"));
    cbSkipDuplicates_->setChecked(true);
    layout->addWidget(cbSkipDuplicates_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("bbImport"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int ImportWindow::matchingCode(const QList<QuestionImport::CodeCount>& codes, const QString& languageCode)
{
    const QLocale::Language wanted = languageOf(languageCode);
    // The exact code goes first: with "pt_PT" and "pt_BR" listed, "pt_BR" must give row 1, while
    // by language alone row 0 would win.
    for (int row = 0; row < codes.size(); ++row) {
        if (codes[row].code.compare(languageCode, Qt::CaseInsensitive) == 0)
            return row;
    }
    // Unknown codes all come out as AnyLanguage, so without this stop two unrelated unknown codes
    // would match each other.
    if (wanted == QLocale::AnyLanguage || wanted == QLocale::C)
        return -1;
    for (int row = 0; row < codes.size(); ++row) {
        if (languageOf(codes[row].code) == wanted)
            return row;
    }
    return -1;
}

void ImportWindow::prepare(const QString& fileName, const QString& languageName, const QString& languageCode,
    const QuestionImport::Survey& survey)
{
    QString what = tr("Add the questions of %1 to %2.").arg(QFileInfo(fileName).fileName(), languageName);
    // A file only partly in the tabbed form is taken as plain text: said, so a learner who
    // expected one language's lines knows why every line will be added whole.
    if (!survey.tabbed && survey.tabbedLines > 0)
        what += QLatin1Char('\n')
            + tr("%n lines look like \"id, language code, text\" lines separated by tabs, but not every "
                 "line does: each line is added whole, as a question.",
                nullptr, int(std::min<qint64>(survey.tabbedLines, std::numeric_limits<int>::max())));
    lblImportFile_->setText(what);
    cbImportCode_->clear();
    for (const QuestionImport::CodeCount& code : survey.codes) {
        const QLocale::Language language = languageOf(code.code);
        const QString name = language == QLocale::AnyLanguage || language == QLocale::C
            ? QString()
            : QStringLiteral(" ") + QLocale::languageToString(language);
        // The bare code goes along as item data, because the visible text, such as "deu German
        // (120 lines)", is not what options() may return.
        cbImportCode_->addItem(
            tr("%1%2 (%Ln lines)", nullptr, int(code.lines)).arg(code.code, name), code.code);
    }
    // No match (-1) becomes row 0, the first code. With no codes at all the box stays at index -1,
    // which options() checks for.
    cbImportCode_->setCurrentIndex(std::max(0, matchingCode(survey.codes, languageCode)));
    tabbed_ = survey.tabbed;
    cbImportCode_->setVisible(survey.tabbed);
    lblImportCode_->setVisible(survey.tabbed);
    cbSkipDuplicates_->setChecked(true);
    adjustSize();
}

QuestionImport::Options ImportWindow::options() const
{
    QuestionImport::Options chosen;
    // For plain text the code keeps its default from Options, whatever the hidden box holds.
    if (tabbed_ && cbImportCode_->currentIndex() >= 0)
        chosen.code = cbImportCode_->currentData().toString();
    chosen.skipDuplicates = cbSkipDuplicates_->isChecked();
    return chosen;
}
