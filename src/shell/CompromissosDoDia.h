#pragma once
// Today's planning window `TfrmCompromissosDoDia` ("Organizer - Compromissos
// de Hoje"): the operator's appointments of the day not done yet, read-only,
// with their start and end times. The main window opens it when the rights
// are applied, only when the operator's parameters ask for it and there is
// an appointment (its opener checks). Enter moves to the next control and
// Escape to the one before; "Fecha" closes it.

#include "core/Compromissos.h"

#include <QDialog>

class QPushButton;
class QStandardItemModel;
class TDMBase;

namespace zk::grid {
class DataGrid;
}

class TfrmCompromissosDoDia : public QDialog {
    Q_OBJECT
public:
    // Reads the appointments of `dia` (today when invalid); a read that fails
    // is shown and leaves the grid empty.
    explicit TfrmCompromissosDoDia(TDMBase& dm, QWidget* parent = nullptr, const QDate& dia = {});

    zk::grid::DataGrid* dbgCompromissos;
    QPushButton* bbFecha;

protected:
private:
    QStandardItemModel* m_modelo;
};
