// The floor of the draw seen from outside: a Qt Widgets process that, at each N typed, looks a
// question up by a random id of the language file given, marks it used and shows it on a
// word-wrapped label in the program's question font, in a window of the program's size. It
// has the program's start-up probe and links only Qt Widgets and SQLite. P opens a window of the
// Progress window's size showing one label: the floor of opening Progress. L reads the first 128
// questions into a list beside the label: the floor of listing a language.
#include "app/StartupProbe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <random>

namespace {

class DrawWindow : public QWidget {
public:
    explicit DrawWindow(sqlite3* db) : db_(db)
    {
        sqlite3_prepare_v2(db_, "SELECT (SELECT min(id) FROM questions), (SELECT max(id) FROM questions);",
            -1, &range_, nullptr);
        sqlite3_prepare_v2(
            db_, "SELECT content FROM questions WHERE id = ? AND used = 0;", -1, &lookup_, nullptr);
        sqlite3_prepare_v2(db_, "UPDATE questions SET used = 1 WHERE id = ?;", -1, &mark_, nullptr);
        sqlite3_prepare_v2(db_, "SELECT content FROM questions ORDER BY id LIMIT 128;", -1, &page_, nullptr);
        auto* layout = new QHBoxLayout(this);
        list_ = new QListWidget(this);
        list_->hide(); // shown at the first L: the draw's label has the window to itself
        layout->addWidget(list_);
        label_ = new QLabel(QStringLiteral("How are you?"), this);
        QFont font = label_->font();
        font.setPixelSize(60);
        font.setBold(true);
        label_->setFont(font);
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
        layout->addWidget(label_);
        resize(892, 776);
    }
    ~DrawWindow() override
    {
        sqlite3_finalize(range_);
        sqlite3_finalize(lookup_);
        sqlite3_finalize(mark_);
        sqlite3_finalize(page_);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_P) {
            opened_ = std::make_unique<QLabel>(QStringLiteral("Progress"));
            opened_->resize(820, 620);
            opened_->show();
            return;
        }
        if (event->key() == Qt::Key_L) {
            QStringList rows;
            while (sqlite3_step(page_) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(page_, 0)));
            sqlite3_reset(page_);
            list_->clear();
            list_->addItems(rows);
            list_->show();
            return;
        }
        if (event->key() != Qt::Key_N) {
            QWidget::keyPressEvent(event);
            return;
        }
        sqlite3_step(range_);
        std::uniform_int_distribution<qint64> anyId(
            sqlite3_column_int64(range_, 0), sqlite3_column_int64(range_, 1));
        sqlite3_reset(range_);
        for (int tries = 0; tries < 1000; ++tries) {
            const qint64 id = anyId(random_);
            sqlite3_bind_int64(lookup_, 1, id);
            if (sqlite3_step(lookup_) == SQLITE_ROW) {
                label_->setText(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lookup_, 0))));
                sqlite3_reset(lookup_);
                sqlite3_bind_int64(mark_, 1, id);
                sqlite3_step(mark_);
                sqlite3_reset(mark_);
                return;
            }
            sqlite3_reset(lookup_);
        }
    }

private:
    sqlite3* db_;
    sqlite3_stmt* range_ = nullptr;
    sqlite3_stmt* lookup_ = nullptr;
    sqlite3_stmt* mark_ = nullptr;
    sqlite3_stmt* page_ = nullptr;
    QListWidget* list_;
    QLabel* label_;
    std::unique_ptr<QLabel> opened_;
    std::mt19937 random_ { 2 };
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    sqlite3* db = nullptr;
    if (argc < 2 || sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "usage: parlavox-bench-draw LANGUAGE-FILE\n");
        return 2;
    }
    int result = 0;
    {
        DrawWindow window(db);
        // Beside the program's window (Qt centres that on the watcher's wide screen), not over it:
        // a covered window's paint never reaches the screen.
        window.move(2100, 0);
        StartupProbe::watch(window);
        window.show();
        result = QApplication::exec();
    }
    sqlite3_close(db);
    return result;
}
