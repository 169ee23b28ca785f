#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Waits for the next modal dialog of type T and lets `answer` deal with it. When none comes
// within the deadline, the waiting stops and whatever modal dialog is open is rejected, so a
// test whose dialog never appears (or never closes) fails instead of hanging.
template <typename T> void whenModal(std::function<void(T*)> answer, int deadlineMs = 10000)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto* deadline = new QTimer;
    deadline->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            deadline->stop();
            timer->deleteLater();
            deadline->deleteLater();
            answer(dialog);
        }
    });
    QObject::connect(deadline, &QTimer::timeout, [timer, deadline] {
        qWarning("whenModal: no dialog of the expected kind came in time");
        timer->stop();
        timer->deleteLater();
        deadline->deleteLater();
        if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            open->reject();
    });
    timer->start();
    deadline->start(deadlineMs);
}
