#pragma once
// The exposure-group editor `TfrmPgr_LancFuncoes` ("PGR - Lançamento de
// Funções no GHE"): the GHE's description, functions, EPIs with their CA
// (asked by `TfrmEPILancamentoPGR`), EPCs, work instruments, three photos
// and two texts. Items and photos are written at once; the description,
// texts and functions on "&Confirma", in one transaction. The measurements
// tab opens `TfrmPGRAvaliacoes` and the move dialog.

#include "pgr/AvaliacoesPGR.h"
#include "pgr/GHEEdicao.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TDMBase;

// Asks the CA of an EPI; the box starts with the catalogue's CA.
class TfrmEPILancamentoPGR : public QDialog {
    Q_OBJECT
public:
    TfrmEPILancamentoPGR(int idEpi, const QString& descricao, const QString& ca, QWidget* parent = nullptr);
    QString ca() const;

private:
    QLineEdit* edtCA = nullptr;
};

class TfrmPgr_LancFuncoes : public QDialog {
    Q_OBJECT
public:
    TfrmPgr_LancFuncoes(TDMBase& dm, const PGR::GHE& ghe, const QString& setor, QWidget* parent = nullptr);

    // The CA of a new EPI; nothing when cancelled. Empty: the entry dialog.
    std::function<std::optional<QString>(const GHEEdicao::Item&)> pedeCA;
    // The picture file of "Abre"; empty: a file dialog.
    std::function<QString()> escolheArquivo;

    bool confirma();
    void incluiItem(GHEEdicao::Tipo t);
    void eliminaItem(GHEEdicao::Tipo t);
    void incluiTodos();
    void eliminaTodos();
    // "Cadastro de EPIs", "Cadastro de EPCs" (each behind its right) and
    // "Cadastro de Setores".
    void abreCadastro(GHEEdicao::Tipo t);
    void abreFoto(int slot);
    void limpaFoto(int slot);
    // The measurements tab.
    void incluiAvaliacao();
    void alteraAvaliacao();
    void eliminaAvaliacao();
    void trocaGHEAvaliacao();

private:
    void carrega();
    void carregaItens();
    void mostraFotos();
    void carregaAvaliacoes(int linha = 0);
    void abreAvaliacao(int id, bool inclusao);

    TDMBase& m_dm;
    PGR::GHE m_ghe;
    QLineEdit* edtDescricao = nullptr;
    QTableWidget* dbgFuncoes = nullptr;
    QList<GHEEdicao::Funcao> m_funcoes;
    GHEEdicao::Carregado m_carregado;
    QTableWidget* m_catalogos[3] = {};
    QTableWidget* m_lancados[3] = {};
    QLineEdit* m_filtros[3] = {};
    QList<GHEEdicao::Item> m_cat[3];
    QList<GHEEdicao::Item> m_lan[3];
    QLineEdit* m_titulos[3] = {};
    QLabel* m_fotos[3] = {};
    QPlainTextEdit* memInformacoes = nullptr;
    QPlainTextEdit* memObsMapa = nullptr;
    QString m_setor;
    QTableWidget* dbgAvaliacoes = nullptr;
    QList<AvaliacoesPGR::Linha> m_avaliacoes;
};
