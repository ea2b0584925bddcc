#pragma once
// The partner page of the PCMSO document: the one row its four blocks read
// ("EMPRESA SUBCONTRATADA", "EMPRESA CONTRATADA", "EMPRESA CONTRATANTE",
// "DADOS DO CONTRATO") and which blocks print: exactly those the client
// names a partner or a contract for. Rules only.

#include <QString>

namespace zk::data {
class Connection;
}

namespace SubContratada {

using zk::data::Connection;

struct Empresa {
    QString razaoSocial; // 80
    QString cnpj; // 18, formatted
    QString ramoAtividade; // the CNAE row's description
    QString cnae; // 10
    QString grauRisco; // 2, the CNAE row's risk grade
    QString cep; // 10
    QString endereco; // 250: address, district - city-state
};

struct Contrato {
    QString vigencia, objetivo, preposto, emailPreposto, gerente, emailGerente, gestor, emailGestor, numero, dados;
};

struct Dados {
    bool mostraSubcontratada = false;
    bool mostraContratada = false;
    bool mostraContratante = false;
    bool mostraContrato = false;
    Empresa subcontratada, contratada, contratante;
    Contrato contrato;

    bool algumBloco() const { return mostraSubcontratada || mostraContratada || mostraContratante || mostraContrato; }
};

// A partner or contract id that finds no row still shows its block, empty;
// a contract of another client reads as none.
Dados alimenta(Connection& c, int idCliente);

} // namespace SubContratada
