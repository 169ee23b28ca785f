#include "DatabaseWindow.h"

#include "AddMultiWindow.h"
#include "ImportWindow.h"
#include "LanguageEditWindow.h"
#include "SentenceListModel.h"
#include "storage/LanguageFile.h"
#include "storage/LanguageFolder.h"
#include "storage/StorageError.h"
#include "storage/StorageWork.h"
#include "ui/BusyCursor.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/FormHelpers.h"
#include "ui/UniformListView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How long typing in the find field pauses before the search starts.
constexpr int kFindPauseMs = 250;

// A small tool bar button whose caption is a symbol ("...", "+", "x"): screen readers call it
// by `accessibleName`, and its hint describes it.
QPushButton* makeSymbolButton(const char* name, const QString& symbol, const QString& accessibleName,
    const QString& hint, QWidget* parent)
{
    QPushButton* button = makeHintedButton(name, symbol, hint, parent, 0, HintShown::ToScreenReadersOnly);
    button->setAccessibleName(accessibleName);
    return button;
}

// Adds the small buttons to a tool bar, each at least 30 pixels wide.
void addSmallButtons(QHBoxLayout* bar, std::initializer_list<QPushButton*> buttons)
{
    for (QPushButton* button : buttons) {
        button->setFixedWidth(qMax(30, button->sizeHint().width() / 2));
        bar->addWidget(button);
    }
}

// A captioned box whose content starts with a 26-pixel tool bar.
struct ToolGroup {
    QGroupBox* group;
    QVBoxLayout* layout;
    QWidget* bar;
    QHBoxLayout* barLayout;
};

ToolGroup makeToolGroup(const char* name, const QString& caption, const char* barName, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    auto* bar = new QWidget(group);
    bar->setObjectName(QLatin1String(barName));
    bar->setFixedHeight(26);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    layout->addWidget(bar);
    return { group, layout, bar, barLayout };
}

} // namespace

DatabaseWindow::DatabaseWindow(DatabaseSession& session, UserInteraction& interaction, ErrorGuard& guard,
    LanguageFolder& folder, Speaker* speaker, QWidget* parent)
    : QDialog(parent),
      session_(session),
      interaction_(interaction),
      guard_(guard),
      folder_(folder),
      frmAddMulti_(new AddMultiWindow(guard, interaction, this)),
      frmLanguageEdit_(new LanguageEditWindow(session, guard, interaction, folder.directory(), speaker, this))
{
    setObjectName(QStringLiteral("frmDatabase"));
    setWindowTitle(tr("Database"));
    setFont(Fonts::design(Fonts::kLucidaSansUnicode, 16));
    resize(890, 773);
    buildControls();
    connectHandlers();
}

DatabaseWindow::~DatabaseWindow()
{
    stopSearch();
}

void DatabaseWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);

    const ToolGroup languages = makeToolGroup("gbLanguages", tr("Languages"), "pnLanguagesToolBar", this);
    QGroupBox* gbLanguages = languages.group;
    gbLanguages->setFixedWidth(185);
    QVBoxLayout* languagesLayout = languages.layout;
    QWidget* languageBar = languages.bar;
    QHBoxLayout* languageBarLayout = languages.barLayout;
    btLanguageEdit_ = makeSymbolButton("btLanguageEdit", QStringLiteral("..."), tr("Edit language"),
        tr("Edit selected language"), languageBar);
    btLanguageAdd_ = makeSymbolButton(
        "btLanguageAdd", QStringLiteral("+"), tr("Add language"), tr("Add new language"), languageBar);
    btLanguageRemove_ = makeSymbolButton(
        "btLanguageRemove", tr("x"), tr("Remove language"), tr("Remove selected language"), languageBar);
    btLanguageRemove_->setEnabled(false);
    addSmallButtons(languageBarLayout, { btLanguageEdit_, btLanguageAdd_, btLanguageRemove_ });
    languageBarLayout->addStretch();
    const QFont small = Fonts::styled(font(), 11);
    for (const auto& [name, text] : { std::pair { "lblActive", tr("[x]: Active (in use)") },
             std::pair { "lblInactive", tr("[_]: Inactive (not used)") } }) {
        auto* label = new QLabel(text, gbLanguages);
        label->setObjectName(QLatin1String(name));
        label->setFont(small);
        label->setFixedHeight(15);
        languagesLayout->addWidget(label);
    }
    clbLanguages_ = new QListWidget(gbLanguages);
    clbLanguages_->setObjectName(QStringLiteral("clbLanguages"));
    clbLanguages_->setAccessibleName(tr("Languages"));
    languagesLayout->addWidget(clbLanguages_, 1);
    columns->addWidget(gbLanguages);

    const ToolGroup sentences
        = makeToolGroup("gbSentences", tr("Questions / Sentences"), "pnSentencesToolBar", this);
    QGroupBox* gbSentences = sentences.group;
    QVBoxLayout* sentencesLayout = sentences.layout;
    QWidget* sentenceBar = sentences.bar;
    QHBoxLayout* sentenceBarLayout = sentences.barLayout;
    btSentenceEdit_ = makeSymbolButton("btSentenceEdit", QStringLiteral("..."), tr("Edit question"),
        tr("Edit selected sentence"), sentenceBar);
    btSentenceRemove_ = makeSymbolButton(
        "btSentenceRemove", tr("x"), tr("Remove question"), tr("Remove selected sentence"), sentenceBar);
    btSentenceAdd_ = makeSymbolButton(
        "btSentenceAdd", QStringLiteral("+"), tr("Add question"), tr("Add new sentence"), sentenceBar);
    addSmallButtons(sentenceBarLayout, { btSentenceEdit_, btSentenceRemove_, btSentenceAdd_ });
    btAddMulti_ = makeSymbolButton("btAddMulti", QStringLiteral("+++"), tr("Add several questions"),
        tr("Add multiple sentences"), sentenceBar);
    btAddMulti_->setFixedWidth(75);
    sentenceBarLayout->addWidget(btAddMulti_);
    btImport_ = makeHintedButton("btImport", tr("Import..."), tr("Add questions from a text file"),
        sentenceBar, 90, HintShown::ToScreenReadersOnly);
    sentenceBarLayout->addWidget(btImport_);
    sentenceBarLayout->addSpacing(20);
    btReset_ = makeHintedButton(
        "btReset", tr("Reset Sentences"), tr("Set all sentences in this language as unused."), sentenceBar);
    btResetAll_ = makeHintedButton("btResetAll", tr("Reset Everything"),
        tr("Set ALL sentences in ALL languages as unused."), sentenceBar);
    for (QPushButton* button : { btReset_, btResetAll_ }) {
        button->setFont(small);
        sentenceBarLayout->addWidget(button);
    }
    sentenceBarLayout->addStretch();
    btSaveAsText_ = makeButton("btSaveAsText", tr("Save as Text"), sentenceBar);
    btSaveAsText_->setFixedWidth(qMax(115, btSaveAsText_->sizeHint().width()));
    sentenceBarLayout->addWidget(btSaveAsText_);
    lblSentenceCount_ = new QLabel(tr("%n sentences.", nullptr, 0), gbSentences);
    lblSentenceCount_->setObjectName(QStringLiteral("lblSentenceCount"));
    lblSentenceCount_->setFixedHeight(20);
    sentencesLayout->addWidget(lblSentenceCount_);
    auto* findRow = new QHBoxLayout;
    auto* lblFind = new QLabel(tr("Find:"), gbSentences);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind_ = new QLineEdit(gbSentences);
    txtFind_->setObjectName(QStringLiteral("txtFind"));
    txtFind_->setPlaceholderText(tr("Find questions"));
    txtFind_->setClearButtonEnabled(true);
    txtFind_->setAccessibleDescription(tr("Ctrl+F; Esc clears it"));
    lblFind->setBuddy(txtFind_);
    findRow->addWidget(lblFind);
    findRow->addWidget(txtFind_, 1);
    sentencesLayout->addLayout(findRow);
    findTimer_ = new QTimer(this);
    findTimer_->setSingleShot(true);
    findTimer_->setInterval(kFindPauseMs);
    lstSentencesModel_ = new SentenceListModel(this);
    lstSentences_ = new UniformListView(gbSentences);
    lstSentences_->setObjectName(QStringLiteral("lstSentences"));
    lstSentences_->setAccessibleName(tr("Questions"));
    lstSentences_->setModel(lstSentencesModel_);
    // A language can hold millions of questions: every row has the same height, so the view
    // neither measures nor keeps anything per row.
    lstSentences_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSentences_->setSelectionMode(QAbstractItemView::SingleSelection);
    sentencesLayout->addWidget(lstSentences_, 1);
    columns->addWidget(gbSentences, 1);

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(32);
    auto* bottomLayout = new QHBoxLayout(pnlBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addStretch();
    btClose_ = makeButton("btClose", tr("     Close     "), pnlBottom);
    bottomLayout->addWidget(btClose_);
    root->addWidget(pnlBottom);
}

void DatabaseWindow::connectHandlers()
{
    ErrorGuard& guard = guard_;
    // The question list always belongs to the highlighted language, however the highlight
    // moves: mouse, arrow keys, typing a letter or dragging.
    connect(clbLanguages_, &QListWidget::currentRowChanged, this, guard.guarded([this] { listQuestions(); }));
    // A click on an item's box toggles it without making it current; the click highlights the
    // language all the same, as a click on its text does.
    connect(clbLanguages_, &QListWidget::itemClicked, this, guard.guarded([this](QListWidgetItem* item) {
        clbLanguages_->setCurrentItem(item);
        clbLanguagesClick();
    }));
    // A tick changed from the keyboard (Space) is stored like a click, so the list works
    // without a mouse too.
    clbLanguages_->installEventFilter(this);
    connect(clbLanguages_, &QListWidget::itemChanged, this, guard.guarded([this](QListWidgetItem* item) {
        if (!keyboardToggle_)
            return;
        keyboardToggle_ = false;
        clbLanguages_->setCurrentItem(item);
        clbLanguagesClick();
    }));
    const std::pair<QPushButton*, void (DatabaseWindow::*)()> handlers[] = {
        { btLanguageAdd_, &DatabaseWindow::btLanguageAddClick },
        { btLanguageEdit_, &DatabaseWindow::btLanguageEditClick },
        { btLanguageRemove_, &DatabaseWindow::btLanguageRemoveClick },
        { btSentenceAdd_, &DatabaseWindow::btSentenceAddClick },
        { btSentenceEdit_, &DatabaseWindow::btSentenceEditClick },
        { btSentenceRemove_, &DatabaseWindow::btSentenceRemoveClick },
        { btReset_, &DatabaseWindow::btResetClick },
        { btResetAll_, &DatabaseWindow::btResetAllClick },
        { btSaveAsText_, &DatabaseWindow::btSaveAsTextClick },
        { btAddMulti_, &DatabaseWindow::btAddMultiClick },
        { btImport_, &DatabaseWindow::btImportClick },
        { btClose_, &DatabaseWindow::btCloseClick },
    };
    for (const auto& entry : handlers) {
        const auto handler = entry.second;
        connect(
            entry.first, &QPushButton::clicked, this, guard.guarded([this, handler] { (this->*handler)(); }));
    }
    connect(txtFind_, &QLineEdit::textChanged, findTimer_, qOverload<>(&QTimer::start));
    connect(findTimer_, &QTimer::timeout, this, guard.guarded([this] { findNow(); }));
    txtFind_->installEventFilter(this);
    auto* findShortcut = new QShortcut(QKeySequence::Find, this);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        txtFind_->setFocus(Qt::ShortcutFocusReason);
        txtFind_->selectAll();
    });
    // A row that cannot be read while the list paints is reported after the paint.
    connect(lstSentencesModel_, &SentenceListModel::readFailed, this,
        guard.guarded([](const QString& why) { throw StorageError(why); }), Qt::QueuedConnection);
    // A large language is counted after its first rows show: the count follows.
    connect(
        lstSentencesModel_, &SentenceListModel::listed, this, guard.guarded([this] { sentencesListed(); }));
}

void DatabaseWindow::sentencesListed()
{
    if (!searching_ && !lstSentencesModel_->showsOnlySome() && txtFind_->text().isEmpty())
        showCount();
    if (const qint64 id = std::exchange(scrollToWhenListed_, 0)) {
        const qint64 row = lstSentencesModel_->rowOf(id);
        if (!lstSentencesModel_->showsOnlySome() && row >= 0 && row < lstSentencesModel_->rowCount())
            lstSentences_->scrollTo(lstSentencesModel_->index(int(row), 0));
    }
}

bool DatabaseWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Esc in a find field that holds text clears it; in an empty one it closes the window.
    if (watched == txtFind_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !txtFind_->text().isEmpty()) {
        txtFind_->clear();
        return true;
    }
    if (watched == clbLanguages_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        keyboardToggle_ = key == Qt::Key_Space || key == Qt::Key_Select;
        if (keyboardToggle_)
            QTimer::singleShot(0, this, [this] { keyboardToggle_ = false; });
    }
    return QDialog::eventFilter(watched, event);
}

void DatabaseWindow::showEvent(QShowEvent* event)
{
    // Each opening starts where the first one did. Focus left in the language list would make
    // its first language current on activation, listing it without a click.
    clbLanguages_->setCurrentRow(-1);
    clbLanguages_->clearSelection();
    {
        const QSignalBlocker quiet(txtFind_);
        txtFind_->clear();
    }
    btLanguageEdit_->setFocus();
    QDialog::showEvent(event);
}

int DatabaseWindow::highlightedLanguage() const
{
    const int index = clbLanguages_->currentRow();
    return clbLanguages_->count() > 0 && index >= 0 ? index : -1;
}

int DatabaseWindow::selectedSentence() const
{
    const QModelIndex current = lstSentences_->currentIndex();
    return lstSentencesModel_->rowCount() > 0 && current.isValid() ? current.row() : -1;
}

int DatabaseWindow::listedLanguage() const
{
    const int index = highlightedLanguage();
    return index >= 0 && !listedFile_.isEmpty() && lstLanguagesCode_.at(index) == listedFile_ ? index : -1;
}

QString DatabaseWindow::highlightedDisplayName() const
{
    return clbLanguages_->item(highlightedLanguage())->text();
}

QString DatabaseWindow::languagePath(int index) const
{
    return folder_.filePath(lstLanguagesCode_.at(index));
}

void DatabaseWindow::openLanguage(int index)
{
    session_.point(languagePath(index));
}

StorageWork DatabaseWindow::languageWork(int index)
{
    return StorageWork(session_, languagePath(index));
}

void DatabaseWindow::load()
{
    BusyCursor busy;
    const QStringList files = LanguageFile::listFiles(folder_.directory());
    // Filling the list moves no highlight that anyone needs to hear of.
    const QSignalBlocker quiet(clbLanguages_);
    lstLanguagesCode_.clear();
    listedFile_.clear();
    stopSearch();
    lstSentencesModel_->clear();
    lblSentenceCount_->setText(tr("%n sentences.", nullptr, 0));
    clbLanguages_->clear();

    // A file that cannot be read is reported, and every other language is still listed.
    QStringList errors;
    DatabaseSession& session = session_;
    for (const QString& fileName : files) {
        try {
            const QString path = folder_.filePath(fileName);
            // Read moments ago by the catalogue, most often: only a file changed since is opened.
            const LanguageFile::Info info = folder_.languageInfo.read(session, path);
            // A language with a damaged value is listed, marked, so it can be mended, saved
            // as text or removed here.
            const QString damage = info.damage();
            const bool active = damage.isEmpty() && info.activeValue(path) != 0;
            const QString name = damage.isEmpty()
                ? info.displayName(fileName)
                : tr("%1 (damaged: %2)").arg(info.displayName(fileName), damage);
            auto* item = new QListWidgetItem(name);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(active ? Qt::Checked : Qt::Unchecked);
            clbLanguages_->addItem(item);
            lstLanguagesCode_.append(fileName);
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
        }
    }
    clbLanguages_->setCurrentRow(-1);
    clbLanguages_->clearSelection();
    folder_.raiseNotYetTold(errors);
}

void DatabaseWindow::listQuestions()
{
    stopSearch();
    findTimer_->stop();
    lstSentencesModel_->clear();
    lblSentenceCount_->clear();
    listedFile_.clear();
    scrollToWhenListed_ = 0;
    const int language = highlightedLanguage();
    if (language < 0)
        return;
    {
        const StorageWork work = languageWork(language);
        work->run(LanguageFile::kCreateQuestions);
        work->commit();
    }
    // The list reads the rows it shows as it shows them, through a connection of its own.
    lstSentencesModel_->open(languagePath(language));
    listedFile_ = lstLanguagesCode_.at(language);
    if (txtFind_->text().isEmpty())
        showCount();
    else
        startSearch();
}

void DatabaseWindow::showCount()
{
    lblSentenceCount_->setText(lstSentencesModel_->isComplete()
            ? tr("%n sentences found.", nullptr, int(lstSentencesModel_->questionCount()))
            : tr("Counting sentences\u2026"));
}

void DatabaseWindow::findNow()
{
    findTimer_->stop();
    const int language = listedLanguage();
    if (language < 0)
        return;
    if (!txtFind_->text().isEmpty()) {
        startSearch();
        return;
    }
    stopSearch();
    if (lstSentencesModel_->showsOnlySome())
        lstSentencesModel_->open(languagePath(language));
    showCount();
}

void DatabaseWindow::startSearch()
{
    stopSearch();
    const int generation = ++searchGeneration_;
    searching_ = true;
    searchCancelled_ = false;
    lblSentenceCount_->setText(tr("Searching..."));
    const QString path = lstSentencesModel_->path();
    const QString needle = txtFind_->text();
    // The window keeps answering while a million rows are read: the search runs on a thread of
    // its own with its own connection, and can be called off between any two rows.
    searchThread_ = std::thread([this, path, needle, generation] {
        std::optional<std::vector<qint64>> ids;
        QString error;
        try {
            ids = QuestionPages::search(path, needle, searchCancelled_);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        auto found = std::make_shared<std::optional<std::vector<qint64>>>(std::move(ids));
        QMetaObject::invokeMethod(
            this, [this, generation, found, error] { finishSearch(generation, std::move(*found), error); },
            Qt::QueuedConnection);
    });
}

void DatabaseWindow::stopSearch()
{
    ++searchGeneration_;
    searching_ = false;
    if (!searchThread_.joinable())
        return;
    searchCancelled_ = true;
    searchThread_.join();
}

void DatabaseWindow::finishSearch(
    int generation, std::optional<std::vector<qint64>> ids, const QString& error)
{
    if (generation != searchGeneration_)
        return; // called off: another search or listing came after it
    searchThread_.join();
    searching_ = false;
    if (!error.isEmpty()) {
        lblSentenceCount_->clear();
        guard_.run([&] { throw StorageError(error); });
        return;
    }
    if (!ids)
        return;
    lstSentencesModel_->showOnly(std::move(*ids));
    showCount();
}

void DatabaseWindow::clbLanguagesClick()
{
    BusyCursor busy;
    const int language = highlightedLanguage();
    if (language < 0)
        return;
    const bool ticked = clbLanguages_->item(language)->checkState() == Qt::Checked;
    openLanguage(language);
    const auto storeTick = [&] {
        KeyValueTable::replace(session_,
            { { &LanguageFile::kWriteSelected, QLatin1String(LanguageFile::kActive),
                ticked ? QStringLiteral("1") : QStringLiteral("0") } });
    };
    // The press has listed the language already, and a large one may still be counted: the
    // count's read would hold the write up until it ends.
    if (listedLanguage() == language)
        lstSentencesModel_->withCountingHeld(storeTick);
    else
        storeTick();
    // A click on another language has already listed it through the highlight's change.
    if (listedLanguage() != language)
        listQuestions();
}

void DatabaseWindow::btCloseClick()
{
    reject();
}
