#pragma once

#include <QDialog>

// frmAbout: the program's description, licence and credits.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};
