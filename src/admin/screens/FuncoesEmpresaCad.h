#pragma once
// `TfrmFuncoesEmpresaCad`: the staff positions of the clinic's own company
// (table EMPRESA_FUNCAO) and the position picker of the staff screen
// ("&Seleção" gives the code back, saida()). Saving needs a
// description; the database refuses deleting a position that staff still
// uses, which shows "Eliminação não processada.".

#include "admin/screens/CadastroDescricaoEmpresa.h"

class TfrmFuncoesEmpresaCad : public CadastroDescricaoEmpresa {
    Q_OBJECT
public:
    explicit TfrmFuncoesEmpresaCad(TDMBase& dm, QWidget* parent = nullptr);

protected:
    ListaImpressao montaImpressao() override;
};
