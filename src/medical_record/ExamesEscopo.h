#pragma once
// The exams and risks a record takes from the employee's PCMSO group, and
// the up-to-date rule that leaves out a complementary exam still valid from
// an earlier attendance ("em dia"). The open record calls carregaEscopo for
// a new record (its rows go into the creation's transaction) and for an
// existing one (held for the save); decide is the rule alone, pure.
// Reads throw zk::DbError.

#include "medical_record/OpenRecord.h"
#include "platform/data/Connection.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

namespace ExamesEscopo {

// The employee's other record holding the exam, with the latest exam date.
struct UltimoAtendimento {
    QDate data;
    QString tipo; // its TIPO_EXAME
    QString resultado; // that exam row's RESULTADO
};

struct Entrada {
    QString tipoFicha; // the current record's TIPO_EXAME
    QDate dataExame; // the current record's DATA_EXAME
    bool ignorarDaFicha = false; // the record's PERIODICIDADE_IGNORAR >= 1
    QString codigo; // the exam code
    std::array<bool, 5> tipos {}; // required for "0".."4" (ADMISSIONAL .. DEMISSIONAL "S")
    int mesesAposAdmissao = 0;
    int mesesPeriodicidade = 0;
    int periodicidadeObrigatorio = 0; // TIPO_EXAME.PERIODICIDADE_OBRIGATORIO
    bool ignorarGlobal = false; // PARAMETROS_GERAIS.PERIODICIDADE_IGNORAR > 0
    bool marcadoNoAbridor = false; // the opener's periodicity tick
    int grauRiscoCnae = 0; // CNAE.RISCO of the record client's activity
    bool varianteB = false;
    std::optional<UltimoAtendimento> ultimo;
};

enum class Decisao {
    NaoExigido, // the type does not require it (or a non-occupational record)
    Inclui, // due: the record takes it
    EmDia, // still valid: left out
};
struct Resultado {
    Decisao decisao = Decisao::NaoExigido;
    QDate validoAte; // invalid when there is no validity
    bool listado = false; // an up-to-date exam the ASO lists
};
Resultado decide(const Entrada& e);

// Months an earlier attendance keeps the exam valid.
int mesesDeValidade(const Entrada& e);

// What the group brings to one record.
struct Carga {
    bool temGrupo = false;
    int idEscopo = 0;
    QString observacoes; // the group's ASO remarks
    int obsAsoAptoTrabAlt = 0;
    // The group's fitness flags by statement (packed order; the
    // disabled-person report has none and stays false).
    std::array<bool, 12> aptidoes {};
    QVector<OpenRecord::Risco> riscos; // the group's agents
    QVector<OpenRecord::Exame> exames; // the due exams the record does not have yet
    QVector<OpenRecord::ExameEmDia> emDia; // up-to-date exams the ASO lists
    QString textoEmDia; // "(" + description + ")->(dd/mm/yy) " each
    int qtdEmDia = 0;
};
// The group of the record's employee (client, current sector and function,
// the client's own last base year), its agents and the exams the rule adds.
Carga carregaEscopo(zk::data::Connection& c, int idEmpresa, const OpenRecord& ficha);

// The group's agents become the record's risks for a new record, or for a
// record that has none; the remark joins OBSERVACAO_ASO once; the due exams
// and up-to-date list go into the open record, held for the save.
void aplicaCarga(OpenRecord& ficha, const Carga& carga);

// The rows of a new record, inside the creation's transaction: its risks
// and its due exams.
void gravaCargaNova(zk::data::Connection& c, int idFicha, const Carga& carga);

} // namespace ExamesEscopo
