#pragma once
// The program's application object: every exception that escapes an event
// handler ends in the error handler (log block and error window) instead of
// ending the process; a silent abort just ends the operation. Every window
// it shows is bounded by its screen (Geral::CabeNaTela).

#include <QApplication>

class ZkApplication : public QApplication {
    Q_OBJECT
public:
    ZkApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Loads Qt's own Brazilian Portuguese texts (standard buttons, file and
    // print dialogs) from Qt's translations folder; false when they are not
    // installed, and the program goes on with Qt's English texts.
    static bool instalaTraducoesQt();
};
