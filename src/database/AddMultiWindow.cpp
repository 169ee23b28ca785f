#include "AddMultiWindow.h"

#include "storage/LanguageFile.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/FormHelpers.h"
#include "ui/UserInteraction.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

AddMultiWindow::AddMultiWindow(ErrorGuard& guard, UserInteraction& interaction, QWidget* parent)
    : QDialog(parent), interaction_(interaction)
{
    setObjectName(QStringLiteral("frmAddMulti"));
    setWindowTitle(tr("Add multiple sentences"));
    setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    resize(549, 527);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    txtSentences_ = new QPlainTextEdit(this);
    txtSentences_->setObjectName(QStringLiteral("txtSentences"));
    txtSentences_->setAccessibleName(tr("Questions, one per line"));
    txtSentences_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(txtSentences_, 1);

    auto* pnToolBar = new QWidget(this);
    pnToolBar->setObjectName(QStringLiteral("pnToolBar"));
    auto* bar = new QHBoxLayout(pnToolBar);
    bar->setContentsMargins(13, 5, 13, 5);
    // Enter in the text box starts a new line: no button is the default.
    QPushButton* btQuestionsOnly = makeButton("btQuestionsOnly", tr("Questions Only"), pnToolBar);
    QPushButton* btRemove = makeButton("btRemove", tr("Remove..."), pnToolBar);
    QPushButton* btOK = makeButton("btOK", tr("OK"), pnToolBar);
    QPushButton* btCancel = makeButton("btCancel", tr("Cancel"), pnToolBar);
    // The designed widths, or more where a caption (a translated one, say) needs it.
    for (const auto& [button, width] : { std::pair { btQuestionsOnly, 139 }, std::pair { btRemove, 107 },
             std::pair { btOK, 75 }, std::pair { btCancel, 75 } })
        button->setMinimumWidth(qMax(width, button->sizeHint().width()));
    bar->addWidget(btQuestionsOnly);
    bar->addWidget(btRemove);
    bar->addStretch();
    bar->addWidget(btOK);
    bar->addWidget(btCancel);
    layout->addWidget(pnToolBar);

    connect(btQuestionsOnly, &QPushButton::clicked, this, guard.guarded([this] { btQuestionsOnlyClick(); }));
    connect(btRemove, &QPushButton::clicked, this, guard.guarded([this] { btRemoveClick(); }));
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AddMultiWindow::clear()
{
    txtSentences_->clear();
}

void AddMultiWindow::setText(const QString& text)
{
    txtSentences_->setPlainText(text);
}

QString AddMultiWindow::text() const
{
    // The raw text keeps every character as typed; toPlainText() would turn no-break spaces
    // (as in French "vas-tu ?") into plain ones.
    QString raw = txtSentences_->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

QStringList AddMultiWindow::lines() const
{
    // Line separators stand where the user pressed Shift+Enter; a pasted "\r\n" leaves a "\r"
    // behind.
    QString raw = text();
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    QStringList lines = raw.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

void AddMultiWindow::btQuestionsOnlyClick()
{
    QString kept;
    for (const QString& line : lines()) {
        if (line.contains(QLatin1Char('?')))
            kept += LanguageFile::trimmed(line) + QLatin1Char('\n');
    }
    setText(kept);
}

void AddMultiWindow::btRemoveClick()
{
    // The selection comes with paragraph separators where it spans lines.
    QString selection = txtSentences_->textCursor().selectedText();
    selection.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const std::optional<QString> removed = interaction_.inputText(
        this, tr("Text to Remove"), tr("Remove all occurrences of the string: "), selection);
    // Cancel changes nothing, whatever was selected.
    if (!removed || removed->isEmpty())
        return;
    setText(text().remove(*removed, Qt::CaseSensitive));
}
