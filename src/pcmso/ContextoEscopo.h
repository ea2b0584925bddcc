#pragma once
// What a page or dialog of the PCMSO scope works on: the client, the base
// year shown and its state, the selected sector and the current group. The
// scope screen fills it; its pages and dialogs take it as an argument instead
// of reading a current year that another screen left behind.

#include <QDate>
#include <QString>

struct ContextoEscopo {
    int idCliente = 0;
    int idPCMSO = 0;  // the PCMSO row of the base year shown
    int anoBase = 0;
    QDate dataInicio;
    QDate dataFim;
    bool editavel = false; // the last base year, or an older one unlocked
    bool liberado = false; // an older base year unlocked by the supervisor
    int idSetor = 0;       // CLIENTE_SETOR.CODIGO of the selected sector; 0 none
    QString setor;         // its description
    int idEscopo = 0;      // ESCOPO_PCMSO.ID_ESCOPO of the current group; 0 none
    QString grupo;         // its description

    bool temGrupo() const;
};
