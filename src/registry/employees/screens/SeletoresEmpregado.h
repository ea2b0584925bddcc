#pragma once
// The small pickers the employee registry opens: the client's sectors and
// functions (one function each, so the registry's own sector and function
// pickers can take their place), the PCMSO lists, the eSocial worker
// categories and the client's cost centres. Each shows a modal list with a
// search box and returns the chosen code, or 0 / empty when closed without
// a choice. Database failures reach the caller as zk::DbError.

#include "registry/employees/Empregados.h"

#include <QString>

class QWidget;
class TDMBase;

namespace SeletoresEmpregado {

int escolheSetor(TDMBase& dm, int idCliente, QWidget* parent);
int escolheFuncao(TDMBase& dm, int idCliente, QWidget* parent);
int escolheCentroCusto(TDMBase& dm, int idCliente, QWidget* parent);
QString escolheCategoria(TDMBase& dm, QWidget* parent);
// A list of choices with a title and captions; 0 when nothing was chosen.
int escolheOpcao(
    const QString& titulo, const QString& legenda, const QVector<Empregados::Opcao>& opcoes, QWidget* parent);

} // namespace SeletoresEmpregado
