#pragma once
// A record's complementary exams as the editor shows and checks them: the
// exam grid with one row per exam code (result texts, the table-27 display,
// prices and the totals), the summary line, the pending test, the removal
// of duplicate pending rows and the VARIANTE_H rules (height-work aptitude by
// the exams present, the pregnancy test on dismissals of listed clients).
// The editor and the record closing call them. Reads throw zk::DbError;
// DeletaExameDuplicado works in a savepoint of the caller's transaction, or
// its own.

#include "core/Moeda.h"
#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

class Sessao;

namespace ExamesFicha {

// A result still to come: null, blank, or anything outside "N", "A", "D",
// "E", "T".
bool pendente(const QString& resultado);

struct Linha {
    bool selecao = false;
    bool mostrarExamesTabela27 = false;
    QString codigoTabela27;
    QString codigo;
    QString descricao;
    QString resultado; // the stored code
    QString descResultado;
    QString resultadoExterno;
    QString valoresEncontrados;
    QString padrao;
    QDate dataSolicitacao;
    QDate dataResultado;
    Moeda valorReal;
    bool naoEnviareSocial = false;
    QString nomeConvenio;
    QString categoria; // "LABORATORIAL" or "GENERICO"
};
struct Grade {
    QVector<Linha> linhas; // sorted by description
    Moeda complementar; // the rows' prices but for results "D", "E", "T"
    Moeda clinico; // VALOR_EXAME_CLINICO
    Moeda total() const { return clinico + complementar; }
    QString resumo; // the descriptions joined by ", ", or "AUSÊNCIA DE EXAMES COMPLEMENTARES"
    bool vazia = true;
    int pendentes = 0;
};
// SelecionaExamesCoplementaresEPadrao with ChecaExames: the record's exams
// (as held, the ones still to be stored included) by marking date, the
// first row of a code winning.
Grade SelecionaExamesCoplementaresEPadrao(
    const Sessao& s, int idClienteSel, const QString& clienteAvulso, const OpenRecord& ficha);

// The record carries the exam.
bool ExisteAudiometria6Meses(const OpenRecord& ficha, const QString& codigo);

// With two or more rows of the exam on the record, deletes the ones without
// a result date, one row always remaining; false (nothing changed) with
// fewer than two rows.
bool DeletaExameDuplicado(zk::data::Connection& c, int idFicha, const QString& codigo);

// VARIANTE_H: all of "AUD", "ECG", "EEG" and "A05" on the record.
bool examesDeAltura(const OpenRecord& ficha);
// VARIANTE_H: a dismissal of a female employee of a client listed in
// ClientesExameBetaHCG takes the "BHC" exam (held for the save); true when
// it was added.
bool LancaExameEspecifico_Total(OpenRecord& ficha);

} // namespace ExamesFicha
