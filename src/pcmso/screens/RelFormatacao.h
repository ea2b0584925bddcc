#pragma once
// The formatting report screen: a client, one of its active sectors or
// "Todos", and "Ocultar exames"; "&Imprime" previews the report of the
// client's last base year. Choosing a client makes it the selected client;
// closing puts back the one selected when the screen opened. Enter and Esc
// walk the options.

#include "catalogues/screens/OpcoesClienteSetor.h"

class QCheckBox;
class TDMBase;

class TfrmRelFormatacao : public TelaOpcoesClienteSetor {
    Q_OBJECT
public:
    explicit TfrmRelFormatacao(TDMBase& dm, QWidget* parent = nullptr);

    // "&Imprime": builds and previews the report; false when it failed.
    bool imprime();

private:
    void clienteMudou();

    int m_anoBase = 0;
    QCheckBox* cgOcultarExames = nullptr;
};
