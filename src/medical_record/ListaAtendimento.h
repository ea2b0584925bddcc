#pragma once
// The call list of the day as its screen shows it: the rows of LISTA_CHAMADA
// of one date with their employee and calculated texts, filtered and
// ordered by the screen's choices (both from fixed lists), the ready toggle
// of managed mode and the checks before a row's record opens in the editor.
// The rebuild of a day is Geral::ProcessaListaChamada (core). Reads throw
// zk::DbError.

#include "platform/data/Connection.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace ListaAtendimento {

enum class Mostrar { PorAtender, ALiberar, Atendidos, Todos };
enum class Ordem { Lancamento, Alfabetica, Medico };

// The physician of rows that only "Todos" shows.
constexpr int kMedicoOculto = 9999;

struct Linha {
    int registro = 0; // position from 1
    int idChamada = 0;
    int idCliente = 0;
    int idEmpregado = 0;
    QString nome;
    QString tipo; // TIPO_DE_EXAME
    int idFicha = 0;
    int idMedico = 0;
    QString atendido;
    int idClienteAvulso = 0;
    bool pronto = false;
    QString hora, horaCadastro, horaAtendimento, horaLiberarAso;
    int setor = 0, funcao = 0;
    // Calculated.
    QString status; // "Por atender", "A liberar Aso", "Atendido"
    QString nomeSetor, nomeFuncao, nomeMedico, nomeAtendente;
    QString nomeCliente; // ">>> " + the one-off client for walk-in rows
    QString nomeClienteAvulso;
    QString tipoExame;
};

QString status(const QString& atendido);

// `clienteAvulsoParticular`: the walk-in client's company name
// (TDMBase.Cliente_Avulso_Particular).
QVector<Linha> linhas(
    zk::data::Connection& c, const QDate& dia, Mostrar mostrar, Ordem ordem, const QString& clienteAvulsoParticular);

// Managed mode: flips the record's PRONTO_PARA_ATENDIMENTO in its own
// transaction (a savepoint inside a caller's); false when the record is gone.
bool alternaPronto(zk::data::Connection& c, const Linha& l);

// Why the row's record cannot open in the editor ("" when it can): the
// record is gone, or the employee was readmitted after its date.
QString recusaAbertura(zk::data::Connection& c, const Linha& l);

// The printed list ("L I S T A    D E    A T E N D I M  E N T O",
// landscape) of the rows in their order; by physician: a heading per
// physician with "Total de Registros por Médico: " instead of his column.
zk::report::PreparedReport relatorio(const QVector<Linha>& linhas, bool porMedico);

} // namespace ListaAtendimento
