/*
 * Binds the three sector picks to their screen classes: the registry, the consultation and the
 * check list. Each call passes its arguments through unchanged and returns the picked code or
 * selection.
 */
#include "registry/clients/screens/SetorSel.h"

#include "registry/clients/screens/SetoresClienteCad.h"

namespace R = SetoresFuncoesRegras;

int TfrmSetoresClienteSel::escolhe(TDMBase& dm, int idCliente, QWidget* parent)
{
    return SetorFuncaoSel::escolhe<TfrmSetoresClienteCad>(dm, idCliente, parent);
}

int TfrmSetoresClienteSel::consulta(TDMBase& dm, int idCliente, QWidget* parent)
{
    return SetorFuncaoSel::consulta<TfrmSetoresClienteCons>(dm, idCliente, parent);
}

R::Selecao TfrmSetoresClienteSel::selecionaVarios(TDMBase& dm, int idCliente, QWidget* parent)
{
    return SetorFuncaoSel::selecionaVarios<TfrmSelSetores>(dm, idCliente, parent);
}
