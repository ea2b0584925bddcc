#pragma once
// A window that keeps its record's edit state itself, outside the data sets
// (its own include/alter states over plain values), says so through this
// interface: the running program then refuses another program's request to
// close while that window holds a record being included or altered, as it
// does for the windows over data sets (shell/PedidoFechamento).

class EdicaoEmAndamento {
public:
    virtual ~EdicaoEmAndamento() = default;
    // True while a record is being included or altered and not yet saved.
    virtual bool edicaoEmAndamento() const = 0;
};
