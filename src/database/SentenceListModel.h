#pragma once

#include <QAbstractListModel>
#include <QHash>

#include <memory>
#include <string_view>
#include <vector>

// The questions of one language, for a list view: ids and texts side by side, row for row.
// A language can hold a million questions, so the texts are kept as UTF-8 in large blocks
// (never copied as the list grows) and turned into QStrings only for the rows the view shows.
class SentenceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SentenceListModel(QObject* parent = nullptr);
    ~SentenceListModel() override;

    void clear();
    // Refills the model: beginFill, append each row, endFill. `expectedRows` only reserves room.
    void beginFill(qsizetype expectedRows = 0);
    void append(qint64 id, std::string_view utf8Text);
    void endFill();

    qint64 id(int row) const { return ids_.at(static_cast<size_t>(row)); }
    QString text(int row) const;
    void setText(int row, const QString& text);
    // Every line as shown, edits included.
    QStringList texts() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Block;
    struct Place {
        quint32 block;
        quint32 start;
        quint32 length;
    };

    char* reserveText(size_t length, quint32& block, quint32& start);

    std::vector<qint64> ids_;
    std::vector<Place> places_;
    std::vector<std::unique_ptr<Block>> blocks_;
    QHash<int, QString> edited_;
};
