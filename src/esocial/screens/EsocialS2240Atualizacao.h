#pragma once
// `TfrmEsocialS2240Atualizacao` ("eSocial S-2240 - Lançamento de
// Atualizações"): the selected client's update sequences with their
// employees, over esocial/Sequencias2240.h. The event panel opens it; the
// employees of a sequence are ticked in the maintenance page's grid.

#include "esocial/Sequencias2240.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmEsocialS2240Atualizacao : public QDialog {
    Q_OBJECT
public:
    TfrmEsocialS2240Atualizacao(TDMBase& dm, QWidget* parent = nullptr);

    void inclui();
    void altera();
    void grava();
    void cancela();
    void elimina();
    void selecionaTodos(bool marca);
    bool editando() const { return m_editando; }
    // The codes of the ticked employees, in the grid's order.
    QList<int> marcados() const;

    QTabWidget* pcPrincipal;
    QTableWidget* dbgSequencias;
    QLabel* lCodigo;
    QLabel* lDescricao;
    zk::grid::DateEdit* edtData;
    QPlainTextEdit* mmDescricaoDetalhada;
    QTableWidget* dbgEmpregados;
    QCheckBox* cbSelecionaTodos;
    QPushButton* bbInclui;
    QPushButton* bbAltera;
    QPushButton* bbElimina;
    QPushButton* bbGrava;
    QPushButton* bbCancela;
    QPushButton* bbFecha;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaEmpregados();
    void listaSequencias();
    void abreManutencao();
    void carregaSequencia();
    void pintaMarcados();
    void estado(bool editando);
    const eSocial::Sequencia2240* atual() const;

    TDMBase& m_dm;
    QVector<eSocial::Sequencia2240> m_sequencias;
    eSocial::Sequencia2240 m_edicao;
    eSocial::SequenciaCarregada m_carregada; // the stored sequence the ticks were read after
    bool m_editando = false;
    bool m_carregando = false;
};
