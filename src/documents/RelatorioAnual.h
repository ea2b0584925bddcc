#pragma once
// The PCMSO annual report (its "QUADRO III") of one client and period: per
// sector and kind of exam, the exams performed, the normal and abnormal
// ones, the abnormal share and the exams due in the following year, for the
// clinical examinations of the medical records and for their complementary
// exams. The counting returns its rows; the report screen and the PCMSO
// document both read them.

#include "core/Progresso.h"
#include "platform/report/Engine.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace zk::data {
class Connection;
}

namespace RelatorioAnual {

using zk::data::Connection;

struct Linha {
    int idCliente = 0;
    QString descSetor;
    QString descTipoExame;
    int totalExames = 0;
    int totalAptos = 0; // complementary: normal results
    int totalInaptos = 0; // complementary: abnormal results
    int totalAnoSeguinte = 0;
    QString nomeCliente;
    QString endereco;
    QString bairro;
    QString cidade;
    QString estado; // not filled
    QString cnae;
    QString cnpj; // formatted by its length
    double percentual = 0; // abnormal × 100 / total, two decimals
    QString cep; // "NNNNN-NNN"
    QString telefone;
    int idSetor = 0;
    QString idExame; // clinical: the record type "0".."4"; else the exam code
};

struct Pedido {
    int idCliente = 0;
    int idEmpresa = 1; // the exam catalogue's company
    QDate inicio;
    QDate fim; // both ends included
    bool clinico = true;
    bool complementar = true;
};

struct Resultado {
    QVector<Linha> clinico; // by sector code, then type
    QVector<Linha> complementar; // by client name, sector, exam description
    bool existeClinico = false;
    bool existeComplementar = false;
};

// The records of the client with situation "A" or "I" and type "0".."4" in
// the period whose sector still exists; the complementary part takes their
// exams with a result date and result "N" or "A" (and "E" when
// MOSTRAR_EXAMES_EXTERNOS_PCMSO is on) whose record's function is in a scope
// group of the client's latest PCMSO base year.
//
// Next year: a clinical record counts when its next-periodic date is empty
// or before the period's end plus one year (never on the DEMISSIONAL line);
// a complementary exam of an admission or periodic record counts when its
// result date plus the months of its row in the group of the record's
// sector and function (MESES_APOS_ADMISSAO for admissions, else
// MESES_PERIODICIDADE; 0 without a row) is on or before that date. The group
// is looked up in the base year whose PCMSO period holds the exam date, else
// in the client's latest one.
Resultado processa(Connection& c, const Pedido& p, const zk::Progresso& progresso = {});

// The two roundings of the share: clinical halves away from zero,
// complementary halves to even; 0 when there is no exam.
double percentualClinico(int inaptos, int total);
double percentualComplementar(int alterados, int total);
// "NNNNN-NNN" from the stored digits.
QString formataCEP(const QString& cep);

// ---- The report screen ----

enum class Campo { Nenhum, DataInicial, DataFinal };
struct Recusa {
    QString mensagem;
    Campo campo = Campo::Nenhum;
};
// The checks of "&Confirma" in their order, on the dates as typed
// ("dd/mm/yyyy"; an invalid one skips its order test).
std::optional<Recusa> recusa(const QString& inicial, const QString& final_, bool anual, bool complementar);
// The PCMSO period's end: the same day a year later, less one day.
QDate fimPeriodoPCMSO(const QDate& inicio);
// The question asked when the filter's end is not the period's end; nothing
// when they agree.
std::optional<QString> perguntaPeriodo(const QDate& inicio, const QDate& fim);

// The coordinator physician and the clinic printed in the footer.
struct Rodape {
    QString nomeEmpresa; // the clinic's name, address, district, city, state, phone joined by "-"
    QString nome, endereco, bairro, cep, cidade, estado, crm, mtb;
};
// The coordinator: the client's own (TIPO_MEDICO_COORDENADOR "E") or the
// parameter's `medicoParametro`; the clinic of company `idEmpresa`.
Rodape rodape(Connection& c, int idCliente, int medicoParametro, int idEmpresa);

// The two pages (landscape): page 1 the clinical part when asked and not
// empty, page 2 the complementary part likewise. Rows sorted by sector and
// type; the telephone keeps its first 30 characters.
zk::report::PreparedReport relatorio(const Resultado& r, const QString& dataInicial, const QString& dataFinal,
    const Rodape& rodape, bool anual, bool complementar);

} // namespace RelatorioAnual
