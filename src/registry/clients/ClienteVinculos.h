#pragma once
// The client's links to other registries, without widgets: the description
// of each linked row (activity, city, holding, representative, eSocial
// group, partner companies, partner contract), the city of a state and
// name, the address a postcode answer gives, and the examining physicians
// (CLIENTE_MEDICOS_EXAMINADORES) with their include/remove operations.
// TfrmClienteCad calls these. Look-ups throw zk::DbError; the physician
// writes roll back and report failure by their return value, as the screen
// shows no message for them.

#include "platform/common/Error.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace zk::data {
class Connection;
}
namespace zk::net {
struct Endereco;
}

namespace ClienteVinculos {

enum class Vinculo { CNAE, Cidade, Holding, Representante, GrupoeSocial, Subcontratada, Contratada, Contratante };

// "CNAE não cadastrado", "Cidade não cadastrada", ...
QString mensagemSemRegistro(Vinculo v);

// The description of the linked row; nothing when the id is empty, not
// above 0 (text codes: blank) or matches no row.
std::optional<QString> descricao(zk::data::Connection& c, Vinculo v, const QVariant& id);

struct Atividade {
    QString descricao;
    int risco = 0;
    QString grupo;
};
std::optional<Atividade> atividade(zk::data::Connection& c, const QString& codigo);

struct Contrato {
    QString numero, objetivo, preposto, emailPreposto, gerente, emailGerente, gestor, emailGestor, vigencia;
};
std::optional<Contrato> contrato(zk::data::Connection& c, int idCliente, int idContrato);

// ID_CIDADE of the city of the state whose name matches without regard to
// case or accents; 0 when none.
int cidadePorNome(zk::data::Connection& c, const QString& estado, const QString& nome);

// What a postcode answer writes into the address columns.
struct EnderecoCliente {
    QString cep, endereco, bairro;
    int cidade = 0;
};
EnderecoCliente enderecoDoCep(zk::data::Connection& c, const zk::net::Endereco& e);

// Examining physicians ------------------------------------------------------
struct Medico {
    int id = 0;
    QString nome;
};
// Active physicians by name: occupational ("M") only, or with the other
// specialties ("P") as well.
QList<Medico> medicosDisponiveis(zk::data::Connection& c, bool somenteOcupacionais);
QList<Medico> medicosDoCliente(zk::data::Connection& c, int idCliente);

class MedicoJaLancado : public zk::Error {
public:
    MedicoJaLancado() : zk::Error(QStringLiteral("Médico já lançado")) {}
};
// The examining physicians' writes, each in one transaction: true when
// written; a write the database refuses (a row another desk holds, say)
// throws zk::DbError and leaves nothing written. incluiMedico throws
// MedicoJaLancado for a physician the client has already.
bool incluiMedico(zk::data::Connection& c, int idCliente, int idMedico);
bool eliminaMedico(zk::data::Connection& c, int idCliente, int idMedico);
// Links every given physician the client lacks, all or nothing.
bool lancaTodos(zk::data::Connection& c, int idCliente, const QList<int>& medicos);
bool eliminaTodos(zk::data::Connection& c, int idCliente);

} // namespace ClienteVinculos
