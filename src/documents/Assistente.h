#pragma once
// The document assistant's rules, without widgets: the parts of each
// document kept per user in the INI file, the base-year list, the options
// of the form as one value (with the rules that tie options together), their
// remembered ticks in MEMORIZADOR and the client's first PCMSO revision.
// The documents read an Opcoes value, never the form's controls.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace zk::data {
class Connection;
}

namespace Assistente {

using zk::data::Connection;

// ---- Parts of the documents (per-user INI, sections "PCMSO" and "PGR") ----

// Items of the PCMSO part list, in its order.
enum PartePCMSO {
    PcmsoCapa,
    PcmsoSumario,
    PcmsoIntroducao,
    PcmsoTextoPadrao,
    PcmsoNR7,
    PcmsoListagemEmpregados,
    PcmsoCalendarioVacinacao,
    PcmsoFormatacao,
    PcmsoRelatorioAnual,
    PcmsoCronograma,
    PcmsoAnexos,
    PcmsoBibliografia,
    QtdPartesPCMSO
};
// Items of the PGR part list, in its order.
enum PartePGR {
    PgrCapa,
    PgrSumario,
    PgrIntroducao,
    PgrTextoPadrao,
    PgrInventario,
    PgrPlanoAcao,
    PgrMapaRisco,
    PgrConclusao,
    PgrAnexos,
    QtdPartesPGR
};

struct Partes {
    std::array<bool, QtdPartesPCMSO> pcmso {};
    // pgr[PgrPlanoAcao] is not stored: the plan is kept per plan type below.
    std::array<bool, QtdPartesPGR> pgr {};
    bool planoPDCA = true;
    bool plano5W2H = true;

    // The PGR item as the part list shows it (the plan: either plan key).
    bool itemPGR(int item) const;
    // Sets a PGR item from the part list; the plan goes to the client's type.
    void marcaItemPGR(int item, bool marcado, bool tipoPDCA);
};

// A ticked part the print cannot print: its name in the part list and why.
struct ParteRecusada {
    QString parte;
    QString mensagem;
};
// The first part's refusal naming every other part that cannot print either
// ("Também não podem ser impressas: Cronograma."), so the operator fixes them
// all at once; empty without parts.
QString RecusaDasPartes(const QList<ParteRecusada>& partes);

// Reads the 21 keys: a missing key (or file) reads "1"; the bibliography has
// no key and always reads unticked.
Partes leDadosIni(const QString& arquivoIni);
// Writes the 21 keys, "1" or "0", the PCMSO section first; false when the
// file cannot be written.
bool gravaDadosIni(const QString& arquivoIni, const Partes& partes);

// ---- Base year and revisions ----

// The years 2017 .. max(last PCMSO base year, last PPRA base year) as texts;
// empty when that year is below 2017. The last one is the one selected.
QStringList anosBase(int ultimoAnoBasePCMSO, int ultimoAnoBasePPRA);

// "REVISÃO: " and the revision number, two digits at least.
QString textoRevisao(int item);

// The client's revision log: when it has no row, inserts item 1 "Emissão
// Inicial" dated `inicio`, in its own transaction (a failure is rolled back
// and the log stays empty); returns the text of the last revision ("" when
// the log is still empty).
QString ultimaRevisaoPCMSO(Connection& c, int idCliente, const QDate& inicio);

// ---- The client's PGR and the parameters the assistant writes ----

// The client's latest PGR revision (the last row by ID_CODIGO); all empty
// and 0 when the client has none.
struct ContextoPGR {
    int ultimoAnoBase = 0; // the first four characters of REVISAO
    int idUltimo = 0;
    QDate ultimaVisita;
    QDate inicio;
    QDate fim;
    QString periodo; // "JANEIRO/2024 A JANEIRO/2025"
};
ContextoPGR contextoPGR(Connection& c, int idCliente);

// "PDCA" when the client's TIPO_PGR is 1, else "5W2H".
QString tipoPGR(Connection& c, int idCliente);

// The PGR row's DATA_ELABORADO_EM, filled with its DATA_INICIO first when
// empty (a failed write is rolled back and leaves it empty).
QDate dataElaboracaoPGR(Connection& c, int idPGR);

// PARAMETROS_GERAIS.MOSTRAR_LOGO_ASSINATURA: read (1 or more) and written
// (1 or 0); a failed write is rolled back and returns false.
bool mostraLogoAssinatura(Connection& c);
bool gravaMostraLogoAssinatura(Connection& c, bool mostra);

// ---- The options of the form ----

struct Opcao {
    QString chave; // the component's name (the remembered key)
    QString legenda; // the caption shown
    bool marcada = false;
    bool visivel = true;
};

// Every option box of the form with its start value, and the rules that
// run when one changes, whether the operator clicks it or code sets it: the
// pair exclusions, and the delivery protocol showing or hiding "2 em 1".
class Opcoes {
public:
    Opcoes();

    bool marcada(const QString& chave) const;
    bool visivel(const QString& chave) const;
    // The key of the option with this caption ("" when none).
    QString chaveDaLegenda(const QString& legenda) const;
    const QVector<Opcao>& todas() const { return m_opcoes; }

    // As a click: sets the tick, then runs the option's rule. Each change
    // (the option's and those of the rule) is reported to `aoMudar`, in order.
    void marca(const QString& chave, bool marcada);
    void mostra(const QString& chave, bool visivel);
    std::function<void(const Opcao&)> aoMudar;

private:
    Opcao* acha(const QString& chave);
    const Opcao* acha(const QString& chave) const;
    void define(Opcao& o, bool marcada);
    QVector<Opcao> m_opcoes;
};

// The remembered keys of module "ASSISTENTE", in the order they are restored.
const QStringList& chavesMemorizador();

// Restores the remembered ticks in their order through Opcoes::marca (a key
// never stored restores unticked). After key 41 the eSocial-code rule: the
// client's (or else the global) ESOCIAL_OCUL_COD_RISC_ASO_PCMSO 1 or more
// ticks and hides "cgOcultarCodeSocial". Then, when no norm is ticked, NR1.
void restaura(Connection& c, int idCliente, Opcoes& opcoes);
// Stores the 49 ticks ("1"/"0"), each key in its own step.
void grava(Connection& c, const Opcoes& opcoes);

// ---- Safety professionals of the PGR's signature ----

struct Profissional {
    int id = 0;
    QString nome;
    QString tipo; // "E" engineer, "T" technician
};
// The professionals not inactive (INATIVO not 1) of type "E" or "T", by name.
QVector<Profissional> profissionaisSeguranca(Connection& c);

// ---- The client's chosen introductions (MEMORIZADOR_GERAL) ----

// The document types of the rows ("PCMSO", "PGR"; older rows "PPRA").
// The kind of every row the assistant writes is "INTRODUCAO".
extern const QString kProcessoIntroducao;
// Whether the client chose the introduction for the document type.
bool achaIntroducao(Connection& c, int idCliente, int idIntroducao, const QString& tipo);
// The client's chosen introductions of the type, by id.
QVector<int> introducoesEscolhidas(Connection& c, int idCliente, const QString& tipo);
// Replaces the client's chosen introductions of the type by `ids` (a
// repeated id once) in one transaction; throws zk::Error on failure, with
// the rows as they were.
void gravaIntroducoes(Connection& c, int idCliente, const QString& tipo, const QVector<int>& ids);

} // namespace Assistente
