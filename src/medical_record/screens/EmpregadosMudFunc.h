#pragma once
// "Mudança de Riscos Ocupacionais" (TfrmEmpregadosMudFunc): the choice of
// the employee's new sector and function for a change-of-risks record. From
// the new-record dialog it starts from the employee's current ones and
// refuses the same choice and a choice outside the PCMSO scope; from the
// header-change dialog it starts from that dialog's selectors and confirms
// any choice. The confirmed choice is a plain change-of-function request.

#include "medical_record/MudancaFuncao.h"
#include "medical_record/screens/DialogoFicha.h"

class QComboBox;
class QPushButton;
class TDMBase;

class TfrmEmpregadosMudFunc : public DialogoFicha {
    Q_OBJECT
public:
    TfrmEmpregadosMudFunc(TDMBase& dm, int empregado, QWidget* parent = nullptr);

    // Opened from the header-change dialog: starts from these codes and
    // confirms without the new-record checks.
    void iniciaDoCabecalho(int setor, int funcao);
    // The confirmed choice (an inclusion request; the caller sets the kind).
    Geral::MudancaFuncao escolha() const { return m_escolha; }
    void confirma();

    QComboBox* cbSetor = nullptr;
    QComboBox* cbFuncao = nullptr;
    QPushButton* bbConfirma = nullptr;
    QPushButton* bbCadSetor = nullptr;
    QPushButton* bbCadFuncao = nullptr;
    QPushButton* bbFecha = nullptr;

private:
    void carrega();
    TDMBase& m_dm;
    int m_cliente = 0;
    int m_setorAntigo = 0;
    int m_funcaoAntiga = 0;
    bool m_doCabecalho = false;
    Geral::MudancaFuncao m_escolha;
};
