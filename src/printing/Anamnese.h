#pragma once
// The anamnesis printout of one employee or of several: per employee the
// latest medical record (by exam date), its fourteen free-text sections
// (titles always, texts as stored), the identification block and the
// record's complementary exams. An employee without a record is left out.
// The walk over several employees shows the wait window with its progress
// and stops after the current employee when the operator presses Esc
// (Geral::CancelaProcesso). Employees and clients are carried by id.
// Database errors propagate as zk::DbError.

#include "core/Progresso.h"
#include "platform/data/Connection.h"
#include "printing/ContextoImpressao.h"
#include "printing/SelecaoEmpregados.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace Anamnese {

// "RG: <rg> -<órgão>", else "CPF: 000.000.000-00", else "CTPS: <ctps>", else empty.
QString documento(const QString& rg, const QString& orgao, const QString& cpf, const QString& ctps);
QString sexo(const QString& codigo); // "FEMININO", "MASCULINO" or empty
QString estadoCivil(const QString& codigo); // "Solteiro(a)" ... "União Estável" or empty

struct Identificacao {
    QString nome, nomeFuncao, nomeSetor, nomeCli;
    QDate dataNascimento, dataExame;
    QString mae, telefone, natural, medicoExaminador, documento, sexo, estadoCivil, imc;
    QVariant peso, altura, paX, paY, fc; // null when not measured
};

struct Secao {
    int ordem = 0; // 1 to 14
    QString titulo;
    QString texto; // as stored (rich text or plain)
};

// One row of the exam list: the first seven exams with their description,
// date and result, the further ones blank.
struct LinhaExame {
    QString descricao;
    QDate data; // the result's date for N, A, D, E; otherwise the scheduled date
    QString resultado; // "Normal", "Alterado", "Não Realizado", "Externo" or "Pendente"
};

struct Impressao {
    int idFicha = 0;
    int idCliente = 0;
    int idEmpregado = 0;
    Identificacao identificacao;
    QVector<Secao> secoes; // always fourteen
    QVector<LinhaExame> exames;
};

// The employee's latest record (by exam date, then by id); nullopt without one.
std::optional<int> ultimaFicha(zk::data::Connection& c, int idCliente, int idEmpregado);

// The printout of one record over its print context; the company printed is
// `nomeCli` when given, else the record's client's name.
Impressao impressao(const ImpressaoFicha::Contexto& ctx, zk::data::Connection& c, const QString& nomeCli = {});

struct Resultado {
    QVector<Impressao> impressoes; // in the order of the employees given
    bool cancelado = false; // stopped by the progress's cancel after the employee it was on
};
// The chosen employees' printouts (their names and company as listed).
Resultado monta(zk::data::Connection& c, int idEmpresa, int idUsuario,
    const QVector<SelecaoEmpregados::Empregado>& escolhidos, const zk::Progresso& progresso = {});

} // namespace Anamnese
