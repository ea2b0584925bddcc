#pragma once
// The one postcode (CEP) service of the program: every address block asks it
// for the addresses of a postcode and turns an answer into what the block
// writes (street, complement, district, city code, state). By default it asks
// the installation's web service (`EnderecoConsultaCEP`, a JSON service of the
// ViaCEP form, through zk::net::CepServiceHttp); the shell or a test may put
// another service in its place. Rules layer: no widgets.
//
//     const QList<zk::net::Endereco> achados = Enderecos::busca(cep);   // empty: none
//     Enderecos::Preenchimento p = Enderecos::preenche(conexao, achados.last(), limites);
//
// busca never throws (an unknown postcode and a failed service both give no
// address); preenche and the city look-ups throw zk::DbError on a database
// failure.

#include "platform/net/CepService.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zk::data {
class Connection;
}

namespace Enderecos {

// The 27 states' abbreviations, in alphabetical order.
const QStringList& estados();

// The installation's postcode service address.
QString enderecoConsultaCEP();

// Puts `servico` in place of the service (nullptr: the installation's web
// service again); returns the previous one.
std::unique_ptr<zk::net::CepService> usaServico(std::unique_ptr<zk::net::CepService> servico);

// The addresses of `cep` (masked or not); empty when the postcode is not
// 8 digits, is unknown or the service failed.
QList<zk::net::Endereco> busca(const QString& cep);

// What the block can hold: the lengths of its boxes (0: no limit) and whether
// it has a complement box (else the complement goes into the street).
struct Limites {
    int logradouro = 100;
    int complemento = 0;
    int bairro = 50;
    bool temComplemento = false;
};

struct Preenchimento {
    QString cep; // 8 digits
    QString logradouro; // "Rua Tal", with the complement when the block has no box for it
    QString complemento;
    QString bairro;
    int cidade = 0; // CIDADES.ID_CIDADE of the municipality in the state; 0 when not registered
    QString uf;
};
Preenchimento preenche(zk::data::Connection& c, const zk::net::Endereco& e, const Limites& l = {});

// The registered city of that name in the state (accent- and case-blind);
// 0 when there is none.
int cidadePorNome(zk::data::Connection& c, const QString& uf, const QString& nome);
// The name of a registered city; nullopt when the code is not registered.
std::optional<QString> nomeCidade(zk::data::Connection& c, int idCidade);
// The state of a registered city; empty when the code is not registered.
QString estadoCidade(zk::data::Connection& c, int idCidade);

} // namespace Enderecos
