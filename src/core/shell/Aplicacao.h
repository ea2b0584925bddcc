#pragma once
// The program's application object: every exception that escapes an event
// handler ends in the error handler (log block and error window) instead of
// ending the process; a silent abort just ends the operation.

#include <QApplication>

class ZkApplication : public QApplication {
    Q_OBJECT
public:
    ZkApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
