#pragma once
// How the running program answers another program of its user asking it to
// close (the single-instance socket): a window with a record being included
// or altered refuses the request, since closing would lose that edit; a
// request from the adjustment tool is put to the operator first (the other
// windows' unsaved work would be lost too); a second copy of the program,
// whose operator already said "Sim" at its own question, is granted.
// The shell installs it as the decisor of its InstanciaUnica.

#include "platform/os/InstanciaUnica.h"

#include <QString>

#include <functional>

class QWidget;

namespace PedidoFechamento {

inline const QString kOrigemAjuste = QStringLiteral("KuvrAjuste");
inline const QString kPergunta
    = QStringLiteral("O programa de ajustes (KuvrAjuste) pede que o VELMORAWORK seja fechado.\n\n"
                     "O que não foi gravado nas janelas abertas será perdido.\n\n"
                     "Fechar o VELMORAWORK agora?");
inline const QString kEdicaoPendente
    = QStringLiteral("O VELMORAWORK em execução tem uma edição pendente e não foi fechado.\n\n"
                     "Grave ou cancele a edição no VELMORAWORK e tente novamente.");

// True when a window open besides `principal` holds a record being
// included or altered: a data set of its own in insert or edit, or the
// window itself saying so (EdicaoEmAndamento).
bool edicaoPendente(const QWidget* principal);

// The answer to a request from `origem`; `vaiPerguntar` runs just before the
// operator is asked.
InstanciaUnica::Decisao decide(
    const QString& origem, const QWidget* principal, const std::function<void()>& vaiPerguntar);

} // namespace PedidoFechamento
