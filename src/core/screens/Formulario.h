#pragma once
// The form builder of the core screens: zk::grid::FormBuilder with the
// program's dialog service for its messages and database failures, the
// lengths of a table's text columns, the city look-up and the one address
// block (CEP with its look-up, street, number, complement, district, city
// look-up, state) filled from the one postcode service (core/Enderecos.h).
//
//     Formulario f(binder(), areaManutencao(), conexao(), "FUNCIONARIOS", 2);
//     f.text({.name = "dbeNome", .column = "NOME", .label = "Nome", .letters = zk::grid::Case::Upper, .span = 2});
//     Formulario::BlocoEndereco b = f.endereco({
//         .cep = {.name = "dbeCEP", .column = "CEP", .label = "CEP"},
//         .logradouro = {.name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço"},
//         .bairro = {.name = "dbeBairro", .column = "BAIRRO", .label = "Bairro"},
//         .cidade = {.name = "dbeCidade", .column = "CIDADE", .label = "Cidade"},
//         .estado = {.name = "dbeEstado", .column = "ESTADO", .label = "Estado"},
//         .escolheCidade = [&](const QString& uf) { return TelasEmpresa::escolheCidade(dm, uf, this); }});
//
// A part of the block whose `name` is empty is left out. The CEP button asks
// the service while the record is edited: the last address found fills the
// boxes (a city not registered leaves the city box as it was), and a postcode
// without an address says so. Leaving the city box with an unregistered code
// shows "Cidade não cadastrada" and keeps the focus there. Nothing throws.
//
//     f.moeda({.name = "dbeValor", .column = "VALOR", .label = "Valor (VENDA)"});

#include "platform/grid/FormBuilder.h"

#include <functional>

class CaixaMoeda;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace zk::data {
class Connection;
}

class Formulario : public zk::grid::FormBuilder {
public:
    // `tabela`, when given, gives the lengths of its text columns.
    Formulario(zk::grid::FieldBinder& binder, QWidget* area, zk::data::Connection& c, const QString& tabela = {},
        int pares = 1);
    // The form of a dialog that edits no record (see FormBuilder).
    Formulario(QWidget* area, zk::data::Connection& c, int pares = 1);

    // A city code with its "..." picker (`escolhe` gets the state to list,
    // from `estado` when given) and the city's name.
    zk::grid::LookupBox* cidade(const zk::grid::Field& f, const QString& botao, const QString& nome,
        std::function<QString(const QString& uf)> escolhe, QComboBox* estado = nullptr,
        bool setaDireitaEscolhe = false);

    // An amount: the money box (CaixaMoeda), as wide as the largest amount.
    // Bound to its column, blank stores null and a refused text is no
    // value (FieldBinder::invalidWidget): the save stops with the box's own
    // refusal.
    CaixaMoeda* moeda(const zk::grid::Field& f, bool aceitaNegativo = false);

    // Puts the focus on `campo`, bringing forward the tab pages it sits on.
    static void focaCampo(QWidget* campo);

    struct Endereco {
        zk::grid::Field cep;
        zk::grid::Field logradouro;
        zk::grid::Field numero;
        zk::grid::Field complemento;
        zk::grid::Field bairro;
        zk::grid::Field cidade;
        zk::grid::Field estado;
        // A table that keeps the city's name, not its code: a text box the
        // postcode fills with the registered name (else the service's).
        zk::grid::Field nomeCidadeTexto;
        // Without a district box the district follows the street after this
        // text ("-"); empty: it is left out.
        QString juntaBairro;
        bool estadoEmBranco = false; // the state box offers "no state" first
        QString botaoCep = QStringLiteral("bbCEP");
        QString botaoCidade = QStringLiteral("bbCidade");
        QString nomeCidade = QStringLiteral("lCidade");
        std::function<QString(const QString& uf)> escolheCidade = {};
        bool setaDireitaEscolheCidade = false; // Right arrow in the city box opens the picker
    };
    struct BlocoEndereco {
        QLineEdit* cep = nullptr;
        QToolButton* buscaCep = nullptr;
        QLineEdit* logradouro = nullptr;
        QLineEdit* numero = nullptr;
        QLineEdit* complemento = nullptr;
        QLineEdit* bairro = nullptr;
        QComboBox* estado = nullptr;
        zk::grid::LookupBox* cidade = nullptr;
        QLineEdit* nomeCidadeTexto = nullptr;
        QString juntaBairro;
    };
    BlocoEndereco endereco(const Endereco& e);

    // Puts the state of the city `idCidade` in the state box (nothing when
    // the box is absent or the city unknown): a picked city brings its state.
    static void estadoDaCidade(zk::data::Connection& c, QComboBox* estado, int idCidade);

    // Fills the block from the postcode in its CEP box (what its button
    // does); false when nothing was filled.
    static bool buscaCep(zk::data::Connection& c, const BlocoEndereco& b);

private:
    zk::data::Connection& m_c;
};
