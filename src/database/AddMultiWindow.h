#pragma once

#include <QDialog>

// frmAddMulti: many questions pasted at once.
class AddMultiWindow : public QDialog {
    Q_OBJECT

public:
    explicit AddMultiWindow(QWidget* parent = nullptr);
};
