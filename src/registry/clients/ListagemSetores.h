#pragma once
// What the sector listing covers, chosen before it prints: every sector of
// the client or one of them (by code), with or without the deactivated
// ones. An operator whose lists show active sectors only never gets the
// deactivated ones, whatever was chosen. Every value is a bound parameter.

#include <QList>
#include <QString>

namespace zk::data {
class Connection;
}

namespace ListagemSetores {

struct Escolha {
    int codigo = 0; // 0: "Todos"
    bool comDesativados = false;
};

struct Setor {
    int codigo = 0;
    QString descricao;
    QString descricaoDetalhada;
    bool desativado = false;
};

// The client's sectors the drop-down offers (or the listing prints, for
// `codigo` 0), ordered by name; deactivated ones only with `comDesativados`
// and not `soAtivos`.
QList<Setor> setores(zk::data::Connection& c, int idCliente, const Escolha& e, bool soAtivos);

} // namespace ListagemSetores
