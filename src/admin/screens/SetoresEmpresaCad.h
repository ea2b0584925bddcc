#pragma once
// `TfrmSetoresEmpresaCad`: the departments of the clinic's own company
// (table SETORES) and the department picker of the staff screen ("&Seleção"
// gives the code back, saida()). Saving needs a description;
// the database refuses deleting a department that staff still uses, which
// shows "Eliminação não processada.".

#include "admin/screens/CadastroDescricaoEmpresa.h"

class TfrmSetoresEmpresaCad : public CadastroDescricaoEmpresa {
    Q_OBJECT
public:
    explicit TfrmSetoresEmpresaCad(TDMBase& dm, QWidget* parent = nullptr);
};
