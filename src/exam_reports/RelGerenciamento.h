#pragma once
// The audit of the PCMSO scope against the medical records
// (TfrmRelGerenciamento): for each active employee of the client, the
// complementary exams of the scope group of the employee's sector and
// function, in the client's own latest base year, against the exams of the
// employee's last record (the latest exam date, then the highest id), with a
// finding and the two exam lists; and its report. A few bound queries per
// client; the group through Geral2::GrupoPCMSONoAnoBase. No widgets;
// database failures go through as zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include "core/Progresso.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace RelGerenciamento {

inline const QString SemFormatacao = QStringLiteral("SEM FORMATAÇÃO");
inline const QString SemFicha = QStringLiteral("SEM FICHA MÉDICA");
inline const QString FormatacaoSemExames = QStringLiteral("FORMATAÇÃO SEM EXAMES");
inline const QString NaoEncontrado = QStringLiteral("LANÇAMENTO NÃO ENCONTRADO");
inline const QString AMais = QStringLiteral("LANÇADO A MAIS NA FICHA MÉDICA");
inline const QString Correto = QStringLiteral("LANÇAMENTO CORRETO");

// "Filtro": Todos, then each finding in the order above.
enum class Filtro { Todos, SemFormatacao, SemFicha, FormatacaoSemExames, NaoEncontrado, AMais, Correto };

struct Opcoes {
    int idCliente = 0;
    Filtro filtro = Filtro::Todos;
    bool somenteFaltando = false; // "Mostrar somente exames F A L T A N D O"
};

struct Empregado {
    QString nomeCliente;
    int idEmpregado = 0;
    QString nome;
    int idFuncao = 0;
    QString descFuncao;
    int idSetor = 0;
    QString descSetor;
    QString status;
    QStringList examesEscopo, examesFicha;
};

struct Dados {
    int anoBase = 0; // the client's own latest
    QList<Empregado> empregados; // kept by the filter, by name
    bool cancelado = false;
};

Dados audita(zk::data::Connection& c, int idEmpresa, const Opcoes& o, const zk::Progresso& progresso = {});

// "Filtro: TODOS" and the like.
QString titulo(Filtro f);

// The "Situação" cell: background and text colours of a finding.
struct Cores {
    QColor fundo, texto;
};
Cores coresSituacao(const QString& status, Filtro f);

zk::report::PreparedReport relatorio(
    const Dados& d, const Opcoes& o, const QString& nomeEmpresa, const QDateTime& agora = {});

} // namespace RelGerenciamento
