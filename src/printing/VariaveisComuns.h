#pragma once
// The report variables the record's ASO (VariaveisAso), the record and form
// templates (VariaveisFicha) and the ASO printed ahead of the exam
// (AsoExternoVariaveis) answer alike: the person's function and sector,
// the clinic and the exam's conclusion and message, over a view of the
// values they read. The record fills the view from its print context, the
// ASO ahead of the exam from the employee row, the clinic and the
// parameters. Each printout's own table is asked first: a name whose rule
// differs there keeps that printout's rule, and a printout that does not
// answer a name here leaves it out of its table. Pure.

#include "printing/ContextoImpressao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace VariaveisComuns {

// What the variables read. A reader that fetches fills only the parts a
// name reads (secoes).
struct Visao {
    // The person.
    QString funcao; // the function's description
    QString setor; // the sector's description
    bool cargo = false; // the installation says "Cargo:" for the function
    // The clinic.
    QString clinicaRazao, clinicaEndereco, clinicaBairro;
    // The exam.
    QDate dataExame, dataConclusao; // invalid: none
    bool semDatasGrafico = false; // the graphic ASO prints no dates, by the parameters
    bool mostrarSempreDataConclusao = false; // the exam date printed for the conclusion's
    bool mostrarMensagemAso = false; // the parameters show the ASO's message
    QString mensagemAso;
};

enum Secao {
    Pessoa = 1,
    Clinica = 2,
    Exame = 4,
};
// The parts of the view the name reads (0 for a name not answered here).
int secoes(const QString& nome);

// The value of `nome` over the view; `vazio` is the printout's own empty
// value (the record's ASO answers a null value, the other tables empty
// text). nullopt for a name not answered here.
std::optional<QVariant> valor(const Visao& v, const QString& nome, const QVariant& vazio);

// The names answered, sorted.
const QStringList& nomes();

} // namespace VariaveisComuns

namespace ImpressaoFicha {

// The view over a record's print context: its function, sector, clinic row,
// dates and parameters; the parts `secoes` asks for.
VariaveisComuns::Visao visaoComum(const Contexto& ctx, int secoes);

} // namespace ImpressaoFicha
