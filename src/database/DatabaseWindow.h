#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class AddMultiWindow;
class ImportWindow;
class QLineEdit;
class QTimer;
class LanguageEditWindow;
class QLabel;
class UniformListView;
class QListWidget;
class QPushButton;
class SentenceListModel;
class Speaker;
class DatabaseSession;
class ErrorGuard;
class LanguageFolder;
class StorageWork;
class UserInteraction;

// frmDatabase: the languages on the left, each ticked when active, and the questions of the
// highlighted language on the right, with the operations that maintain both.
class DatabaseWindow : public QDialog {
    Q_OBJECT

public:
    // Makes its own two windows, bulk entry and the language editor, as its children.
    // `speaker` lists the voices in the language editor; it may be null.
    // The languages are the files of `folder`, read and written through `session`.
    DatabaseWindow(DatabaseSession& session, UserInteraction& interaction, ErrorGuard& guard,
        LanguageFolder& folder, Speaker* speaker = nullptr, QWidget* parent = nullptr);
    ~DatabaseWindow() override;

    AddMultiWindow* addMultiWindow() const { return frmAddMulti_; }
    LanguageEditWindow* languageEditWindow() const { return frmLanguageEdit_; }

    // Lists every language file afresh; no language is highlighted afterwards.
    void load();
    // Lists the questions of the highlighted language, or those matching the find text (the
    // design's "loadsentences").
    void listQuestions();
    // Lists the questions matching the find text now, without waiting for typing to pause.
    void findNow();
    // True while a search runs on its own thread.
    bool isSearching() const { return searching_; }

    // Stores the tick of the highlighted language; lists its questions unless they already are.
    void clbLanguagesClick();
    void btLanguageAddClick();
    void btLanguageEditClick();
    void btLanguageRemoveClick();
    void btSentenceAddClick();
    void btSentenceEditClick();
    void btSentenceRemoveClick();
    void btResetClick();
    void btResetAllClick();
    void btSaveAsTextClick();
    void btAddMultiClick();
    void btImportClick();
    void btCloseClick();

    QListWidget* clbLanguages() const { return clbLanguages_; }
    const QStringList& lstLanguagesCode() const { return lstLanguagesCode_; }
    SentenceListModel& sentences() const { return *lstSentencesModel_; }
    UniformListView* lstSentences() const { return lstSentences_; }
    QLineEdit* txtFind() const { return txtFind_; }

    // The stored form of a picture path: inside the program directory it becomes relative,
    // beginning "./"; the letter case of the chosen file is kept.
    static QString storedPicturePath(const QString& path, const QString& programDirectory);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    int highlightedLanguage() const;
    // The highlighted language when the question list shows its questions, else -1. Every
    // question action works on this one, so an id from the list never reaches another file.
    int listedLanguage() const;
    int selectedSentence() const;
    QString highlightedDisplayName() const;
    QString languagePath(int index) const;
    // Points the shared session at a listed language file, which must still exist.
    void openLanguage(int index);
    // The same, as a unit of work that lets go of the file when it ends.
    StorageWork languageWork(int index);
    // Creates or completes a language file and names it, unless it already has a name.
    void addLanguageFile(const QString& path, const QString& name);
    // Runs the reset of every used mark on one listed language file.
    void resetLanguage(int index);
    // Starts the search for the find text in the listed language on its own thread; its
    // result replaces the list when it arrives, unless another search or listing came first.
    void startSearch();
    void stopSearch();
    void finishSearch(int generation, std::optional<std::vector<qint64>> ids, const QString& error);
    void showCount();
    void sentencesListed();

    DatabaseSession& session_;
    UserInteraction& interaction_;
    ErrorGuard& guard_;
    LanguageFolder& folder_;
    AddMultiWindow* frmAddMulti_;
    ImportWindow* frmImport_ = nullptr;
    LanguageEditWindow* frmLanguageEdit_;
    QStringList lstLanguagesCode_;
    // The file whose questions the list shows; empty while it shows none.
    QString listedFile_;
    QString lastSaveName_;
    QString lastImportName_;
    std::thread searchThread_;
    std::atomic<bool> searchCancelled_ { false };
    int searchGeneration_ = 0;
    bool searching_ = false;
    bool keyboardToggle_ = false;

    QListWidget* clbLanguages_ = nullptr;
    UniformListView* lstSentences_ = nullptr;
    qint64 scrollToWhenListed_ = 0; // a question added to a language still being counted
    SentenceListModel* lstSentencesModel_ = nullptr;
    QLabel* lblSentenceCount_ = nullptr;
    QLineEdit* txtFind_ = nullptr;
    QTimer* findTimer_ = nullptr;
    QPushButton* btImport_ = nullptr;
    QPushButton* btLanguageEdit_ = nullptr;
    QPushButton* btLanguageAdd_ = nullptr;
    QPushButton* btLanguageRemove_ = nullptr;
    QPushButton* btSentenceEdit_ = nullptr;
    QPushButton* btSentenceRemove_ = nullptr;
    QPushButton* btSentenceAdd_ = nullptr;
    QPushButton* btAddMulti_ = nullptr;
    QPushButton* btReset_ = nullptr;
    QPushButton* btResetAll_ = nullptr;
    QPushButton* btSaveAsText_ = nullptr;
    QPushButton* btClose_ = nullptr;
};
