#pragma once
// The substitution's dialogs. `TfrmExamesCadSubstituicao` ("Cadastro de
// Exames - Substituição") chooses the destination exam among the own
// company's complementary exams other than the origin; accepted, it leaves
// the choice in Codigo_Destino and the panels' texts. `TfrmAjusteFichasMens`
// ("Fichas Médicas a serem ajustadas manualmente") lists the records that
// hold both exams, with a printout.

#include "catalogues/SubstituicaoExames.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDMBase;
namespace zk::grid {
class DataGrid;
class PagedQueryModel;
}

class TfrmExamesCadSubstituicao : public QDialog {
    Q_OBJECT
public:
    TfrmExamesCadSubstituicao(
        TDMBase& dm, const QString& Codigo_Origem, const QString& Descricao_Origem, QWidget* parent = nullptr);

    QString Codigo_Destino;
    QLabel* pCodigoOrigem;
    QLabel* pExameOrigem;
    QLabel* pCodigoDestino;
    QLabel* pExameDestino;

    void confirma(); // "&Ok"

private:
    void carrega();
    void mostraDestino(int linha);

    TDMBase& m_dm;
    QString m_origem;
    QComboBox* cbPesquisa;
    QLineEdit* mePesquisa;
    zk::grid::DataGrid* dbgExames;
    zk::grid::PagedQueryModel* m_modelo;
};

class TfrmAjusteFichasMens : public QDialog {
    Q_OBJECT
public:
    TfrmAjusteFichasMens(const QString& codOrigem, const QString& descOrigem, const QString& codDestino,
        const QString& descDestino, const QList<SubstituicaoExames::FichaReparar>& fichas, QWidget* parent = nullptr);

    void imprime(); // "Im&prime"

private:
    QString m_codOrigem, m_descOrigem, m_codDestino, m_descDestino;
    QList<SubstituicaoExames::FichaReparar> m_fichas;
    QTableWidget* dbgFichas;
};
