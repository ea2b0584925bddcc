#pragma once
// The installation variants: the layouts, texts and rules that differ
// between licensed clinics, read ONCE from the installation settings
// (core/Instalacao.h) by the one parser below and asked through one type:
//
//     const Variantes& v = Variantes::instalacao();
//     if (v.ativa(V::B)) ...                 // the clinic's letter
//     if (v.ativa(V::V23, idCliente)) ...    // a numbered variant, for this client
//
// The settings:
// - VarianteInstalacao: one letter, "VARIANTE_A" ... "VARIANTE_Y" ("" in the
//   standard installation), compared trimmed and without regard to case.
//   Some letters stand for a numbered variant, for every client (the table
//   in Variantes.cpp: "VARIANTE_B" switches on Variante23). The programme
//   documents' variants take the same setting: "VarianteAzul",
//   "VarianteVerde", "VarianteOcre" and "VarianteLilas" (V::Azul ... V::Lilas).
// - VariantesInstalacao: the numbered codes switched on, "Variante01" to
//   "Variante36", separated by ";", "," or blanks, without regard to case.
//   An entry "<code>:<ids>" binds the variant to the clients listed, their
//   ids separated by "/" ("Variante14:12/40"); "<code>:" binds it to none;
//   an entry without ids applies to every client. Unknown entries are
//   ignored; the first entry of a code decides.
// - The billing switches VARIANTE_CORTESIA, VARIANTE_FATURAR_GUIA,
//   VARIANTE_FATURAR_EXCETO and VARIANTE_FAT_ESPECIFICO: "1", "S", "true",
//   "sim" (any case) are on; default off.
// - The screen and startup switches, read the same way (default off):
//   VarianteDataF4, VarianteCabecalhoSemSetor, VarianteCabecalhoComAdmissao,
//   VarianteEmpregadoDoClienteSelecionado, VariantePesquisaQualquerParte,
//   VarianteOpcoesExamesCliente, VarianteOcultaContatoCliente,
//   VarianteMostrarSetorNoAso, VarianteSemMedicoExaminador and
//   VarianteOperadoresPadrao (V::DataF4 ... V::OperadoresPadrao), and
//   GrupoAcidenteSemMecanico, BuscaClienteQualquerParte.
// - The settings that go with a variant (below): Variante15Locais,
//   AgenteErgonomicoVarianteX, ClienteVarianteFaturamento,
//   ClientesExameBetaHCG and IdClienteOcultoSeletor.
//
// The program parses them at start (Variantes::carrega()); tests set them
// through the same settings (support/InstalacaoGuard.h reloads) or parse a
// setting text with deTextos().

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// clang-format off
enum class V {
    // The letters of VarianteInstalacao (no code asks for VARIANTE_V).
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, W, X, Y,
    // The numbered variants of VariantesInstalacao.
    V01, V02, V03, V04, V05, V06, V07, V08, V09, V10, V11, V12, V13, V14, V15, V16, V17, V18,
    V19, V20, V21, V22, V23, V24, V25, V26, V27, V28, V29, V30, V31, V32, V33, V34, V35, V36,
    // The billing switches.
    Cortesia, FaturarGuia, FaturarExceto, FatEspecifico,
    // The screen and startup switches.
    DataF4, CabecalhoSemSetor, CabecalhoComAdmissao, EmpregadoDoClienteSelecionado, PesquisaQualquerParte,
    OpcoesExamesCliente, OcultaContatoCliente, MostrarSetorNoAso, SemMedicoExaminador, OperadoresPadrao,
    GrupoAcidenteSemMecanico, BuscaClienteQualquerParte,
    // The programme documents' variants of VarianteInstalacao.
    Azul, Verde, Ocre, Lilas,
};
// clang-format on

class Variantes {
public:
    // Nothing switched on (the standard installation).
    Variantes() = default;

    // The variant is on, for any client (a numbered variant bound to
    // clients counts as on).
    bool ativa(V v) const;
    // The variant is on and, when it is bound to clients, `idCliente` is one
    // of them. Letters and on/off switches do not depend on the client.
    bool ativa(V v, int idCliente) const;
    // The letter of VarianteInstalacao ("VARIANTE_B"), "" when none.
    QString letra() const;

    // Variante15Locais: the places of the variant-15 authorisation, one a
    // line (the setting separates them by "|").
    QString locaisVariante15() const;
    // AgenteErgonomicoVarianteX: the agent VARIANTE_X puts on walk-in
    // records (group "E"); default 29.
    int agenteErgonomicoVarianteX() const;
    // ClienteVarianteFaturamento: the client of VARIANTE_D's billing
    // choice; 0 none.
    int clienteVarianteFaturamento() const;
    // ClientesExameBetaHCG: the clients of VARIANTE_H's pregnancy test, ids
    // separated by commas; none by default.
    QList<int> clientesExameBetaHCG() const;
    // IdClienteOcultoSeletor: the client the client picker never lists; 0 none.
    int idClienteOcultoSeletor() const;

    // The one parser: `textos` maps a setting's key to its text as the
    // settings file has it (a missing key: absent or empty).
    static Variantes deTextos(const QMap<QString, QString>& textos);
    // The same, from the texts of VarianteInstalacao and VariantesInstalacao.
    static Variantes deTextos(const QString& varianteInstalacao, const QString& variantesInstalacao);
    // The keys the parser reads.
    static const QList<QString>& chaves();
    // The numbered variant `n` (7: V::V07); V::V01 ... V::V36 only.
    static V numerada(int n);

    // The variants of this run: set at start and by tests.
    static const Variantes& instalacao();
    static void define(const Variantes& v);
    // Parses the installation settings in use and makes them this run's.
    static void carrega();

private:
    // The variants switched on; the ids of a bound one (empty: every client).
    QHash<int, QStringList> m_ativas;
    QSet<int> m_vinculadas; // bound to clients (possibly to none)
    int m_letra = -1;
    QMap<QString, QString> m_valores; // the settings that go with a variant, as typed
    int inteiro(const QString& chave, int padrao) const;
};
