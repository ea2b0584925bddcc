#pragma once
// The checks and the page choice of a PGR print: the visit date (written
// into the latest revision as soon as it is valid), the registered standard
// text, the sector choice, the pre-introductions, the revision and the
// question for an older one, in the order the print runs them; then the
// section flags from the part list and the pages of the template that print
// for an option set. No widget: the assistant shows the refusal or asks the
// question and then prepares the data (DadosPGR).

#include "documents/Assistente.h"
#include "documents/DadosPGR.h"
#include "documents/RevisoesSetores.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ImpressaoPGR {

using zk::data::Connection;

inline const QString kDataVisita = QStringLiteral("Data da Visita inexistente ou inválida!");
inline const QString kTextoPadraoCadastrado = QStringLiteral(
    "Você optou por imprimir um Texto Padrão cadastrado. Porém o texto padrão não esta lançado ou não existe");
inline const QString kSemPreIntroducao = QStringLiteral("Não há pré-introdução selecionada no PGR");
inline const QString kSemPGR = QStringLiteral("Não há um PGR cadastrado !!!");
inline const QString kPerguntaRevisao
    = QStringLiteral("O PGR/REVISÃO selecionado(a) não é o(a) último(a) efetuado(a), estando por isso, "
                     "encerrado(a).\rDeseja imprimir assim mesmo ?");
inline const QString kPerguntaSumario
    = QStringLiteral("Você ativou a opção \"Gerar Sumário\".\rO arquivo de sumário do PGR será substituído pelo novo "
                     "gerado.\rConfirma geração e substituição ???");

// What the assistant holds when "Visualizar P&GR" is pressed.
struct Pedido {
    int idCliente = 0;
    // The revision to print: the one of the base year `anoBase` when it is
    // above 0 (refused when the year has none), else `idPGR`, else (both 0)
    // the client's latest. "Mostrar Data da Visita" always prints the latest.
    int anoBase = 0;
    int idPGR = 0;
    const Assistente::Opcoes* opcoes = nullptr;
    Assistente::Partes partes; // the part list ("Opção de Impressão")
    QString dataVisita; // the typed "Data da Visita"
    bool selecaoSetores = false; // "Setor" on "Seleção"
    QVector<SetoresSel::Setor> setores;
    bool preIntroducaoSelecionada = false;
    bool qtdLancada = false; // "Manter a qtd. de empregados lançada"
};

struct Verificacao {
    QString recusa; // empty: the print may go on
    QString campo; // the field to focus with the refusal
    bool perguntaRevisao = false; // ask kPerguntaRevisao before going on
    int idPGR = 0; // the revision to print
    QSet<int> setores; // empty: every sector
    QString listaSetores; // "000012_000034_"
    bool ok() const { return recusa.isEmpty(); }
};

// The client's revision of a base year as the base-year panel shows it: the
// year's latest PGR row (the highest ID_CODIGO whose REVISAO begins with the
// year), so a year revised twice prints its second revision; the year of the
// latest revision is current, an earlier one older, a later one or a year
// without rows none (no revision, no dates).
struct RevisaoAnoBase {
    enum class Estado { Nulo, Atual, Anterior };
    Estado estado = Estado::Nulo;
    int idPGR = 0;
    QDate inicio, fim;
    QString periodo; // "MARÇO/2023 A FEVEREIRO/2024"
};
RevisaoAnoBase revisaoDoAnoBase(Connection& c, int idCliente, int anoBase);

// The revision caption of the revision control page: "REVISÃO: MARÇO/2024
// (INICIAL)" from REVISAO "202403" and REVISAO_DESCRICAO "INICIAL"; empty
// when REVISAO is not a year and month.
QString legendaRevisao(const QString& revisao, const QString& descricao);

// The checks in their order. With "Mostrar Data da Visita" ticked and a
// valid date, the date goes into the client's latest revision at once (its
// own transaction) and that revision is the one printed.
Verificacao verifica(Connection& c, const Pedido& p);

// The data preparation's parameters for a passed check.
DadosPGR::Parametros parametros(Connection& c, const Pedido& p, const Verificacao& v);

// The section flags of the part list; the plan goes to the client's plan
// type ("PDCA" or "5W2H").
struct Secoes {
    bool capa = false, sumario = false, introducao = false, textoPadrao = false, inventario = false;
    bool planoPDCA = false, plano5W2H = false;
    bool mapaRisco = false, conclusao = false, anexos = false;
};
Secoes ProcessaPagesPGR(const Assistente::Partes& partes, const QString& tipoPGR);

// What else decides a page.
struct Conteudo {
    bool acoesGenericas = false;
    bool anexoSelecionado = false;
    bool preAnexoSelecionado = false;
};
// The template's pages, by index (1 "Capa" .. 24 "Anexos").
const QStringList& paginas();
// The names of the pages that print, in page order.
QStringList ProcessaPaginasPGR(const Secoes& s, const Assistente::Opcoes& o, const Conteudo& conteudo);

} // namespace ImpressaoPGR
