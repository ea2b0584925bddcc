#pragma once
// Rules of the dismissed employee's form, without widgets: its two modes
// (alteration of a dismissed employee, inclusion of a person directly as
// dismissed), the save checks in order, the refusal when a change of
// function or sector would go around a "change of occupational risks"
// record, and the save itself: the employee row, the admission function and
// sector copied from the current ones (as the employee registry's save
// does), the PPP client and the move of the records that carry the former
// function and sector, all in one transaction.
//
// A refused check throws zk::ValidationError (message, field to focus,
// title); another desk's change zk::ConflictError; a database failure
// zk::DbError after everything the save wrote was rolled back.

#include "platform/common/Error.h"
#include "registry/employees/Empregados.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace zk::data {
class Connection;
}

namespace DemAlt {

using zk::data::Connection;

enum class Modo { Alteracao, Inclusao };
QString tituloAba(Modo m); // "Alteração", "Inclusão"
QString titulo(Modo m); // "Empregados Demitidos - A L T E R A Ç Ã O", ...

// The long refusal, line by line, and as the message box shows it.
extern const QStringList kRecusaMudancaRiscos;
QString textoRecusaMudancaRiscos();
extern const QString kErroGravacao; // "Ocorreram erros. Consulte o administrador do sistema"
extern const QString kEdicaoPendente; // "Edição pendende. Grave ou Cancele a edição"
extern const QString kListaVazia; // "Arquivo vazio. Acesso a evolução da ficha médica impossível"
extern const QString kMesmoDoCadastro; // "o mesmo do cadastro"

// The EMPREGADO columns the form edits or sets, key aside.
const QStringList& colunasGravadas();

// The dismissal date may be changed at inclusion, and in an alteration only
// of an employee dismissed without a dismissal record (`ficha` "Não").
bool dataDemissaoEditavel(Modo m, const QString& ficha);

// Leaving the CPF box (digits only or masked): an empty CPF and
// "99999999999" pass unchecked; 11 digits are checked as a CPF, 14 or more
// as a CNPJ; any other length is refused as well. The focus goes back to
// the box on a refusal.
Empregados::ChecagemCampo checaCPF(const QString& cpf);

// The save checks 1 to 5, in order: name, function, sector, birth date, sex.
void valida(const QVariantMap& empregado);

// Records of type "2" (MUDANÇA DE RISCOS OCUPACIONAIS) of the employee
// with that function and sector.
int fichasMudancaRiscos(Connection& c, int codigo, int funcao, int setor);

struct Contexto {
    Modo modo = Modo::Alteracao;
    int idClienteSel = 0;
    // The function and sector the row had when the form was shown.
    int funcaoAntiga = 0;
    int setorAntigo = 0;
    // Text of "Cliente locado para informação no PPP".
    QString clientePPP;
    // An alteration: colunasGravadas() as the row was loaded.
    QVariantMap carregado;
};

struct Resultado {
    int codigo = 0;
    int fichasMovidas = 0;
};
// Checks, then writes in one transaction (a savepoint of the caller's when
// one is active).
Resultado salva(Connection& c, QVariantMap empregado, const Contexto& ctx);

// The item of "Cliente locado para informação no PPP" (the items of
// Empregados::clientesPPP) to preselect for the row's ID_CLIENTE_PPP: that
// client's, else the first ("o mesmo do cadastro").
int itemPPP(Connection& c, const QStringList& itens, const QVariant& idClientePPP);

// One stored employee's colunasGravadas() (empty: none), for carregado and the form.
QVariantMap carrega(Connection& c, int idCliente, int codigo);
// A new dismissed row of the client: DEMITIDO "S", DATA_DEMISSAO the
// moment, and the city and state defaults of the registry.
QVariantMap novoDemitido(Connection& c, int idCliente, int idEmpresa, int idUsuario, const QDateTime& agora);

} // namespace DemAlt
