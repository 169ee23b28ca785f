#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

#include <string_view>
#include <vector>

// The questions of one language, for a list view: ids and texts side by side, row for row.
// A language can hold a million questions, so the texts are kept as one UTF-8 buffer with
// offsets and turned into QStrings only for the rows the view shows.
class SentenceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void clear();
    // Refills the model: beginFill, append each row, endFill.
    void beginFill();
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
    std::vector<qint64> ids_;
    std::vector<qsizetype> offsets_; // start of each row's text; one more entry marks the end
    QByteArray texts_;
    QHash<int, QString> edited_;
};
