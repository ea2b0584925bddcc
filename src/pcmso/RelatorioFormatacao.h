#pragma once
// The contents of the formatting report: per active sector of a client's
// base year, its groups with the clinical periodicity text, the exams with
// their kinds and months (" (*)" after an exam type with an observation, the
// observations listed once after the table), the risk agents with their
// eSocial codes and the functions. The report screen lays them out.

#include "platform/data/Connection.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace RelatorioFormatacao {

// The periodicity section: "P" or empty gives the age-band text.
QString textoPeriodicidade(const QString& codigo);
// "Cod.eSocial: <code> - Desc.: <risk>-<agent>", "n/c" for an empty code.
QString linhaAgente(const QString& codigoESocial, const QString& risco, const QString& agente);
inline const QString kSemRiscos = QStringLiteral("AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS");
inline const QString kComRiscos = QStringLiteral("Riscos e Agentes");

struct Exame {
    QString nome; // the description, with " (*)" when the type has an observation
    std::array<bool, 5> tipos {}; // admission, periodic, change, return, dismissal
    int mesesAposAdmissao = 0;
    int mesesPeriodicidade = 0;
};

struct Grupo {
    int idEscopo = 0;
    QString descricao;
    QString periodicidade; // textoPeriodicidade
    QVector<Exame> exames;
    QString observacoes; // "* OBSERVAÇÕES: " and one line per exam observation; empty without
    QString legendaAgentes; // kComRiscos or kSemRiscos
    QStringList agentes;
    QStringList funcoes;
};

struct Setor {
    int codigo = 0;
    QString descricao;
    QVector<Grupo> grupos;
};

// The sections of the client's groups of `anoBase` in active sectors (only
// `idSetor` when above 0), by sector and group description.
QVector<Setor> secoes(zk::data::Connection& c, int idCliente, int anoBase, int idSetor = 0);

} // namespace RelatorioFormatacao
