#pragma once
// The selected client's revision control list `TfrmPGRControleRevisoes`
// ("Controle de Revisões"): "Listagem" with the rows by order and
// "Manutenção" to include, alter, delete, save and cancel. The first
// opening of a client without rows seeds them from its PGR revisions.

#include "pgr/ControleRevisoesPGR.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DateEdit;
}

class TfrmPGRControleRevisoes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPGRControleRevisoes(TDMBase& dm, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void carregaLista();
    void edita(bool editando);
    void inclui();
    void altera();
    void grava();
    void cancela();
    void elimina();
    int atual() const;

    TDMBase& m_dm;
    int m_cliente = 0;
    bool m_editando = false;
    QList<ControleRevisoesPGR::Linha> m_linhas;
    ControleRevisoesPGR::Linha m_carregada;
    QTabWidget* pcPrincipal = nullptr;
    QWidget* tsListagem = nullptr;
    QWidget* tsManutencao = nullptr;
    QTableWidget* dbgRevisoes = nullptr;
    QLineEdit* dbeOrdem = nullptr;
    QLineEdit* dbeDescricao = nullptr;
    zk::grid::DateEdit* dbeData = nullptr;
    QPushButton* bbInclui = nullptr;
    QPushButton* bbAltera = nullptr;
    QPushButton* bbElimina = nullptr;
    QPushButton* bbGrava = nullptr;
    QPushButton* bbCancela = nullptr;
};
