#pragma once
// The eSocial billing screen ("Faturamento do eSocial"): the four event lists
// of a client and the billing period, the billing marks (a click on a row
// stores its mark at once), "Todos" per list, the billing-date choices and
// the totals. The billing screen creates it hidden with itself (`instala`)
// and shows it from "&Visualizar"; the rules are billing/FaturamentoESocial.h.
// A mark or a choice that cannot be stored is reported through Dialogos.

#include "billing/FaturamentoESocial.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class TDMBase;

class TfrmFaturaeSocial : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaeSocial(TDMBase& dm, QWidget* parent = nullptr);

    // The period and options the lists follow (the billing screen's).
    void defineCondicoes(const FaturamentoESocial::CondicoesLista& c) { m_cond = c; }
    int IdClienteBuscar = 0;

    // Reloads the four lists for the client (0: every client) and totals them.
    FaturamentoESocial::TValoresESocial AtualizaRegistros(int idCliente);
    const FaturamentoESocial::Listas& listas() const { return m_listas; }
    FaturamentoESocial::FiltroEventos filtro() const;
    // A click on row `linha` of the list of `tipo`: toggles and stores its mark.
    void alternaMarca(FaturamentoESocial::Tipo tipo, int linha);
    // "Todos" of a list: every row marked (or unmarked) and stored.
    void marcaTodos(FaturamentoESocial::Tipo tipo, bool marcar);
    // Stores the billing-date choice of a kind and reloads its list.
    void GravaTipoFateSocial(FaturamentoESocial::Tipo tipo, bool porRecibo);
    // Stores the marks of the list in view; reports the rows that failed.
    void Grava_Eventos_Selecionados();

    // Creates the hidden screen for the billing screen `tela`, with the
    // eSocial options and "&Visualizar" on its "Opções Básicas" page.
    static TfrmFaturaeSocial* instala(TDMBase& dm, QDialog& tela);

    void done(int r) override;

private:
    QTableWidget* grade(FaturamentoESocial::Tipo t) const;
    void preencheGrade(FaturamentoESocial::Tipo t);
    void mostraTotais(const FaturamentoESocial::TValoresESocial& v);
    FaturamentoESocial::Tipo tipoDaAba() const;

    TDMBase& m_dm;
    FaturamentoESocial::CondicoesLista m_cond;
    FaturamentoESocial::Listas m_listas;
    QTabWidget* m_abas = nullptr;
    QComboBox* m_filtro = nullptr;
    QTableWidget* m_grades[4] = {};
    QCheckBox* m_todos[4] = {};
    QComboBox* m_escolhas[4] = {};
    QLineEdit* m_geracao[5] = {};
    QLineEdit* m_envio[5] = {};
};
