#pragma once
// "Cadastro de Agentes" of the risk page and "Agentes" of the S-2240 page:
// the agent catalogue opened as a picker through the opener registry, after
// the right check and the hand-over of the launched harmful agent to
// replace and of the Table-24 association code to link (both through the
// data module's fields). Returns false when the right was refused.

#include <QString>

class QWidget;
class TDMBase;

namespace CadastroAgentes {

struct Entrega {
    int trocarCodigo = 0; // the launched row's ID_CODIGO; 0 none
    QString trocarCodigoESocial;
    QString trocarDescricao;
    QString trocarGrupo;
    QString associarCodigo; // an association code of the Table-24 list; empty none
    QString associarDescricao;
    QString associarGrupo;
};

bool abre(TDMBase& dm, QWidget* pai, const Entrega& e);

} // namespace CadastroAgentes
