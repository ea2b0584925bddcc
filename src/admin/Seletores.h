#pragma once
// Rules of the client and physician pickers: the active clients listed or
// searched by one of five fixed columns (the typed text always a bound
// value; "any part" only on the legal and trade names), the grid's display
// texts, the active physicians and professionals, and the operator's
// current client and professional stored in the parameter row. The pickers
// (TfrmClienteSel, TfrmMedicoSel) and the main window call them. Reads let
// database errors through; the two writes roll back and report by result.

#include "platform/data/Connection.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace Seletores {

// The search kinds of "Procura:", in the box's order.
enum class Campo { Codigo, RazaoSocial, CNPJ, Fantasia, CNAE };
QString coluna(Campo campo);

struct Cliente {
    int id = 0;
    QString razaoSocial;
    QString fantasia;
    QString cnpjCpf;
    QString cnae;
    QVariant grupoeSocial;
    QString cpfCnpjFormatado() const;
    QString grupoeSocialTexto() const;
};

// Installation settings of the picker.
bool BuscaClienteQualquerParte();
int IdClienteOcultoSeletor();
// PARAMETROS.BUSCA_CLIENTES_ABERTO > 0: the list opens at once.
bool modoLista(zk::data::Connection& c, int idEmpresa, int idUsuario);

// Every active client but the hidden one, ordered by the kind's column.
std::vector<Cliente> lista(zk::data::Connection& c, Campo ordem, int idOculto);
// Active clients whose column begins with the text (or holds it anywhere,
// for the two names with `qualquerParte`), case and accents ignored.
std::vector<Cliente> busca(zk::data::Connection& c, Campo campo, const QString& texto, bool qualquerParte, int idOculto);
// Row of the first client whose column begins with the text exactly, -1 for none.
int localiza(const std::vector<Cliente>& clientes, Campo campo, const QString& texto);

// The masks of the grid: CPF for 11 characters, CNPJ for 14, as stored
// otherwise or when already masked.
QString FormataCpfCnpj(const QString& cnpjCpf);
// "GRUPO 1".."GRUPO 4", "NÃO DEFINIDO" for 0 or less or none, empty beyond.
QString TextoGrupoeSocial(const QVariant& grupo);

struct Medico {
    int id = 0;
    QString nome;
};
// Not inactive, TIPO "M" or "P", by name.
std::vector<Medico> medicos(zk::data::Connection& c);
int localiza(const std::vector<Medico>& medicos, const QString& texto);

// The operator's parameter row: CLIENTE_ATUAL, AGENDAMENTO_MEDICO_ATUAL.
// Throw zk::Error when the row cannot be written (nothing changed).
void GravaClienteAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, int idCliente);
void GravaMedicoAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, int idMedico);

} // namespace Seletores
