#pragma once
// The standard exams of the parameters screen ("Exames Padrão"): the exams
// of the company's catalogue to choose from, the standard list itself
// (EXAMES_PADRAO, one entry per exam code whatever the company that added
// it), adding an exam that is not there yet and removing every entry of a
// code. Each change is its own transaction, committed at once; a failure
// rolls it back whole and throws zk::Error. The handed-out ASO number ranges
// of "Listagem ASO" are read here too.

#include "platform/data/Connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace ExamesPadrao {

struct Exame {
    QString codigo;
    QString descricao;
    QString servico; // CODIGO_SERVICO (the catalogue's list only)
};

// The company's exams but the PCMSO service's, by description.
QList<Exame> cadastrados(zk::data::Connection& c, int idEmpresa);
// The standard exams, one per code, by description (PCMSO exams left out).
QList<Exame> padrao(zk::data::Connection& c);
// Index of the first exam whose description begins with `texto` (case
// ignored), or -1.
int procura(const QList<Exame>& exames, const QString& texto);

enum class Inclusao { Incluido, JaLancado };
// Adds the code for the company unless some entry has it already.
Inclusao inclui(zk::data::Connection& c, int idEmpresa, const QString& codigo);
// Removes every entry of the code; the count removed.
int elimina(zk::data::Connection& c, const QString& codigo);

struct FaixaAso {
    QDateTime data;
    QVariant inicial;
    QVariant final_;
};
// ASO_NUMERO_CONTROLE by date.
QList<FaixaAso> listagemAso(zk::data::Connection& c);

} // namespace ExamesPadrao
