#pragma once
// "A.S.O - Evolução da Ficha Médica - Cabeçalho" (TfrmFichaMedicaAltera):
// the header change of the record the record list holds in
// TDMBase.IdFichaMedica. "&Ok" runs the checks of CabecalhoFicha in order
// (the change-of-function dialog for a change of risks), stores record and
// employee in one transaction and opens the record editor on the changed
// record.

#include "medical_record/CabecalhoFicha.h"
#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/DialogoFicha.h"

class TfrmFichaMedicaAltera : public DialogoFicha {
    Q_OBJECT
public:
    explicit TfrmFichaMedicaAltera(TDMBase& dm, QWidget* parent = nullptr);

    CabecalhoFicha::Pedido pedido() const;
    void ok();
    bool gravado() const { return m_gravado; }
    // The change-of-function dialog; tests replace it.
    CabecalhoFicha::PedeMudanca pedeMudanca;

    QLabel* pnlEmpregado = nullptr;
    zk::grid::DateEdit* dtExame = nullptr;
    QComboBox* cbTipo = nullptr;
    QComboBox* cbCategoria = nullptr;
    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    QComboBox* cbMedicoCoordenador = nullptr;
    QComboBox* cbConvenio = nullptr;
    QLineEdit* edGuia = nullptr;
    QCheckBox* ckCortesia = nullptr;
    QCheckBox* ckIgnorarPeriodicidade = nullptr;
    QLineEdit* edValorExame = nullptr;
    zk::grid::LookupBox* edResponsavel = nullptr;
    QLabel* lCliente = nullptr;
    QLabel* lNomeCliente = nullptr;
    zk::grid::LookupBox* edClienteAvulso = nullptr;
    QPushButton* bbConvenios = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancela = nullptr;

private:
    void tipoMudou();
    void carregaConvenios();
    TDMBase& m_dm;
    NovaFicha::Contexto m_ctx;
    CabecalhoFicha::Carga m_carga;
    QString m_variante;
    bool m_gravado = false;
};
