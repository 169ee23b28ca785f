#pragma once

#include <QDialog>

// frmLanguageEdit: a language's name, switches and picture.
class LanguageEditWindow : public QDialog {
    Q_OBJECT

public:
    explicit LanguageEditWindow(QWidget* parent = nullptr);
};
