/*
 * Puts an earlier question back on the display, copies the current one and opens a web help page
 * for it. A recall goes from the selected history row to its language file: the language's details
 * are read first, then the question, and last the question is marked used and committed. A lookup
 * works on the displayed text instead, filling it into the configured template and checking the
 * address before the browser gets it.
 */
#include "HistoryTools.h"

#include "HistoryModel.h"
#include "PracticeDisplay.h"
#include "PracticeView.h"
#include "QuestionDraw.h"
#include "storage/ConfigStore.h"
#include "storage/LanguageFile.h"
#include "ui/BusyCursor.h"
#include "ui/UserInteraction.h"

#include <QCoreApplication>

namespace {

constexpr const char* kQuestionById = "SELECT * FROM questions WHERE id = :id;";
constexpr const char* kMarkUsed = "update questions set used = 1 WHERE id = :id;";

} // namespace

HistoryTools::HistoryTools(DatabaseSession& session, ConfigStore& config, UserInteraction& interaction,
    const QString& programDirectory, PracticeView& view, PracticeDisplay& display, HistoryModel& history,
    const QuestionDraw& draw)
    : session_(session),
      config_(config),
      interaction_(interaction),
      programDirectory_(programDirectory),
      view_(view),
      display_(display),
      history_(history),
      draw_(draw)
{
}

void HistoryTools::recallSelected()
{
    const std::optional<int> selected = view_.selectedHistoryRow();
    if (history_.rowCount() == 0 || !selected || !draw_.isReady())
        return;
    // A copy, not a reference into the history, so the file name and id hold for the whole recall
    // whatever happens to the entry.
    const HistoryModel::Entry entry = history_.entry(*selected);
    recall(entry.fileName, entry.id);
}

void HistoryTools::recall(const QString& fileName, qint64 id)
{
    // Checked here as well, because a recall can also be asked for without going through the
    // history selection.
    if (!draw_.isReady())
        return;
    // A file without pictures calls showFlag for none, so the previous language's flag has to go
    // first.
    display_.clearFlag();
    BusyCursor busy;
    display_.clearCaptions();

    // Nothing is put between the two parts, so the directory must bring its own trailing
    // separator.
    const QString path = programDirectory_ + fileName;
    DatabaseSession& session = session_;
    session.point(path);
    const LanguageFile::Info info = LanguageFile::readInfo(session);
    // The code stands in as the label until the file turns out to hold a name.
    display_.setLanguage(LanguageFile::languageCode(fileName) + QStringLiteral("  "));
    if (info.name) {
        display_.setLanguage(*info.name + QStringLiteral("  "));
        display_.setLanguageHint(*info.name);
    }
    // Every stored picture is loaded in turn, so the last one that exists stays.
    for (const QString& image : info.images)
        display_.showFlag(image);

    session.point(path);
    // If the id is not in the file, the callback does not run and no question is set.
    session.forEachRow(kQuestionById, { Param(":id", id) },
        [&](const Row& row) { display_.setQuestion(row.text("content")); });
    display_.setLanguageVoice({ LanguageFile::languageCode(fileName), info.voice.value_or(QString()),
        info.voiceRate.value_or(QString()) });

    session.point(path);
    session.run(kMarkUsed, { Param(":id", id) });
    session.commit();
}

void HistoryTools::copyQuestion()
{
    interaction_.setClipboardText(display_.question());
}

bool HistoryTools::canLookUp() const
{
    // Text made of blanks alone counts as no question.
    return !LanguageFile::trimmed(display_.question()).isEmpty();
}

void HistoryTools::lookUp()
{
    if (!canLookUp())
        return;
    BusyCursor busy;
    const QString helpTemplate = config_.helpUrl(QLatin1String(ConfigStore::kBuiltInHelpUrl));
    const QString address = helpAddress(helpTemplate, display_.question());
    // An empty template ends the lookup without a message.
    if (address.isEmpty())
        return;
    // Only a web page is opened: a "javascript:" or "file:" template would run or open
    // something on the user's machine.
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // A template without any scheme gives an empty one here and is refused too.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        interaction_.message(nullptr,
            QCoreApplication::translate("HistoryTools",
                "The help address is not a web address (http or https), so it was not opened: %1")
                .arg(helpTemplate));
        return;
    }
    // Without a browser the address is not lost: it is said, and ready to be pasted.
    if (!interaction_.openUrl(url)) {
        interaction_.setClipboardText(address);
        interaction_.message(nullptr,
            QCoreApplication::translate("HistoryTools",
                "No web browser is set up to open %1\n\nThe address was copied to the clipboard.")
                .arg(address));
    }
}

QString HistoryTools::helpAddress(const QString& helpTemplate, const QString& question)
{
    QString address = helpTemplate;
    // Percent-encoding yields plain ASCII, so Latin-1 loses nothing: "a&b c" becomes "a%26b%20c".
    // A template without the marker comes back unchanged.
    address.replace(QStringLiteral("[TEXT]"), QString::fromLatin1(QUrl::toPercentEncoding(question)));
    return address;
}
