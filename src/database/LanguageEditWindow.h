#pragma once

#include "ui/AppContext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// frmLanguageEdit: a language's name, its two switches and its flag picture. The database
// window fills it with `load` and writes the values back when it closes with OK.
class LanguageEditWindow : public QDialog {
    Q_OBJECT

public:
    explicit LanguageEditWindow(AppContext& context, QWidget* parent = nullptr);

    void load(const QString& fileName);

    void Button1Click();
    void Button2Click();
    void txtLanguageNameChange();

    QString languageName() const;
    bool isActive() const;
    bool isSelected() const;
    QString picturePath() const;
    void setPicturePath(const QString& path);

private:
    void showPreview(const QString& storedPath);

    AppContext& context_;
    QLineEdit* txtLanguageName_;
    QCheckBox* cbActive_;
    QCheckBox* cbSelected_;
    QLabel* lbFileName_;
    QLabel* imgImage_;
    QPushButton* btOK_;
};
