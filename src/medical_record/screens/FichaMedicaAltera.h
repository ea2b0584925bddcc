#pragma once
// "A.S.O - Evolução da Ficha Médica - Cabeçalho" (TfrmFichaMedicaAltera):
// the header change of the record the record list chose
// (Chaves::CabecalhoDaFicha). "&Ok" runs the checks of CabecalhoFicha in order
// (the change-of-function dialog for a change of risks), stores record and
// employee in one transaction and opens the record editor on the changed
// record.

#include "core/Variantes.h"
#include "medical_record/CabecalhoFicha.h"
#include "medical_record/screens/CamposFicha.h"
#include "medical_record/screens/DialogoFicha.h"

class CaixaMoeda;

class TfrmFichaMedicaAltera : public DialogoFicha, public CaixasFicha {
    Q_OBJECT
public:
    TfrmFichaMedicaAltera(TDMBase& dm, int ficha, QWidget* parent = nullptr);

    CabecalhoFicha::Pedido pedido() const;
    void ok();
    bool gravado() const { return m_gravado; }
    // The change-of-function dialog; tests replace it.
    CabecalhoFicha::PedeMudanca pedeMudanca;

    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    CaixaMoeda* edValorExame = nullptr;

private:
    void tipoMudou();
    void carregaConvenios();
    TDMBase& m_dm;
    NovaFicha::Contexto m_ctx;
    CabecalhoFicha::Carga m_carga;
    Variantes m_variantes;
    bool m_gravado = false;
};
