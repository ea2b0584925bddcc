#pragma once
// The medical-record form printed with the identification of chosen
// employees of a client filled in: the exam types of the screen, each
// employee's identification as the list shows it (age fixed when the list is
// loaded), the confirmation's checks in order, and the sheets: as many
// consecutive copies per employee as asked, each with the sex boxes and the
// risk agents of the employee's own PCMSO group (the group rule of the
// client's last base year). Database errors propagate as zk::DbError.

#include "core/Progresso.h"
#include "platform/data/Connection.h"
#include "printing/SelecaoEmpregados.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace FichaPreenchida {

// The exam-type list: an empty first item, then "ADMISSIONAL" ... "ESPORÁDICOS".
const QStringList& tiposExame();
// The type printed for the list's index (3 prints "MUDANÇA DE RISCOS OCUPACIONAIS").
QString tipoExameImpresso(int indice);

struct Empregado {
    SelecaoEmpregados::Empregado e;
    QString natural; // birth city "-" state
    QString rgCtps; // "rg-órgão/UF", else CTPS and its state, else empty
    QVariant idade; // completed years at the reference date; null without a birth date
};
// The client's employees not dismissed, by name, with the age at `referencia`.
QVector<Empregado> empregados(zk::data::Connection& c, int idCliente, const QDate& referencia);

struct Pedido {
    QVector<Empregado> carregados;
    QString copias; // as typed
    int cidade = 0;
};
struct Escolha {
    QVector<Empregado> escolhidos; // by name
    int copias = 0;
};
// "Arquivo vazio. Impressão impossível", "Quantidade de Cópias deve ser
// maior que 0.", "Você deve checar pelo menos um empregado", "Favor informar
// a cidade." (zk::ValidationError, in that order; the copies' names the
// field "edtQtdCopias").
Escolha valida(const Pedido& p);

// One printed sheet.
struct Folha {
    Empregado empregado;
    int idEscopo = 0; // 0: outside every group
    QStringList agentes; // the group's risk agents by description
};
struct Folhas {
    QVector<Folha> folhas;
    bool cancelado = false; // the progress's cancel: stopped after the employee it was on
};
// The sheets in name order, with their position through the progress.
Folhas folhas(zk::data::Connection& c, int idEmpresa, int idCliente, const Escolha& escolha,
    const zk::Progresso& progresso = {});

} // namespace FichaPreenchida
